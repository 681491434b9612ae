/*
 * Runs a rubbing action as one awaited wait: OnExecuting prepares the mask, hooks the finger
 * events and sleeps until FingerUpHandler sets isCompleted_. Down, update and up handlers share
 * the stroke flags, and each lift either completes the run or resets mask and progress for another
 * try. Two smaller components listen to the same finger events: one tests the progress at a lift,
 * the other enables a single mask for the length of a touch. Handlers are registered with a raw
 * this, so each class also removes them.
 */
#include "level/mechanics/erase/smooth_delete.h"

#include <glm/geometric.hpp>

#include "engine/core/broadcaster.h"
#include "engine/input/fingers.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/object.h"
#include "level/conditions/conditions.h"
#include "level/flow/messages.h"
#include "level/mechanics/feedback.h"

namespace VisualFlow {

namespace {
constexpr std::int64_t kEndVibrationMs = 50;
// A move shorter than this counts as a resting finger and does not ask for the rubbing sound.
constexpr float kStillPixels = 0.00001f;
}  // namespace

engine::Task<> SmoothDelete::OnInitializing() {
    co_await VisualAction::OnInitializing();
    // The fallback lets FingerUpHandler call Check() without testing for a missing condition.
    if (!completeCondition) completeCondition = engine::Ref<VisualCondition>(&GetObject().AddComponent<AlwaysTrue>());
}

float SmoothDelete::DeleteProgress() const { return eraseProgress ? eraseProgress->Progress() : 0.0f; }

bool SmoothDelete::IsDeleteComplete() const {
    const float progress = DeleteProgress();
    // Progress measures the erased share, so the test turns round with the mode. With a target of
    // 0.8, erasing is done at 0.85 but not at 0.75; filling starts at full progress and is done at
    // 0.75 but not at 0.85.
    return scratchMode == 0 ? progress >= targetDeletePercentage : progress <= targetDeletePercentage;
}

engine::Task<> SmoothDelete::OnExecuting(engine::CancellationToken token) {
    // A level whose mask cannot be prepared is broken: say so to the parent rather than count the
    // picture as erased.
    std::exception_ptr fault;
    try {
        PrepareMask();
    } catch (...) {
        fault = std::current_exception();
    }
    if (!fault) {
        Subscribe();
        try {
            // Cancellation is swallowed here so that the vibration and Unsubscribe below still
            // run.
            co_await engine::WaitUntil([this] { return isCompleted_; }, token);
        } catch (const engine::OperationCanceled&) {
        }
    }
    Feedback::Vibrate(kEndVibrationMs);
    // Also reached after a failed preparation, when Subscribe never ran; the fault is rethrown
    // last so that it cannot skip this clean-up.
    Unsubscribe();
    if (fault) std::rethrow_exception(fault);
}

void SmoothDelete::PrepareMask() {
    engine::SpriteRenderer& sprite = *maskSpriteRenderer;
    engine::ScratchMask& mask = *scratchCard;
    engine::ScratchProgress& progress = *eraseProgress;
    const engine::Rect bounds = sprite.WorldBounds();
    const float z = sprite.GetObject().Position().z;
    // Two opposite corners at the sprite's depth: bounds from (-1, -2) to (3, 2) at z 5 give (-1,
    // -2, 5) and (3, 2, 5).
    path_ = {engine::Vec3(bounds.Min(), z), engine::Vec3(bounds.Max(), z)};
    mainCamera_ = engine::Ref<engine::Camera>(engine::Camera::Main());

    mask.sprite = maskSpriteRenderer;
    mask.camera = mainCamera_;
    mask.brushSize = eraseTextureScale;
    mask.mode = scratchMode == 0 ? engine::ScratchMode::Erase : engine::ScratchMode::Restore;
    // A progress already bound to a mask keeps it; an unbound one measures the mask prepared here.
    if (!progress.mask) progress.mask = scratchCard;
    mask.Initialize();
    if (scratchMode == 0) {
        mask.Clear();
        mask.Recreate();
        progress.ResetProgress();
    } else {
        mask.Fill();
        progress.SetFull();
    }
}

void SmoothDelete::Subscribe() {
    engine::Fingers::FingerDown().Add(this, &SmoothDelete::FingerDownHandler);
    engine::Fingers::FingerUpdate().Add(this, &SmoothDelete::FingerUpdateHandler);
    engine::Fingers::FingerUp().Add(this, &SmoothDelete::FingerUpHandler);
}

void SmoothDelete::Unsubscribe() {
    engine::Fingers::FingerDown().Remove(this, &SmoothDelete::FingerDownHandler);
    engine::Fingers::FingerUpdate().Remove(this, &SmoothDelete::FingerUpdateHandler);
    engine::Fingers::FingerUp().Remove(this, &SmoothDelete::FingerUpHandler);
}

void SmoothDelete::FingerDownHandler(const engine::Finger& finger) {
    if (finger.startedOverGui) {
        // Clearing the flag makes FingerUpdateHandler ignore the rest of a touch that began on the
        // controls.
        isFingerDowned_ = false;
        return;
    }
    isFingerDowned_ = true;
    OnStartDelete.Invoke(finger.GetWorldPosition(mainCamera_.TryGet()));
}

void SmoothDelete::FingerUpdateHandler(const engine::Finger& finger) {
    if (selectable && !selectable->IsSelected()) return;
    if (!isFingerDowned_ || finger.IsOverGui()) return;
    // The first update of a stroke is measured against itself, so its distance is 0 and it is
    // silent; otherwise it would be measured from the end of the previous stroke.
    if (isFirstDrag_) {
        isFirstDrag_ = false;
        prevFingerPosition_ = finger.screenPosition;
    }
    if (glm::distance(finger.screenPosition, prevFingerPosition_) >= kStillPixels) Feedback::PlaySound(soundFX);
    const engine::Vec3 world = finger.GetWorldPosition(mainCamera_.TryGet());
    // The offset's z replaces the finger's depth instead of adding to it: a finger at (2, 3) with
    // offset (0.5, 1, -2) puts the graphic at (2.5, 4, -2).
    OnDeleting.Invoke({world.x + brushHeaderOffset.x, world.y + brushHeaderOffset.y, brushHeaderOffset.z});
    prevFingerPosition_ = finger.screenPosition;
}

// Sound and eraser graphic are stopped before the stroke is judged, so both end whether or not it
// was enough.
void SmoothDelete::FingerUpHandler(const engine::Finger& finger) {
    isFirstDrag_ = true;
    Feedback::StopSound(soundFX);
    OnStopDelete.Invoke();
    isFingerDowned_ = false;
    if (IsDeleteComplete()) {
        // The condition is asked after the target is reached; if it refuses, the stroke is reset
        // like one that fell short.
        isCompleted_ = completeCondition->Check();
        if (isCompleted_) return;
    }
    // Progress does not add up over strokes: with a target of 0.8, rubbing 0.5 and then 0.4 fails
    // twice.
    if (scratchMode == 0) {
        eraseProgress->ResetProgress();
        scratchCard->Recreate();
    } else {
        scratchCard->Fill();
        eraseProgress->SetFull();
    }
    if (!finger.IsOverGui()) engine::Broadcaster::Broadcast(Messages::kInteraction);
}

void SmoothDelete::Dispose() {
    VisualAction::Dispose();
    // A run may still be waiting when the action is disposed, so its handlers are removed here
    // too.
    Unsubscribe();
}

}  // namespace VisualFlow

