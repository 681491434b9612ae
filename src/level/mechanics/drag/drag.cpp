/*
 * Turns finger events into finished or failed drags. A run hooks its handlers and then waits on a
 * completion flag, which those handlers set; the waiting coroutine moves nothing itself. Selecting
 * the object turns its follower on, finger updates aim the follower and test a point against an
 * area, and the outcome falls either during an update or at the lift, from the last test made.
 * Classes derived from BaseDrag supply the update and end steps, while DragToWorld has its own
 * handlers and decides on deselect. DraggableObject trails the finger without any run.
 */
#include "level/mechanics/drag/drag.h"

#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "level/flow/messages.h"
#include "level/mechanics/feedback.h"

namespace VisualFlow {

namespace {

engine::Vec2 FingerWorld(const engine::Finger& finger) {
    const engine::Vec3 w = finger.GetWorldPosition();
    return {w.x, w.y};
}

}  // namespace

// ---- BaseDrag

engine::Task<> BaseDrag::OnInitializing() {
    co_await VisualAction::OnInitializing();
    leanDragTranslate->SetEnabled(false);
    // An unset target falls back to the follower's own object. Derived classes read
    // targetTransform for their path and start position, so they must await this method first.
    if (!targetTransform) targetTransform = leanDragTranslate->ObjectRef();
    // A highlight assigned in the level data is kept; one is created only if the effect is wanted
    // and none is set.
    if (!dragFxTrans && checkFx) {
        engine::Object& fx = engine::Resources::Instantiate(kHighlightFx, &GetObject());
        fx.SetActive(false);
        dragFxTrans = engine::Ref<engine::Object>(&fx);
    }
}

engine::Task<> BaseDrag::OnExecuting(engine::CancellationToken token) {
    // Cleared so that a repeated run does not end at once on the result of the one before.
    complete_ = false;
    // Kept for RunAside, which starts the side actions from handlers that receive no token.
    token_ = token;
    selectable->selected.Add(this, &BaseDrag::SelectHandler);
    selectable->deselected.Add(this, &BaseDrag::DeselectHandler);
    engine::Fingers::FingerUpdate().Add(this, &BaseDrag::FingerUpdateHandler);
    engine::Fingers::FingerUp().Add(this, &BaseDrag::FingerUpHandler);
    subscribed_ = true;
    // The wait hands a fault back as a value instead of throwing it, so after logging, the run
    // goes on through the same ending as a normal one.
    if (std::exception_ptr fault = co_await WaitForPlayer([this] { return complete_; }, token)) {
        engine::Fingers::FingerUp().Remove(this, &BaseDrag::FingerUpHandler);
        engine::Log::Exception(fault);
    }
    if (dragFxTrans && checkFx) dragFxTrans->SetActive(false);
    Feedback::Tap();
    // FingerUp stays hooked after a normal end. DragLockAxis and DragOut can complete while the
    // finger is still down, and the later lift must still deselect the object, raise onEndDrag and
    // run endDragAction. Dispose or OnDestroy removes the handler.
    Unsubscribe(false);
}

// Can be called several times for one run (at its end, from Dispose and from OnDestroy), so it
// also meets handlers that are already removed.
void BaseDrag::Unsubscribe(bool fingerUpToo) {
    if (selectable) {
        selectable->selected.Remove(this, &BaseDrag::SelectHandler);
        selectable->deselected.Remove(this, &BaseDrag::DeselectHandler);
    }
    engine::Fingers::FingerUpdate().Remove(this, &BaseDrag::FingerUpdateHandler);
    if (fingerUpToo) engine::Fingers::FingerUp().Remove(this, &BaseDrag::FingerUpHandler);
    subscribed_ = false;
}

void BaseDrag::Dispose() {
    VisualAction::Dispose();
    if (checkFx && dragFxTrans) dragFxTrans->SetActive(false);
    Unsubscribe(true);
}

// The handlers were added with this object's pointer, so they have to go before the object does.
void BaseDrag::OnDestroy() {
    Unsubscribe(true);
    VisualAction::OnDestroy();
}

void BaseDrag::InvokeDragFailed() {
    // The flag stays false, so the run keeps waiting and the player can try again after a miss.
    complete_ = false;
    RunAside(dragFailed);
}

void BaseDrag::RunAside(const engine::Ref<VisualAction>& action) {
    // Two quick misses therefore play dragFailed once if the first is still running at the second.
    if (!action || action->IsExecuting()) return;
    action->Execute(token_).Forget();
}

engine::Vec2 BaseDrag::ObjectPoint() const {
    const engine::Vec3 p = targetTransform->Position();
    return {p.x, p.y};
}

void BaseDrag::Steer(const engine::Finger& finger, engine::Vec3 offset) {
    const engine::Vec2 w = FingerWorld(finger);
    // z is taken from the offset alone: a finger at (3, 2) with offset (0, 1, -5) aims at (3, 3,
    // -5).
    leanDragTranslate->targetPos = {w.x + offset.x, w.y + offset.y, offset.z};
}

void BaseDrag::ReturnTween(engine::Vec2 start, float duration) {
    engine::Tweens::Move(*targetTransform, {start.x, start.y, 0}, duration);
}

void BaseDrag::SelectHandler() {
    Feedback::Tap();
    leanDragTranslate->SetEnabled(true);
    OnDragStart();
    onStartDrag.Invoke();
    if (headerGraphic) headerGraphic->SetActive(true);
    if (checkFx && dragFxTrans) {
        // Moved before it is shown, so the highlight does not appear for a moment where the last
        // drag left it.
        dragFxTrans->SetPosition(targetTransform->Position());
        dragFxTrans->SetActive(true);
    }
    RunAside(startDragAction);
}

void BaseDrag::DeselectHandler() {
    leanDragTranslate->SetEnabled(false);
    if (headerGraphic) headerGraphic->SetActive(false);
}

bool BaseDrag::Holds(const engine::Finger& finger) const { return selectable && selectable->HeldBy(finger); }

void BaseDrag::FingerUpdateHandler(const engine::Finger& finger) {
    // The finger events are global, so a second finger that does not hold the object is turned
    // away here.
    if (!Holds(finger)) return;
    OnDragUpdate(finger);
    if (checkFx && dragFxTrans) dragFxTrans->SetPosition(targetTransform->Position());
}

void BaseDrag::FingerUpHandler(const engine::Finger& finger) {
    if (!Holds(finger)) return;
    // The hold is tested before this call, which ends it, and is over by the time OnDragEnd starts
    // a snap or return tween.
    selectable->Deselect();
    OnDragEnd(finger);
    onEndDrag.Invoke();
    if (checkFx && dragFxTrans) dragFxTrans->SetActive(false);
    RunAside(endDragAction);
}

// ---- DragIn

engine::Task<> DragIn::OnInitializing() {
    co_await BaseDrag::OnInitializing();
    // Read once, while the object is at rest: the hint path and the return tween keep using this
    // position however often the object is dropped elsewhere.
    const engine::Vec3 at = targetTransform->Position();
    path_ = {at, targetArea->Center()};
    startPos = {at.x, at.y};
}

void DragIn::OnDragUpdate(const engine::Finger& finger) {
    // While the area is inactive the object is not steered either, and `inside` keeps its last
    // value.
    if (!targetArea->Active()) return;
    Steer(finger, offset);
    inside = targetArea->ContainsWorldSpace(ObjectPoint());
}

void DragIn::OnDragEnd(const engine::Finger&) {
    if (inside) {
        engine::Broadcaster::Broadcast(Messages::kStopTimer, true);
        complete_ = true;
        // Nobody awaits the snap, so the run can end while the object is still gliding. An area
        // object at (4, 1) with snapOffset (0, 0.5) gives a landing point of (4, 1.5).
        engine::Tweens::Move(*targetTransform, targetArea->GetObject().Position() + snapOffset, duration);
        return;
    }
    engine::Broadcaster::Broadcast(Messages::kInteraction);
    InvokeDragFailed();
    if (backToStartPosAfterRelease) BackToStartPos();
}

// ---- DragLockAxis

engine::Task<> DragLockAxis::OnInitializing() {
    co_await BaseDrag::OnInitializing();
    path_ = {targetTransform->Position(), targetArea->Center()};
    // The orientation names the axis that stays free, so a vertical drag locks X.
    if (orientation == Orientation::Vertical)
        leanDragTranslate->LockX = true;
    else
        leanDragTranslate->LockY = true;
}

void DragLockAxis::OnDragUpdate(const engine::Finger& finger) {
    if (!targetArea->Active()) return;
    // Point the follower at the finger too: the lock holds the other axis, so the object slides
    // along its rail instead of being pulled to wherever the follower last aimed.
    Steer(finger, engine::Vec3(0));
    inside = targetArea->ContainsWorldSpace(ObjectPoint());
    // Without checkTargetOnFingerUp, touching the area once is enough. With it, `inside` is
    // rewritten on each update, so passing through and out again does not count.
    if (!checkTargetOnFingerUp && inside) complete_ = true;
}

void DragLockAxis::OnDragEnd(const engine::Finger&) {
    // A lift elsewhere is no failed attempt here: no action runs and the object is not sent back.
    if (checkTargetOnFingerUp && inside) complete_ = true;
}

// ---- DragOut

void DragOut::OnDragUpdate(const engine::Finger& finger) {
    if (!escapeArea->Active()) return;
    Steer(finger, engine::Vec3(0));
    // Starts out false, so a lift before the first update cannot complete the drag.
    outside = !escapeArea->ContainsWorldSpace(ObjectPoint());
    if (outside && !checkTargetOnFingerUp) complete_ = true;
}

void DragOut::OnDragEnd(const engine::Finger&) {
    if (checkTargetOnFingerUp && outside) complete_ = true;
}

// ---- DragToWorld

engine::Task<> DragToWorld::OnInitializing() {
    co_await VisualAction::OnInitializing();
    // The follower is looked up on the action's own object and may be absent, hence the null
    // checks wherever it is used.
    leanDragTranslate = engine::Ref<Draggable>(GetComponent<Draggable>());
    if (leanDragTranslate) leanDragTranslate->SetEnabled(false);
    startingPos = GetObject().Position();
    // Read before the next line zeroes the scale, because a failed drop pops the item back up to
    // this value.
    startingScale = targetTransform->LocalScale();
    targetTransform->SetLocalScale(engine::Vec3(0));
    engine::Tweens::Scale(*targetTransform, engine::Vec3(1), 0.4f).SetEase(engine::Ease::OutBack);
}

engine::Task<> DragToWorld::OnExecuting(engine::CancellationToken token) {
    // complete_ is not cleared here, so a value set through SetCompleted before the run still
    // counts.
    cancellationToken_ = token;
    selectable->selected.Add(this, &DragToWorld::SelectHandler);
    selectable->deselected.Add(this, &DragToWorld::DeselectHandler);
    engine::Fingers::FingerUpdate().Add(this, &DragToWorld::FingerUpdateHandler);
    engine::Fingers::FingerUp().Add(this, &DragToWorld::FingerUpHandler);
    std::exception_ptr fault = co_await WaitForPlayer([this] { return complete_; }, token);
    // Comes before the rethrow so that a faulted run leaves no handlers behind.
    Unsubscribe();
    if (fault) std::rethrow_exception(fault);
}

void DragToWorld::Unsubscribe() {
    if (selectable) {
        selectable->selected.Remove(this, &DragToWorld::SelectHandler);
        selectable->deselected.Remove(this, &DragToWorld::DeselectHandler);
    }
    engine::Fingers::FingerUpdate().Remove(this, &DragToWorld::FingerUpdateHandler);
    engine::Fingers::FingerUp().Remove(this, &DragToWorld::FingerUpHandler);
}

void DragToWorld::Dispose() {
    VisualAction::Dispose();
    Unsubscribe();
}

void DragToWorld::OnDestroy() {
    Unsubscribe();
    VisualAction::OnDestroy();
}

void DragToWorld::Run(const engine::Ref<VisualAction>& action) {
    if (action) action->Execute(cancellationToken_).Forget();
}

void DragToWorld::SelectHandler() {
    targetTransform->SetActive(false);
    if (headerGraphic) headerGraphic->SetActive(true);
    if (leanDragTranslate) leanDragTranslate->SetEnabled(true);
    Run(startDragAction);
    startDrag.Invoke();
}

void DragToWorld::FingerUpdateHandler(const engine::Finger& finger) {
    if (!selectable->IsSelected()) return;
    // Aim the follower at the finger: one that carries its own sprite is pulled to its target.
    if (leanDragTranslate) {
        const engine::Vec2 w = FingerWorld(finger);
        leanDragTranslate->targetPos = {w.x, w.y, GetObject().Position().z};
    }
    if (!targetArea->Active()) return;
    const engine::Vec3 p = headerGraphic ? headerGraphic->Center() : GetObject().Position();
    // Kept as a member because DeselectHandler passes the tested point on to Occupy.
    checkPos = {p.x, p.y};
    inside = targetArea->ContainsWorldSpace(checkPos);
}

// The lift just ends the selection. The drop is judged in DeselectHandler, so a deselect from
// elsewhere settles it in the same way.
void DragToWorld::FingerUpHandler(const engine::Finger&) {
    if (selectable && selectable->IsSelected()) selectable->Deselect();
}

void DragToWorld::DeselectHandler() {
    if (leanDragTranslate) leanDragTranslate->SetEnabled(false);
    if (headerGraphic) headerGraphic->SetActive(false);
    if (inside) {
        complete_ = true;
        Run(completeDrag);
        completedEvent.Invoke();
        targetArea->Occupy(checkPos);
        GetObject().SetActive(false);
        return;
    }
    targetTransform->SetActive(true);
    // The dragged object goes back as well, so the next pull starts from the holder. OutBack takes
    // the item's scale slightly past its goal before it settles.
    GetObject().SetPosition(startingPos);
    targetTransform->SetLocalScale(engine::Vec3(0));
    engine::Tweens::Scale(*targetTransform, startingScale, 0.4f).SetEase(engine::Ease::OutBack);
    Run(endDragAction);
    endDrag.Invoke();
}

}  // namespace VisualFlow

