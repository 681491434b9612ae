// The level cycle end to end: boot through the splash into the first level, win it, save, go on,
// and pick up where the player left off; and the cycle's guards against overtaking starts,
// unknown orders, missing templates and a failed boot.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "data/player/game_data.h"
#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/core/broadcaster.h"
#include "engine/skeleton/rig_loader.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "framework/dialogs/dialogs.h"
#include "framework/localization/localization.h"
#include "framework/services/service_locator.h"
#include "game/context/game_context.h"
#include "game/game_fixture.h"
#include "game/game_messages.h"
#include "game/scene/game_scene.h"
#include "game/screens/gameplay/gameplay_view.h"
#include "game/screens/win/win_view.h"
#include "game/splash/splash_view.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"

using namespace game_test;

namespace {

// All three orders share one template, so a test can tell these levels apart only by order, not by
// address.
constexpr const char* kThreeLevels = "Id,PrefabAddress 1,L_004 2,L_004 3,L_004";

// Returns the first match in root order, or null. Passing true includes inactive objects, which
// matters because tests look up screens while they are hidden.
template <class T>
T* FindView(engine::World& world) {
    for (auto& root : world.Roots())
        for (T* v : root->GetComponentsInChildren<T>(true)) return v;
    return nullptr;
}

class LevelCycleTest : public GameTest {
protected:
    explicit LevelCycleTest(std::string prod = kThreeLevels, const DataDir* data = nullptr) : GameTest(prod, data) {}
};

TEST_F(LevelCycleTest, BootsIntoTheSavedLevelWinsSavesAndGoesOn) {
    Boot();
    ASSERT_EQ(LevelAddress(), "L_004");
    EXPECT_EQ(LevelOrder(), 1);
    auto* gameplay = FindView<Games::GameplayView>(World());
    ASSERT_TRUE(gameplay && gameplay->IsShowing());
    EXPECT_EQ(gameplay->levelTextCurrent->text, "Level 1");
    EXPECT_EQ(gameplay->hintText->text, "Cheer up the flower");
    EXPECT_FALSE(FindView<Games::SplashView>(World())->IsShowing());
    EXPECT_EQ(Broadcasts(Games::Messages::kHint), 1);  // level 1 starts with its free hint

    // The win is handled within the broadcast: the saved data and the win screen are checked next
    // without a single frame in between.
    engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
    Games::GameData& data = Context()->GetGameData();
    EXPECT_EQ(data.LastCompletedLevelOrder, 1);
    EXPECT_EQ(data.CurrentLevelOrder, 2);
    EXPECT_EQ(data.LevelTop, 2);
    auto* win = FindView<WinViews::WinView>(World());
    ASSERT_TRUE(win && win->IsShowing());

    // Unlike the win, going on has to wait for the next level to load, so frames are run until
    // order 2 is playing.
    win->nextButton->Click();
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 2; }));
    EXPECT_FALSE(win->IsShowing());
    EXPECT_EQ(gameplay->levelTextCurrent->text, "Level 2");
}

TEST(LevelCycleResumeTest, ARestartPlaysTheSavedLevel) {
    // Declared outside both boots, so the folder with the save outlives the first fixture and is
    // still there for the second.
    DataDir data;
    {
        // A TEST_F gets a single fixture, so each boot is a local fixture class whose body is
        // called by hand. The block matters: the first game must be fully torn down before the
        // second is built, because both use the same process-wide settings and content root.
        class First : public LevelCycleTest {
        public:
            explicit First(const DataDir& d) : LevelCycleTest(kThreeLevels, &d) {}
            void TestBody() override {
                Boot();
                ASSERT_EQ(LevelOrder(), 1);
                engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
            }
        } first(data);
        first.TestBody();
    }
    class Second : public LevelCycleTest {
    public:
        explicit Second(const DataDir& d) : LevelCycleTest(kThreeLevels, &d) {}
        void TestBody() override {
            Boot();
            // Winning level 1 saved 2 as the current level, so the second boot starts there
            // instead of at the head of the list.
            EXPECT_EQ(LevelOrder(), 2);
            EXPECT_EQ(Context()->GetGameData().LastCompletedLevelOrder, 1);
        }
    } second(data);
    second.TestBody();
}

TEST_F(LevelCycleTest, TheLaterOfTwoStartsWinsAndOneLevelIsSpawned) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    // Both starts wait for their template; the first must not spawn when it arrives.
    Scene()->PlayLevelHandler(2);
    // No frame runs between the two calls, so the second start overtakes the first while that one
    // is still pending.
    Scene()->PlayLevelHandler(3);
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 3; }));
    // A few more frames give an overtaken start the chance to spawn late, which the count below
    // would then show.
    Step(5);
    // Instances are matched by the start of their name, so anything appended to the address does
    // not matter. Inactive roots are not counted.
    int spawned = 0;
    for (auto& root : World().Roots())
        if (root->Name().rfind("L_004", 0) == 0 && root->ActiveInHierarchy()) ++spawned;
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(LevelOrder(), 3);
}

