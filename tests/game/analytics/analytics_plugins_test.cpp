// The game scene's analytics plug-ins over the booted game: what each bus record, broadcast and ad
// impression sends, with the event vocabulary's parameters in order, and nothing once uninstalled.
#include <gtest/gtest.h>

#include "ads/core/null_adapters.h"
#include "analytics/tracking/other_records.h"
#include "data/player/game_data.h"
#include "engine/core/broadcaster.h"
#include "engine/host/host.h"
#include "framework/events/async_message_bus.h"
#include "game/analytics/analytics_plugins.h"
#include "game/context/game_context.h"
#include "game/game_fixture.h"
#include "game/game_messages.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"

using namespace game_test;
using Tavo::Ads::Adapters::AdFormat;
using Tavo::Ads::Adapters::AdPlacement;
using Tavo::Ads::Adapters::AdPlatform;
using Tavo::Ads::Adapters::AdReward;
using Tavo::Ads::Adapters::ImpressionData;

namespace {

/// A wall clock the test moves by hand.
class Clock final : public engine::Host {
public:
    void Open(engine::Engine&) override {}
    void Frame() override {}
    // A reference cannot be null and there is no renderer to give, so asking for one throws;
    // IsHeadless answers true to match.
    engine::Renderer& GetRenderer() override { throw std::logic_error("no renderer"); }
    std::uint64_t Seed() const override { return 0; }
    double WallClock() const override { return now; }
    int Width() const override { return 540; }
    int Height() const override { return 960; }
    bool IsHeadless() const override { return true; }
    // Tests only add to this value, and durations come from the difference between two readings.
    double now = 1767225600.0;
};

class AnalyticsPluginsTest : public GameTest {
protected:
    // The level table has three rows, orders 1 to 3, all using the same prefab address.
    AnalyticsPluginsTest() : GameTest("Id,PrefabAddress 1,L_004 2,L_004 3,L_004") {
        // The engine gets a pointer to a member. Members are built before this body runs, so the
        // clock is ready, and it is in place before any test boots.
        engine::SetWallClock(&clock);
        // Makes one listener per service, which writes an event as "kind name json". Tests compare
        // these lines whole, so the order of parameters, a missing one, or a number sent as text
        // all show up.
        auto record = [this](const char* kind) {
            return [this, kind](const std::string& name, const services::EventParams& params) {
                engine::Data p = engine::Data::MakeMap();
                for (auto& [k, v] : params) p.Set(k, v);
                sent.push_back(std::string(kind) + " " + name + " " + p.ToJson());
            };
        };
        // Hooked up before the boot, so events sent while booting are recorded too; BootAndForget
        // clears them.
        analytics->onEvent.Add(record("analytics"));
        attribution->onEvent.Add(record("attribution"));
    }
    // Takes the clock away while it still exists, because members are destroyed after this body
    // and the engine would otherwise keep a dangling pointer.
    ~AnalyticsPluginsTest() override { engine::SetWallClock(nullptr); }

    void ConfigurePlatform(Games::GamePlatform& platform) override {
        platform.analytics = analytics;
        platform.attribution = attribution;
    }
    // Checks that the game stands on level 1, which the ad events below report, and starts the
    // list empty.
    void BootAndForget() {
        Boot();
        ASSERT_EQ(LevelOrder(), 1);
        sent.clear();
    }
    // The task is not awaited, and tests read the list straight after without a step, so the
    // plug-ins must send during this call.
    template <class T>
    void Publish(T record) {
        Context()->EventPublisher()->PublishAsync(std::move(record)).Forget();
    }
    // Searches the scene root by root and gives the first match, or null when no root has one.
    template <class T>
    T* Plugin() {
        for (auto& root : World().Roots())
            for (T* p : root->GetComponentsInChildren<T>(true)) return p;
        return nullptr;
    }

