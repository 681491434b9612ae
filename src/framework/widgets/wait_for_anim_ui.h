#pragma once
// Once the UI figure's current animation has completed, it loops animation number `animationID`
// of its rig (checked every physics step).

#include "engine/skeleton/skeleton_animation.h"

class WaitForAnimUI final : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    int animationID = 0;

    static void Describe(engine::Fields<WaitForAnimUI>& f) {
        f.Optional("skeletonGraphic", &WaitForAnimUI::skeletonGraphic);
        f.Optional("animationID", &WaitForAnimUI::animationID);
    }
    void FixedUpdate() override;
};