// ---- DragInMultiTarget

engine::Task<> DragInMultiTarget::OnInitializing() {
    co_await BaseDrag::OnInitializing();
    const engine::Vec3 at = targetTransform->Position();
    // The hint leads to the first area in the list. With no areas both points are the start, so
    // the path is not empty but goes nowhere.
    path_ = {at, targetAreas.empty() ? at : targetAreas.front()->Center()};
    startPos = {at.x, at.y};
}

engine::Task<> DragInMultiTarget::OnEnter(engine::CancellationToken token) {
    // Release sets this flag and does not clear it, so each new entry has to.
    isExecutingTargetAction = false;
    co_await BaseDrag::OnEnter(token);
}

void DragInMultiTarget::OnDragUpdate(const engine::Finger& finger) {
    bool anyActive = false;
    for (auto& area : targetAreas) anyActive = anyActive || (area && area->Active());
    if (!anyActive) return;
    Steer(finger, offset);
    const engine::Vec2 point = ObjectPoint();
    // The first match in list order wins where areas overlap. insideArea keeps the last match
    // after the object leaves, so it counts only while `inside` is true.
    for (auto& area : targetAreas)
        if (area && area->Active() && area->ContainsWorldSpace(point)) {
            insideArea = area;
            inside = true;
            return;
        }
    inside = false;
}

