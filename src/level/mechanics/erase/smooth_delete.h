#pragma once
// SmoothDelete: the player rubs part of the picture away. A scratch mask over one sprite hides
// the picture under the finger; when the finger lifts the stroke is judged: enough erased (or, in
// fill mode, painted back) and `completeCondition` true, and the run completes; otherwise the
// picture is whole again and "interaction" counts a failed attempt (not when the finger lifted
// over the screen's controls). While the finger moves it raises the erase events that the eraser
// presenter follows, and plays the rubbing sound.
//
// Faults: a failed preparation (no mask, no progress, no sprite) reaches the parent node;
// cancellation ends the run normally. Every run ends with one 50 ms vibration.
//
// DeactiveAfterDelete switches an object off once enough of a mask is gone;
// EnableSelectedScratchCard lets only the mask under the finger erase.

#include <string>
#include <vector>

#include "engine/input/selectable.h"
#include "engine/mask/scratch_mask.h"
#include "engine/mask/scratch_progress.h"
#include "engine/render/sprite_renderer.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/erase/base_delete.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

class SmoothDelete final : public VisualAction, public IMechanic, public IPathHint, public IBaseDelete {
public:
    static void Describe(engine::Fields<SmoothDelete>& f) {
        f.Inherit<VisualAction>();
        f.Optional("completeCondition", &SmoothDelete::completeCondition);
        f.Optional("brushHeaderOffset", &SmoothDelete::brushHeaderOffset);
        f.Optional("scratchCard", &SmoothDelete::scratchCard);
        f.Optional("eraseProgress", &SmoothDelete::eraseProgress);
        f.Optional("maskSpriteRenderer", &SmoothDelete::maskSpriteRenderer);
        f.Optional("targetDeletePercentage", &SmoothDelete::targetDeletePercentage);
        f.Optional("eraseTextureScale", &SmoothDelete::eraseTextureScale);
        f.Optional("scratchMode", &SmoothDelete::scratchMode);
        f.Optional("soundFX", &SmoothDelete::soundFX);
        f.Optional("selectable", &SmoothDelete::selectable);
    }

    engine::Ref<VisualCondition> completeCondition;
    engine::Vec3 brushHeaderOffset{0};
    engine::Ref<engine::ScratchMask> scratchCard;
    engine::Ref<engine::ScratchProgress> eraseProgress;
    engine::Ref<engine::SpriteRenderer> maskSpriteRenderer;
    float targetDeletePercentage = 0.8f;
    /// The brush's diameter in world units.
    float eraseTextureScale = 1;
    /// 0 erase: the picture is rubbed away; 1 fill: it starts hidden and is painted back.
    int scratchMode = 0;
    std::string soundFX;
    engine::Ref<engine::Selectable> selectable;

    /// The corners of the erased sprite's bounds, once the first run has prepared the mask.
    std::vector<engine::Vec3> Path() const override { return path_; }
    bool IsDeleteComplete() const;
    float DeleteProgress() const;
    bool IsBeingDeleted() const { return DeleteProgress() > 0; }
    bool IsCompleted() const { return isCompleted_; }

    void FingerDownHandler(const engine::Finger& finger) override;
    void FingerUpdateHandler(const engine::Finger& finger) override;
    void FingerUpHandler(const engine::Finger& finger) override;

    void Dispose() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void PrepareMask();
    void Subscribe();
    void Unsubscribe();

    std::vector<engine::Vec3> path_;
    engine::Ref<engine::Camera> mainCamera_;
    bool isFingerDowned_ = false;
    bool isCompleted_ = false;
    bool isFirstDrag_ = true;
    engine::Vec2 prevFingerPosition_{0};
};

}  // namespace VisualFlow

class DeactiveAfterDelete final : public engine::Component {
public:
    static void Describe(engine::Fields<DeactiveAfterDelete>& f) {
        f.Optional("eraseProgress", &DeactiveAfterDelete::eraseProgress);
        f.Optional("targetObject", &DeactiveAfterDelete::targetObject);
        f.Optional("targetDeletePercentage", &DeactiveAfterDelete::targetDeletePercentage);
    }
    engine::Ref<engine::ScratchProgress> eraseProgress;
    engine::Ref<engine::Object> targetObject;
    float targetDeletePercentage = 0.8f;

    void Start() override;
    void OnDestroy() override;

private:
    void FingerUp(const engine::Finger& finger);
};

class EnableSelectedScratchCard final : public engine::Component {
public:
    static void Describe(engine::Fields<EnableSelectedScratchCard>& f) {
        f.Optional("itemHolder", &EnableSelectedScratchCard::itemHolder);
    }
    engine::Ref<engine::Object> itemHolder;
    engine::Ref<engine::ScratchMask> currentDelete;
    std::vector<engine::Ref<engine::ScratchMask>> scratchCards;

    void Start() override;
    void OnDisable() override;

private:
    void FingerDown(const engine::Finger& finger);
    void FingerUpdate(const engine::Finger& finger);
    void FingerUp(const engine::Finger& finger);
    bool isFingerDown_ = false;
};
