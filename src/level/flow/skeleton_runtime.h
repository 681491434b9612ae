#pragma once
// The part of a skeletal-animation runtime that the level actions use: animations set by name on
// tracks, a track's current entry and its completion, user events, skins mixed from attachments,
// the setup pose, and the time scales. The engine's skeleton component answers it through
// SkeletonRig (flow/skeleton_rig.h); the tests also answer it with a small scripted double.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace VisualFlow::Skeletal {

/// What plays on one track.
class TrackEntry {
public:
    virtual ~TrackEntry() = default;
    virtual std::string AnimationName() const = 0;
    /// Seconds.
    virtual float AnimationDuration() const = 0;
    /// The track time has reached the end of its animation.
    virtual bool IsComplete() const = 0;
    /// Raised at the end of the animation, and of each loop of a looping one.
    engine::Event<> onComplete;
};

struct SkeletonEvent {
    std::string name;
};

class AnimationState {
public:
    virtual ~AnimationState() = default;
    /// Replaces what plays on `track`. An animation the skeleton lacks is an error.
    virtual TrackEntry& SetAnimation(int track, const std::string& animation, bool loop) = 0;
    /// The entry playing on `track`, or null.
    virtual TrackEntry* GetCurrent(int track) = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    /// The user events of every track.
    engine::Event<const SkeletonEvent&> onEvent;
};

/// A set of attachments: pairs of slot index and attachment name.
struct Skin {
    struct Attachment {
        int slot = 0;
        std::string name;
        friend bool operator==(const Attachment&, const Attachment&) = default;
    };
    std::string name;
    std::vector<Attachment> attachments;

    /// Adds every attachment of `other` that this skin lacks.
    void AddSkin(const Skin& other);
    void RemoveAttachment(int slot, const std::string& attachment);
};

class Skeleton {
public:
    virtual ~Skeleton() = default;
    /// A skin of the skeleton's data, or null.
    virtual const Skin* FindSkin(const std::string& name) const = 0;
    virtual bool HasEvent(const std::string& name) const = 0;
    virtual void SetSkin(const Skin& skin) = 0;
    /// An unknown name is an error.
    virtual void SetSkin(const std::string& name) = 0;
    virtual void SetSlotsToSetupPose() = 0;
    /// Bones and slots.
    virtual void SetToSetupPose() = 0;
};

/// The skeleton component on a scene object, with its animation state and renderer.
class SkeletonAnimation : public engine::Component {
public:
    virtual AnimationState& State() = 0;
    virtual Skeleton& GetSkeleton() = 0;
    /// Poses the skeleton from its animation state at once.
    virtual void ApplyState() = 0;
    /// The component's own time scale.
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    virtual void SetRendererEnabled(bool enabled) = 0;
    virtual bool RendererEnabled() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual void SetSortingOrder(int order) = 0;
};

}  // namespace VisualFlow::Skeletal
