#pragma once
// ObjectTemplate: what the pool and the scene data call a template of objects. It is either a
// content address of a YAML template ("framework/loading_screen"), or a live object that serves
// as the original of its copies. Templates written in scene data are addresses.

#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace Qorv::Pools {

class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string address) : address_(std::move(address)) {}
    ObjectTemplate(const char* address) : address_(address) {}
    ObjectTemplate(engine::Object& original) : original_(&original) {}

    bool IsSet() const { return !address_.empty() || original_.IsSet(); }
    explicit operator bool() const { return IsSet(); }
    /// A key that tells templates apart (pools are kept per template).
    std::string Key() const;
    /// The name the copies get.
    std::string Name() const;
    const std::string& Address() const { return address_; }
    engine::Object* Original() const { return original_.TryGet(); }

    /// Activates or deactivates the original (addresses have no original to switch).
    void SetActive(bool active) const;
    /// A new copy under `parent` (null: at the root) at a world position and rotation. Throws a
    /// ContentError for a bad address and MissingReference for an original that is gone.
    engine::Object& Instantiate(engine::Object* parent = nullptr, engine::Vec3 position = engine::Vec3(0),
                                engine::Quat rotation = engine::Quat(1, 0, 0, 0)) const;

    friend bool operator==(const ObjectTemplate& a, const ObjectTemplate& b) { return a.Key() == b.Key(); }

private:
    friend struct engine::FieldCodec<ObjectTemplate>;
    std::string address_;
    engine::Ref<engine::Object> original_;
};

}  // namespace Qorv::Pools

template <>
struct engine::FieldCodec<Qorv::Pools::ObjectTemplate> {
    static void Read(const Data& d, Qorv::Pools::ObjectTemplate& v, ReadContext& c);
    static Data Write(const Qorv::Pools::ObjectTemplate& v) { return Data(v.Key()); }
    static void Copy(const Qorv::Pools::ObjectTemplate& from, Qorv::Pools::ObjectTemplate& to, CloneContext& c);
};
