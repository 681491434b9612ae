/*
 * Carries out the actions on skeletons and legacy clips, mostly by one call through a component
 * reference, after which the action finishes while the animation plays on. The waiting actions
 * suspend on engine::WaitUntil instead, polling the track, a completion flag or the real-time
 * clock. The sound and text actions only subscribe to the skeleton's onEvent, so their effect
 * comes later, from the handler. Mixed skins go through SpineSkinMixer, whose one skin is the
 * state shared by the actions that add to it or take from it.
 */
#include "level/actions/skeleton_actions.h"

#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "level/flow/level_services.h"
#include "level/flow/messages.h"

namespace VisualFlow {
namespace {

// An empty track counts as ended, so a wait does not hang once the track has been cleared. The
// current entry is looked up at each call, so an animation set there meanwhile becomes the one
// waited for.
bool TrackEnded(Skeletal::SkeletonAnimation& s, int track) {
    Skeletal::TrackEntry* entry = s.State().GetCurrent(track);
    return !entry || entry->IsComplete();
}

// Waits for the track to end; a cancellation ends the wait quietly. Returns whether it ended.
engine::Task<bool> AwaitTrackEnd(SkeletonRef skeleton, int track, engine::CancellationToken token) {
    try {
        co_await engine::WaitUntil([skeleton, track] { return TrackEnded(*skeleton, track); }, token);
    } catch (const engine::OperationCanceled&) {
        // False lets WaitSpineAnim tell a cancellation from a real end and hold back its timer
        // message. Other exceptions pass through to the awaiting action.
        co_return false;
    }
    co_return true;
}

}  // namespace

// ---- PlaySpineAnim

engine::Task<> PlaySpineAnim::OnInitializing() {
    co_await VisualAction::OnInitializing();
    engine::Broadcaster::AddListener(Messages::kPauseLevel, this, &PlaySpineAnim::PauseLevel);
}

void PlaySpineAnim::Dispose() {
    VisualAction::Dispose();
    // Must name the same message, object and method as the AddListener in OnInitializing, or the
    // broadcaster would keep a listener on a destroyed component.
    engine::Broadcaster::RemoveListener(Messages::kPauseLevel, this, &PlaySpineAnim::PauseLevel);
}

void PlaySpineAnim::PauseLevel(bool paused) {
    // The message may arrive when the skeleton is already gone, hence TryGet instead of a plain
    // dereference.
    if (auto* s = skeletonAnimation.TryGet()) s->State().SetTimeScale(paused ? 0.0f : 1.0f);
}

engine::Task<> PlaySpineAnim::OnExecuting(engine::CancellationToken) {
    skeletonAnimation->State().SetAnimation(track, animation, loop);
    co_return;
}

// ---- WaitSpineAnim

engine::Task<> WaitSpineAnim::OnExecuting(engine::CancellationToken token) {
    skeletonAnimation->State().SetAnimation(track, animation, loop);
    // A looping animation returns here, so it neither waits nor sends the timer message.
    if (loop) co_return;
    if (co_await AwaitTrackEnd(skeletonAnimation, track, token))
        engine::Broadcaster::Broadcast(Messages::kStopTimer, false);
}

// ---- SetTimeScale

engine::Task<> SetTimeScale::OnExecuting(engine::CancellationToken) {
    // The integer serves as a switch, not a speed: 3 gives 1.0, while 0 and -2 both give 0.0.
    skeletonAnimation->SetTimeScale(timeScale > 0 ? 1.0f : 0.0f);
    co_return;
}

// ---- PlaySoundSpine

engine::Task<> PlaySoundSpine::OnExecuting(engine::CancellationToken) {
    skeletonAnimation->State().onEvent.Add(this, &PlaySoundSpine::OnSkeletonEvent);
    co_return;
}

// With noLoop, outPlaysound latches at the first matching event: three such events give one sound.
// Without it the latch stays false and the same three events give three sounds.
void PlaySoundSpine::OnSkeletonEvent(const Skeletal::SkeletonEvent& e) {
    if (auto* s = skeletonAnimation.TryGet()) eventData = s->GetSkeleton().HasEvent(eventName);
    count = 0;
    if (logDebugMessage) engine::Log::Info("Event fired! " + e.name);
    if (e.name != eventName) return;
    ++count;
    if (noLoop) {
        if (!outPlaysound) LevelServices::Audio().PlaySound(nameMusic);
        outPlaysound = true;
    } else if (!outPlaysound) {
        LevelServices::Audio().PlaySound(nameMusic);
    }
}

void PlaySoundSpine::OnDisable() {
    // Runs while a level is cleared away too: a failure here is logged, not thrown at the engine.
    try {
        // Stops by sound name, whether or not this action has started it.
        LevelServices::Audio().StopSound(nameMusic);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

// ---- ShowTextSpine

engine::Task<> ShowTextSpine::OnExecuting(engine::CancellationToken) {
    eventData = skeletonAnimation->GetSkeleton().HasEvent(eventName);
    skeletonAnimation->State().onEvent.Add(this, &ShowTextSpine::OnSkeletonEvent);
    co_return;
}

// Here noLoop doubles as the "still armed" flag: it starts true and the first matching event
// clears it, so later ones return at once.
void ShowTextSpine::OnSkeletonEvent(const Skeletal::SkeletonEvent& e) {
    if (e.name != eventName || !noLoop) return;
    engine::Log::Info("show text --> " + eventName);
    // The handler is an ordinary function and cannot await, so the timeline is started and left to
    // run. With no timeline set, the event still uses up the one shot.
    if (showText.IsSet()) showText->Play().Forget();
    noLoop = false;
}

// ---- ShowBoxTextSpine

void ShowBoxTextSpine::Start() {
    eventData = skeletonAnimation->GetSkeleton().HasEvent(eventName);
    skeletonAnimation->State().onEvent.Add(this, &ShowBoxTextSpine::OnSkeletonEvent);
}

void ShowBoxTextSpine::OnSkeletonEvent(const Skeletal::SkeletonEvent& e) {
    if (logDebugMessage) engine::Log::Info("Event fired! " + e.name);
    if (e.name != eventName) return;
    LevelServices::Audio().PlaySound(nameMusic);
    // Unsubscribing after the first match is what limits the sound to one playing; no flag is kept
    // for it.
    if (auto* s = skeletonAnimation.TryGet()) s->State().onEvent.Remove(this, &ShowBoxTextSpine::OnSkeletonEvent);
}

// Finishes at once, as the listener was already added in Start.
engine::Task<> ShowBoxTextSpine::OnExecuting(engine::CancellationToken) { co_return; }

// ---- skins

void SpineSkinMixer::Show() {
    Skeletal::SkeletonAnimation& s = *skeletonAnimation;
    s.GetSkeleton().SetSkin(mixedSkin);
    s.GetSkeleton().SetSlotsToSetupPose();
    s.ApplyState();
}

void SpineSkinMixer::SetSlot(const std::string& skinName) {
    const Skeletal::Skin* skin = skeletonAnimation->GetSkeleton().FindSkin(skinName);
    // Thrown before the mix is touched, so an unknown name leaves both the mix and the skeleton as
    // they were.
    if (!skin) throw std::invalid_argument("the skeleton has no skin \"" + skinName + "\"");
    mixedSkin.AddSkin(*skin);
    Show();
}

void SpineSkinMixer::RemoveSkin(const std::string& skinName) {
    const Skeletal::Skin* skin = skeletonAnimation->GetSkeleton().FindSkin(skinName);
    if (!skin) throw std::invalid_argument("the skeleton has no skin \"" + skinName + "\"");
    // Attachments are matched by slot and name, not by the skin that brought them in.
    for (const auto& a : skin->attachments) mixedSkin.RemoveAttachment(a.slot, a.name);
    Show();
}

engine::Task<> MixSkinAdditive::OnExecuting(engine::CancellationToken) {
    skinMixer->SetSlot(skinName);
    co_return;
}

engine::Task<> RemoveSkin::OnExecuting(engine::CancellationToken) {
    skinMixer->RemoveSkin(skin);
    co_return;
}

void PlaySpineAnimIncrement::NextAnimation() {
    // The cast keeps the comparison signed, as currentIndex starts at -1. With three animations,
    // the calls play 0, 1 and 2; the fourth finds 3 < 3 false, logs index 3 and leaves
    // currentIndex at 2. An empty list logs at the first call.
    if (currentIndex + 1 < static_cast<int>(animations.size())) {
        ++currentIndex;
        skeletonAnimation->State().SetAnimation(track, animations[currentIndex], loop);
    } else {
        engine::Log::Error("Out of range: There are {} animations but index is {}", animations.size(),
                           currentIndex + 1);
    }
}

void SpineMixSkinIncrement::NextSkin() {
    if (currentIndex + 1 < static_cast<int>(skins.size())) {
        ++currentIndex;
        // Skins pile up: SetSlot adds to the mix and the earlier steps stay in it. The index has
        // already moved, so if this name is unknown and SetSlot throws, the next call goes on to
        // the following skin.
        skinMixer->SetSlot(skins[currentIndex]);
    } else {
        engine::Log::Error("Out of range: There are {} skins but index is {}", skins.size(), currentIndex + 1);
    }
}

// ---- legacy clips

engine::Task<> PlayLegacyAnimation::OnInitializing() {
    co_await VisualAction::OnInitializing();
    legacyAnimation->SetLegacy(animName, true);
}

engine::Task<> PlayLegacyAnimation::OnExecuting(engine::CancellationToken) {
    legacyAnimation->SetWrapMode(animName, loop ? LegacyAnimation::WrapMode::Loop : LegacyAnimation::WrapMode::Default);
    legacyAnimation->Play(animName);
    co_return;
}

engine::Task<> WaitLegacyAnimation::OnInitializing() {
    co_await VisualAction::OnInitializing();
    legacyAnimation->SetLegacy(animName, true);
}

engine::Task<> WaitLegacyAnimation::OnExecuting(engine::CancellationToken token) {
    stopWatchStart = engine::Time::UnscaledTime();
    // Once rather than Default, so that a clip set to loop by itself still stops after the single
    // length waited for below.
    legacyAnimation->SetWrapMode(animName, loop ? LegacyAnimation::WrapMode::Loop : LegacyAnimation::WrapMode::Once);
    legacyAnimation->Play(animName);
    if (loop) co_return;
    // Read before the wait, so the condition needs no clip data from a player that may have gone
    // by then.
    const float length = legacyAnimation->ClipLength(animName);
    try {
        // Real time, in whole milliseconds: the time scale does not stretch it.
        co_await engine::WaitUntil(
            [this, length] {
                // Rounding down never ends the wait early: for a 0.5 s clip, 0.4996 s elapsed
                // counts as 499 ms and waits on, 0.5004 s counts as 500 ms and ends it.
                const double elapsedMs = std::floor((engine::Time::UnscaledTime() - stopWatchStart) * 1000.0);
                return !legacyAnimation || length <= elapsedMs / 1000.0;
            },
            token);
    } catch (const engine::OperationCanceled&) {
    }
}

}  // namespace VisualFlow

namespace VisualFlow::Spines {

engine::Task<> PlayMultipleSpineAnimation::OnExecuting(engine::CancellationToken token) {
    for (const auto& s : skeletonAnimations) s->State().SetAnimation(track, animation, loop);
    if (loop) co_return;
    // Only the first skeleton is watched, so the others may still be playing afterwards. With an
    // empty list at(0) throws std::out_of_range, but a looping run has returned before that.
    co_await AwaitTrackEnd(skeletonAnimations.at(0), track, token);
}

engine::Task<> SetSkin::OnExecuting(engine::CancellationToken) {
    skeletonAnimation->GetSkeleton().SetSkin(skin);
    // Resets bones as well as slots, where the mixer's Show resets the slots alone.
    skeletonAnimation->GetSkeleton().SetToSetupPose();
    co_return;
}

engine::Task<> CheckConditionRemain::OnExecuting(engine::CancellationToken) {
    dragStateControl->NumberDragCondition -= 1;
    skeletonAnimation->GetSkeleton().SetSkin(skin1);
    skeletonAnimation->GetSkeleton().SetToSetupPose();
    co_return;
}

}  // namespace VisualFlow::Spines

namespace Modules::VisualFlow::GameObject::Scripts {

engine::Task<> SetSpineOrderLayer::OnExecuting(engine::CancellationToken) {
    meshRenderer->SetSortingOrder(orderLayer);
    co_return;
}

}  // namespace Modules::VisualFlow::GameObject::Scripts

engine::Task<> WaitSpineAnimationEnd::OnEnter(engine::CancellationToken token) {
    // Cleared before the listener is added, so that a completion from an earlier run does not end
    // this one. Listening starts ahead of the base OnEnter, so a completion while that is awaited
    // is still recorded.
    isAnimationComplete = false;
    VisualFlow::Skeletal::TrackEntry* entry = skeletonAnimation->State().GetCurrent(track);
    if (!entry) throw engine::MissingReference("nothing plays on track " + std::to_string(track));
    entry->onComplete.Add(this, &WaitSpineAnimationEnd::AnimationComplete);
    co_await VisualFlow::VisualAction::OnEnter(token);
}

engine::Task<> WaitSpineAnimationEnd::OnExit(engine::CancellationToken token) {
    if (auto* s = skeletonAnimation.TryGet())
        if (auto* entry = s->State().GetCurrent(track))
            entry->onComplete.Remove(this, &WaitSpineAnimationEnd::AnimationComplete);
    co_await VisualFlow::VisualAction::OnExit(token);
}

engine::Task<> WaitSpineAnimationEnd::OnExecuting(engine::CancellationToken token) {
    VisualFlow::Skeletal::TrackEntry* entry = skeletonAnimation->State().GetCurrent(track);
    // In these cases the wanted animation is no longer on the track, so the flag is set by hand:
    // waiting for "walk" while "idle" plays ends at the first check. The entry is fetched anew
    // because the track may have changed since OnEnter.
    if (!entry || entry->AnimationName() != animationName) isAnimationComplete = true;
    co_await engine::WaitUntil([this] { return isAnimationComplete; }, token);
}