void DragInMultiTarget::OnDragEnd(const engine::Finger&) { Release().Forget(); }

engine::Task<> DragInMultiTarget::Release() {
    if (!inside) {
        InvokeDragFailed();
        if (backToStartPosAfterRelease) BackToStartPos();
        engine::Broadcaster::Broadcast(VisualFlow::Messages::kInteraction);
        co_return;
    }
    if (isExecutingTargetAction) co_return;
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kStopTimer, true);
    InvokeDragComplete();
    engine::Tweens::Move(*targetTransform, insideArea->GetObject().Position(), duration);
    // Set before the await, so another drop during the reaction stops at the check above and does
    // not start it twice.
    isExecutingTargetAction = true;
    // The area's reaction is not the timeline's: it plays out even if the level moves on.
    if (auto* reaction = insideArea->GetObject().GetComponent<VisualFlow::VisualAction>())
        co_await reaction->Execute(engine::CancellationToken());
}

// ---- DraggableObject

void DraggableObject::OnEnable() {
    // Taken afresh on each enable, so the object returns to where it stood when it was last
    // switched on.
    const engine::Vec3 at = GetObject().Position();
    startPosition = {at.x, at.y};
    engine::Fingers::FingerUpdate().Add(this, &DraggableObject::FingerUpdate);
    engine::Fingers::FingerUp().Add(this, &DraggableObject::FingerUp);
}