    Clock clock;
    std::shared_ptr<services::LocalAnalyticsService> analytics =
        std::make_shared<services::LocalAnalyticsService>(nullptr);
    std::shared_ptr<services::LocalAttributionService> attribution =
        std::make_shared<services::LocalAttributionService>(nullptr);
    // Both services write to this one list, so the order between analytics and attribution events
    // is checked as well.
    std::vector<std::string> sent;
};

TEST_F(AnalyticsPluginsTest, TheBootStartsTheAttributionServiceOnce) {
    Boot();
    EXPECT_EQ(Logged(engine::LogLevel::Info, "[attribution] started"), 1);
}

TEST_F(AnalyticsPluginsTest, AWinReportsTheLevelPlayedWholeSecondsAndWhetherHelpWasTaken) {
    BootAndForget();
    // A level opened out of turn (a deep link): the played order on level_status, the player's
    // current order on everything else.
    Games::GameData& data = Context()->GetGameData();
    // Differs from the 7 that is played below, so each expected line shows which of the two
    // numbers its event uses.
    data.CurrentLevelOrder = 6;

    struct Case {
        bool hint;
        double seconds;
        std::string useHelp, duration;
    };
    // Seconds are cut, not rounded: 3725.9 gives "3725", not "3726". They are also a plain total,
    // with no split into hours and minutes.
    for (const Case& c : {Case{false, 75.4, "_no", "75"}, Case{true, 3725.9, "_yes", "3725"}}) {
        SCOPED_TRACE(c.duration);
        sent.clear();
        Publish(Games::LevelStarted(7));
        // A hint between start and finish has two effects: an event of its own, and use_help
        // turning from "_no" to "_yes" on the finishing level_status.
        if (c.hint) engine::Broadcaster::Broadcast(Games::Messages::kHint);
        // No step runs here, so the duration can only come from the wall clock.
        clock.now += c.seconds;
        Publish(Games::LevelCompleted(7));
        std::vector<std::string> expected{
            R"(analytics level_status {"eventName":"level_status","action_name":"_start","use_help":"NONE","level":"7"})",
            R"(analytics level_start {"eventName":"level_start","level":"6","level_mode":"normal"})",
        };
        if (c.hint) expected.push_back(R"(analytics hint {"eventName":"hint","level":"6"})");
        expected.push_back(
            R"(analytics level_status {"eventName":"level_status","action_name":"_finish","use_help":")" + c.useHelp +
            R"(","level":"7","duration":")" + c.duration + R"("})");
        expected.push_back(
            R"(analytics level_end {"eventName":"level_end","level":"6","level_mode":"normal","success":"true"})");
        // The attribution event carries the played order, 7, as level_status does, and sends it as
        // a number where the analytics events send text.
        expected.push_back(R"(attribution sng_level_achieved {"sng_attr_level":7})");
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(AnalyticsPluginsTest, MilestoneLevelsReachedByAWinOrASkipSendTheirOwnAttributionEvent) {
    BootAndForget();
    // 50 is a milestone and 51 is not: the first win sends the general event and then one named
    // after the level, the second only the general one.
    Publish(Games::LevelStarted(50));
    Publish(Games::LevelCompleted(50));
    Publish(Games::LevelStarted(51));
    Publish(Games::LevelCompleted(51));
    std::vector<std::string> attributions;
    // True only for lines that start with the word, since the search may match at position 0 and
    // nowhere later.
    for (auto& s : sent)
        if (s.rfind("attribution", 0) == 0) attributions.push_back(s);
    EXPECT_EQ(attributions, (std::vector<std::string>{
                                R"(attribution sng_level_achieved {"sng_attr_level":50})",
                                "attribution sng_level_achieved_50 {}",
                                R"(attribution sng_level_achieved {"sng_attr_level":51})",
                            }));

    // A skip is no win: no level_end, no finishing level_status.
    sent.clear();
    // The skip broadcast carries no level here, so the plug-ins take it from the current order; 20
    // is a milestone, reached this time without a win.
    Context()->GetGameData().CurrentLevelOrder = 20;
    engine::Broadcaster::Broadcast(Games::Messages::kSkip);
    // Guards the range below, which would run past the end of a shorter list. Only the first three
    // lines are fixed; others may follow them.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
              (std::vector<std::string>{
                  R"(analytics skip {"eventName":"skip","level":"20"})",
                  R"(attribution sng_level_achieved {"sng_attr_level":20})",
                  "attribution sng_level_achieved_20 {}",
              }));
    for (auto& s : sent) EXPECT_EQ(s.find("level_end"), std::string::npos) << s;
}