// With orders 1 to 3, neither the asked 99 nor the saved 40 exists, and the nearest is 3. With -5
// asked and 0 saved, the nearest is 1. The saved order is changed each time because a valid one
// would be played instead.
TEST_F(LevelCycleTest, AnOrderNeitherAskedNorSavedInTheCataloguePlaysTheNearestLevel) {
    Boot();
    Context()->GetGameData().CurrentLevelOrder = 40;  // a save from a longer list
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevel, 99);
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 3; }));
    Context()->GetGameData().CurrentLevelOrder = 0;
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevel, -5);
    EXPECT_TRUE(RunUntil([&] { return LevelOrder() == 1; }));
}

// A level listed in the sheets whose folder is missing.
class MissingTemplateTest : public LevelCycleTest {
protected:
    // The level that cannot load comes first, so the boot itself has to step over it. content_ is
    // built after the base has set the shipped root, and replaces it before Boot runs.
    MissingTemplateTest() : LevelCycleTest("Id,PrefabAddress 1,L_021 2,L_004") {}
    ContentWithoutLevel content_{"L_021"};
};

TEST_F(MissingTemplateTest, ATemplateThatCannotLoadMovesOnToTheNextLevel) {
    Boot();
    EXPECT_EQ(LevelAddress(), "L_004");
    EXPECT_EQ(LevelOrder(), 2);
    // Exactly one error means the broken level was tried once and not again.
    EXPECT_EQ(Logged(engine::LogLevel::Error, "L_021 could not be loaded"), 1);
}

class RigPreloadTest : public LevelCycleTest {
protected:
    RigPreloadTest() : LevelCycleTest("Id,PrefabAddress 1,L_004 2,L_006") {}
    /// Whether the rig is read and held already: a request of it is answered at once.
    static bool RigHeld(const std::string& address) {
        // The request takes a hold of its own, which is released before returning so that polling
        // does not pile up holds. The answer is read before the release, while the handle is still
        // valid.
        auto rig = engine::Assets::Load<engine::SkeletonData>(address);
        const bool held = rig.IsDone() && rig.Result();
        engine::Assets::Release(rig);
        return held;
    }
};

// Figures read their rigs as they wake, so the next level's rigs are read in the background while
// this one plays: its start finds them ready.
TEST_F(RigPreloadTest, TheNextLevelsFiguresFindTheirRigsReadAhead) {
    Boot();
    ASSERT_EQ(LevelAddress(), "L_004");
    // Two seconds are 120 frames, all while level 1 is still playing, so the rig was not requested
    // by the start of level 2.
    EXPECT_TRUE(RunUntil([] { return RigHeld("rigs/cat"); }, 2));
    engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
    FindView<WinViews::WinView>(World())->nextButton->Click();
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 2; }));
    EXPECT_EQ(LevelAddress(), "L_006");
    EXPECT_EQ(Logged(engine::LogLevel::Error, "rigs/"), 0);
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "which is not loaded"), 0);  // every hold given back once
}

class RatingTest : public LevelCycleTest {
protected:
    // Six levels, so that there is a level after the rating level 5 to compare it with.
    RatingTest() : LevelCycleTest("Id,PrefabAddress 1,L_004 2,L_004 3,L_004 4,L_004 5,L_004 6,L_004") {}
};

TEST_F(RatingTest, AWinOfARatingLevelAsksForStarsFirstAndTheWinScreenFollows) {
    Boot();
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevel, 5);
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 5; }));
    engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
    auto* rate = FindView<Qorv::UI::RateDialog>(World());
    ASSERT_TRUE(rate && rate->GetObject().ActiveInHierarchy());
    auto* win = FindView<WinViews::WinView>(World());
    EXPECT_FALSE(win->IsShowing());
    // The stars are given and then the dialog is closed, with no frame between. The win screen
    // must be up straight after, and the rating recorded in the saved data.
    rate->OnRated.Invoke(4);
    rate->Hide();
    EXPECT_TRUE(win->IsShowing());
    EXPECT_TRUE(Context()->GetGameData().Rated);

    win->nextButton->Click();  // level 6 is not a rating level: the win screen comes at once
    ASSERT_TRUE(RunUntil([&] { return LevelOrder() == 6; }));
    engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
    EXPECT_TRUE(win->IsShowing());
}

// Without a configuration no level ever appears, so Boot runs its full eight seconds, 480 frames,
// and returns normally. The splash must then still be showing, with the reason in its loading
// text.
TEST_F(LevelCycleTest, AFailedBootSaysOnTheSplashWhatFailed) {
    Boot(8, /*withConfig=*/false);
    EXPECT_EQ(LevelAddress(), "");
    auto* splash = FindView<Games::SplashView>(World());
    ASSERT_TRUE(splash && splash->IsShowing());
    EXPECT_NE(splash->txtLoading->text.find("Could not start: settings failed"), std::string::npos)
        << splash->txtLoading->text;
    Step(60);  // the "Loading" animation does not come back over it
    EXPECT_NE(splash->txtLoading->text.find("Could not start"), std::string::npos);
    EXPECT_FALSE(Context()->IsInitialized());
}

