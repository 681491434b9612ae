/*
 * Moves an object through a store of distance still to cover. Each Update adds the fingers' scaled
 * world movement to remaining_, moves the object by a share of it and keeps the rest for later
 * frames.
 */
#include "engine/input/drag_translate.h"

#include <cmath>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {

void DragTranslate::Describe(Fields<DragTranslate>& f) {
    f.Optional("selectable", &DragTranslate::selectable);
    f.Optional("sensitivity", &DragTranslate::sensitivity);
    f.Optional("damping", &DragTranslate::damping);
    f.Optional("inertia", &DragTranslate::inertia);
}

void DragTranslate::Awake() {
    if (!selectable) selectable = Ref<Selectable>(GetComponent<Selectable>());
}

void DragTranslate::OnDisable() { remaining_ = Vec3(0); }

bool DragTranslate::FingerDelta(Vec3& delta) const {
    delta = Vec3(0);
    if (selectable.IsSet()) {
        const Selectable* s = selectable.TryGet();
        const Finger* f = s && s->IsSelected() ? s->SelectingFinger() : nullptr;
        // A set selectable that nobody holds means no movement; it does not fall back to the
        // average of all fingers.
        if (!f) return false;
        delta = f->GetWorldDelta();
        return true;
    }
    int n = 0;
    for (const auto& f : Fingers::All()) {
        if (f->startedOverGui) continue;
        delta += f->GetWorldDelta();
        ++n;
    }
    if (n > 0) delta /= static_cast<float>(n);
    return n > 0;
}

void DragTranslate::Update() {
    Vec3 delta;
    const bool held = FingerDelta(delta);
    delta.z = 0;
    remaining_ += delta * sensitivity;
    const float dt = Time::DeltaTime();
    // Frame-rate independent: the share of the way caught up after dt seconds.
    const float factor = damping < 0 ? 1.0f : 1.0f - std::exp(-damping * dt);
    const Vec3 before = remaining_;
    // With damping 10 and dt 0.1 the factor is about 0.63: of 1.0 remaining, 0.63 is moved now and
    // 0.37 is kept.
    const Vec3 step = remaining_ * factor;
    remaining_ -= step;
    // After release, inertia puts part of the step back: at 0.5, that 0.37 becomes 0.685, so the
    // glide fades more slowly.
    if (!held && inertia > 0 && damping > 0) remaining_ += (before - remaining_) * std::clamp(inertia, 0.0f, 1.0f);
    if (step == Vec3(0)) return;
    Object& o = GetObject();
    o.SetPosition(o.Position() + step);
}

}  // namespace engine
