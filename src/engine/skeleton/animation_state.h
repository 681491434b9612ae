#pragma once
// AnimationState: what plays on a skeleton. Each track plays one entry at a time; a new entry set
// on a busy track mixes in from the old over its mix duration. Tracks apply in order, so a higher
// track (a blink on 1) lies over a lower one (breathing on 0).
//
// Times: a track entry's trackTime counts seconds since it started (scaled by the state's and
// its own time scale); its animation time runs from animationStart to animationEnd, wrapping when
// it loops. An entry completes each time its animation reaches the end (every loop for looping
// ones); until another entry replaces it, a finished entry holds its last pose.
//
// Lifecycle events (start, interrupt, complete, end) and user events are queued while the state
// updates and applies, and delivered when it is done, so handlers may set new animations.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/completion.h"
#include "engine/core/event.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    /// The animation's length in seconds.
    float Duration() const { return animation_->duration; }
    int TrackIndex() const { return track_; }

    bool loop = false;
    /// Multiplies the state's time for this entry; 0 holds it.
    float timeScale = 1;
    /// Seconds over which this entry mixes in from the one it replaced; 0 cuts.
    float mixDuration = 0;
    /// How strongly this entry poses the skeleton, 0..1.
    float alpha = 1;
    /// Seconds since the entry started (before its time scale: track time).
    float trackTime = 0;
    /// The track time at which the entry ends by itself and leaves the track; infinite by default.
    float trackEnd = std::numeric_limits<float>::infinity();
    /// Animation time range played; the end defaults to the animation's duration.
    float animationStart = 0;
    float animationEnd = 0;
    /// The animation time applied last (events between it and the next time fire); -1 before the
    /// first apply.
    float animationLast = -1;
    /// Seconds the entry waits before it starts (entries queued with AddAnimation).
    float delay = 0;

    float MixTime() const { return mixTime_; }
    /// The entry it is mixing in from, while that mix lasts.
    const TrackEntryPtr& MixingFrom() const { return mixingFrom_; }
    /// The animation time it would apply now.
    float AnimationTime() const;
    /// The track time has reached the end of the animation (looping ones: at least once).
    bool IsComplete() const { return trackTime >= animationEnd - animationStart; }
    /// Replaced, cleared or ended.
    bool HasEnded() const { return ended_; }

private:
    friend class AnimationState;
    // What every frame reads lies together, ahead of the handlers.
    std::shared_ptr<const Animation> animation_;
    int track_ = 0;
    float mixTime_ = 0;
    float lastTrackTime_ = -1;
    bool ended_ = false;
    bool applied_ = false;
    TrackEntryPtr mixingFrom_;
    TrackEntryPtr next_;  // queued by AddAnimation

public:
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onInterrupt;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&> onEnd;
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

    /// Resumes with true at the entry's first completion, or with false when it ends first.
    Completion<bool>::Awaiter WaitForCompletion(CancellationToken token = {}) const {
        return done_.Wait(std::move(token));
    }
    const Completion<bool>& Done() const { return done_; }

private:
    Completion<bool> done_;
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    /// Multiplies every track's time; 0 freezes the state.
    float timeScale = 1;

    /// Plays `name` on `track` at once, replacing what plays there (mixing from it). A missing
    /// animation is a ContentError naming the rig and its animations.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop);
    /// Queues `name` after what plays on `track`: it starts `delay` seconds after the last queued
    /// entry started, or for `delay` <= 0 that many seconds before it ends (minus the mix).
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// The entry playing on `track`, or null.
    TrackEntryPtr GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    void ClearTrack(int track);
    void ClearTracks();

    /// Advances every track by `delta` seconds (times the state's time scale).
    void Update(float delta);
    /// Poses the skeleton from every track (it does not update world transforms).
    void Apply(Skeleton& skeleton);

private:
    enum class Notice : std::uint8_t { Start, Interrupt, Complete, End, UserEvent };
    struct Pending {
        Notice notice;
        TrackEntryPtr entry;
        SkeletonEvent event;
    };

    TrackEntryPtr NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop, const TrackEntry* last);
    void Start(int track, TrackEntryPtr entry, bool interrupt);
    void EndEntry(const TrackEntryPtr& entry);
    void UpdateMixingFrom(TrackEntry& to, float delta);
    void QueueCompletions(const TrackEntryPtr& entry, float trackTimeBefore);
    bool SamePosers() const;
    void ResetKeyed(Skeleton& skeleton);
    void ApplyEntry(Skeleton& skeleton, TrackEntry& entry, float alpha, const Animation* next, bool events);
    void Queue(Notice notice, const TrackEntryPtr& entry, SkeletonEvent event = {});
    void Drain();

    // What every frame reads lies together, ahead of the handlers.
    std::vector<TrackEntryPtr> tracks_;
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<const Animation>> posers_;  // what lastKeyed_ was gathered from
    std::vector<std::uint32_t> lastKeyed_;
    bool draining_ = false;
    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::uint32_t> keyed_, reset_;                     // scratch
    std::vector<std::pair<TrackEntry*, const Animation*>> chain_;  // scratch
    std::vector<SkeletonEvent> fired_;                             // scratch

public:
    /// User events of every track, with the entry that raised them.
    Event<TrackEntry&, const SkeletonEvent&> onEvent;
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onInterrupt;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&> onEnd;
};

}  // namespace engine
