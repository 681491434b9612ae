// The level actions on the engine's real components, through their bridges: the services from the
// ServiceLocator, labels, images, buttons, sound sources, legacy clips and skeletons of the cast.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/skeleton/legacy_animation.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_service.h"
#include "framework/devices/vibration.h"
#include "framework/services/service_locator.h"
#include "level/actions/feedback_actions.h"
#include "level/actions/object_actions.h"
#include "level/actions/skeleton_actions.h"
#include "level/doubles.h"
#include "level/flow/level_services.h"
#include "level/flow/skeleton_rig.h"
#include "level/flow/ui_bridges.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;
using Qorv::Services::ServiceLocator;

namespace {

// Runs the level actions on the engine's own components instead of test doubles. An action talks
// to a bridge component on the named object, and the bridge passes the call to the real label,
// image, button, sound source, clip or skeleton beside it; tests then read the real component.
// Make builds a level and remembers it for the destructor, Get fetches components by path, and
// RunUntilDone steps frames until a task ends. The recording services stay in use except where a
// test registers real ones.
class BridgesTest : public LevelTest {
protected:
    // The levels are destroyed here, while the services and the base fixture are still alive,
    // because members and bases go only after this body. An action that stops its sound on
    // destruction still finds its service.
    ~BridgesTest() override {
        for (Object* o : built_) World().DestroyImmediate(o);
    }
    Object& Make(const std::string& yaml) {
        Object& o = Build(yaml);
        // The destructor destroys each object in this list, so a test must not destroy one itself.
        built_.push_back(&o);
        Step();
        return o;
    }
    template <class T>
    static T& Get(Object& root, const std::string& path) {
        // An empty path means the root itself, for trees made of a single object.
        Object* o = path.empty() ? &root : root.FindDeep(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->GetComponent<T>() : nullptr;
        // EXPECT_NE only records a failure and goes on, and there is no null reference to return,
        // so the throw is what ends the test.
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    /// Steps until `task` is done or `frames` pass; whether it finished.
    bool RunUntilDone(Task<>& task, int frames = 600) {
        // The task is tested before each frame, so one that is already done costs none. The
        // default of 600 frames is ten seconds of game time. The result says only whether the task
        // ended; callers use Result() to bring out a fault.
        for (int i = 0; i < frames && !task.IsDone(); ++i) Step();
        return task.IsDone();
    }

    RecordingServices services;
    std::vector<Object*> built_;
};

// ---- services

TEST_F(BridgesTest, SoundsAndVibrationGoToTheServicesRegisteredInTheLocator) {
    // The process id keeps test programs running side by side out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("level-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the audio service reads it.
    std::ofstream(folder / "sounds.json")
        << R"({"buses": ["SFX", "SFX_UI", "Music"], "sounds": {"Sfx_bell": {"file": "Sfx_bell.ogg", "bus": "SFX",
              "loop": false, "volume": 1, "voices": 0}}})";
    auto audio = std::make_shared<AudioService::AudioService>(
        std::make_shared<AudioService::MixerAudioManager>(folder.string(), false));
    Task<> ready = audio->Init();
    ASSERT_TRUE(RunUntilDone(ready));
    // Registering takes the place of the recording double for this interface, so the actions below
    // reach the real service.
    ServiceLocator::Register<AudioService::IAudioService>(audio);
    auto vibration = std::make_shared<VibrationService::NativeVibration>();
    ServiceLocator::Register<VibrationService::IVibrationService>(vibration);

    std::vector<std::string> heard;
    int impulses = 0;
    // This signal and the haptics one are shared by the whole program and the callbacks refer to
    // locals, so both are removed again before the checks.
    auto c1 = AudioService::MixerAudioManager::onSoundPlayed.Add([&](const std::string& n) { heard.push_back(n); });
    auto c2 = engine::Haptics::OnVibration().Add([&](const engine::VibrationReport& r) {
        if (r.kind == engine::VibrationReport::Kind::Impulse) ++impulses;
    });
    Object& level = Make(R"(
name: L
children:
  - {name: Bell, PlayAudioByAudioMaster: {nameMusic: Sfx_bell, Play: true}}
  - {name: Buzz, Vibrate: {milliseconds: 40}}
)");
    Get<VisualFlow::PlayAudioByAudioMaster>(level, "Bell").Execute({}).Result();
    Get<VisualFlow::Vibrate>(level, "Buzz").Execute({}).Result();
    vibration->SetEnable(false);  // the player's setting
    // Turned off, the service takes the call without a fault but gives no impulse, which is why
    // the count below is 1 after two runs.
    Get<VisualFlow::Vibrate>(level, "Buzz").Execute({}).Result();
    AudioService::MixerAudioManager::onSoundPlayed.Remove(c1);
    engine::Haptics::OnVibration().Remove(c2);
    EXPECT_EQ(heard, std::vector<std::string>{"Sfx_bell"});
    EXPECT_EQ(impulses, 1);
    EXPECT_TRUE(services.played.empty());  // the double was replaced

    // A service that is not there is a fault of the run, not a crash.
    ServiceLocator::RemoveService<AudioService::IAudioService>();
    EXPECT_THROW(Get<VisualFlow::PlayAudioByAudioMaster>(level, "Bell").Execute({}).Result(),
                 VisualFlow::MissingService);
    std::filesystem::remove_all(folder);
}

