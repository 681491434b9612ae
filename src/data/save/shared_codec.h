#pragma once
// Records that share a member with the live game (the save record's lists are the very lists of
// GameData) hold it by shared pointer; it reads and writes as the value it points to.

#include <memory>

#include "engine/core/fields.h"

template <class V>
struct engine::FieldCodec<std::shared_ptr<V>> {
    static void Read(const Data& d, std::shared_ptr<V>& v, ReadContext& c) {
        if (d.IsNull()) {
            v.reset();
            return;
        }
        if (!v) v = std::make_shared<V>();
        FieldCodec<V>::Read(d, *v, c);
    }
    static Data Write(const std::shared_ptr<V>& v) { return v ? FieldCodec<V>::Write(*v) : Data(); }
    static void Copy(const std::shared_ptr<V>& from, std::shared_ptr<V>& to, CloneContext&) { to = from; }
};
