// The game scene's screens over a booted game: the hard-level clock that goes with its level,
// the win screen's Next, the coming-soon restart, the in-level screen's hint lines and label, and
// the door corridor's timing.
#include <gtest/gtest.h>

#include "data/currency/currency.h"
#include "data/player/game_data.h"
#include "engine/async/routine.h"
#include "engine/core/broadcaster.h"
#include "engine/input/pointer_events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/dialogs/dialogs.h"
#include "game/context/game_context.h"
#include "game/game_fixture.h"
#include "game/game_messages.h"
#include "game/scene/game_scene.h"
#include "game/scene/level_player.h"
#include "game/screens/gameplay/gameplay_view.h"
#include "game/screens/hard/hard_level_view.h"
#include "game/screens/home/home_view.h"
#include "game/screens/settings/setting_view.h"
#include "game/screens/transition/level_transition.h"
#include "game/screens/win/win_view.h"
#include "support/engine_fixture.h"

using namespace game_test;

namespace {

// Also finds objects that are switched off, so a result only says that the view exists; callers
// check IsShowing or ActiveInHierarchy themselves. Null when no root has one.
template <class T>
T* FindView(engine::World& world) {
    for (auto& root : world.Roots())
        for (T* v : root->GetComponentsInChildren<T>(true)) return v;
    return nullptr;
}

/// The first of its kind that is on screen (pooled dialogs wait switched off).
template <class T>
T* Showing(engine::World& world) {
    for (auto& root : world.Roots())
        for (T* v : root->GetComponentsInChildren<T>(true))
            if (v->GetObject().ActiveInHierarchy()) return v;
    return nullptr;
}

class ScreensTest : public GameTest {
protected:
    // The text is the level table, here three rows with the same prefab, so only the order tells
    // one level from another.
    explicit ScreensTest(std::string prod = "Id,PrefabAddress 1,L_004 2,L_004 3,L_004") : GameTest(std::move(prod)) {}

    // False as well when there is no scene, no level root or no player on it, so it can be polled
    // while a level is being swapped.
    bool LogicRuns() const {
        engine::Object* root = Scene() ? Scene()->LevelRoot() : nullptr;
        auto* player = root ? root->GetComponent<Games::LevelPlayer>() : nullptr;
        return player && player->IsPlaying();
    }
    // Refuses a button that is not on screen, as a player could not press it. The ASSERT leaves
    // only this helper; the test itself goes on after the failure.
    void Click(engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->GetObject().ActiveInHierarchy());
        button->Click();
    }
    // Broadcasts the win itself instead of playing the level's mechanics.
    void WinAndWaitForTheButtons() {
        engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
        Step(150);  // the reveal
    }
};

class HardLevelTest : public ScreensTest {
protected:
    // Set in the constructor, so that it is there before the test calls Boot. The short base time
    // of 5 lets the clock run out within the test's wait.
    HardLevelTest() { extraConfig = R"("hard_level": "1", "hard_level_base_time": 5)"; }
};

TEST_F(HardLevelTest, TheLogicWaitsForPlayAndTheClockGoesWithItsLevelAlsoThroughHome) {
    // Must come before Boot, which already opens level 1 and with it the hard-level screen.
    Games::GameData::SetIsFirstTimeShowHardLevel(true);
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    auto* hard = FindView<HardLevelView>(World());
    ASSERT_TRUE(hard && hard->IsShowing());
    EXPECT_FALSE(LogicRuns());  // the first hard level waits for its Play
    // Waits for the button to have grown to nearly full size before pressing it.
    ASSERT_TRUE(RunUntil([&] { return hard->playButton->GetObject().LocalScale().x > 0.9f; }, 10));
    Click(hard->playButton);
    Step();
    EXPECT_TRUE(LogicRuns());
    auto* clock = Scene()->ScenePresenter()->GetViewPresenter<HardLevelViewPresenter>();
    ASSERT_TRUE(clock && clock->Counting());

    // Home through the settings: the clock goes with the level.
    auto* settings = Scene()->ScenePresenter()->GetViewPresenter<Games::SettingViewPresenter>();
    settings->Show();
    Click(settings->View()->homeButton);
    EXPECT_FALSE(hard->IsShowing());
    EXPECT_FALSE(clock->Counting());
    auto* home = FindView<HomeView>(World());
    ASSERT_TRUE(home && home->IsShowing());

    // Play again: the clock screen opens with its introduction and starts the level by itself.
    Click(home->playButton);
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 1 && hard->IsShowing(); }, 5));
    // The introduction is still showing here, so the level is loaded but its logic stands still
    // until the clock screen starts it; this time nobody presses Play.
    EXPECT_FALSE(LogicRuns());
    ASSERT_TRUE(RunUntil([&] { return LogicRuns(); }, 6));
    EXPECT_TRUE(clock->Counting());

    // Time runs out: the panel offers more time; the press (no ad set-up here) grants it.
    ASSERT_TRUE(RunUntil([&] { return hard->timeoutGroup->ActiveSelf(); }, 10));
    EXPECT_FALSE(clock->Counting());
    Step(40);
    Click(hard->getMoreTimeButton);
    EXPECT_FALSE(hard->timeoutGroup->ActiveSelf());
    EXPECT_TRUE(clock->Counting());
    // The clock shows 60 after the grant, not the base time of 5.
    EXPECT_EQ(hard->clockText->text, "60");
}