// ---- labels

TEST_F(BridgesTest, BubbleChatTypesWholeCharactersIntoARealLabel) {
    // A two-byte letter, a letter with a combining accent, an emoji with a skin tone.
    const std::string line =
        "Hi \xC3\xA9"
        "e\xCC\x81 \xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD!";
    // The literal above is cut in front of the e because a hex escape takes in every hex digit
    // that follows: \xA9e would be read as one value too large for a char.
    services.texts["l_hi"] = line;
    Object& level = Make(R"(
name: L
children:
  - name: Bubble
    components: {Canvas: {}, RectTransform: {sizeDelta: [600, 200]}, Label: {text: "old"}, LabelText: {}}
  - {name: Say, BubbleChat: {chatText: Bubble, dialogId: l_hi}}
)");
    auto& label = Get<Label>(level, "Bubble");
    Task<> say = Get<VisualFlow::BubbleChat>(level, "Say").Execute({});
    std::vector<std::string> seen;
    for (int i = 0; i < 200 && !say.IsDone(); ++i) {
        // A text is noted only when it differs from the last, so the list doesn't depend on how
        // many frames each one stays. It is read before the step; as the full line is expected in
        // the list, the action must still be running for a while after the last character.
        if (seen.empty() || seen.back() != label.Text()) seen.push_back(label.Text());
        Step();
    }
    ASSERT_TRUE(say.IsDone());
    say.Result();
    EXPECT_EQ(label.Text(), line);
    // The first character is there at once, then one more each 30 ms.
    const std::vector<std::string> expected = {"H",
                                               "Hi",
                                               "Hi ",
                                               "Hi \xC3\xA9",
                                               "Hi \xC3\xA9"
                                               "e\xCC\x81",
                                               "Hi \xC3\xA9"
                                               "e\xCC\x81 ",
                                               "Hi \xC3\xA9"
                                               "e\xCC\x81 \xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD",
                                               line};
    EXPECT_EQ(seen, expected);
}

// ---- images, buttons, sound sources

TEST_F(BridgesTest, FillsFadesAndSpritesActOnARealImage) {
    Object& level = Make(R"(
name: L
children:
  - name: Bar
    components:
      Canvas: {}
      RectTransform: {sizeDelta: [400, 40]}
      Image: {type: Filled, fillAmount: 0, color: "#FFFFFFFF"}
      ImageGraphic: {}
  - {name: Fill, SetProgressFill: {fillImage: Bar, targetFill: 0.75, duration: 0.2}}
  - {name: Fade, FadeImage: {target: Bar, startAlpha: 1, endAlpha: 0, duration: 0.2}}
)");
    auto& image = Get<Image>(level, "Bar");
    auto& bridge = Get<VisualFlow::ImageGraphic>(level, "Bar");
    Task<> fill = Get<SetProgressFill>(level, "Fill").Execute({});
    ASSERT_TRUE(RunUntilDone(fill));
    // The 0.2 s tween takes 12 frames. Thirty more let the value settle, whether or not the task
    // waited for the tween itself.
    Step(30);
    EXPECT_NEAR(image.fillAmount, 0.75f, 1e-3f);
    Task<> fade = Get<VisualFlow::FadeImage>(level, "Fade").Execute({});
    ASSERT_TRUE(RunUntilDone(fade));
    Step(30);
    EXPECT_NEAR(image.color.a, 0.0f, 1e-3f);
    // The bridge is used directly from here on: it must hand the sprite's address and the enabled
    // state to the image beside it.
    bridge.SetSprite(AssetPath{"art/props/ball.svg"});
    EXPECT_EQ(image.sprite.address, "art/props/ball.svg");
    bridge.SetEnabled(false);
    EXPECT_FALSE(image.Enabled());
    bridge.SetEnabled(true);
    EXPECT_TRUE(image.Enabled());
}

