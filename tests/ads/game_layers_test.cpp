// The game's substitute adapters and its report, signal and funnel layers.
#include <filesystem>

#include <gtest/gtest.h>

#include "ads/core/null_adapters.h"
#include "ads/game/report_decorators.h"
#include "ads/game/signal_decorators.h"
#include "ads/game/substitute_adapters.h"
#include "analytics/tracking/tracking.h"
#include "engine/core/log.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "fake_mediation_sdk.h"

using namespace Tavo::Ads::Adapters;

namespace {

/// Every event a service hears, as one line, in order.
struct Heard {
    std::vector<std::string> lines;
    void Hear(const std::string& name, const services::EventParams& params) {
        // EventLine writes the event as one JSON text with "event" and "params", so a test can
        // compare name, parameter order and quoting in one string.
        lines.push_back(services::EventLine(name, params));
    }
};

// Keeps the event names and drops the parameters, so a test with it proves which events were sent
// and in what order, not what they carried.
class RecordingAttribution final : public services::IAttributionService {
public:
    std::vector<std::string> events;
    void Initialize() override {}
    void Event(const std::string& name, const services::EventParams&) override { events.push_back(name); }
    void AdRevenue(const std::string&, const std::string&, double) override {}
    void SetCustomUserId(const std::string&) override {}
    void TrackingOptIn() override {}
};

class RecordingSignals final : public services::IBiddingSignals {
public:
    std::vector<std::string> pushed;
    // The completion callback is never called, so code that waits for it stays waiting.
    void Initialize(const std::string&, const services::EventParams&, std::function<void(int, std::string)>) override {}
    void SetLogLevel(int) override {}
    // Signals have no event name, so the line is made with an empty one and starts with
    // "event":"".
    void PutPublisherSignals(const services::EventParams& s) override { pushed.push_back(services::EventLine("", s)); }
};

/// A rewarded video and interstitial whose events the test raises.
class ProbeVideo final : public IRewardVideoAdapter {
public:
    int shows = 0;
    // Never ready, yet Show still counts: this lets a test see whether a layer passes a show on
    // when no video is loaded.
    bool IsReady() override { return false; }
    void Load() override {}
    // Raises no event. A test that wants an opening, reward or closing invokes it on the probe, as
    // the SDK side would.
    void Show(const AdReward&, const AdPlacement&) override { ++shows; }
    void Dispose() override {}
};
class ProbeInterstitial final : public IInterstitialAdapter {
public:
    bool IsReady() override { return true; }
    void Load() override {}
    void Show(const AdPlacement&) override {}
    void Dispose() override {}
};

class GameLayersTest : public ::testing::Test {
protected:
    // The store is built from disk and folder, so both must stay declared above it. Prefs and the
    // log listener are global, and both are given pointers into this fixture.
    GameLayersTest() : store(disk, (folder / "settings").string()) {
        std::filesystem::create_directories(folder);
        engine::Prefs::Use(&store);
        logId = engine::Log::AddListener([this](const engine::LogEntry& e) { log.push_back(e.text); });
        analytics->onEvent.Add(&heard, &Heard::Hear);
    }
    // The listener captures this, and Prefs points at the store, so both are detached here, while
    // the members they reach still exist.
    ~GameLayersTest() override {
        engine::Log::RemoveListener(logId);
        engine::Prefs::Use(nullptr);
        std::filesystem::remove_all(folder);
    }
    // The test name gives each test its own folder, so no stored value passes from one to the
    // next. current_test_info() is null outside a running test, so the fixture can only be built
    // by one.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ads-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::DiskFileSystem disk;
    engine::StoredSettings store;
    std::vector<std::string> log;
    int logId = 0;
    Heard heard;
    // Declared after heard, which it calls through a plain pointer, so the fixture gives up its
    // hold on the service before heard is destroyed.
    std::shared_ptr<services::LocalAnalyticsService> analytics =
        std::make_shared<services::LocalAnalyticsService>(nullptr);
    Games::GameData game;
};

// The adapters here are shared instances that outlive the test, while the listeners capture its
// local variables. Each handle is therefore kept and removed; one left behind would write to dead
// variables on a later show.
TEST_F(GameLayersTest, SubstitutesAnswerInsideTheCallInTheirOrder) {
    auto inter = Games::EditorInterstitialAdapter::Instance();
    EXPECT_EQ(inter, Games::EditorInterstitialAdapter::Instance());
    std::vector<std::string> order;
    auto a = inter->OnShowSucceeded.Add([&](const AdPlacement& p) { order.push_back("shown " + p.location); });
    auto b = inter->OnClosed.Add([&](const AdPlacement& p) { order.push_back("closed " + p.location); });
    // Through a lifetime-value layer: no impression, so nothing is added.
    Extensions::FacebookAdRevenue::LogLtvInterstitial ltv(inter);
    // No frame is stepped between this call and the check, so both events must have been raised
    // before Show returns, "shown" ahead of "closed".
    ltv.Show(AdPlacement("LevelComplete"));
    EXPECT_EQ(order, (std::vector<std::string>{"shown LevelComplete", "closed LevelComplete"}));
    EXPECT_EQ(Games::GameData::Ltv(), 0.0);
    inter->OnShowSucceeded.Remove(a);
    inter->OnClosed.Remove(b);

    auto never = Games::AlwaysNotReadyInterstitialAdapter::Instance();
    int loaded = 0;
    // Starts at a value that differs from the expected empty text. An error with no location can
    // so be told from no error at all, and the error is expected to leave out the "LevelComplete"
    // given to Show.
    std::string failedAt = "unset";
    auto c = never->OnLoadSucceeded.Add([&] { ++loaded; });
    auto d = never->OnShowFailed.Add([&](const AdError& e) { failedAt = e.Placement.location; });
    never->Load();
    never->Show(AdPlacement("LevelComplete"));
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(never->IsReady());
    EXPECT_EQ(failedAt, "");
    never->OnLoadSucceeded.Remove(c);
    never->OnShowFailed.Remove(d);

    auto failing = Games::AutoFailedRewardVideoAdapter::Instance();
    std::string reward;
    // The failure hands back the reward that was asked for, next to the error.
    auto e = failing->OnShowFailed.Add([&](const AdReward& r, const AdError&) { reward = r.RewardId; });
    failing->Show(AdReward("Hint"), AdPlacement("Hint"));
    EXPECT_EQ(reward, "Hint");
    failing->OnShowFailed.Remove(e);
}

TEST_F(GameLayersTest, FreeVideoClosesBeforeItRewardsAndItsImpressionsAddUpTheLifetimeValue) {
    auto ltv = std::make_shared<Extensions::FacebookAdRevenue::LogLtvRewardVideo>(FreeRewardVideoAdapter::Instance());
    std::vector<std::string> order;
    ltv->OnVideoClosed.Add([&](const AdReward&) { order.push_back("closed"); });
    ltv->OnRewarded.Add([&](const AdReward& r) { order.push_back("rewarded " + r.RewardId); });
    std::string impressionReward = "unset";
    // Begins as "unset" for the same reason: the impression must arrive, and carry no reward id
    // although Show was given "Skip".
    ltv->OnImpressionSuccess.Add([&](const ImpressionData& d) { impressionReward = d.GetAdReward().RewardId; });
    ltv->Show(AdReward("Skip"), AdPlacement("Skip"));
    ltv->Show(AdReward("Skip"), AdPlacement("Skip"));
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "rewarded Skip", "closed", "rewarded Skip"}));
    EXPECT_EQ(impressionReward, "");
    // Two shows at 0.1 each. The tolerance is needed because the sum is made in float: 0.1f + 0.1f
    // widened to double is about 0.200000003, not 0.2.
    EXPECT_NEAR(Games::GameData::Ltv(), 0.2, 1e-6);
    // The expected text repeats the float sum before widening it; formatting the double 0.2 to 20
    // decimals would give other digits.
    EXPECT_EQ(log.back(), "LTV: " + fmt::format("{:.20f}", static_cast<double>(0.1f + 0.1f)));
    // "LTV: 0." has 7 characters, so the whole entry has 27.
    EXPECT_EQ(log.back().size(), std::string("LTV: 0.").size() + 20);
    ltv->Dispose();
}

