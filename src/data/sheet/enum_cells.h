#pragma once
// Enumerations in sheet cells are written by member name, in any case ("coin" is Coin). A name
// the enumeration lacks is a ContentError, which the sheet reader turns into the default.

#include <cctype>
#include <string>
#include <utility>

#include "engine/core/fields.h"

namespace Qorv::Sheet {

/// Specialise with `static constexpr std::pair<const char*, E> entries[]`.
template <class E>
struct EnumCells;

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class E>
struct EnumCellCodec : engine::CopyByValue<E> {
    static void Read(const engine::Data& d, E& v, engine::ReadContext&) {
        if (d.IsInt()) {
            v = static_cast<E>(d.AsInt());
            return;
        }
        std::string s = d.AsString();
        for (auto& [name, value] : EnumCells<E>::entries) {
            if (EqualsIgnoringCase(s, name)) {
                v = value;
                return;
            }
        }
        d.Fail("\"" + s + "\" names no member");
    }
    static engine::Data Write(E v) {
        for (auto& [name, value] : EnumCells<E>::entries)
            if (value == v) return engine::Data(name);
        return engine::Data(static_cast<std::int64_t>(v));
    }
};

}  // namespace Qorv::Sheet