// A release build (not the development one the other tests boot) with its analytics heard, over
// a list long enough to hold level 101.
class ReleaseBuildTest : public LevelCycleTest {
protected:
    // List is static because it is called before the object exists. The listener can be added in
    // the body since analytics is initialised before it, and it keeps only start and win events so
    // that other events do not disturb the expected list.
    ReleaseBuildTest() : LevelCycleTest(List(101)) {
        analytics->onEvent.Add([this](const std::string& name, const services::EventParams&) {
            if (name.rfind("start_level_", 0) == 0 || name.rfind("win_level_", 0) == 0) events.push_back(name);
        });
    }
    // List(2) gives "Id,PrefabAddress 1,L_004 2,L_004".
    static std::string List(int levels) {
        std::string list = "Id,PrefabAddress";
        for (int i = 1; i <= levels; ++i) list += " " + std::to_string(i) + ",L_004";
        return list;
    }
    // Boot calls this after setting its own defaults, so editor goes from true to false here.
    void ConfigurePlatform(Games::GamePlatform& platform) override {
        platform.editor = false;
        platform.analytics = analytics;
        platform.attribution = attribution;
    }
    // Sets the saved order to the one asked for, then waits for the level before winning it, so
    // the win counts for that order. A failed assertion leaves only this helper, not the test that
    // called it.
    void PlayAndWin(int order) {
        Context()->GetGameData().CurrentLevelOrder = order;
        engine::Broadcaster::Broadcast(Games::Messages::kPlayLevel, order);
        ASSERT_TRUE(RunUntil([&] { return LevelOrder() == order; }));
        engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
    }
    std::shared_ptr<services::LocalAnalyticsService> analytics =
        std::make_shared<services::LocalAnalyticsService>(nullptr);
    std::shared_ptr<services::LocalAttributionService> attribution =
        std::make_shared<services::LocalAttributionService>(nullptr);
    std::vector<std::string> events;
};

TEST_F(ReleaseBuildTest, LevelsUpToAHundredReportTheirStartAndWinInThreeDigits) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    PlayAndWin(7);
    PlayAndWin(101);
    // The first start comes from the boot, and level 1 is never won. Level 7 gives both events.
    // Level 101 is past the hundred and gives neither.
    EXPECT_EQ(events, (std::vector<std::string>{"start_level_001", "start_level_007", "win_level_007"}));
    // The later win of 101 leaves the logged level at 7.
    EXPECT_EQ(Games::GameData::LogCompletedLevel(), 7);  // only the first twenty levels are logged
}

TEST_F(ReleaseBuildTest, ALinkTheAttributionServiceResolvesOpensItsLevel) {
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    // The number after the question mark is the order to open. The level still has to load, so
    // frames are run until order 3 is playing.
    attribution->onDeepLink.Invoke("trickdoor://open?3");
    EXPECT_TRUE(RunUntil([&] { return LevelOrder() == 3; }));
}

class LanguageTest : public LevelCycleTest {
protected:
    // The language is read during Boot, so a test must set it before booting; left empty, the
    // platform gets an empty language.
    void ConfigurePlatform(Games::GamePlatform& platform) override { platform.language = language; }
    // Dereferences the located service directly, so call it only once the boot has registered one.
    Qorv::Localization::ILocalizationService& Texts() const {
        return *Qorv::Services::ServiceLocator::GetService<Qorv::Localization::ILocalizationService>();
    }
    std::string language;
};

TEST_F(LanguageTest, TheDeviceLanguagePicksTheTextsAndALaterChangeTakesOver) {
    language = "vi";
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    EXPECT_EQ(Texts().CurrentLanguage(), Qorv::Localization::SystemLanguage::Vietnamese);
    EXPECT_EQ(FindView<Games::GameplayView>(World())->levelTextCurrent->text, "Màn 1");
    // Switches the running game, without a new boot. The next lookup through the service already
    // answers in French.
    Context()->ChangeLanguage(Qorv::Localization::SystemLanguage::French);
    EXPECT_EQ(Texts().GetLocalizedString("Level"), "Niveau");
}

TEST_F(LanguageTest, AHindiDeviceAsksForLanguageZeroWhichTheSheetsLackSoItGetsEnglish) {
    language = "hi";
    Boot();
    ASSERT_EQ(LevelOrder(), 1);
    // The flag records what the device asked for and stays set, even though the texts fall back to
    // English.
    EXPECT_TRUE(Context()->isUsingHindiLanguage);
    EXPECT_EQ(Texts().CurrentLanguage(), Qorv::Localization::SystemLanguage::English);
}

}  // namespace
