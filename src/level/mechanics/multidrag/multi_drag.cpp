/*
 * Implements two families of drags that end on a slot or area. The DragMultiTarget pair reacts to
 * drag callbacks, finds a slot by a ray from the dragged object and records the object in it. The
 * watchers derive from DragWatcher, whose run subscribes to the finger events and waits for
 * complete; their update handlers keep inside current, and the up handler turns it into
 * completion. A release therefore trusts the last update instead of testing the position again.
 */
#include "level/mechanics/multidrag/multi_drag.h"

#include <algorithm>
#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "level/mechanics/feedback.h"
#include "level/mechanics/mechanic.h"

namespace Modules::VisualFlow::Mechanics::Drag::Scripts {

namespace {

constexpr float kSlotRayLength = 5;

// The result is not normalised: an unrotated object gives (0, 0), the direction CastForSlot treats
// as a test under the origin.
engine::Vec2 ForwardXY(const engine::Object& o) {
    const engine::Vec3 f = o.TransformDirection({0, 0, 1});
    return {f.x, f.y};
}

// A miss and a hit on an object without the wanted component both give null, so callers handle
// them alike.
template <class Slot>
Slot* SlotOf(const engine::RaycastHit2D& hit) {
    engine::Object* o = hit ? hit.object() : nullptr;
    return o ? o->GetComponent<Slot>() : nullptr;
}

}  // namespace

engine::RaycastHit2D CastForSlot(engine::Vec2 origin, engine::Vec2 direction, std::uint32_t layerMask) {
    // A zero direction is the engine's test of the collider under the origin: keep it zero rather
    // than normalising it into some arbitrary way.
    return engine::Physics2D::Raycast(origin, direction, kSlotRayLength, layerMask);
}

// ---- DragMultiTarget

engine::Task<> DragMultiTarget::OnInitializing() {
    co_await ::VisualFlow::BaseDrag::OnInitializing();
    spriteRenderer = engine::Ref<engine::SpriteRenderer>(leanDragTranslate->GetComponent<engine::SpriteRenderer>());
    // Taken once at initialisation, so a failed drop returns here and not to where that drag
    // began.
    startPos = ObjectPoint();
}

SpineArea* DragMultiTarget::SlotUnder() const {
    return SlotOf<SpineArea>(CastForSlot(ObjectPoint(), ForwardXY(GetObject()), layerMask));
}

void DragMultiTarget::OnDragUpdate(const engine::Finger& finger) {
    // An earlier drop may have hidden the sprite; dragging again brings it back.
    if (spriteRenderer && !spriteRenderer->engine::Component::Enabled()) spriteRenderer->SetEnabled(true);
    Steer(finger, offset);
}

void DragMultiTarget::OnDragEnd(const engine::Finger&) {
    engine::Object& label = leanDragTranslate->GetObject();
    if (SpineArea* slot = SlotUnder()) {
        // containedObject is the latest arrival, while containedObjects lists each object once.
        slot->containedObject = engine::Ref<engine::Object>(&label);
        if (spriteRenderer) spriteRenderer->SetEnabled(false);
        auto& held = slot->containedObjects;
        // A repeated drop on the same slot ends here, without the collider pause that a first drop
        // gets.
        if (std::find(held.begin(), held.end(), &label) != held.end()) return;
        held.emplace_back(&label);
        DisableLeanSelected(false);
        return;
    }
    if (backToStartPos) SnapToStartPos(true);
}

void DragMultiTarget::DisableLeanSelected(bool forGood) {
    collider->SetEnabled(false);
    // The pause runs detached, so the drag's end does not wait for it.
    if (!forGood) ReenableLater().Forget();
}

engine::Task<> DragMultiTarget::ReenableLater() {
    co_await engine::DelayMs(kPauseAfterDropMs);
    collider->SetEnabled(true);
}

void DragMultiTarget::SnapToStartPos(bool showSprite) {
    engine::Object& label = leanDragTranslate->GetObject();
    if (showSprite && spriteRenderer) spriteRenderer->SetEnabled(true);
    auto* dragLabel = label.GetComponent<::DragLabel>();
    if (!dragLabel) throw engine::MissingReference("a multi-target drag needs a DragLabel on " + label.Name());
    dragLabel->isInside = false;
    // The tween ends at depth 0 whatever the object's own depth: a start of (3, -1) becomes (3,
    // -1, 0).
    engine::Tweens::Move(label, {startPos.x, startPos.y, 0}, snapDuration);
}

// ---- DragMultiTargetNew

void DragMultiTargetNew::OnDragStart() { itemNumberControl->PlayPopUpEffect(true); }

void DragMultiTargetNew::OnDragUpdate(const engine::Finger& finger) {
    if (storyBoxControl->isShowingStory) return;
    DragMultiTarget::OnDragUpdate(finger);
    engine::Log::Info("OnDragUpdate");
}

void DragMultiTargetNew::OnDragEnd(const engine::Finger&) {
    if (storyBoxControl->isShowingStory) return;
    // The sprite is hidden on every release, hit or miss, which is why the snap below passes
    // false; the next drag update shows it again.
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    engine::Object& label = leanDragTranslate->GetObject();
    if (SpineArea* slot = SlotUnder()) {
        slot->containedObject = engine::Ref<engine::Object>(&label);
        auto& held = slot->containedObjects;
        // Unlike the base class, a drop already listed still goes on to disable the collider for
        // good and reduce the item count.
        if (std::find(held.begin(), held.end(), &label) == held.end()) held.emplace_back(&label);
        DisableLeanSelected(true);
        itemNumberControl->ReduceItem();
        return;
    }
    if (backToStartPos) SnapToStartPos(false);
    engine::Log::Info("OnDragEnd");
}

// ---- the watchers

engine::Vec2 DragWatcher::ObjectPoint() const {
    const engine::Vec3 p = targetTransform->Position();
    return {p.x, p.y};
}

void DragWatcher::Subscribe() {
    // Removing first keeps one registration per event if Subscribe is called again.
    Unsubscribe();
    engine::Fingers::FingerDown().Add(this, &DragWatcher::OnDown);
    engine::Fingers::FingerUpdate().Add(this, &DragWatcher::OnUpdate);
    engine::Fingers::FingerUp().Add(this, &DragWatcher::OnUp);
}

void DragWatcher::Unsubscribe() {
    engine::Fingers::FingerDown().Remove(this, &DragWatcher::OnDown);
    engine::Fingers::FingerUpdate().Remove(this, &DragWatcher::OnUpdate);
    engine::Fingers::FingerUp().Remove(this, &DragWatcher::OnUp);
}

engine::Task<> DragWatcher::OnExecuting(engine::CancellationToken token) {
    // Runs before the handlers are added, so DragInMultiTarget stores its start position before
    // this run's touches can move the object.
    OnRunStart();
    Subscribe();
    // WaitForPlayer reports cancellation as no fault, so a cancelled run passes through the same
    // ending as a completed one, endAction included.
    if (std::exception_ptr fault = co_await ::VisualFlow::WaitForPlayer([this] { return complete; }, token))
        engine::Log::Exception(fault);  // the run ends as a release inside would: the level goes on
    if (HidesObjectAtEnd()) targetTransform->SetActive(false);
    Unsubscribe();
    selectable->SetEnabled(false);
    ::VisualFlow::Feedback::PlaySound(nameMusic);
    // The run lasts until this follow-up action has finished too.
    if (endAction.IsSet()) co_await endAction->Execute(token);
}

void DragWatcher::Dispose() {
    ::VisualFlow::VisualAction::Dispose();
    Unsubscribe();
}

// ---- SmoothDragIn

void SmoothDragIn::FingerDownHandler(const engine::Finger&) {
    if (Held()) engine::Tweens::Scale(*targetTransform, kLiftScale, kLiftSeconds);
}

void SmoothDragIn::FingerUpdateHandler(const engine::Finger&) {
    // The flag keeps its last value once updates stop, and FingerUpHandler completes on it.
    if (Held()) inside = targetArea->ContainsWorldSpace(ObjectPoint());
}

void SmoothDragIn::FingerUpHandler(const engine::Finger&) {
    if (inside) complete = true;
    engine::Tweens::Scale(*targetTransform, 1.0f, kLiftSeconds);
}

// ---- TargetArea and the module DragInMultiTarget

bool TargetArea::ContainWorldPosition(float x, float y) const {
    const engine::Vec3 c = GetObject().Position();
    if (c.z != 0) return false;
    // Edges count as inside: a size of (2, 4) centred on (1, 1) covers x from 0 to 2 and y from -1
    // to 3. The centre must lie at z 0 exactly.
    return std::fabs(x - c.x) <= size.x / 2 && std::fabs(y - c.y) <= size.y / 2;
}

void TargetArea::Update() {
    if (!containedObject) return;
    const engine::Vec3 p = containedObject->Position();
    // The area is freed for a new claim, but the old reference stays until the next claimant
    // replaces it.
    if (!ContainWorldPosition(p.x, p.y)) isEmpty = true;
}

void DragInMultiTarget::OnRunStart() { startPos = ObjectPoint(); }

void DragInMultiTarget::FingerDownHandler(const engine::Finger&) {
    if (Held()) engine::Tweens::Scale(*targetTransform, kLiftScale, kLiftSeconds);
}

void DragInMultiTarget::FingerUpdateHandler(const engine::Finger&) {
    if (!Held()) return;
    const engine::Vec2 p = ObjectPoint();
    TargetArea* area = SlotOf<TargetArea>(CastForSlot(p, ForwardXY(GetObject()), layerMask));
    if (!area) {
        inside = false;
        return;
    }
    // Also taken on later updates over an area this object has itself claimed, so inside keeps the
    // value computed at the claim. If that was false, TargetArea::Update frees the area again and
    // a later update can retry.
    if (!area->isEmpty) return;  // someone else's: nothing changes
    currentArea = engine::Ref<TargetArea>(area);
    inside = area->ContainWorldPosition(p.x, p.y);
    area->containedObject = targetTransform;
    area->isEmpty = false;
}

void DragInMultiTarget::FingerUpHandler(const engine::Finger&) {
    engine::Tweens::Scale(*targetTransform, 1.0f, kLiftSeconds);
    // A miss leaves complete false, so the run goes on waiting while the object glides back.
    if (inside)
        complete = true;
    else
        engine::Tweens::Move(*targetTransform, {startPos.x, startPos.y, 0}, kLiftSeconds);
}

// ---- TestLogic

void TestLogic::FingerDownHandler(const engine::Finger&) {
    if (StoryShowing() || !Held()) return;
    myChildSpriteRenderer->SetEnabled(true);
    itemNumberControl->PlayPopUpEffect(true);
}

void TestLogic::FingerUpdateHandler(const engine::Finger&) {
    if (StoryShowing() || !Held()) return;
    // The first area is the one tested; at() throws on an empty list.
    const auto& area = targetArea.at(0);
    // An inactive area leaves inside as it was instead of clearing it.
    if (area->Active()) inside = area->ContainsWorldSpace(ObjectPoint());
}

void TestLogic::FingerUpHandler(const engine::Finger&) {
    if (StoryShowing()) return;
    if (inside) {
        complete = true;
        itemNumberControl->ReduceItem();
    }
    myChildSpriteRenderer->SetEnabled(false);
}

}  // namespace Modules::VisualFlow::Mechanics::Drag::Scripts
