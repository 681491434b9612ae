/*
 * Runs a scanning step from finger events. OnExecuting registers four handlers and waits for
 * `complete`, which FingerUpdateHandler sets as it adds up dwell time and occupies targets.
 * Selecting and deselecting start the optional drag actions with the token kept from the run. Once
 * the wait ends, the object is switched off and the handlers are removed before a stored fault is
 * thrown again.
 */
#include "level/mechanics/scan/scan_multi_target.h"

#include <exception>

#include "engine/async/scheduler.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "level/mechanics/feedback.h"
#include "level/mechanics/mechanic.h"
#include "level/mechanics/tap/touch.h"

namespace Modules::VisualFlow::Mechanics::Scan::Scripts {

engine::Task<> ScanMultiTarget::OnInitializing() {
    co_await ::VisualFlow::VisualAction::OnInitializing();
    trans = ObjectRef();
    // Taken before any drag, so that DeselectHandler can put the object back after an unfinished
    // release.
    startingPos = GetObject().Position();
}

engine::Task<> ScanMultiTarget::OnExecuting(engine::CancellationToken token) {
    cancellationToken = token;
    Subscribe();
    std::exception_ptr fault = co_await ::VisualFlow::WaitForPlayer([this] { return complete; }, token);
    GetObject().SetActive(false);
    Unsubscribe();
    if (fault) std::rethrow_exception(fault);
}

void ScanMultiTarget::Subscribe() {
    // Removing first keeps a second run from registering the handlers twice. `selectable` must be
    // set by now; only Unsubscribe copes without it.
    Unsubscribe();
    selectable->selected.Add(this, &ScanMultiTarget::SelectHandler);
    selectable->deselected.Add(this, &ScanMultiTarget::DeselectHandler);
    engine::Fingers::FingerUpdate().Add(this, &ScanMultiTarget::FingerUpdateHandler);
    engine::Fingers::FingerUp().Add(this, &ScanMultiTarget::FingerUpHandler);
}

void ScanMultiTarget::Unsubscribe() {
    if (selectable) {
        selectable->selected.Remove(this, &ScanMultiTarget::SelectHandler);
        selectable->deselected.Remove(this, &ScanMultiTarget::DeselectHandler);
    }
    engine::Fingers::FingerUpdate().Remove(this, &ScanMultiTarget::FingerUpdateHandler);
    engine::Fingers::FingerUp().Remove(this, &ScanMultiTarget::FingerUpHandler);
}

void ScanMultiTarget::SelectHandler() {
    if (startDragAction.IsSet()) startDragAction->Execute(cancellationToken).Forget();
    startDrag.Invoke();
}

void ScanMultiTarget::FingerUpdateHandler(const engine::Finger& finger) {
    if (!selectable->HeldBy(finger)) return;  // a second finger neither drops it nor speeds the timer
    const engine::Vec3 at = scannerPrefab->Position();
    const engine::Vec2 p{at.x, at.y};
    for (const auto& target : targets) {
        // A found target is switched off and answers false here, so it is not counted twice.
        if (!target->ContainsWorldSpace(p)) continue;
        timer += engine::Time::DeltaTime();
        // Strictly greater: with `duration` 1 and updates of 0.25 s, four give 1.0 and the fifth
        // finds the target. Over two overlapping targets an update adds 0.5, so the third one
        // does.
        if (timer > duration) {
            timer = 0;
            target->Occupy(p);
            ++completeTarget;
            ::VisualFlow::Feedback::PlaySound(nameMusic);
            return;
        }
    }
    // The return above skips this check, so completion comes with the next held update after the
    // last find. With no targets, 0 equals 0 and the first held update completes.
    if (completeTarget == static_cast<int>(targets.size())) complete = true;
}

void ScanMultiTarget::FingerUpHandler(const engine::Finger& finger) {
    if (!selectable->HeldBy(finger)) return;
    selectable->Deselect();
    timer = 0;
}

void ScanMultiTarget::DeselectHandler() {
    if (complete) {
        onCompleted.Invoke();
        GetObject().SetActive(false);
        return;
    }
    trans->SetPosition(startingPos);
    if (endDragAction.IsSet()) endDragAction->Execute(cancellationToken).Forget();
    endDrag.Invoke();
}

void ScanMultiTarget::Dispose() {
    ::VisualFlow::VisualAction::Dispose();
    Unsubscribe();
}

}  // namespace Modules::VisualFlow::Mechanics::Scan::Scripts