TEST_F(AnalyticsPluginsTest, ShopClicksUnlocksAndAdImpressionsAreReported) {
    BootAndForget();
    Publish(Tracking::ShopItemClicked("3"));
    Publish(ShopViews::ShopItemUnlocked("3"));

    // A root of its own adapters (the shared do-nothing ones may be the game's too).
    using namespace Tavo::Ads::Adapters;
    auto root = std::make_shared<DebugAdAdapter>();
    root->SetBanner(std::make_shared<NullBannerAdapter>());
    root->SetInterstitial(std::make_shared<NullInterstitialAdapter>());
    root->SetRewardVideo(std::make_shared<EditorRewardVideoAdapter>());  // a video that plays at once
    auto* ltv = Plugin<LogAdLtvPlugin>();
    ASSERT_TRUE(ltv);
    // The plug-in is attached to this root by hand, so the impressions below reach it without
    // passing through the game's own ads.
    ltv->Subscribe(*root);
    root->RewardVideo()->Show(AdReward("Hint"), AdPlacement("Gameplay"));
    // A format the event does not name, and a network with no name, leave their parameters out.
    root->Banner()->OnImpressionSuccess.Invoke(ImpressionData(AdPlatform::Max, "", "unit", "", AdPlacement("Bottom"),
                                                              "NATIVE", AdFormat::Native, "USD", 0.0000125,
                                                              AdReward::None));
    ltv->Unsubscribe(*root);
    // Sent after Unsubscribe, so it must add nothing: the expected list ends with the banner's
    // line.
    root->Interstitial()->OnImpressionSuccess.Invoke(ImpressionData());

    // The last line has neither ad_format nor ad_network, as an empty text drops the parameter
    // instead of sending it blank. Its tiny value is written out as 0.0000125, not with an
    // exponent.
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            R"(analytics click_shop_item {"eventName":"click_shop_item","item_id":"3"})",
            R"(analytics buy_eraser_gold {"eventName":"buy_eraser_gold","id":"3"})",
            R"(analytics ad_revenue_sdk {"eventName":"ad_revenue_sdk","level":"1","play_mode":"normal","ad_format":"rewarded","value":"0.1","location":"Gameplay","ad_network":"EditorNetwork"})",
            R"(analytics ad_revenue_sdk {"eventName":"ad_revenue_sdk","level":"1","play_mode":"normal","value":"0.0000125","location":"Bottom"})",
        }));
}

TEST(AdFormatTextTest, EachFormatHasTheEventsName) {
    // The two formats with empty text are the ones whose events go out without ad_format, as the
    // Native impression above shows.
    const std::pair<AdFormat, const char*> table[] = {
        {AdFormat::Banner, "banner"},
        {AdFormat::Interstitial, "interstitial"},
        {AdFormat::RewardedVideo, "rewarded"},
        {AdFormat::AppOpen, "appopen"},
        {AdFormat::Mrec, "mrec"},
        {AdFormat::CollapsibleBanner, "collapsible"},
        {AdFormat::Native, ""},
        {AdFormat::Unidentified, ""},
    };
    for (auto& [format, text] : table) EXPECT_EQ(LogAdLtvPlugin::ConvertAdFormat(format), text);
}

TEST_F(AnalyticsPluginsTest, UninstalledPluginsHearNothing) {
    BootAndForget();
    // Each plug-in is taken out singly, then the triggers that made them report in the tests above
    // are sent again.
    Plugin<Tracking::LogLevelStartPlugin>()->Uninstall().Forget();
    Plugin<Tracking::LogLevelCompletedPlugin>()->Uninstall().Forget();
    Plugin<Tracking::LogUnlockEraser>()->Uninstall().Forget();
    Plugin<LogAdLtvPlugin>()->Uninstall().Forget();
    Plugin<LogHintLevelShow>()->Uninstall().Forget();
    Plugin<LogLevelSkipPlugin>()->Uninstall().Forget();
    Publish(Games::LevelStarted(2));
    engine::Broadcaster::Broadcast(Games::Messages::kHint);
    Publish(Games::LevelCompleted(2));
    Publish(Tracking::ShopItemClicked("1"));
    Publish(ShopViews::ShopItemUnlocked("1"));
    engine::Broadcaster::Broadcast(Games::Messages::kSkip);
    // The list need not be empty, since other parts of the game may still send events. What must
    // be gone is the "eventName" parameter these plug-ins put in their analytics events, and every
    // attribution line.
    for (auto& s : sent) {
        EXPECT_EQ(s.find("eventName"), std::string::npos) << s;
        EXPECT_NE(s.rfind("attribution", 0), 0u) << s;
    }
}

}  // namespace