TEST_F(GameLayersTest, SocialRevenueSendsPlatformByMemberNameAndValueAsANumber) {
    services::LocalSocialService social(nullptr);
    std::vector<std::string> lines;
    social.onEvent.Add(
        [&](const std::string& n, const services::EventParams& p) { lines.push_back(services::EventLine(n, p)); });
    // The service lives on the stack, so the shared pointer gets a deleter that does nothing. It
    // lends the object without owning it, and must be gone before social is.
    Extensions::FacebookAdRevenue::FacebookAdRevenueUtils::SetService(
        std::shared_ptr<services::ISocialService>(&social, [](auto*) {}));
    auto probe = std::make_shared<ProbeInterstitial>();
    Extensions::FacebookAdRevenue::FacebookMeasureRevenueInterstitial layer(probe);
    // The event goes in at the probe, beneath the layer. The network placement "np", the ad
    // placement and the "INTER" label do not appear in the line that comes out.
    probe->OnImpressionSuccess.Invoke(ImpressionData(AdPlatform::Max, "house", "unit", "np",
                                                     AdPlacement("LevelComplete"), "INTER", AdFormat::Interstitial,
                                                     "USD", 0.25, AdReward::None));
    // Cleared before the first ASSERT, which returns from the test when it fails and would
    // otherwise leave the global service pointing at a dead object.
    Extensions::FacebookAdRevenue::FacebookAdRevenueUtils::SetService(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // "Max" and "Interstitial" are enumerator names written as text, while 0.25 has no quotes
    // because it is sent as a number.
    EXPECT_EQ(lines[0], R"({"event":"ad_impression_rev","params":{"ad_platform":"Max","ad_source":"house",)"
                        R"("ad_unit_name":"unit","ad_format":"Interstitial","currency":"USD","value":0.25}})");
}

TEST_F(GameLayersTest, TrackedLayersReportAfterTheListenersWithTheInternetByErrorCode) {
    using namespace Tavo::Analytics::Tracking;
    auto tracker =
        std::make_shared<Trackers::ReflectionTracker>(std::make_shared<Firebase::FirebaseTrackingProvider>(analytics));
    // Set before the events; the layer holds game and the first line must show it as the text
    // "12".
    game.CurrentLevelOrder = 12;
    auto probe = std::make_shared<ProbeInterstitial>();
    Tavo::Ads::Extensions::Tracking::TrackedInterstitial inter(tracker, game, probe);
    // 99 cannot be a real count here, so a listener that never ran would fail the check for 0 as
    // well.
    std::size_t seenBeforeReport = 99;
    inter.OnShowFailed.Add([&](const AdError&) { seenBeforeReport = heard.lines.size(); });
    probe->OnShowFailed.Invoke(AdError(AdPlacement("LevelComplete"), AdErrorCode::CannotShowWhileOtherShowing, ""));
    // Zero lines when the listener ran means the layer tells its own listeners first and sends its
    // report afterwards.
    EXPECT_EQ(seenBeforeReport, 0u);
    probe->OnImpressionSuccess.Invoke(ImpressionData(AdPlatform::Max, "house", "u", "", AdPlacement("LevelComplete"),
                                                     "INTER", AdFormat::Interstitial, "USD", 0.0000125,
                                                     AdReward::None));

    auto banner = std::make_shared<NullBannerAdapter>();
    Tavo::Ads::Extensions::Tracking::TrackedBanner tracked(tracker, game, banner);
    // The same error code is reported as "_yes" here and as "_no" for the interstitial above,
    // while NoAdToShow on the banner gives "_no". The internet status thus depends on both the
    // code and the kind of event.
    banner->OnLoadFailed.Invoke(AdError(AdPlacement("Bottom"), AdErrorCode::CannotShowWhileOtherShowing, ""));
    banner->OnLoadFailed.Invoke(AdError(AdPlacement("Bottom"), AdErrorCode::NoAdToShow, ""));

    auto video = std::make_shared<ProbeVideo>();
    Tavo::Ads::Extensions::Tracking::TrackedRewardVideo rewarded(tracker, game, video);
    // Show adds no line of its own. The report comes with OnRewarded, which carries a reward but
    // no placement.
    rewarded.Show(AdReward("Hint"), AdPlacement("Hint"));
    video->OnRewarded.Invoke(AdReward("Hint"));

    // One failed show, one impression, two failed banner loads and one reward. A line for Show
    // would make six.
    ASSERT_EQ(heard.lines.size(), 5u);
    const std::string status = R"({"event":"ad_status","params":{"eventName":"ad_status",)";
    EXPECT_EQ(heard.lines[0], status + R"("action_name":"_force_ads","status_Ad_position":"LevelComplete",)"
                                       R"("status_result":"_fail","status_internet":"_no","level":"12"}})");
    // Small revenue must be sent as plain decimal text in quotes, not in exponent form such as
    // 1.25e-05.
    EXPECT_NE(heard.lines[1].find(R"("value":"0.0000125")"), std::string::npos) << heard.lines[1];
    EXPECT_NE(heard.lines[1].find(R"("ad_platform":"Max")"), std::string::npos);
    EXPECT_NE(
        heard.lines[2].find(
            R"("action_name":"_banner","status_Ad_position":"Bottom","status_result":"_fail","status_internet":"_yes")"),
        std::string::npos);
    EXPECT_NE(heard.lines[3].find(R"("status_internet":"_no")"), std::string::npos);
    EXPECT_NE(
        heard.lines[4].find(R"("action_name":"_ads_reward","status_Ad_position":"Hint","status_result":"_succeed")"),
        std::string::npos);
}

TEST_F(GameLayersTest, SignalLayersPushOnTheirOwnMomentAndFunnelLayersSendTheirEvents) {
    auto sdk = std::make_shared<testing_support::FakeMediationSdk>();
    auto signals = std::make_shared<RecordingSignals>();
    {
        // Both layers listen to the SDK's events and not to the adapter they wrap, so the test
        // raises everything on sdk. The inner braces end their life before the last event is
        // raised.
        Ads::InmobiSignalBanner banner(std::make_shared<NullBannerAdapter>(), signals, sdk);
        Ads::InmobiSignalInterstitial inter(std::make_shared<ProbeInterstitial>(), signals, sdk);
        services::MediationAdInfo info;
        // Given in lower case; the signal must carry it as "INTER".
        info.adFormat = "inter";
        info.networkName = "house";
        info.revenue = 0.5;
        sdk->interstitial.loaded.Invoke("u", info);  // a load of an interstitial pushes nothing
        sdk->interstitial.displayed.Invoke("u", info);
        info.adFormat = "BANNER";
        sdk->banner.loaded.Invoke("b", info);
        sdk->banner.loaded.Invoke("b", info);  // each refresh pushes
        banner.Dispose();
        sdk->banner.loaded.Invoke("b", info);  // disposal keeps the subscription
    }
    // The layers are destroyed by now. A subscription that outlived them would call into a dead
    // object or add a fifth push.
    sdk->banner.loaded.Invoke("b", services::MediationAdInfo{});  // gone with the layer
    // One interstitial display, two banner loads and one banner load after Dispose.
    ASSERT_EQ(signals->pushed.size(), 4u);
    EXPECT_EQ(signals->pushed[0], R"({"event":"","params":{"dir_r":0.5,"dir_nn":"house","dir_type":"INTER"}})");

    auto attribution = std::make_shared<RecordingAttribution>();
    // A global service, set back to null below before the checks so that no later test reports to
    // this recorder.
    Ads::SingularFunnel::SetService(attribution);
    auto video = std::make_shared<ProbeVideo>();
    Ads::SingularLogRewardVideo funnel(video);
    funnel.Show(AdReward("Hint"), AdPlacement("Hint"));  // nothing loaded: still eligible
    // Each step has its own trigger: Show gives "eligible", a successful load gives "api_called"
    // and the opening gives "displayed". Show comes before the load here, so the order of the
    // names follows the calls and not the usual life of an ad.
    video->OnLoadSucceeded.Invoke();
    video->OnVideoOpened.Invoke(AdReward("Hint"));
    auto probe = std::make_shared<ProbeInterstitial>();
    Ads::SingularLogInterstitial inters(probe);
    inters.Show(AdPlacement("LevelComplete"));
    probe->OnLoadSucceeded.Invoke();
    probe->OnShowSucceeded.Invoke(AdPlacement("LevelComplete"));
    Ads::SingularFunnel::SetService(nullptr);
    // The layer must pass the show on even though the probe says it is not ready.
    EXPECT_EQ(video->shows, 1);
    EXPECT_EQ(attribution->events,
              (std::vector<std::string>{"sgn_rewarded_ad_eligible", "sgn_rewarded_api_called", "sgn_rewarded_displayed",
                                        "sgn_inters_ad_eligible", "sgn_inters_api_called", "sgn_inters_displayed"}));
}

// The last two formats are not skipped: their event is still sent, with an empty ad_format.
TEST_F(GameLayersTest, CostCentreRevenueNamesOnlyThreeFormats) {
    Ads::CostCenterLogEventHelper::SetService(analytics);
    game.CurrentLevelOrder = 4;
    const std::pair<AdFormat, const char*> cases[] = {{AdFormat::Banner, "banner"},
                                                      {AdFormat::Interstitial, "inter"},
                                                      {AdFormat::RewardedVideo, "rewarded"},
                                                      {AdFormat::Mrec, ""},
                                                      {AdFormat::AppOpen, ""}};
    for (auto [format, name] : cases) {
        heard.lines.clear();
        Ads::CostCenterLogEventHelper::LogAdRevenue(
            ImpressionData(AdPlatform::Max, "", "", "", {}, "", format, "EUR", 0.5, AdReward::None), game);
        // at() throws when no event was sent, which fails the test instead of reading past the end
        // of an empty list.
        EXPECT_EQ(heard.lines.at(0),
                  std::string(R"({"event":"ad_revenue_sdk","params":{"level":"4","level_mode":"normal",)") +
                      R"("ad_format":")" + name + R"(","value":0.5,"currency":"USD"}})");
    }
    // The helper keeps its service globally; without this it would hold on to the fixture's
    // analytics after the test.
    Ads::CostCenterLogEventHelper::SetService(nullptr);
}

}  // namespace
