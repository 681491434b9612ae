#pragma once
// Actions on the level's skeletal animations and legacy clips: play an animation on a track, wait
// for it, pause it with the level, dress a skeleton in skins or mix skins, tie sounds and text
// timelines to the animation's own events, set the draw order. Setting an animation replaces
// whatever plays on that track. Only WaitSpineAnim, PlayMultipleSpineAnimation and
// WaitLegacyAnimation catch anything: a cancellation of their wait, after which they end normally.

#include <string>
#include <vector>

#include "level/areas/slots.h"
#include "level/flow/graphics.h"
#include "level/flow/skeleton_runtime.h"
#include "level/flow/timeline.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

using SkeletonRef = engine::Ref<Skeletal::SkeletonAnimation>;

/// Sets the animation. From its wake to its destruction, "pauselevel" freezes and resumes the
/// skeleton's animation state.
class PlaySpineAnim final : public VisualAction {
public:
    static void Describe(engine::Fields<PlaySpineAnim>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimation", &PlaySpineAnim::skeletonAnimation);
        f.Optional("animation", &PlaySpineAnim::animation);
        f.Optional("track", &PlaySpineAnim::track);
        f.Optional("loop", &PlaySpineAnim::loop);
    }
    void Dispose() override;
    SkeletonRef skeletonAnimation;
    std::string animation;
    int track = 0;
    bool loop = false;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void PauseLevel(bool paused);
};

/// Sets the animation and, unless it loops, waits for the track to end, then resumes the
/// hard-level countdown ("stoptimer" with false). Cancelled, it ends normally without the message.
class WaitSpineAnim final : public VisualAction {
public:
    static void Describe(engine::Fields<WaitSpineAnim>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimation", &WaitSpineAnim::skeletonAnimation);
        f.Optional("animation", &WaitSpineAnim::animation);
        f.Optional("track", &WaitSpineAnim::track);
        f.Optional("loop", &WaitSpineAnim::loop);
    }
    SkeletonRef skeletonAnimation;
    std::string animation;
    int track = 0;
    bool loop = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Makes the skeleton play (any positive value) or freeze (0 or less).
class SetTimeScale final : public VisualAction {
public:
    static void Describe(engine::Fields<SetTimeScale>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimation", &SetTimeScale::skeletonAnimation);
        f.Optional("timeScale", &SetTimeScale::timeScale);
    }
    SkeletonRef skeletonAnimation;
    int timeScale = 1;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Plays a sound at the skeleton's events of one name, from its run on (with `noLoop`, at the
/// first one only). Stops the sound when disabled.
class PlaySoundSpine final : public VisualAction {
public:
    static void Describe(engine::Fields<PlaySoundSpine>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimation", &PlaySoundSpine::skeletonAnimation);
        f.Optional("eventName", &PlaySoundSpine::eventName);
        f.Optional("nameMusic", &PlaySoundSpine::nameMusic);
        f.Optional("track", &PlaySoundSpine::track);
        f.Optional("noLoop", &PlaySoundSpine::noLoop);
        f.Optional("logDebugMessage", &PlaySoundSpine::logDebugMessage);
    }
    const SkeletonRef& SkeletonAnimation() const { return skeletonAnimation; }
    void SetSkeletonAnimation(SkeletonRef s) { skeletonAnimation = std::move(s); }
    const std::string& NameMusic() const { return nameMusic; }
    void SetNameMusic(std::string n) { nameMusic = std::move(n); }
    void OnDisable() override;

    SkeletonRef skeletonAnimation;
    std::string eventName;
    std::string nameMusic;
    int track = 0;
    bool noLoop = false;
    bool logDebugMessage = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void OnSkeletonEvent(const Skeletal::SkeletonEvent& e);
    bool eventData = false;
    int count = 0;
    bool outPlaysound = false;
};

/// Starts the text timeline at the first event of one name after its run.
class ShowTextSpine final : public VisualAction {
public:
    static void Describe(engine::Fields<ShowTextSpine>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimation", &ShowTextSpine::skeletonAnimation);
        f.Optional("eventName", &ShowTextSpine::eventName);
        f.Optional("showText", &ShowTextSpine::showText);
        f.Optional("noLoop", &ShowTextSpine::noLoop);
    }
    SkeletonRef skeletonAnimation;
    std::string eventName;
    engine::Ref<Timeline> showText;
    bool noLoop = true;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void OnSkeletonEvent(const Skeletal::SkeletonEvent& e);
    bool eventData = false;
};

/// Plays a sound at the first event of one name after its first frame, whether or not it runs.
class ShowBoxTextSpine final : public VisualAction {
public:
    static void Describe(engine::Fields<ShowBoxTextSpine>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimation", &ShowBoxTextSpine::skeletonAnimation);
        f.Optional("eventName", &ShowBoxTextSpine::eventName);
        f.Optional("nameMusic", &ShowBoxTextSpine::nameMusic);
        f.Optional("track", &ShowBoxTextSpine::track);
        f.Optional("loop", &ShowBoxTextSpine::loop);
        f.Optional("logDebugMessage", &ShowBoxTextSpine::logDebugMessage);
    }
    void Start() override;

