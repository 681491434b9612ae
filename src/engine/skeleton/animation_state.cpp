#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/data.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// A huge frame step could otherwise fire a looping animation's events thousands of times.
constexpr int kMaxPassesPerUpdate = 100;
}  // namespace

float TrackEntry::AnimationTime() const {
    float span = animationEnd - animationStart;
    if (span <= 0) return animationStart;
    if (loop) {
        // On the first pass fmod would return the time itself: spare the call.
        return animationStart + (std::fabs(trackTime) < span ? trackTime : std::fmod(trackTime, span));
    }
    return std::min(animationStart + trackTime, animationEnd);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto animation = data_->FindAnimation(name);
    if (!animation)
        throw ContentError(
            fmt::format("{}: no animation \"{}\" (animations: {})", data_->file, name, data_->AnimationNames()));
    return SetAnimation(track, std::move(animation), loop);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop) {
    if (track < 0) throw std::invalid_argument("negative track index");
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    TrackEntryPtr current = tracks_[track];
    bool interrupt = true;
    if (current) {
        // Entries queued behind it will never play.
        for (auto n = std::exchange(current->next_, nullptr); n; n = std::exchange(n->next_, nullptr)) EndEntry(n);
        if (!current->applied_) {
            // Never shown: replace it outright, and keep mixing from what it was mixing from.
            tracks_[track] = current->mixingFrom_;
            current->mixingFrom_ = nullptr;
            EndEntry(current);
            current = tracks_[track];
            interrupt = false;
        }
    }
    auto entry = NewEntry(track, std::move(animation), loop, current.get());
    Start(track, entry, interrupt);
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto animation = data_->FindAnimation(name);
    if (!animation)
        throw ContentError(
            fmt::format("{}: no animation \"{}\" (animations: {})", data_->file, name, data_->AnimationNames()));
    if (track < 0) throw std::invalid_argument("negative track index");
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    TrackEntryPtr last = tracks_[track];
    if (!last) return SetAnimation(track, std::move(animation), loop);
    while (last->next_) last = last->next_;
    auto entry = NewEntry(track, std::move(animation), loop, last.get());
    if (delay <= 0) {
        float span = last->animationEnd - last->animationStart;
        delay = std::max(0.0f, delay + span / std::max(last->timeScale, 1e-6f) - entry->mixDuration);
    }
    entry->delay = delay;
    last->next_ = entry;
    return entry;
}

TrackEntryPtr AnimationState::NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop,
                                       const TrackEntry* last) {
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = std::move(animation);
    e->track_ = track;
    e->loop = loop;
    e->animationEnd = e->animation_->duration;
    e->mixDuration = last ? data_->Mix(last->AnimationName(), e->AnimationName()) : 0;
    return e;
}

void AnimationState::Start(int track, TrackEntryPtr entry, bool interrupt) {
    TrackEntryPtr from = tracks_[track];
    tracks_[track] = entry;
    if (from) {
        if (interrupt) Queue(Notice::Interrupt, from);
        // Linked even with no mix time: code may set the mix duration after setting the
        // animation; a mix of 0 ends at the next update and meanwhile shows only the new pose.
        entry->mixingFrom_ = from;
        entry->mixTime_ = 0;
    }
    Queue(Notice::Start, entry);
}

