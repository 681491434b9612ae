/*
 * Components here get their work from callbacks, which they add in OnEnable and remove in
 * OnDisable with the same object and method. DragLabel and AreaSpineChange hear the two drag
 * events of the slots under `areaParent`, while the sorting components hear finger events and
 * IKSpine hears the skeleton's update. ItemNumberControl has no subscription: calls to ReduceItem
 * and AddItem run through SlotCheck into scale effects that play on without the caller waiting.
 * The two sorting components meet only in a sprite's `sortingOrder`, which one raises and the
 * other restores.
 */
#include "level/mechanics/drag/slot_helpers.h"

#include <glm/geometric.hpp>

#include "engine/async/scheduler.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace {

// A null parent gives an empty list, so the subscribing loops simply have nothing to do.
std::vector<engine::Ref<SpineArea>> SlotsUnder(const engine::Ref<engine::Object>& parent) {
    std::vector<engine::Ref<SpineArea>> out;
    if (parent)
        for (auto* slot : parent->GetComponentsInChildren<SpineArea>()) out.emplace_back(slot);
    return out;
}

}  // namespace

// ---- DragLabel

void DragLabel::OnEnable() {
    // Rebuilt on each enable, so a slot put under the parent later is not heard until the label is
    // enabled again.
    areas = SlotsUnder(areaParent);
    spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    for (auto& slot : areas) {
        slot->DragInNonEmptyArea.Add(this, &DragLabel::NonEmptyArea);
        slot->DragInEmptyArea.Add(this, &DragLabel::EmptyArea);
    }
}

void DragLabel::OnDisable() {
    // Walks the stored list rather than searching again, so that exactly the slots subscribed to
    // are released; empty references are skipped.
    for (auto& slot : areas)
        if (slot) {
            slot->DragInNonEmptyArea.Remove(this, &DragLabel::NonEmptyArea);
            slot->DragInEmptyArea.Remove(this, &DragLabel::EmptyArea);
        }
}

void DragLabel::Start() {
    const engine::Vec3 at = GetObject().Position();
    // Home is wherever the label stands when Start runs; z is not kept.
    startPos = {at.x, at.y};
    selectable = engine::Ref<engine::Selectable>(GetComponent<engine::Selectable>());
}

// A missing renderer counts as hidden, which turns both slot handlers into no-ops.
bool DragLabel::SpriteVisible() const { return spriteRenderer && spriteRenderer->Component::Enabled(); }

void DragLabel::SetSpriteVisible(bool visible) {
    if (spriteRenderer) spriteRenderer->SetEnabled(visible);
}

void DragLabel::NonEmptyArea() {
    const engine::Vec3 at = GetObject().Position();
    // The event does not say which slot raised it, so the distance keeps labels resting at home
    // visible. With home at (0, 0), a label at (0.2, 0.1) is about 0.22 away and stays, while one
    // at (0.3, 0) is hidden.
    if (glm::distance(engine::Vec2(at.x, at.y), startPos) >= kAwayFromHome && SpriteVisible()) SetSpriteVisible(false);
}

void DragLabel::EmptyArea() {
    // Relies on SetInside having been called before the event; a label not marked inside stays
    // visible.
    if (isInside && SpriteVisible()) SetSpriteVisible(false);
}

void DragLabel::BackToStartPos() {
    // The move is not awaited: the flag and the sprite change at once, so the label is seen
    // flying. It lands at z 0 whatever its depth was.
    engine::Tweens::Move(GetObject(), {startPos.x, startPos.y, 0}, duration);
    isInside = false;
    SetSpriteVisible(true);
}

// ---- AreaSpineChange

void AreaSpineChange::OnEnable() {
    areas = SlotsUnder(areaParent);
    for (auto& slot : areas) {
        slot->DragInNonEmptyArea.Add(this, &AreaSpineChange::NonEmptyArea);
        slot->DragInEmptyArea.Add(this, &AreaSpineChange::EmptyArea);
    }
}