class TransitionTest : public ScreensTest {
protected:
    TransitionTest() { extraConfig = R"("level_transition_enabled": true)"; }
};

TEST_F(TransitionTest, ASecondNextDuringTheDoorCorridorDoesNothing) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    WinAndWaitForTheButtons();
    auto* win = FindView<WinViews::WinView>(World());
    ASSERT_TRUE(win && win->IsShowing());
    // Cleared so that the count below covers only what follows this Next.
    broadcasts.clear();
    Click(win->nextButton);
    Step();
    auto* doors = FindView<LevelDoorMap::LevelTransitionView>(World());
    ASSERT_TRUE(doors && doors->IsShowing());
    // Pressed directly, without the helper's check that the button is on screen.
    win->nextButton->Click();  // still under the corridor
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 2; }, 15));
    // Some more frames, so that a late second kPlayLevel would still be counted.
    Step(30);
    EXPECT_EQ(Broadcasts(Games::Messages::kPlayLevel), 1);
    EXPECT_FALSE(doors->IsShowing());
    EXPECT_FALSE(win->IsShowing());
}

TEST(TransitionTiming, DelaysScaleWithTheMultiplierAndANegativeOneCountsAsNothing) {
    using LevelDoorMap::LevelTransitionView;
    EXPECT_EQ(LevelTransitionView::CalculateTaskDelay(200, 1.0f), 200);
    EXPECT_EQ(LevelTransitionView::CalculateTaskDelay(200, 2.0f), 400);
    EXPECT_EQ(LevelTransitionView::CalculateTaskDelay(600, 0.0f), 0);
    EXPECT_EQ(LevelTransitionView::CalculateTaskDelay(200, -1.0f), 0);
    // 601 x 0.5 is 300.5; cutting off the fraction would give 300.
    EXPECT_EQ(LevelTransitionView::CalculateTaskDelay(601, 0.5f), 301);  // rounded up
}

class LastLevelTest : public ScreensTest {
protected:
    // One row only: after level 1 there is no next level, so Next brings the coming-soon dialog.
    LastLevelTest() : ScreensTest("Id,PrefabAddress 1,L_004") {}
};

TEST_F(LastLevelTest, TheComingSoonRestartStartsLevelOneUncovered) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    WinAndWaitForTheButtons();
    auto* win = FindView<WinViews::WinView>(World());
    Click(win->nextButton);
    auto* dialog = FindView<Qorv::UI::NotificationOkDialog>(World());
    ASSERT_TRUE(dialog && dialog->GetObject().ActiveInHierarchy());
    broadcasts.clear();
    // Hiding the dialog is what sets off the restart; no button of it is pressed.
    dialog->Hide();
    // LevelOrder is 1 from the start, so the new kPlayLevel is what shows that the level was
    // restarted.
    ASSERT_TRUE(RunUntil([&] { return Broadcasts(Games::Messages::kPlayLevel) == 1 && LevelOrder() == 1; }, 5));
    Step(90);  // the cover's fade
    auto* gameplay = FindView<Games::GameplayView>(World());
    ASSERT_TRUE(gameplay && gameplay->IsShowing());
    EXPECT_LT(gameplay->bgImage->color.a, 0.01f);
    EXPECT_EQ(Context()->GetGameData().LevelTop, 1);
}

