/*
 * Keeps the selected state of each selectable, one shared list of the enabled ones, and the test
 * of a finger's ray against them. Both Select overloads first settle which finger holds the
 * object, then go through Selected, which raises events only on a real change; Deselect mirrors
 * that.
 */
#include "engine/input/selectable.h"

#include <cmath>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
std::vector<Selectable*>& List() {
    static std::vector<Selectable*> list;
    return list;
}
}  // namespace

void Selectable::Describe(Fields<Selectable>& f) {
    f.Optional("shape", &Selectable::shape);
    f.Optional("size", &Selectable::size);
    f.Optional("radius", &Selectable::radius);
    f.Optional("offset", &Selectable::offset);
    f.Optional("deselectOnUp", &Selectable::deselectOnUp);
    f.Optional("onSelect", &Selectable::onSelect);
    f.Optional("onDeselect", &Selectable::onDeselect);
    f.Method("Select", static_cast<void (Selectable::*)()>(&Selectable::Select));
    f.Method("Deselect", &Selectable::Deselect);
}

const std::vector<Selectable*>& Selectable::Enabled() { return List(); }

void Selectable::OnEnable() { List().push_back(this); }

void Selectable::OnDisable() {
    // It leaves the list before Deselect raises its events, so their handlers no longer find it in
    // Enabled.
    std::erase(List(), this);
    Deselect();
}

void Selectable::Select(const Finger& finger) {
    finger_ = Fingers::Share(finger);
    Selected();
}

void Selectable::Select() {
    // With no finger recorded, HeldBy accepts any finger.
    finger_.reset();
    Selected();
}

void Selectable::Selected() {
    // Selecting again can change the holder but raises nothing.
    if (selected_) return;
    selected_ = true;
    onSelect.Invoke();
    // A handler in the list may destroy this component, so the second event needs it still alive.
    if (IsAlive()) selected.Invoke();
}

void Selectable::Deselect() {
    finger_.reset();
    if (!selected_) return;
    selected_ = false;
    onDeselect.Invoke();
    if (IsAlive()) deselected.Invoke();
}

bool Selectable::HitBy(const Ray& ray, float& distance) const {
    const Object& o = GetObject();
    // The first live HitShape decides alone: if it misses, the own shape is not tried.
    for (auto& c : o.Components())
        if (auto* hit = dynamic_cast<const HitShape*>(c.get()); hit && c->IsAlive() && c.get() != this)
            return hit->HitBy(ray, distance);
    // The ray meets the object's plane (its z in the world) where the shape lies.
    const Vec3 center = o.Position();
    // A ray parallel to the plane has no single meeting point, and the division below would blow
    // up.
    if (std::fabs(ray.direction.z) < 1e-6f) return false;
    const float along = (center.z - ray.origin.z) / ray.direction.z;
    const Vec3 local = o.InverseTransformPoint(ray.origin + ray.direction * along);
    const Vec2 p = Vec2(local.x, local.y) - offset;
    const bool inside = shape == SelectShape::Circle
                            ? glm::dot(p, p) <= radius * radius
                            : std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
    if (inside) distance = along;
    return inside;
}

}  // namespace engine