void AreaSpineChange::OnDisable() {
    for (auto& slot : areas)
        if (slot) {
            slot->DragInNonEmptyArea.Remove(this, &AreaSpineChange::NonEmptyArea);
            slot->DragInEmptyArea.Remove(this, &AreaSpineChange::EmptyArea);
        }
}

void AreaSpineChange::NonEmptyArea() {
    // Any slot under `areaParent` can trigger this, but only what `area` holds decides the
    // animation.
    if (!area || !area->containedObject || !skeletonAnimation) return;
    auto* held = area->containedObject->GetComponent<DragLabel>();
    if (!held) return;
    // Needs an exact match of the label text; without one the current animation plays on.
    for (const auto& [text, animation] : listAnimation)
        if (text == held->label) {
            skeletonAnimation->State().SetAnimation(0, animation, true);
            return;
        }
}

void AreaSpineChange::EmptyArea() {
    // Only hides the arrow; nothing in this class shows it again.
    if (area && area->containedObject && arrow) arrow->SetActive(false);
}

// ---- ItemNumberControl

void ItemNumberControl::Awake() {
    // With a default of 5 a normal counter starts at "5/5". In collect mode the count keeps its
    // initial 0 and the text reads "0/5".
    if (!isCollectMode) itemNumberRemain = itemNumberDefault;
    ShowNumberOfRemainingItem();
}

void ItemNumberControl::ShowNumberOfRemainingItem() {
    if (myChildTextBox)
        myChildTextBox->SetText(std::to_string(itemNumberRemain) + "/" + std::to_string(itemNumberDefault));
}

void ItemNumberControl::ReduceItem() {
    // The count changes first because both the text and SlotCheck read it.
    --itemNumberRemain;
    ShowNumberOfRemainingItem();
    SlotCheck();
}

void ItemNumberControl::AddItem() {
    ++itemNumberRemain;
    ShowNumberOfRemainingItem();
    SlotCheck();
}

void ItemNumberControl::SlotCheck() {
    if (!isCollectMode) {
        PlayPopUpEffect(false);
        return;
    }
    // Only the exact target ends collect mode. With a target of 3, the first two items change just
    // the text and the third swaps the sprite.
    if (itemNumberRemain != itemNumberTarget) return;
    engine::Tweens::Scale(GetObject(), engine::Vec3(0.5f), 0.5f);
    engine::Tweens::Scale(GetObject(), engine::Vec3(1), 0.5f);
    if (mySpriteRenderer) mySpriteRenderer->sprite = normalSlot;
    // From here on the object is a normal counter going on from the target count, so later changes
    // pop and reaching 0 makes it disappear.
    isCollectMode = false;
}

void ItemNumberControl::PlayPopUpEffect(bool tapMode) {
    const float d = effectDurationTime;
    // A tap pops even at zero; otherwise a count of zero starts the disappearance.
    if (tapMode || itemNumberRemain != 0)
        PopUp(d).Forget();
    else
        Disable(d).Forget();
}

void ItemNumberControl::ScaleBoth(float to, float d) {
    engine::Tweens::Scale(GetObject(), engine::Vec3(to), d);
    if (myChildTrasform) engine::Tweens::Scale(*myChildTrasform, engine::Vec3(to), d);
}

// The delay equals the tween time, so shrinking starts as growing ends. With the default 0.15 the
// whole pop takes 0.3.
engine::Task<> ItemNumberControl::PopUp(float d) {
    ScaleBoth(1.5f, d);
    co_await engine::Delay(d);
    ScaleBoth(1, d);
}

engine::Task<> ItemNumberControl::Disable(float d) {
    ScaleBoth(1.5f, d);
    co_await engine::Delay(d);
    ScaleBoth(1, d);
    // Covers the shrink back to normal size plus a hold of 2. For d = 0.15 the final shrink starts
    // at 2.3 and the object is switched off at 2.45.
    co_await engine::Delay(d + 2);
    ScaleBoth(0, d);
    co_await engine::Delay(d);
    // Has to come after the last delay, or the shrink to 0 would be cut off.
    GetObject().SetActive(false);
}