TEST_F(ScreensTest, HintLinesTakeTurnsAndReplacingThemStopsNoOneElsesRoutine) {
    Boot();
    auto* gameplay = FindView<Games::GameplayView>(World());
    ASSERT_TRUE(gameplay);
    int ticks = 0;
    // The routine gets ticks as a parameter by reference, which its coroutine frame keeps. It
    // never ends by itself, so it has to be killed before ticks goes out of scope.
    auto other = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_yield engine::wait::NextFrame();
        }
    };
    auto handle = engine::RoutineRunner::Main().Start(other(ticks), {}, nullptr, true);
    gameplay->SetHintText("Find the cat\nThen the dog");
    // The text is split at the line break, and each line becomes a hint of its own: two lines, two
    // entries.
    EXPECT_EQ(gameplay->HintTexts().size(), 2u);
    Step(40);
    EXPECT_EQ(gameplay->hintText->text, "Find the cat");
    Step(60 * 5);
    EXPECT_EQ(gameplay->hintText->text, "Then the dog");
    gameplay->SetHintText("One line");
    // Read after the hints were replaced, so the growth below shows that the other routine
    // outlived the replacement.
    int before = ticks;
    Step(5);
    EXPECT_GT(ticks, before);
    EXPECT_TRUE(engine::RoutineRunner::Main().IsRunning(handle));
    engine::RoutineRunner::Main().Kill(handle);
}

TEST_F(ScreensTest, AfterAReplayTheLabelShowsTheLevelBeingPlayed) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    WinAndWaitForTheButtons();
    auto* gameplay = FindView<Games::GameplayView>(World());
    auto* win = FindView<WinViews::WinView>(World());
    Click(win->replayButton);
    // The level order is 1 before and after; the hidden win screen and the running logic mark the
    // end of the replay.
    ASSERT_TRUE(RunUntil([&] { return !win->IsShowing() && LevelOrder() == 1 && LogicRuns(); }, 5));
    Step(5);
    EXPECT_EQ(gameplay->levelTextCurrent->text, "Level 1");
}

TEST_F(ScreensTest, ADeepLinkFromTheHomeScreenPlaysItsLevelOnTheInLevelScreen) {
    Boot();
    auto* settings = Scene()->ScenePresenter()->GetViewPresenter<Games::SettingViewPresenter>();
    settings->Show();
    Click(settings->View()->homeButton);
    auto* home = FindView<HomeView>(World());
    ASSERT_TRUE(home->IsShowing());
    // 3 is the last order in the default level table. The link arrives while the home screen is
    // open, so playing it must also switch screens.
    Context()->HandleDeepLink("trickdoor://open?3");
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 3; }, 5));
    EXPECT_FALSE(home->IsShowing());
    EXPECT_TRUE(FindView<Games::GameplayView>(World())->IsShowing());
}

}  // namespace

// ---- the tutorial hand

class TutorialTest : public testing_support::EngineTest {
protected:
    // Steps one frame after the push, so the event is handled when the caller checks; that frame
    // counts toward the waits below.
    void Pointer(engine::PointerEvent::Type type) {
        engine::PointerQueue::Push(engine::PointerEvent{type, 0, {540, 960}});
        Step();
    }
    /// A hand at the origin on the path below "Path", through `points` in order.
    Tutorial& Hand(std::initializer_list<engine::Vec3> points) {
        engine::Object& path = World().Create("Path");
        // The children of Path in creation order are the waypoints, so the order of points is the
        // walk.
        for (engine::Vec3 p : points) World().Create("Point", &path).SetPosition(p);
        hand.AddComponent<engine::SpriteRenderer>();
        auto& tutorial = World().Create("Tutorial").AddComponent<Tutorial>();
        tutorial.waypoint = engine::Ref<engine::Object>(&path);
        tutorial.hand = engine::Ref<engine::Object>(&hand);
        return tutorial;
    }
    // Created by the member initialiser, after the base fixture and before the test body, so it
    // exists when Hand wires it up.
    engine::Object& hand = World().Create("Hand");
};

TEST_F(TutorialTest, TheHandWalksItsPathHidesUnderAFingerAndComesBackThreeSecondsAfter) {
    Hand({{1, 0, 0}, {1, 2, 0}});
    Step(90);
    EXPECT_NEAR(hand.Position().y, 2.0f, 0.15f);  // along the path to its last waypoint
    Pointer(engine::PointerEvent::Type::Down);
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_NEAR(hand.Position().x, 1.0f, 1e-4);  // back at the first waypoint
    Step(240);
    EXPECT_FALSE(hand.ActiveSelf());  // held down: it stays away
    Pointer(engine::PointerEvent::Type::Up);
    // The frames are counted at 60 a second: 3 seconds are 180 frames, so after about 170 the hand
    // is still away and after about 190 it is back.
    Step(170);
    EXPECT_FALSE(hand.ActiveSelf());
    Step(20);
    EXPECT_TRUE(hand.ActiveSelf());
}

