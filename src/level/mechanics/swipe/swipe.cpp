/*
 * Judges finished strokes by their start point and main axis, and holds the action open until one
 * matches. The handler writes `complete` and OnExecuting polls it.
 */
#include "level/mechanics/swipe/swipe.h"

#include <cmath>
#include "engine/async/scheduler.h"

#include "engine/input/fingers.h"
#include "level/mechanics/tap/touch.h"

namespace VisualFlow {

SwipeDirection ClassifySwipe(engine::Vec2 d) {
    // (30, -50) is Down, since 50 exceeds 30. A tie goes to the horizontal branch, so (40, 40) is
    // Right.
    if (std::fabs(d.y) > std::fabs(d.x)) return d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
}

engine::Task<> Swipe::OnExecuting(engine::CancellationToken token) {
    complete = false;
    auto& swipes = engine::Fingers::FingerSwipe();
    // A cancelled wait throws past the removal below, so a handler may remain from an earlier run;
    // without this it would be added twice.
    swipes.Remove(this, &Swipe::FingerSwipeHandler);
    swipes.Add(this, &Swipe::FingerSwipeHandler);
    co_await engine::WaitUntil([this] { return complete; }, token);
    engine::Fingers::FingerSwipe().Remove(this, &Swipe::FingerSwipeHandler);
}

void Swipe::FingerSwipeHandler(const engine::Finger& finger) {
    if (!startingArea->ContainsScreenPosition(finger.startScreenPosition, Touch::MainCamera())) return;
    complete = ClassifySwipe(finger.SwipeScreenDelta()) == direction;
}

void Swipe::Dispose() {
    VisualAction::Dispose();
    engine::Fingers::FingerSwipe().Remove(this, &Swipe::FingerSwipeHandler);
}

}  // namespace VisualFlow
