#pragma once
// SkeletonAnimation: a rigged, animated figure in the world. It loads its rig, dresses it in a
// skin, plays `animation` on track 0 and, when the rig has one, blinks on track 1 every few
// seconds. Each frame, in the engine's skeleton step, it advances its animation state by the
// frame's game time times its own time scale, poses the skeleton and draws it in its object's
// place. SkeletonGraphic is the same figure drawn in screen space for the UI.
//
//     {name: Kid, components: {SkeletonAnimation: {skeletonData: rigs/people, skin: kid, animation: idle}}}
//
//     auto entry = kid->SetAnimation(0, "cheer", false);
//     bool finished = co_await entry->WaitForCompletion(token);

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/render/draw.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/attachment_pictures.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class SkeletonAnimation : public Renderable {
public:
    /// The rig file ("rigs/people").
    AssetPath skeletonData;
    /// Skins combined in order ("kid", or "tone_light hair_bob_black outfit_dress"); empty: the
    /// rig's default skin.
    std::string skin;
    /// Played on track 0 when the figure wakes; empty for the setup pose.
    std::string animation = "idle";
    bool loop = true;
    /// The figure's own time scale, over the animation state's.
    float timeScale = 1;
    /// Played on track 1 now and then (empty: never); it must exist in the rig to be used.
    std::string blinkAnimation = "blink";
    /// Seconds between blinks, drawn at random from this range.
    Vec2 blinkInterval{2.0f, 5.0f};
    bool flipX = false;
    Color color;

    static void Describe(Fields<SkeletonAnimation>& f);

    SkeletonAnimation();
    ~SkeletonAnimation() override;

    /// False when the rig could not be loaded (the error is in the log).
    bool IsValid();
    Skeleton& GetSkeleton();
    AnimationState& State();
    const SkeletonData& Data();

    /// Plays `name` on `track` (see AnimationState::SetAnimation).
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    /// Plays `name` on track 0 with the component's `loop` (for event lists).
    void Play(const std::string& name);
    /// Dresses the figure in a skin by name (combined names as in `skin`) or in one made by code,
    /// then puts its slots back to the setup pose.
    void SetSkin(std::string_view names);
    void SetSkin(std::shared_ptr<const Skin> skin);
    /// Combines skins of the rig by name, in order, into a new skin.
    std::shared_ptr<Skin> CombineSkins(std::string_view names, std::string newName = "Mix");

    /// Drops the rig, its pictures and the figure's state, reads the rig file again and starts over
    /// from the fields (after editing a rig while the game runs).
    void Reload();

    /// Advances, poses and updates the skeleton by `seconds` of game time (the skeleton step
    /// calls it; tests and tools may too).
    void Advance(float seconds);

    /// After the animations posed the bones and before world transforms: code may move bones.
    Event<SkeletonAnimation&> onUpdateLocal;
    /// After world transforms.
    Event<SkeletonAnimation&> onUpdateWorld;

    /// Every picture of the current skin and of the animations' attachments is ready.
    bool PicturesReady() const { return pictures_.Ready(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Draw(DrawList& list) override;

protected:
    /// Skeleton units to the units the object's transform works in (1 in the world, pixels in the UI).
    float unitScale_ = 1;

private:
    bool EnsureLoaded();
    float WantedScale(float pixelsPerUnit);
    void RequestPictures(float scale);

    // What every frame reads first, beside the events above.
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    float blinkTimer_ = 0;
    bool doubleBlink_ = false;
    bool tried_ = false;
    AssetHandle<SkeletonData> rig_;
    AttachmentPictures pictures_;
    float pictureScale_ = 0;
    int hook_ = 0;
    void* hookEngine_ = nullptr;
};

/// The same figure on a UI canvas: drawn in screen space, its object's transform in pixels.
class SkeletonGraphic final : public SkeletonAnimation {
public:
    static void Describe(Fields<SkeletonGraphic>& f) { f.Inherit<SkeletonAnimation>(); }
    SkeletonGraphic() {
        screenSpace = true;
        unitScale_ = kPixelsPerUnit;
    }
};

}  // namespace engine
