#pragma once
// Leaf actions that give the player feedback and signal the game flow: sounds, vibration, a line
// typed into a speech bubble, buttons and selectables switched off, a progress fill, and the
// level's broadcast messages. Services are looked up when used; a missing one fails the run.
// Nothing here catches anything: cancellation ends BubbleChat, Vibrate and ShowRewardAds during
// their waits (the typed text stays, a started vibration is not stopped).

#include <string>
#include <vector>

#include "engine/input/fingers.h"
#include "engine/input/selectable.h"
#include "level/flow/graphics.h"
#include "level/flow/messages.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

/// Plays `audioClip` on `audioSource`, when there is a source; does not wait for the clip.
class PlayAudio final : public VisualAction {
public:
    static void Describe(engine::Fields<PlayAudio>& f) {
        f.Inherit<VisualAction>();
        f.Optional("audioClip", &PlayAudio::audioClip);
        f.Optional("audioSource", &PlayAudio::audioSource);
    }
    engine::AssetPath audioClip;
    engine::Ref<AudioSource> audioSource;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Plays the named sound with `Play` set, otherwise stops it.
class PlayAudioByAudioMaster final : public VisualAction {
public:
    static void Describe(engine::Fields<PlayAudioByAudioMaster>& f) {
        f.Inherit<VisualAction>();
        f.Optional("nameMusic", &PlayAudioByAudioMaster::nameMusic);
        f.Optional("Play", &PlayAudioByAudioMaster::Play);
    }
    std::string nameMusic;
    bool Play = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Vibrates for `milliseconds`, and waits as long in game time.
class Vibrate final : public VisualAction {
public:
    static void Describe(engine::Fields<Vibrate>& f) {
        f.Inherit<VisualAction>();
        f.Optional("milliseconds", &Vibrate::milliseconds);
    }
    int milliseconds = 100;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Types the localized line `dialogId` into the label, one character each 30 ms of game time,
/// waiting after the last one too. A character is whole: a multi-byte letter, with any combining
/// marks that follow it, appears at once.
class BubbleChat final : public VisualAction {
public:
    static void Describe(engine::Fields<BubbleChat>& f) {
        f.Inherit<VisualAction>();
        f.Optional("chatText", &BubbleChat::chatText);
        f.Optional("dialogId", &BubbleChat::dialogId);
    }
    static constexpr int typingCharacterDelay = 30;
    /// The text cut into whole characters.
    static std::vector<std::string> Characters(const std::string& utf8);

    engine::Ref<TextLabel> chatText;
    std::string dialogId;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace VisualFlow

class StopSound final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<StopSound>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("nameMusic", &StopSound::nameMusic);
    }
    std::string nameMusic;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Broadcasts one message and completes at once. The family differs only by its message.
template <const char* const* Message>
class BroadcastAction : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<BroadcastAction>& f) { f.template Inherit<VisualFlow::VisualAction>(); }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class PlayAgain final : public BroadcastAction<&VisualFlow::Messages::kPlayAgain> {
public:
    static void Describe(engine::Fields<PlayAgain>& f) { f.Inherit<BroadcastAction>(); }
};
class ShowWinIcon final : public BroadcastAction<&VisualFlow::Messages::kShowWinIcon> {
public:
    static void Describe(engine::Fields<ShowWinIcon>& f) { f.Inherit<BroadcastAction>(); }
};
class PlayWinParticle final : public BroadcastAction<&VisualFlow::Messages::kPlayWinParticle> {
public:
    static void Describe(engine::Fields<PlayWinParticle>& f) { f.Inherit<BroadcastAction>(); }
};
/// A scripted point that counts as a failed attempt.
class InteractionLevel final : public BroadcastAction<&VisualFlow::Messages::kInteraction> {
public:
    static void Describe(engine::Fields<InteractionLevel>& f) { f.Inherit<BroadcastAction>(); }
};
class CorrectOption final : public BroadcastAction<&VisualFlow::Messages::kCorrectOption> {
public:
    static void Describe(engine::Fields<CorrectOption>& f) { f.Inherit<BroadcastAction>(); }
};

/// Takes touches away from the in-level screen's buttons ("disableUIinteract" with false).
class DisableUIInteract final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<DisableUIInteract>& f) { f.Inherit<VisualFlow::VisualAction>(); }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class EnabledButton final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<EnabledButton>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("btnChoice", &EnabledButton::btnChoice);
        f.Optional("isActive", &EnabledButton::isActive);
    }
    engine::Ref<VisualFlow::Button> btnChoice;
    bool isActive = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class DisableLeanSelectible final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<DisableLeanSelectible>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("leanSelectables", &DisableLeanSelectible::leanSelectables);
    }
    std::vector<engine::Ref<engine::Selectable>> leanSelectables;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Starts the fill moving from where it stands to `targetFill` and completes at once.
class SetProgressFill final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<SetProgressFill>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("fillImage", &SetProgressFill::fillImage);
        f.Optional("targetFill", &SetProgressFill::targetFill);
        f.Optional("duration", &SetProgressFill::duration);
        f.Optional("loadingProgress", &SetProgressFill::loadingProgress);
    }
    engine::Ref<VisualFlow::Graphic> fillImage;
    float targetFill = 0;
    float duration = 1;
    float loadingProgress = 0;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Broadcasts "playrewardads", waits for "setactioncomplete" (heard from its wake until it is
/// first disabled; once heard, for good), then runs `endAction`.
class ShowRewardAds final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<ShowRewardAds>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("endAction", &ShowRewardAds::endAction);
    }
    void OnDisable() override;
    engine::Ref<VisualFlow::VisualAction> endAction;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void SetActionComplete() { complete = true; }
    bool complete = false;
};

/// Shows how many of its targets have completed, as "2/5", at every physics step.
class UpdateFinishActionProgess final : public engine::Component {
public:
    static void Describe(engine::Fields<UpdateFinishActionProgess>& f) {
        f.Optional("progressTxt", &UpdateFinishActionProgess::progressTxt);
        f.Optional("targets", &UpdateFinishActionProgess::targets);
    }
    void FixedUpdate() override;
    engine::Ref<VisualFlow::TextLabel> progressTxt;
    std::vector<engine::Ref<VisualFlow::VisualAction>> targets;

private:
    int progress = 0;
};