void AnimationState::EndEntry(const TrackEntryPtr& entry) {
    if (!entry || entry->ended_) return;
    if (auto from = std::exchange(entry->mixingFrom_, nullptr)) EndEntry(from);
    entry->ended_ = true;
    Queue(Notice::End, entry);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    TrackEntryPtr current = std::exchange(tracks_[track], nullptr);
    if (!current) return;
    for (auto n = std::exchange(current->next_, nullptr); n; n = std::exchange(n->next_, nullptr)) EndEntry(n);
    EndEntry(current);
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

void AnimationState::Update(float delta) {
    delta *= timeScale;
    // Nothing below runs a handler (they wait for Drain), so a track's entry stays on it unless
    // this loop takes it off, and it is held only where it does.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        TrackEntry* entry = tracks_[i].get();
        if (!entry) continue;
        float step = delta * entry->timeScale;
        float before = entry->trackTime;

        // A queued entry takes over once the current one has played long enough.
        if (entry->next_ && before + step >= entry->next_->delay) {
            TrackEntryPtr current = tracks_[i];
            TrackEntryPtr next = std::exchange(entry->next_, nullptr);
            float overflow = before + step - next->delay;
            entry->trackTime = next->delay;  // plays exactly up to the hand-over
            entry->lastTrackTime_ = before;
            QueueCompletions(current, before);
            Start(static_cast<int>(i), next, true);
            if (next->mixDuration <= 0) EndEntry(std::exchange(next->mixingFrom_, nullptr));  // its mix is known: none
            next->trackTime = overflow / std::max(entry->timeScale, 1e-6f) * next->timeScale;
            next->lastTrackTime_ = -1;
            continue;
        }

        entry->trackTime += step;
        entry->lastTrackTime_ = before;
        QueueCompletions(tracks_[i], before);
        if (entry->trackTime >= entry->trackEnd) {
            TrackEntryPtr ended = std::exchange(tracks_[i], nullptr);
            for (auto n = std::exchange(ended->next_, nullptr); n; n = std::exchange(n->next_, nullptr)) EndEntry(n);
            EndEntry(ended);
            continue;
        }
        if (entry->mixingFrom_) UpdateMixingFrom(*entry, delta);
    }
    Drain();
}

void AnimationState::QueueCompletions(const TrackEntryPtr& entry, float before) {
    // Every pass of a loop completes; a single play completes once.
    float span = entry->animationEnd - entry->animationStart;
    if (span <= 0) {
        if (before <= 0) Queue(Notice::Complete, entry);
    } else if (entry->loop) {
        int passes = static_cast<int>(std::floor(entry->trackTime / span) - std::floor(before / span));
        for (int p = 0; p < std::min(passes, kMaxPassesPerUpdate); ++p) Queue(Notice::Complete, entry);
    } else if (before < span && entry->trackTime >= span) {
        Queue(Notice::Complete, entry);
    }
}