TEST_F(BridgesTest, AButtonPassesItsClicksOnlyWhileItsBridgeIsEnabled) {
    Object& level = Make(R"(
name: L
children:
  - name: Yes
    components: {Canvas: {}, RectTransform: {sizeDelta: [200, 100]}, Image: {}, Button: {}, ButtonClicks: {}}
  - {name: Off, EnabledButton: {btnChoice: Yes, isActive: false}}
  - {name: On, EnabledButton: {btnChoice: Yes, isActive: true}}
)");
    auto& button = Get<Button>(level, "Yes");
    auto& clicks = Get<VisualFlow::ButtonClicks>(level, "Yes");
    int heard = 0;
    auto c = clicks.OnClick().Add([&] { ++heard; });
    button.Click();
    EXPECT_EQ(heard, 1);
    // EnabledButton goes through the bridge and makes the real button not interactable, so the
    // next Click is swallowed and the count stays at 1.
    Get<EnabledButton>(level, "Off").Execute({}).Result();
    EXPECT_FALSE(button.IsInteractable());
    button.Click();
    EXPECT_EQ(heard, 1);
    Get<EnabledButton>(level, "On").Execute({}).Result();
    EXPECT_TRUE(button.IsInteractable());
    button.Click();
    EXPECT_EQ(heard, 2);
    // The level lives until the fixture's destructor, longer than the counter this listener refers
    // to.
    clicks.OnClick().Remove(c);
}

TEST_F(BridgesTest, PlayAudioSetsAndPlaysTheClipOfARealSource) {
    Object& level = Make(R"(
name: L
children:
  - {name: Radio, components: {AudioSource: {clip: Sfx_old}, SoundSource: {}}}
  - {name: Play, PlayAudio: {audioClip: Sfx_radio, audioSource: Radio}}
)");
    Get<VisualFlow::PlayAudio>(level, "Play").Execute({}).Result();
    // The source starts with Sfx_old, so the new name can only have come from the action.
    EXPECT_EQ(Get<AudioSource>(level, "Radio").clip, "Sfx_radio");
}

// ---- legacy clips

TEST_F(BridgesTest, WaitLegacyAnimationPlaysARealClipAndWaitsForItsLength) {
    Object& level = Make(R"(
name: L
children:
  - name: Door
    components:
      LegacyAnimation:
        clips:
          - {name: open, curves: [{property: position, keys: [{time: 0, value: [0, 0]}, {time: 0.25, value: [2, 0]}]}]}
      LegacyClips: {}
  - {name: Open, WaitLegacyAnimation: {legacyAnimation: Door, animName: open}}
  - {name: Nope, WaitLegacyAnimation: {legacyAnimation: Door, animName: slam}}
)");
    Task<> open = Get<VisualFlow::WaitLegacyAnimation>(level, "Open").Execute({});
    // The last key is at 0.25 s, or 15 frames, so after five the clip is still playing and the
    // wait is open.
    Step(5);
    EXPECT_FALSE(open.IsDone());
    EXPECT_TRUE(Get<LegacyAnimation>(level, "Door").IsPlaying("open"));
    ASSERT_TRUE(RunUntilDone(open, 60));
    open.Result();
    // The clip's last key puts the door at x = 2, so it has played to its end and not just been
    // started.
    EXPECT_NEAR(level.FindDeep("Door")->Position().x, 2.0f, 1e-3f);
    // Door has a clip called open but none called slam; the unknown name comes out as a fault of
    // the run.
    EXPECT_THROW(Get<VisualFlow::WaitLegacyAnimation>(level, "Nope").Execute({}).Result(), MissingReference);
}

// ---- skeletons

constexpr const char* kKid = R"(
name: L
children:
  - name: Kid
    components:
      SkeletonAnimation: {skeletonData: rigs/people, skin: kid, animation: idle}
      SkeletonRig: {}
      SpineSkinMixer: {skeletonAnimation: Kid}
  - {name: Cheer, WaitSpineAnim: {skeletonAnimation: Kid, animation: cheer}}
  - {name: Worry, PlaySpineAnim: {skeletonAnimation: Kid, animation: worry, track: 1, loop: true}}
  - {name: Walk, PlaySpineAnim: {skeletonAnimation: Kid, animation: walk, loop: true}}
  - {name: Step, PlaySoundSpine: {skeletonAnimation: Kid, eventName: step, nameMusic: Sfx_step}}
  - {name: Hat, MixSkinAdditive: {skinMixer: Kid, skeletonAnimation: Kid, skinName: outfit_raincoat}}
  - {name: Wait, WaitSpineAnimationEnd: {skeletonAnimation: Kid, animationName: cheer}}
)";

