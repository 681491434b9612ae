#pragma once
// DragTranslate: moves its object in the world with the finger that selected it, by as much as
// the finger moves, so the point where it was grabbed stays under the finger. Without a
// selectable (none set and none on the object) it follows every finger that did not come down on
// the screen's controls, by their average movement.
//
// `damping` smooths the movement (how quickly it catches up, per second; below zero it follows at
// once) and `inertia` (0..1) lets it glide on after release while damping is on. `sensitivity`
// scales the finger's movement.
//
// Subclasses extend Awake and Update; they must run the base step first.

#include "engine/input/selectable.h"

namespace engine {

class DragTranslate : public Component {
public:
    Ref<Selectable> selectable;
    float sensitivity = 1;
    float damping = -1;
    float inertia = 0;

    static void Describe(Fields<DragTranslate>& f);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

protected:
    /// This frame's movement of the fingers that drive it, in world units; false when none does.
    bool FingerDelta(Vec3& delta) const;

private:
    Vec3 remaining_{0};
};

}  // namespace engine
