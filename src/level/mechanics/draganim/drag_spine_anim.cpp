/*
 * Turns a finger's position between two areas into a fixed time in an animation. OnExecuting
 * subscribes the finger handlers and waits on `isComplete`; the down handler arms `startDrag`, and
 * each later update computes a fraction, poses the skeleton and tests the end area. The handlers
 * talk to the waiting task only through these flags.
 */
#include "level/mechanics/draganim/drag_spine_anim.h"

#include <cmath>
#include "engine/async/scheduler.h"

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "level/mechanics/tap/touch.h"

namespace Mechanics::DragAnims {

// Works in both directions: from 4 to -2, a point at 1 gives |-3 / -6| = 0.5. When s equals e the
// two tests of the else branch catch every ordinary p, so the division by zero is not reached.
float DragFraction(float s, float e, float p) {
    if (s > e) {
        if (p <= e) return 1;
        if (p >= s) return 0;
    } else {
        if (p >= e) return 1;
        if (p <= s) return 0;
    }
    return std::fabs((p - s) / (e - s));
}

engine::Task<> DragSpineAnim::OnInitializing() {
    co_await VisualFlow::VisualAction::OnInitializing();
    camera = engine::Ref<engine::Camera>(engine::Camera::Main());
}

engine::Task<> DragSpineAnim::OnExecuting(engine::CancellationToken token) {
    // Drops handlers left from an earlier run, which would otherwise be registered twice.
    Unsubscribe();
    engine::Fingers::FingerDown().Add(this, &DragSpineAnim::FingerDownHandler);
    engine::Fingers::FingerUpdate().Add(this, &DragSpineAnim::FingerUpdateHandler);
    // The fault comes back as a value, so the handlers are removed before it is rethrown.
    std::exception_ptr fault = co_await ::VisualFlow::WaitForPlayer([this] { return isComplete; }, token);
    Unsubscribe();
    if (fault) std::rethrow_exception(fault);
}

engine::Vec2 DragSpineAnim::WorldPoint(const engine::Finger& finger) const {
    // The camera is orthographic: the depth of the conversion does not move x and y.
    const engine::Camera& cam = camera ? *camera : VisualFlow::Touch::MainCamera();
    const engine::Vec3 w = finger.GetWorldPosition(&cam);
    return {w.x, w.y};
}

void DragSpineAnim::FingerDownHandler(const engine::Finger& finger) {
    if (startArea->ContainsWorldSpace(WorldPoint(finger))) startDrag = true;
}

void DragSpineAnim::FingerUpdateHandler(const engine::Finger& finger) {
    if (!startDrag || isComplete) return;
    const engine::Vec2 p = WorldPoint(finger);
    const engine::Vec3 s = startArea->GetObject().Position();
    const engine::Vec3 e = endArea->GetObject().Position();
    // Stays 0, the first frame, for an orientation that is neither of the two below.
    float g = 0;
    if (orientation == Orientation::Vertical)
        g = DragFraction(s.y, e.y, p.y);
    else if (orientation == Orientation::Horizontal)
        g = DragFraction(s.x, e.x, p.x);
    // Each update starts a new entry, so the settings below must be applied every time.
    engine::TrackEntryPtr entry = skeletonAnimation->SetAnimation(track, animation, isLoop);
    // The finger is the play head: the entry stands still and cuts in without a blend.
    entry->timeScale = 0;
    entry->mixDuration = 0;
    // A fraction of 0.25 in an animation of length 2 holds the pose at 0.5.
    entry->animationStart = g * entry->Duration();
    entry->animationLast = entry->animationStart;
    // Tested after posing, so the update that completes the step still shows its own pose.
    if (endArea->ContainsWorldSpace(p)) isComplete = true;
}

void DragSpineAnim::Unsubscribe() {
    engine::Fingers::FingerDown().Remove(this, &DragSpineAnim::FingerDownHandler);
    engine::Fingers::FingerUpdate().Remove(this, &DragSpineAnim::FingerUpdateHandler);
}

void DragSpineAnim::Dispose() {
    VisualFlow::VisualAction::Dispose();
    // The handlers are bound to this object and must not outlive it.
    Unsubscribe();
}

}  // namespace Mechanics::DragAnims
