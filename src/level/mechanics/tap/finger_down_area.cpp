/*
 * Turns finger-down events into either completion or a broadcast miss, then hands over to an
 * optional follow-up action. The handler only sets `complete`; the coroutine notices it,
 * unsubscribes and goes on from there.
 */
#include "level/mechanics/tap/finger_down_area.h"

#include <exception>
#include "engine/async/scheduler.h"

#include "engine/core/broadcaster.h"
#include "engine/input/fingers.h"
#include "level/flow/messages.h"
#include "level/mechanics/feedback.h"
#include "level/mechanics/tap/touch.h"

engine::Task<> FingerDownArea::OnInitializing() {
    co_await VisualFlow::VisualAction::OnInitializing();
    // `target` must be set by now, as it is read without a check.
    path_ = {target->Center()};
}

engine::Task<> FingerDownArea::OnExecuting(engine::CancellationToken token) {
    complete = false;
    auto& downs = engine::Fingers::FingerDown();
    downs.Remove(this, &FingerDownArea::FingerDownHandler);
    downs.Add(this, &FingerDownArea::FingerDownHandler);
    std::exception_ptr fault = co_await ::VisualFlow::WaitForPlayer([this] { return complete; }, token);
    // Removed before `endAction` runs, so touches during the follow-up neither vibrate nor count
    // as misses.
    engine::Fingers::FingerDown().Remove(this, &FingerDownArea::FingerDownHandler);
    // A fault from the wait is held until `endAction` has finished. If `endAction` throws, its own
    // fault goes up instead.
    if (endAction.IsSet()) co_await endAction->Execute(token);
    if (fault) std::rethrow_exception(fault);
}

void FingerDownArea::FingerDownHandler(const engine::Finger& finger) {
    if (VisualFlow::Touch::FingerIn(*target, finger)) {
        VisualFlow::Feedback::Vibrate(20);
        complete = true;
    } else {
        engine::Broadcaster::Broadcast(VisualFlow::Messages::kInteraction);
    }
}

void FingerDownArea::Dispose() {
    VisualFlow::VisualAction::Dispose();
    engine::Fingers::FingerDown().Remove(this, &FingerDownArea::FingerDownHandler);
}