void DraggableObject::OnDisable() {
    engine::Fingers::FingerUpdate().Remove(this, &DraggableObject::FingerUpdate);
    engine::Fingers::FingerUp().Remove(this, &DraggableObject::FingerUp);
}

void DraggableObject::FingerUpdate(const engine::Finger& finger) {
    if (!selectable || !selectable->HeldBy(finger)) return;
    const engine::Vec3 w = finger.GetWorldPosition();
    engine::Object& o = GetObject();
    // velocity_ carries the speed from one update to the next, which keeps the motion smooth. z
    // heads for 0, so offset.z has no effect.
    o.SetPosition(engine::SmoothDamp(o.Position(), {w.x + offset.x, w.y + offset.y, 0}, velocity_, smoothTime,
                                     engine::Time::DeltaTime()));
}

void DraggableObject::FingerUp(const engine::Finger& finger) {
    if (!selectable || !selectable->HeldBy(finger)) return;
    selectable->Deselect();
    if (backToStartPos) BackLater().Forget();
}

engine::Task<> DraggableObject::BackLater() {
    co_await engine::DelayMs(100);
    // smoothTime serves here as the length of the flight back, which begins after the 100 ms
    // pause.
    engine::Tweens::Move(GetObject(), {startPosition.x, startPosition.y, 0}, smoothTime);
}
