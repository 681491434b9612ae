/*
 * Covers two additions around the ad adapters: console commands that switch single formats off and
 * on, and decorators that report the revenue of impressions. The admin tool swaps adapters inside
 * a shared root and keeps the replaced one for switching back. Each revenue decorator first
 * re-raises an impression and then sends its own event to a service held in static state. That
 * service therefore has to be set before the first impression and cleared when the test ends.
 */
#include <gtest/gtest.h>

#include "ads/core/null_adapters.h"
#include "ads/extensions/ad_revenue.h"
#include "ads/extensions/admin_tool_adapter.h"
#include "engine/core/console.h"
#include "engine/core/log.h"

using namespace Tavo::Ads::Adapters;

namespace {

// Records the calls in order, so a test can tell hiding and showing from a fresh load.
class ProbeBanner final : public IBannerAdapter {
public:
    std::vector<std::string> calls;
    void Load(const AdPlacement&, BannerSize, BannerPosition) override { calls.push_back("load"); }
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
    void Destroy() override {}
    void Dispose() override {}
};

// Stands for a real chain: it differs from the shared do-nothing instance, so the tests can see
// which of the two is in place.
class ProbeInterstitial final : public IInterstitialAdapter {
public:
    bool IsReady() override { return true; }
    void Load() override {}
    void Show(const AdPlacement&) override {}
    void Dispose() override {}
};

struct AdminToolTest : ::testing::Test {
    std::shared_ptr<DebugAdAdapter> root = std::make_shared<DebugAdAdapter>();
    std::shared_ptr<ProbeBanner> banner = std::make_shared<ProbeBanner>();
    std::shared_ptr<ProbeInterstitial> inter = std::make_shared<ProbeInterstitial>();
    std::vector<std::string> log;
    // The listener captures this fixture, so the destructor has to remove it before the log vector
    // is destroyed.
    int logId = engine::Log::AddListener([this](const engine::LogEntry& e) { log.push_back(e.text); });
    // Built last, while the root still holds its do-nothing adapters. Those are the ones whose
    // impressions it listens to.
    Extensions::AdminTools::AdminToolAdapter admin{root};
    ~AdminToolTest() override { engine::Log::RemoveListener(logId); }
};

TEST_F(AdminToolTest, SwitchesFormatsOffAndBackOn) {
    root->SetBanner(banner);
    root->SetInterstitial(inter);
    engine::Console::Run("inter-on");  // nothing switched off yet: nothing happens
    EXPECT_EQ(admin.Interstitial(), inter);
    engine::Console::Run("inter-off");
    EXPECT_EQ(admin.Interstitial(), NullInterstitialAdapter::Instance());
    engine::Console::Run("inter-off");  // a second switch-off keeps the stored chain
    // Had the second switch-off stored the adapter it found, the do-nothing one would come back
    // here and the real chain would be lost.
    engine::Console::Run("inter-on");
    EXPECT_EQ(admin.Interstitial(), inter);

    engine::Console::Run("banner-off");
    engine::Console::Run("banner-on");
    // The banner is hidden and shown again but not reloaded, as no "load" appears among the calls.
    EXPECT_EQ(banner->calls, (std::vector<std::string>{"hide", "show"}));

    engine::Console::Run("reward-video-off");
    // Rewarded video is replaced by the instant adapter rather than the do-nothing one, so it
    // stays ready and still grants rewards.
    EXPECT_EQ(admin.RewardVideo(), EditorRewardVideoAdapter::Instance());
    EXPECT_TRUE(admin.RewardVideo()->IsReady());
    engine::Console::Run("reward-video-on");  // what was there before was the do-nothing one
    EXPECT_EQ(admin.RewardVideo(), NullRewardVideoAdapter::Instance());
    EXPECT_NE(engine::Console::Run("reward-video-maybe").find("Unknown command"), std::string::npos);
}

TEST_F(AdminToolTest, LogsTheImpressionsOfTheAdaptersItFoundAtTheStart) {
    // Nothing is called on the admin tool here. Show on the shared adapter raises an empty
    // impression, and the listener added at construction logs it with the [AdInfo] prefix.
    NullMrecAdapter::Instance()->Show(AdPlacement("Win"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(),
              "[AdInfo] [Impression data] Network:  AdUnit:  NetworkPlacement:  AdFormat: Unidentified Revenue: 0 "
              "Currency: ");
}

class Source final : public IInterstitialAdapter {
public:
    bool IsReady() override { return true; }
    void Load() override {}
    void Show(const AdPlacement&) override {}
    void Dispose() override {}
};

TEST(AdRevenueTest, EachImpressionIsReportedOnceToEachServiceWithItsOwnNames) {
    using namespace Extensions;
    auto analytics = std::make_shared<services::LocalAnalyticsService>(nullptr);
    auto attribution = std::make_shared<services::LocalAttributionService>(nullptr);
    // Both services are static and shared by all decorators of their kind, so they are set before
    // any impression is raised.
    FirebaseAdRevenue::FirebaseAdRevenueUtils::SetService(analytics);
    SingularAdRevenue::SingularAdRevenueUtils::SetService(attribution);
    std::vector<std::string> sent;
    analytics->onEvent.Add(
        [&](const std::string& n, const services::EventParams& p) { sent.push_back(services::EventLine(n, p)); });
    attribution->onEvent.Add(
        [&](const std::string& n, const services::EventParams& p) { sent.push_back(services::EventLine(n, p)); });
    std::vector<std::string> errors;
    int id = engine::Log::AddListener([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
    });

    auto bottom = std::make_shared<Source>();
    auto singular = std::make_shared<SingularAdRevenue::SingularRevenueInterstitial>(bottom);
    // The Singular decorator sits inside the Firebase one. An impression reaches the inner one
    // first, but it re-raises the event before reporting, so the outer report is sent first.
    FirebaseAdRevenue::FirebaseMeasureRevenueInterstitial chain(singular);
    bottom->OnImpressionSuccess.Invoke(ImpressionData(AdPlatform::Max, "house", "u1", "p", AdPlacement("LevelComplete"),
                                                      "INTER", AdFormat::Interstitial, "USD", 0.002, AdReward::None));
    // A default impression has a revenue of 0. Firebase reports it with the value 0.0, while
    // Singular refuses it and logs an error. The total is therefore two events for the first
    // impression and one for the second.
    bottom->OnImpressionSuccess.Invoke(ImpressionData());
    engine::Log::RemoveListener(id);

    ASSERT_EQ(sent.size(), 3u);  // the outermost reports first: each reports after re-raising
    // The same platform value is spelled differently for each service: "Applovin" here and
    // "AppLovin" in the Firebase event.
    EXPECT_EQ(sent[1], R"({"event":"ad_revenue","params":{"platform":"Applovin","currency":"USD","revenue":0.002}})");
    EXPECT_EQ(
        sent[0],
        R"({"event":"ad_impression","params":{"ad_platform":"AppLovin","ad_source":"house","ad_unit_name":"u1","ad_format":"Interstitial","currency":"USD","value":0.002}})");
    EXPECT_EQ(
        sent[2],
        R"({"event":"ad_impression","params":{"ad_platform":"ironSource","ad_source":"","ad_unit_name":"","ad_format":"Unidentified","currency":"","value":0.0}})");
    // Exactly one error, from the impression without revenue; the one worth 0.002 must not log
    // any.
    EXPECT_EQ(
        std::count(errors.begin(), errors.end(),
                   "[Singular] Failed to parse valid revenue value from ad info or revenue is not greater than 0"),
        1);
    // Cleared because the static pointers would otherwise keep these services, and their listeners
    // on local vectors, alive after the test.
    FirebaseAdRevenue::FirebaseAdRevenueUtils::SetService(nullptr);
    SingularAdRevenue::SingularAdRevenueUtils::SetService(nullptr);
}

}  // namespace