TEST_F(BridgesTest, ASkeletalActionPlaysAwaitsAndMixesOnTheCastRig) {
    Object& level = Make(kKid);
    auto& kid = Get<SkeletonAnimation>(level, "Kid");
    ASSERT_TRUE(kid.IsValid());
    // The length is read from the rig, so the frame counts below follow it if the animation is
    // changed.
    const float cheer = kid.Data().FindAnimation("cheer")->duration;

    // Plays and awaits: the wait ends once the animation has played through, not before.
    Task<> wait = Get<VisualFlow::WaitSpineAnim>(level, "Cheer").Execute({});
    EXPECT_EQ(kid.State().GetCurrent(0)->AnimationName(), "cheer");
    const int frames = static_cast<int>(cheer * 60);
    // Three frames short of the end, to allow for the cast to int and for rounding. An animation
    // of 1 s would give 60 frames and be tested at 57, with up to 30 more for the wait to finish.
    Step(frames - 3);
    EXPECT_FALSE(wait.IsDone());
    ASSERT_TRUE(RunUntilDone(wait, 30));
    wait.Result();

    // Another track at once; a new animation on track 0 mixes from the one that played.
    Get<VisualFlow::PlaySpineAnim>(level, "Worry").Execute({}).Result();
    Get<VisualFlow::PlaySpineAnim>(level, "Walk").Execute({}).Result();
    TrackEntryPtr walk = kid.State().GetCurrent(0);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->AnimationName(), "walk");
    // Cheer has ended but is still the entry on track 0, so walk blends out of it. Worry sits on
    // track 1 and has no part in that mix.
    ASSERT_TRUE(walk->MixingFrom());
    EXPECT_EQ(walk->MixingFrom()->AnimationName(), "cheer");
    EXPECT_EQ(kid.State().GetCurrent(1)->AnimationName(), "worry");

    // The rig's user events reach the actions: the walk's steps play a sound each.
    Task<> steps = Get<VisualFlow::PlaySoundSpine>(level, "Step").Execute({});
    // 70 frames are a little over a second of walking, long enough for at least two step events.
    // Without noLoop the action plays its sound for each matching event, not just the first.
    Step(70);
    EXPECT_GE(services.played.size(), 2u);
    EXPECT_EQ(services.played.front(), "Sfx_step");

    // Skins mixed from the rig's own: the raincoat is on, the kid's face stays.
    Get<VisualFlow::MixSkinAdditive>(level, "Hat").Execute({}).Result();
    Slot* torso = kid.GetSkeleton().FindSlot("torso");
    // Asserted rather than expected, since the lines below would follow a null pointer.
    ASSERT_NE(torso, nullptr);
    ASSERT_NE(torso->Attachment(), nullptr);
    EXPECT_EQ(torso->Attachment()->name, "torso_raincoat");
}

TEST_F(BridgesTest, TheEndOfATrackReachesItsListenersThroughTheBridge) {
    Object& level = Make(kKid);
    auto& kid = Get<SkeletonAnimation>(level, "Kid");
    // The returned task is dropped on purpose; the call is there to start cheer.
    // WaitSpineAnimationEnd starts nothing itself and needs the animation on the track already.
    Get<VisualFlow::WaitSpineAnim>(level, "Cheer").Execute({});
    Task<> wait = Get<WaitSpineAnimationEnd>(level, "Wait").Execute({});
    Step(5);
    EXPECT_FALSE(wait.IsDone());
    ASSERT_TRUE(RunUntilDone(wait, 200));
    wait.Result();
    EXPECT_EQ(kid.State().onComplete.Count(), 1u);  // only the bridge's own hook is left
    // A rig without the engine's figure is a missing reference, not a crash.
    Object& bare = Make("name: Bare\ncomponents: {SkeletonRig: {}}\n");
    // Called on the bridge directly, with no action or task between, so the exception comes
    // straight out of the call.
    EXPECT_THROW(Get<VisualFlow::SkeletonRig>(bare, "").State().SetAnimation(0, "idle", true), MissingReference);
}

}  // namespace