// ---- FadedDragItemEffect

void FadedDragItemEffect::OnTriggerEnter(engine::Collider3D&) {
    // Alpha is written only on enter and exit, so until the first contact the sprite keeps the
    // alpha it was given.
    if (mySpriteRenderer) mySpriteRenderer->color = mySpriteRenderer->color.WithAlpha(1);
}

void FadedDragItemEffect::OnTriggerExit(engine::Collider3D&) {
    if (mySpriteRenderer) mySpriteRenderer->color = mySpriteRenderer->color.WithAlpha(kFaded);
}

// ---- ResetOrderLayer

void ResetOrderLayer::OnEnable() {
    engine::Fingers::FingerUp().Add(this, &ResetOrderLayer::FingerUp);
    // Read at every enable: the order the sprite has at that moment is the one restored later.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) startOrder = sprite->sortingOrder;
    selectable = engine::Ref<engine::Selectable>(GetComponent<engine::Selectable>());
}

void ResetOrderLayer::OnDisable() { engine::Fingers::FingerUp().Remove(this, &ResetOrderLayer::FingerUp); }

void ResetOrderLayer::FingerUp(const engine::Finger&) {
    // Every finger's lift arrives here, so the object's own selection decides whether it was the
    // one dragged.
    if (!selectable || !selectable->IsSelected() || !targetPos) return;
    const engine::Vec3 at = GetObject().Position();
    // Tests the object's own position, not the finger's.
    if (!targetPos->ContainsWorldSpace({at.x, at.y})) return;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = startOrder;
}

// ---- UpdateOrderLayer

void UpdateOrderLayer::OnEnable() { engine::Fingers::FingerDown().Add(this, &UpdateOrderLayer::FingerDown); }

void UpdateOrderLayer::OnDisable() { engine::Fingers::FingerDown().Remove(this, &UpdateOrderLayer::FingerDown); }

void UpdateOrderLayer::FingerDown(const engine::Finger& finger) {
    // The step comes before the raycast, so a touch that hits nothing still uses up a number. 38
    // is followed by 39, and 39 by 10.
    orderIndex = orderIndex + 1 >= 40 ? 10 : orderIndex + 1;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(finger.GetRay(), hit)) return;
    // The sprite must sit on the same object as the collider; children and parents are not
    // searched.
    if (auto* sprite = hit.collider->GetObject().GetComponent<engine::SpriteRenderer>())
        sprite->sortingOrder = orderIndex;
}

// ---- IKSpine

void IKSpine::Start() {
    // Until this has run `skeletonTrans` is empty and UpdateLocal leaves the pose alone.
    if (skeletonAnimation) skeletonTrans = skeletonAnimation->ObjectRef();
}

void IKSpine::OnEnable() {
    if (skeletonAnimation) skeletonAnimation->onUpdateLocal.Add(this, &IKSpine::UpdateLocal);
}

void IKSpine::OnDisable() {
    if (skeletonAnimation) skeletonAnimation->onUpdateLocal.Remove(this, &IKSpine::UpdateLocal);
}

void IKSpine::UpdateLocal(engine::SkeletonAnimation& skeleton) {
    // `active` is tested on each update, so switching it needs no new subscription, and while it
    // is off the animated pose stands.
    if (!active || !target || !skeletonTrans || !skeleton.IsValid()) return;
    // Looked up each time: a reloaded rig makes new bones.
    engine::Bone* bone = skeleton.GetSkeleton().FindBone(ikBoneName);
    if (!bone) return;
    // For an unrotated, unscaled skeleton at (10, 0), a target at (12, 1) gives (2, 1).
    const engine::Vec3 local = skeletonTrans->InverseTransformPoint(target->Position());
    bone->x = local.x;
    bone->y = local.y;
}
