#pragma once
// DragSpineAnim: a finger put down on `startArea` and dragged towards `endArea` scrubs a skeletal
// animation frame for frame, as if the finger were its play head: the pose follows the finger's
// fraction of the way from the start area's position (the first frame) to the end area's (the
// last), on y for Vertical and on x for Horizontal, both ways. The step is done when a finger is
// inside the end area; its last pose stays, frozen.
//
// Once armed by a finger down in the start area, any finger scrubs, and the component stays armed
// and complete for good: a second run completes at its first test. A cancelled run ends normally.

#include <string>

#include "engine/core/fields.h"
#include "engine/input/finger.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "level/areas/areas.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/drag/drag.h"
#include "level/mechanics/mechanic.h"

namespace Mechanics::DragAnims {

using VisualFlow::Orientation;

/// The fraction (0..1) of the way from `start` to `end` that `p` has come, on one coordinate. The
/// end is tested first: at or past it the fraction is 1, even when start and end coincide.
float DragFraction(float start, float end, float p);

class DragSpineAnim final : public VisualFlow::VisualAction, public VisualFlow::IMechanic {
public:
    static void Describe(engine::Fields<DragSpineAnim>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("startArea", &DragSpineAnim::startArea);
        f.Optional("endArea", &DragSpineAnim::endArea);
        f.Optional("orientation", &DragSpineAnim::orientation);
        f.Optional("skeletonAnimation", &DragSpineAnim::skeletonAnimation);
        f.Optional("animation", &DragSpineAnim::animation);
        f.Optional("isLoop", &DragSpineAnim::isLoop);
        f.Optional("track", &DragSpineAnim::track);
        f.Optional("reachTarget", &DragSpineAnim::reachTarget);
    }

    engine::Ref<VisualFlow::BaseArea> startArea;
    engine::Ref<VisualFlow::BaseArea> endArea;
    Orientation orientation = Orientation::Vertical;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animation;
    bool isLoop = false;
    std::int32_t track = 0;
    engine::Ref<engine::Camera> camera;
    bool isComplete = false;
    bool startDrag = false;
    bool reachTarget = false;

    void Dispose() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void FingerDownHandler(const engine::Finger& finger);
    void FingerUpdateHandler(const engine::Finger& finger);
    engine::Vec2 WorldPoint(const engine::Finger& finger) const;
    void Unsubscribe();
};

}  // namespace Mechanics::DragAnims
