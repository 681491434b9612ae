// The placement rules as the game scene carries them: no interstitial right after a paid video,
// the win screen back after an interstitial, the app-open ads at boot and on resume, and the
// first loads.
#include <gtest/gtest.h>

#include "ads/core/adapters.h"
#include "data/player/game_data.h"
#include "data/player/game_session.h"
#include "engine/core/broadcaster.h"
#include "framework/events/async_message_bus.h"
#include "game/context/game_context.h"
#include "game/game_fixture.h"
#include "game/game_messages.h"
#include "game/screens/win/win_view.h"

namespace {

using namespace Tavo::Ads::Adapters;

class RecordingAppOpen final : public IAppOpenAdapter {
public:
    std::vector<std::string> calls;
    void Show(const AdPlacement& p) override { calls.push_back("show " + p.location); }
    void Load() override { calls.push_back("load"); }
    void Dispose() override {}
};

class RecordingInterstitial final : public IInterstitialAdapter {
public:
    // Points at a list owned by the test and shared with the rewarded recorder, so the order of
    // loads across the two can be seen. It must be set before Load, which uses it unchecked.
    std::vector<std::string>* calls = nullptr;
    bool IsReady() override { return false; }
    void Load() override { calls->push_back("load inter"); }
    void Show(const AdPlacement&) override {}
    void Dispose() override {}
};

class RecordingRewarded final : public IRewardVideoAdapter {
public:
    std::vector<std::string>* calls = nullptr;
    bool IsReady() override { return false; }
    void Load() override { calls->push_back("load rewarded"); }
    void Show(const AdReward&, const AdPlacement&) override {}
    void Dispose() override {}
};

class AdPluginsTest : public game_test::GameTest {
protected:
    AdPluginsTest() : GameTest("Id,PrefabAddress 1,L_004 2,L_004 3,L_004 4,L_004") {}
    void Start() {
        Boot();
        ASSERT_NE(Context(), nullptr);
        // Put in after the boot, so the recorder hears only what is asked of it from here on.
        Context()->AdsConfig().SetAppOpen(appOpen);
    }
    template <class T>
    void Publish(T record) {
        // Nothing waits for the task, so a handler that goes on over later frames needs the test
        // to step them, as Resume does.
        Context()->EventPublisher()->PublishAsync(record).Forget();
    }
    void Resume() {
        Publish(Games::GameResumed{});
        Step(40);
    }

    std::shared_ptr<RecordingAppOpen> appOpen = std::make_shared<RecordingAppOpen>();
};

// The flag is read straight after each broadcast, with no frame between, so the win has to change
// it within the call: false after the video, false after the first win, true after the second.
TEST_F(AdPluginsTest, APaidVideoHoldsTheInterstitialBackForTwoWins) {
    Start();
    Games::GameData& data = Context()->GetGameData();
    EXPECT_TRUE(data.CanShowInter);
    Context()->Ads()->RewardVideo()->Show(AdReward("Hint"), AdPlacement("Gameplay"));
    EXPECT_FALSE(data.CanShowInter);
    engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
    EXPECT_FALSE(data.CanShowInter);
    Step(30);
    engine::Broadcaster::Broadcast(Games::Messages::kLevelWin);
    EXPECT_TRUE(data.CanShowInter);
}

// The screen is checked as hidden first, so that its showing afterwards can be put down to the ad
// having closed.
TEST_F(AdPluginsTest, AnInterstitialThatClosesBringsTheWinScreenBack) {
    Start();
    auto* win = World().FindComponent<WinViews::WinView>(true);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->IsShowing());
    Context()->Ads()->Interstitial()->Show(AdPlacement("LevelComplete"));  // the instant one closes at once
    EXPECT_TRUE(win->IsShowing());
}

// A reason to skip is used up by one resume. The count of shown ads goes 1 for a plain resume, 1
// after the interstitial, 2 for the next, 2 after the message and 2 after the rewarded video.
TEST_F(AdPluginsTest, AResumeShowsAnAppOpenAdUnlessTheGamesOwnAdOrLinkCausedTheAbsence) {
    Start();
    Resume();
    EXPECT_EQ(appOpen->calls, (std::vector<std::string>{"show ResumeApp"}));
    Context()->Ads()->Interstitial()->Show(AdPlacement("LevelComplete"));
    Resume();
    EXPECT_EQ(appOpen->calls.size(), 1u);
    Resume();  // the one after that is judged afresh
    EXPECT_EQ(appOpen->calls.size(), 2u);
    engine::Broadcaster::Broadcast("skipnextresumead");
    Resume();
    EXPECT_EQ(appOpen->calls.size(), 2u);
    Context()->Ads()->RewardVideo()->Show(AdReward("Skip"), AdPlacement("Gameplay"));
    Resume();
    EXPECT_EQ(appOpen->calls.size(), 2u);
}

TEST_F(AdPluginsTest, TheBootShowsAnAppOpenAdFromTheSecondLaunchAndLoadsTheFirstAds) {
    Start();
    EXPECT_TRUE(appOpen->calls.empty());  // the first launch showed none
    Step(60 * 4);                         // the boot's own first loads are done
    std::vector<std::string> calls;
    auto inter = std::make_shared<RecordingInterstitial>();
    inter->calls = &calls;
    auto rewarded = std::make_shared<RecordingRewarded>();
    rewarded->calls = &calls;
    // The recorders go in once the boot's loads are over and before the message is published, so
    // `calls` holds what the message sets off.
    Context()->AdsConfig().SetInterstitial(inter);
    Context()->AdsConfig().SetRewardVideo(rewarded);
    Context()->GameSession().SetSessionCount(2);
    Publish(Games::BootGameCompleted{});
    EXPECT_EQ(appOpen->calls, (std::vector<std::string>{"show StartGame"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"load inter"}));
    // The rewarded load comes about three seconds, or 180 frames, after the interstitial's: at 175
    // frames there is still one load, at 185 there are both.
    Step(60 * 3 - 5);
    EXPECT_EQ(calls.size(), 1u);
    Step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"load inter", "load rewarded"}));
}

}  // namespace
