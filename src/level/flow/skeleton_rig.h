#pragma once
// SkeletonRig: the engine's skeleton component seen by the level actions. It sits beside a
// SkeletonAnimation (or SkeletonGraphic) on the same object and answers the actions' skeletal
// contract from it: animations on tracks, entries and their completion, user events, skins by
// name or mixed from attachments, the setup pose, time scales, showing and sorting.
//
//     - name: Kid
//       components:
//         SkeletonAnimation: {skeletonData: rigs/people, skin: kid, animation: idle}
//         SkeletonRig: {}

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "level/flow/skeleton_runtime.h"

namespace VisualFlow {

class SkeletonRig final : public Skeletal::SkeletonAnimation {
public:
    static void Describe(engine::Fields<SkeletonRig>& f) { (void)f; }

    Skeletal::AnimationState& State() override { return state_; }
    Skeletal::Skeleton& GetSkeleton() override { return skeleton_; }
    void ApplyState() override;
    float TimeScale() const override;
    void SetTimeScale(float scale) override;
    void SetRendererEnabled(bool enabled) override;
    bool RendererEnabled() const override;
    void SetColor(engine::Color color) override;
    void SetSortingOrder(int order) override;

    /// The engine component this rig speaks for; a missing one is a MissingReference.
    engine::SkeletonAnimation& Figure() const;

    void OnDestroy() override;

private:
    /// One engine track entry as the actions see it.
    class Entry final : public Skeletal::TrackEntry {
    public:
        explicit Entry(engine::TrackEntryPtr entry) : entry_(std::move(entry)) {}
        std::string AnimationName() const override { return entry_->AnimationName(); }
        float AnimationDuration() const override { return entry_->Duration(); }
        bool IsComplete() const override { return entry_->IsComplete(); }
        const engine::TrackEntry* Engine() const { return entry_.get(); }

    private:
        engine::TrackEntryPtr entry_;
    };

    class RigState final : public Skeletal::AnimationState {
    public:
        explicit RigState(SkeletonRig& rig) : rig_(rig) {}
        Skeletal::TrackEntry& SetAnimation(int track, const std::string& animation, bool loop) override;
        Skeletal::TrackEntry* GetCurrent(int track) override;
        float TimeScale() const override;
        void SetTimeScale(float scale) override;

    private:
        SkeletonRig& rig_;
    };

    class RigBones final : public Skeletal::Skeleton {
    public:
        explicit RigBones(SkeletonRig& rig) : rig_(rig) {}
        const Skeletal::Skin* FindSkin(const std::string& name) const override;
        bool HasEvent(const std::string& name) const override;
        void SetSkin(const Skeletal::Skin& skin) override;
        void SetSkin(const std::string& name) override;
        void SetSlotsToSetupPose() override;
        void SetToSetupPose() override;

    private:
        SkeletonRig& rig_;
        mutable std::map<std::string, Skeletal::Skin, std::less<>> skins_;
    };

    /// Hooks the engine state's completions and user events once.
    engine::SkeletonAnimation& Hooked();
    void OnEngineComplete(engine::TrackEntry& entry);
    void OnEngineEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    /// The wrapper of an engine entry, made on first sight.
    Entry& Wrap(const engine::TrackEntryPtr& entry);
    /// Drops wrappers of entries that no longer play and that nobody listens to.
    void Prune();

    RigState state_{*this};
    RigBones skeleton_{*this};
    std::vector<std::unique_ptr<Entry>> entries_;
    engine::AnimationState* hooked_ = nullptr;
};

}  // namespace VisualFlow