    SkeletonRef skeletonAnimation;
    std::string eventName;
    std::string nameMusic;
    int track = 0;
    bool loop = false;
    bool logDebugMessage = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void OnSkeletonEvent(const Skeletal::SkeletonEvent& e);
    bool eventData = false;
};

/// Keeps a skin mixed from others for one skeleton.
class SpineSkinMixer final : public engine::Component {
public:
    static void Describe(engine::Fields<SpineSkinMixer>& f) {
        f.Optional("skeletonAnimation", &SpineSkinMixer::skeletonAnimation);
        f.Method("SetSlot", &SpineSkinMixer::SetSlot);
        f.Method("RemoveSkin", &SpineSkinMixer::RemoveSkin);
    }
    /// Adds the attachments of the named skin and shows the mix at once.
    void SetSlot(const std::string& skinName);
    /// Takes exactly the named skin's attachments away again.
    void RemoveSkin(const std::string& skinName);
    const Skeletal::Skin& MixedSkin() const { return mixedSkin; }

    SkeletonRef skeletonAnimation;

private:
    void Show();
    Skeletal::Skin mixedSkin{"Mix", {}};
};

class MixSkinAdditive final : public VisualAction {
public:
    static void Describe(engine::Fields<MixSkinAdditive>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skinMixer", &MixSkinAdditive::skinMixer);
        f.Optional("skeletonAnimation", &MixSkinAdditive::skeletonAnimation);
        f.Optional("skinName", &MixSkinAdditive::skinName);
    }
    engine::Ref<SpineSkinMixer> skinMixer;
    SkeletonRef skeletonAnimation;
    std::string skinName;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class RemoveSkin final : public VisualAction {
public:
    static void Describe(engine::Fields<RemoveSkin>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skinMixer", &RemoveSkin::skinMixer);
        f.Optional("skeletonAnimation", &RemoveSkin::skeletonAnimation);
        f.Optional("skin", &RemoveSkin::skin);
    }
    engine::Ref<SpineSkinMixer> skinMixer;
    SkeletonRef skeletonAnimation;
    std::string skin;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Steps through `animations` each time NextAnimation is called; past the end it logs an error.
class PlaySpineAnimIncrement final : public engine::Component {
public:
    static void Describe(engine::Fields<PlaySpineAnimIncrement>& f) {
        f.Optional("skeletonAnimation", &PlaySpineAnimIncrement::skeletonAnimation);
        f.Optional("track", &PlaySpineAnimIncrement::track);
        f.Optional("loop", &PlaySpineAnimIncrement::loop);
        f.Optional("animations", &PlaySpineAnimIncrement::animations);
        f.Method("NextAnimation", &PlaySpineAnimIncrement::NextAnimation);
    }
    void NextAnimation();
    SkeletonRef skeletonAnimation;
    int track = 0;
    bool loop = false;
    std::vector<std::string> animations;
    int currentIndex = -1;
};

class SpineMixSkinIncrement final : public engine::Component {
public:
    static void Describe(engine::Fields<SpineMixSkinIncrement>& f) {
        f.Optional("skinMixer", &SpineMixSkinIncrement::skinMixer);
        f.Optional("skins", &SpineMixSkinIncrement::skins);
        f.Method("NextSkin", &SpineMixSkinIncrement::NextSkin);
    }
    void NextSkin();
    engine::Ref<SpineSkinMixer> skinMixer;
    std::vector<std::string> skins;
    int currentIndex = -1;
};

/// Plays a legacy clip (looping, or in the clip's own wrap mode).
class PlayLegacyAnimation final : public VisualAction {
public:
    static void Describe(engine::Fields<PlayLegacyAnimation>& f) {
        f.Inherit<VisualAction>();
        f.Optional("legacyAnimation", &PlayLegacyAnimation::legacyAnimation);
        f.Optional("animName", &PlayLegacyAnimation::animName);
        f.Optional("loop", &PlayLegacyAnimation::loop);
    }
    engine::Ref<LegacyAnimation> legacyAnimation;
    std::string animName;
    bool loop = false;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Plays a legacy clip and, unless it loops, waits for its length in real time (a paused game does
/// not stretch it), or until the clip player is gone.
class WaitLegacyAnimation final : public VisualAction {
public:
    static void Describe(engine::Fields<WaitLegacyAnimation>& f) {
        f.Inherit<VisualAction>();
        f.Optional("legacyAnimation", &WaitLegacyAnimation::legacyAnimation);
        f.Optional("animName", &WaitLegacyAnimation::animName);
        f.Optional("loop", &WaitLegacyAnimation::loop);
    }
    engine::Ref<LegacyAnimation> legacyAnimation;
    std::string animName;
    bool loop = false;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    double stopWatchStart = 0;  // real seconds
};

}  // namespace VisualFlow

namespace VisualFlow::Spines {

/// Sets the animation on every skeleton; unless it loops, waits for the first one's track.
class PlayMultipleSpineAnimation final : public VisualAction {
public:
    static void Describe(engine::Fields<PlayMultipleSpineAnimation>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimations", &PlayMultipleSpineAnimation::skeletonAnimations);
        f.Optional("animation", &PlayMultipleSpineAnimation::animation);
        f.Optional("track", &PlayMultipleSpineAnimation::track);
        f.Optional("loop", &PlayMultipleSpineAnimation::loop);
    }
    std::vector<SkeletonRef> skeletonAnimations;
    std::string animation;
    int track = 0;
    bool loop = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Sets a skin by name and resets the skeleton to its setup pose.
class SetSkin final : public VisualAction {
public:
    static void Describe(engine::Fields<SetSkin>& f) {
        f.Inherit<VisualAction>();
        f.Optional("skeletonAnimation", &SetSkin::skeletonAnimation);
        f.Optional("skin", &SetSkin::skin);
    }
    SkeletonRef skeletonAnimation;
    std::string skin;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Counts one drag off, then dresses the skeleton in `skin1`.
class CheckConditionRemain final : public VisualAction {
public:
    static void Describe(engine::Fields<CheckConditionRemain>& f) {
        f.Inherit<VisualAction>();
        f.Optional("dragStateControl", &CheckConditionRemain::dragStateControl);
        f.Optional("skeletonAnimation", &CheckConditionRemain::skeletonAnimation);
        f.Optional("skin1", &CheckConditionRemain::skin1);
    }
    engine::Ref<DragStateControl> dragStateControl;
    SkeletonRef skeletonAnimation;
    std::string skin1;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace VisualFlow::Spines

namespace Modules::VisualFlow::GameObject::Scripts {

class SetSpineOrderLayer final : public ::VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<SetSpineOrderLayer>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("meshRenderer", &SetSpineOrderLayer::meshRenderer);
        f.Optional("orderLayer", &SetSpineOrderLayer::orderLayer);
    }
    ::VisualFlow::SkeletonRef meshRenderer;
    int orderLayer = 0;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace Modules::VisualFlow::GameObject::Scripts

/// Waits for the animation already playing on a track to end; another animation playing there
/// ends it at once. It needs an entry on the track when it enters.
class WaitSpineAnimationEnd final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<WaitSpineAnimationEnd>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("skeletonAnimation", &WaitSpineAnimationEnd::skeletonAnimation);
        f.Optional("animationName", &WaitSpineAnimationEnd::animationName);
        f.Optional("track", &WaitSpineAnimationEnd::track);
    }
    VisualFlow::SkeletonRef skeletonAnimation;
    std::string animationName;
    int track = 0;

protected:
    engine::Task<> OnEnter(engine::CancellationToken token) override;
    engine::Task<> OnExit(engine::CancellationToken token) override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void AnimationComplete() { isAnimationComplete = true; }
    bool isAnimationComplete = false;
};

/// Data for the tool that makes sound actions from a skeleton's events; nothing at run time.
class CreatePlaySoundSpine final : public engine::Component {
public:
    static void Describe(engine::Fields<CreatePlaySoundSpine>& f) {
        f.Optional("skeletonAnimation", &CreatePlaySoundSpine::skeletonAnimation);
        f.Optional("dsgPrefab", &CreatePlaySoundSpine::dsgPrefab);
        f.Optional("busIndex", &CreatePlaySoundSpine::busIndex);
    }
    static constexpr const char* kSoundFilePattern = "SFX_{0}";
    static constexpr const char* kActionNamePattern = "Sound_{0}";
    static constexpr const char* kSoundsFolder = "sounds";

    VisualFlow::SkeletonRef skeletonAnimation;
    engine::AssetPath dsgPrefab;
    int busIndex = 3;
};