void AnimationState::UpdateMixingFrom(TrackEntry& to, float delta) {
    to.mixTime_ += delta;  // the mix runs on the state's time, whatever the entries' own scales
    TrackEntry& from = *to.mixingFrom_;
    from.trackTime += delta * from.timeScale;
    if (from.mixingFrom_) UpdateMixingFrom(from, delta);
    if (to.mixTime_ >= to.mixDuration) {
        auto done = std::exchange(to.mixingFrom_, nullptr);
        EndEntry(done);
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    ResetKeyed(skeleton);
    for (auto& t : tracks_) {
        if (!t) continue;
        TrackEntry& entry = *t;
        if (entry.mixingFrom_) {
            float a = entry.mixDuration > 0 ? Clamp01(entry.mixTime_ / entry.mixDuration) : 1;
            // Older mixes first: each one fades under the one that replaced it.
            chain_.clear();
            for (TrackEntry* e = &entry; e->mixingFrom_; e = e->mixingFrom_.get())
                chain_.emplace_back(e->mixingFrom_.get(), e->animation_.get());
            for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
                ApplyEntry(skeleton, *it->first, it->first->alpha * (1 - a), it->second, false);
            ApplyEntry(skeleton, entry, entry.alpha * a, nullptr, true);
        } else {
            ApplyEntry(skeleton, entry, entry.alpha, nullptr, true);
        }
    }
    Drain();
}

bool AnimationState::SamePosers() const {
    std::size_t n = 0;
    for (auto& t : tracks_)
        for (const TrackEntry* e = t.get(); e; e = e->mixingFrom_.get())
            if (n >= posers_.size() || posers_[n++].get() != e->animation_.get()) return false;
    return n == posers_.size();
}

void AnimationState::ResetKeyed(Skeleton& skeleton) {
    // What any entry keys now, or keyed last time, goes back to the setup pose before posing, so
    // an animation that stops leaves nothing behind, and values nothing keys stay as code set them.
    // What is keyed changes only with the animations the entries play: while they are the ones of
    // the last frame, it is what was reset then. posers_ holds them, so none is freed and its
    // address reused while it is compared.
    if (SamePosers()) {
        for (auto p : lastKeyed_) skeleton.ResetProperty(p);
        return;
    }
    posers_.clear();
    keyed_.clear();
    for (auto& t : tracks_)
        for (TrackEntry* e = t.get(); e; e = e->mixingFrom_.get()) {
            posers_.push_back(e->animation_);
            keyed_.insert(keyed_.end(), e->animation_->Properties().begin(), e->animation_->Properties().end());
        }
    std::sort(keyed_.begin(), keyed_.end());
    keyed_.erase(std::unique(keyed_.begin(), keyed_.end()), keyed_.end());
    reset_.clear();
    std::set_union(keyed_.begin(), keyed_.end(), lastKeyed_.begin(), lastKeyed_.end(), std::back_inserter(reset_));
    for (auto p : reset_) skeleton.ResetProperty(p);
    std::swap(lastKeyed_, keyed_);
}

void AnimationState::ApplyEntry(Skeleton& skeleton, TrackEntry& entry, float alpha, const Animation* next,
                                bool events) {
    float time = entry.AnimationTime();
    entry.animation_->Apply(skeleton, time, alpha, next);
    entry.applied_ = true;
    if (events && !entry.animation_->events.empty()) {
        std::vector<SkeletonEvent>& fired = fired_;
        fired.clear();
        const Animation& anim = *entry.animation_;
        float last = entry.animationLast;
        float span = entry.animationEnd - entry.animationStart;
        int passes = 0;
        if (entry.loop && span > 0 && entry.lastTrackTime_ >= 0)
            passes = static_cast<int>(std::floor(entry.trackTime / span) - std::floor(entry.lastTrackTime_ / span));
        if (passes <= 0) {
            if (time > last || last < 0) anim.CollectEvents(last, time, fired);
        } else {
            anim.CollectEvents(last, entry.animationEnd, fired);
            for (int p = 1; p < std::min(passes, kMaxPassesPerUpdate); ++p)
                anim.CollectEvents(entry.animationStart - 1e-6f, entry.animationEnd, fired);
            anim.CollectEvents(entry.animationStart - 1e-6f, time, fired);
        }
        for (auto& e : fired)
            if (e.time >= entry.animationStart - 1e-6f)
                Queue(Notice::UserEvent, entry.shared_from_this(), std::move(e));
    }
    entry.animationLast = time;
    entry.lastTrackTime_ = entry.trackTime;
}

void AnimationState::Queue(Notice notice, const TrackEntryPtr& entry, SkeletonEvent event) {
    pending_.push_back({notice, entry, std::move(event)});
}

void AnimationState::Drain() {
    if (draining_) return;  // a handler's own changes join the queue being delivered
    draining_ = true;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];
        TrackEntry& e = *p.entry;
        try {
            switch (p.notice) {
                case Notice::Start:
                    onStart.Invoke(e);
                    e.onStart.Invoke(e);
                    break;
                case Notice::Interrupt:
                    onInterrupt.Invoke(e);
                    e.onInterrupt.Invoke(e);
                    break;
                case Notice::Complete:
                    onComplete.Invoke(e);
                    e.onComplete.Invoke(e);
                    e.done_.TrySetResult(true);
                    break;
                case Notice::End:
                    onEnd.Invoke(e);
                    e.onEnd.Invoke(e);
                    e.done_.TrySetResult(false);
                    break;
                case Notice::UserEvent:
                    onEvent.Invoke(e, p.event);
                    e.onEvent.Invoke(e, p.event);
                    break;
            }
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace engine
