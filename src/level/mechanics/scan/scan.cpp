/*
 * Runs one scan as a wait on the `complete` flag, which the input handlers set. OnExecuting spawns
 * the scanner, subscribes and waits; finger updates keep `inside` current while the scanner is
 * held, and letting go makes DeselectHandler read it to finish or to allow another try. The
 * handlers are removed when the wait ends and again on Dispose.
 */
#include "level/mechanics/scan/scan.h"

#include <exception>

#include "engine/async/scheduler.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"

namespace VisualFlow {

engine::Task<> Scan::OnInitializing() {
    co_await VisualAction::OnInitializing();
    trans = ObjectRef();
    startingPos = GetObject().Position();
}

void Scan::CreateScanner() {
    auto* pool = Qorv::Services::ServiceLocator::GetService<Qorv::Pools::IPoolService>();
    // Without a pool (a tool, a test) the copy is simply made: a pool would make an untracked one too.
    engine::Object* scanner = pool ? pool->Spawn(scannerPrefab) : &scannerPrefab.Instantiate();
    scannerTrans = engine::Ref<engine::Object>(scanner);
    scanner->SetParent(&GetObject());
    scanner->SetLocalPosition(scannerStartingPosition);
    // The prefab must carry both components on its root object; the follower is used at once,
    // without a check.
    selectable = engine::Ref<engine::Selectable>(scanner->GetComponent<engine::Selectable>());
    leanDragTranslate = engine::Ref<::DraggableObject>(scanner->GetComponent<::DraggableObject>());
    leanDragTranslate->SetEnabled(false);
}

engine::Task<> Scan::OnExecuting(engine::CancellationToken token) {
    // Comes first because the subscriptions below need the new scanner's Selectable.
    CreateScanner();
    // Kept for the select and deselect handlers, which receive no token but start actions of their
    // own.
    cancellationToken = token;
    Unsubscribe();
    selectable->selected.Add(this, &Scan::SelectHandler);
    selectable->deselected.Add(this, &Scan::DeselectHandler);
    engine::Fingers::FingerUpdate().Add(this, &Scan::FingerUpdateHandler);
    engine::Fingers::FingerUp().Add(this, &Scan::FingerUpHandler);
    // The fault is returned rather than thrown, so the handlers come off before it is passed on.
    std::exception_ptr fault = co_await WaitForPlayer([this] { return complete; }, token);
    Unsubscribe();
    if (fault) std::rethrow_exception(fault);
}

// May run before the first scanner exists, as when Dispose comes without a run, hence the check.
void Scan::Unsubscribe() {
    if (selectable) {
        selectable->selected.Remove(this, &Scan::SelectHandler);
        selectable->deselected.Remove(this, &Scan::DeselectHandler);
    }
    engine::Fingers::FingerUpdate().Remove(this, &Scan::FingerUpdateHandler);
    engine::Fingers::FingerUp().Remove(this, &Scan::FingerUpHandler);
}

void Scan::SelectHandler() {
    leanDragTranslate->SetEnabled(true);
    // Not awaited: the drag goes on while this action plays.
    if (startDragAction.IsSet()) startDragAction->Execute(cancellationToken).Forget();
    startDrag.Invoke();
}

void Scan::FingerUpdateHandler(const engine::Finger& finger) {
    if (!selectable->HeldBy(finger) || !target->Active()) return;
    // The scanner's own position is tested, not the finger's, with depth dropped.
    const engine::Vec3 at = scannerTrans->Position();
    checkPos = {at.x, at.y};
    inside = target->ContainsWorldSpace(checkPos);
}

void Scan::FingerUpHandler(const engine::Finger& finger) {
    if (selectable->HeldBy(finger)) selectable->Deselect();
}

void Scan::DeselectHandler() {
    leanDragTranslate->SetEnabled(false);
    if (inside) {
        complete = true;
        onCompleted.Invoke();
        // Receives the last point that was tested while the scanner was held.
        target->Occupy(checkPos);
        GetObject().SetActive(false);
        return;
    }
    trans->SetPosition(startingPos);
    if (endDragAction.IsSet()) endDragAction->Execute(cancellationToken).Forget();
    endDrag.Invoke();
}

void Scan::Dispose() {
    VisualAction::Dispose();
    Unsubscribe();
}

}  // namespace VisualFlow