TEST_F(TutorialTest, TheHandKeepsToItsTopSpeed) {
    Hand({{4, 0, 0}}).speed = 2;
    Step(60);  // a second: smoothing alone would have covered nearly all four units
    EXPECT_GT(hand.Position().x, 1.0f);
    // At speed 2 one second allows 2 units; the extra 0.05 is tolerance, and the lower bound of 1
    // proves that the hand moves at all.
    EXPECT_LT(hand.Position().x, 2.05f);
}

// ---- the application pause and the settings' switches

TEST_F(ScreensTest, PauseSilencesTheGameAndResumeRestoresTheSwitchesTheSettingsScreenSaved) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    auto* settings = Scene()->ScenePresenter()->GetViewPresenter<Games::SettingViewPresenter>();
    settings->Show();
    settings->View()->musicToggle->SetIsOn(false);  // as a click on the switch does
    // The switch acts at once and in two places: the stored flag and the bus volume.
    EXPECT_FALSE(Context()->GetGameData().Music);
    EXPECT_EQ(audio->buses["Music"], 0.0f);
    EXPECT_EQ(audio->buses["SFX"], 100.0f);  // shown, the screen wrote each stored switch back
    Click(settings->View()->closeButton);
    EXPECT_EQ(Broadcasts(Games::Messages::kResumeLevelSound), 1);

    engine::Engine::Current().Pause(true);
    Step();
    // The pause stops time and also mutes the effect buses, whose switch is still on.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(audio->buses["SFX"], 0.0f);
    EXPECT_EQ(audio->buses["SFX_UI"], 0.0f);
    EXPECT_EQ(audio->buses["Music"], 0.0f);
    engine::Engine::Current().Pause(false);
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(audio->buses["SFX"], 1.0f);
    EXPECT_EQ(audio->buses["SFX_UI"], 1.0f);
    EXPECT_EQ(audio->buses["Music"], 0.0f);  // music stays off as saved
}

// ---- the level-sound plug-in

TEST_F(ScreensTest, AHeldLevelSilencesItsEffectsOnlyWhenTheSoundIsOff) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    struct Case {
        bool sound;
        // The buses are preset to 0.5, a value that neither message writes, so an unchanged 0.5
        // means the bus was left alone. Sound on: the pause leaves 0.5 and the resume writes 1.
        // Sound off: the pause writes 0 and the resume leaves 0.5.
        float afterPause, afterResume;
    } cases[] = {{true, 0.5f, 1.0f}, {false, 0.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        Context()->GetGameData().Sound = c.sound;
        audio->buses["SFX"] = audio->buses["SFX_UI"] = audio->buses["Music"] = 0.5f;
        // Holds do not count: two and one release end where one pair ends.
        engine::Broadcaster::Broadcast(Games::Messages::kPauseLevelSound);
        engine::Broadcaster::Broadcast(Games::Messages::kPauseLevelSound);
        EXPECT_EQ(audio->buses["SFX"], c.afterPause);
        // Set back so that the effect of the resume is read apart from that of the pause.
        audio->buses["SFX"] = 0.5f;
        engine::Broadcaster::Broadcast(Games::Messages::kResumeLevelSound);
        EXPECT_EQ(audio->buses["SFX"], c.afterResume);
        EXPECT_EQ(audio->buses["SFX_UI"], 0.5f);  // the interface's sounds and the music are not the level's
        EXPECT_EQ(audio->buses["Music"], 0.5f);
    }
}

// ---- the context's currency consumer

TEST_F(ScreensTest, TheContextGrantsCoinsWithTheRisingNoticeAndRefusesWhatIsNotThere) {
    Boot();
    using Framework::CurrencyType;
    Framework::ICurrencyConsumer* consumer = Context()->CurrencyConsumer();
    ASSERT_TRUE(consumer);
    consumer->Source(CurrencyType::Coin, 400).Forget();
    auto* rising = Showing<Qorv::UI::AutoHideNotificationDialog>(World());
    ASSERT_TRUE(rising);
    EXPECT_EQ(rising->textUi->text, "+400<sprite name=\"dialogIcon_0\">");

    // 500 against a balance of 400. The answer is read at once, without a frame in between, and
    // the refusal takes nothing: 400 stays.
    engine::Task<bool> sink = consumer->Sink(CurrencyType::Coin, 500);
    EXPECT_FALSE(sink.Result());
    auto* refusal = Showing<Qorv::UI::NotificationOkDialog>(World());
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->contentText->text.find("Coin"), std::string::npos) << refusal->contentText->text;
    EXPECT_EQ(Context()->CurrencyRepository()->GetCurrency(CurrencyType::Coin).TotalAmount(), 400);
}
