/*
 * Turns a template, either a live original or a content address, into new named and placed
 * objects, and carries templates through scene data and cloning. The constructors and Read fill at
 * most one of the two sources, and the methods branch on which one is set.
 */
#include "framework/pools/object_template.h"

#include <fmt/format.h>

#include "engine/content/template.h"
#include "engine/scene/world.h"

namespace Qorv::Pools {

// Equality compares these keys, so two unset templates are equal. The form for an original is
// built from its memory address and means nothing in another run.
std::string ObjectTemplate::Key() const {
    if (!address_.empty()) return address_;
    return original_.IsSet() ? fmt::format("#{}", static_cast<const void*>(original_.TryGet())) : std::string();
}

std::string ObjectTemplate::Name() const {
    if (auto* o = original_.TryGet()) return o->Name();
    auto slash = address_.rfind('/');
    std::string name = slash == std::string::npos ? address_ : address_.substr(slash + 1);
    // "ui/panel.v2.yaml" gives "panel.v2": only the last dot and what follows it are cut.
    if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

void ObjectTemplate::SetActive(bool active) const {
    if (auto* o = original_.TryGet()) o->SetActive(active);
}

engine::Object& ObjectTemplate::Instantiate(engine::Object* parent, engine::Vec3 position,
                                            engine::Quat rotation) const {
    engine::World& world = engine::World::Current();
    engine::Object* made = nullptr;
    if (original_.IsSet())
        made = &world.Clone(*original_.Get(), parent);
    else if (!address_.empty())
        made = &engine::Templates::InstantiateNow(address_, parent);
    else
        throw engine::MissingReference("the template is not set");
    made->SetName(Name());
    made->SetPosition(position);
    made->SetRotation(rotation);
    return *made;
}

}  // namespace Qorv::Pools

namespace engine {

void FieldCodec<Qorv::Pools::ObjectTemplate>::Read(const Data& d, Qorv::Pools::ObjectTemplate& v, ReadContext& c) {
    // Clears both sources first, so null data leaves the template unset.
    v = Qorv::Pools::ObjectTemplate();
    if (d.IsNull()) return;
    v.address_ = c.ResolveAsset(d);
}

void FieldCodec<Qorv::Pools::ObjectTemplate>::Copy(const Qorv::Pools::ObjectTemplate& from,
                                                   Qorv::Pools::ObjectTemplate& to, CloneContext& c) {
    to = from;
    // The plain copy still points at the source's original; Map supplies the object the clone
    // should refer to.
    if (auto* o = from.original_.TryGet()) to.original_ = Ref<Object>(dynamic_cast<Object*>(c.Map(o)));
}

}  // namespace engine