void DeactiveAfterDelete::Start() { engine::Fingers::FingerUp().Add(this, &DeactiveAfterDelete::FingerUp); }

void DeactiveAfterDelete::OnDestroy() { engine::Fingers::FingerUp().Remove(this, &DeactiveAfterDelete::FingerUp); }

void DeactiveAfterDelete::FingerUp(const engine::Finger&) {
    // The limit itself is not enough: at exactly 0.8 the object stays, although IsDeleteComplete
    // accepts that value when erasing.
    if (targetObject && eraseProgress && eraseProgress->Progress() > targetDeletePercentage)
        targetObject->SetActive(false);
}

void EnableSelectedScratchCard::Start() {
    scratchCards.clear();
    if (itemHolder)
        for (auto* card : itemHolder->GetComponentsInChildren<engine::ScratchMask>()) {
            // Every mask starts disabled; FingerUpdate enables the one that is hit.
            card->SetEnabled(false);
            scratchCards.emplace_back(card);
        }
    engine::Fingers::FingerDown().Add(this, &EnableSelectedScratchCard::FingerDown);
    engine::Fingers::FingerUpdate().Add(this, &EnableSelectedScratchCard::FingerUpdate);
    engine::Fingers::FingerUp().Add(this, &EnableSelectedScratchCard::FingerUp);
}

void EnableSelectedScratchCard::OnDisable() {
    engine::Fingers::FingerDown().Remove(this, &EnableSelectedScratchCard::FingerDown);
    engine::Fingers::FingerUpdate().Remove(this, &EnableSelectedScratchCard::FingerUpdate);
    engine::Fingers::FingerUp().Remove(this, &EnableSelectedScratchCard::FingerUp);
}

void EnableSelectedScratchCard::FingerDown(const engine::Finger&) { isFingerDown_ = true; }

void EnableSelectedScratchCard::FingerUpdate(const engine::Finger& finger) {
    if (!isFingerDown_ || finger.up) return;
    const engine::Vec3 world = finger.GetWorldPosition();
    // The card was switched on after the finger came down, so it did not see it: this component
    // strokes it.
    if (currentDelete) {
        currentDelete->MoveStroke({world.x, world.y});
        return;
    }
    // For an unrotated object the forward axis has no x or y, so the ray direction is (0, 0),
    // which tests the collider under the point.
    const engine::Vec3 forward = GetObject().TransformDirection({0, 0, 1});
    const auto hit = engine::Physics2D::Raycast({world.x, world.y}, {forward.x, forward.y}, 5);
    engine::Object* o = hit ? hit.object() : nullptr;
    auto* card = o ? o->GetComponent<engine::ScratchMask>() : nullptr;
    if (!card) return;
    card->SetEnabled(true);
    currentDelete = engine::Ref<engine::ScratchMask>(card);
    card->BeginStroke({world.x, world.y});
}

void EnableSelectedScratchCard::FingerUp(const engine::Finger&) {
    isFingerDown_ = false;
    if (currentDelete) {
        // The stroke is closed while the mask is still enabled; clearing the reference below lets
        // the next touch choose again.
        currentDelete->EndStroke();
        currentDelete->SetEnabled(false);
    }
    currentDelete = {};
}
