/*
 * Drives the mediation adapters against a fake SDK that logs its calls as text in `calls` and
 * exposes its callbacks as events. A test builds an adapter over a shared fake, calls Load or
 * Show, fires by hand the callback the SDK would answer with, and checks both sides: what reached
 * the SDK and what the adapter raised. The order of those steps matters, because an adapter's
 * answer depends on the callbacks that came before. The root adapter's test also steps engine
 * frames, since its start-up finishes through a task.
 */
#include <gtest/gtest.h>

#include "ads/core/null_adapters.h"
#include "ads/fake_mediation_sdk.h"
#include "ads/max/max_adapters.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"

using namespace Tavo::Ads::Adapters;
using namespace Tavo::Ads::Adapters::Max;
using testing_support::FakeMediationSdk;

namespace {

// The placement differs from the ones the tests pass to Show, so an adapter that reported the
// SDK's placement instead of the caller's would fail the comparisons.
services::MediationAdInfo Info(double revenue = 0.01) {
    services::MediationAdInfo info;
    info.adUnitId = "unit";
    info.adFormat = "INTER";
    info.networkName = "house";
    info.placement = "sdk-placement";
    info.revenue = revenue;
    return info;
}

services::MediationErrorInfo Error(int code) {
    services::MediationErrorInfo e;
    e.code = code;
    return e;
}

TEST(MaxUtilsTest, ErrorTableMapsOnlyThreeCodesToSpecificOnes) {
    // The first three codes have a meaning of their own; -23 and 12345 both fall through to
    // Unexpected.
    const std::pair<int, AdErrorCode> cases[] = {{204, AdErrorCode::NoAdToShow},
                                                 {-1009, AdErrorCode::NoInternet},
                                                 {-1001, AdErrorCode::ServerResponseFailed},
                                                 {-23, AdErrorCode::Unexpected},
                                                 {12345, AdErrorCode::Unexpected}};
    for (auto [code, expected] : cases) EXPECT_EQ(MaxUtils::ParseErrorCode(AdPlacement("x"), code).ErrorCode, expected);
    EXPECT_EQ(MaxUtils::ParseErrorCode(AdPlacement(), 777).Message, "Unknown reason.");
}

TEST(MaxUtilsTest, WaterfallLinesNameCredentialsButNeverShowThem) {
    std::vector<std::string> lines;
    // The listener writes into the local `lines`, so it has to be removed before the test returns.
    int id = engine::Log::AddListener([&](const engine::LogEntry& e) { lines.push_back(e.text); });
    auto info = Info();
    info.waterfall = services::MediationWaterfall{"Default", "none", 120, {}};
    for (int i = 0; i < 3; ++i) {
        services::MediatedNetworkResponse r;
        r.network = "net" + std::to_string(i);
        r.credentials = {{"app_key", "SECRET-VALUE"}};
        info.waterfall->responses.push_back(r);
    }
    MaxUtils::LogWaterfallInfo("unit", info);
    engine::Log::RemoveListener(id);
    // One line for the waterfall itself plus one for each of the three responses added above.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[0],
        "[AdInfo] Ad id: unit Waterfall Name: Default and Test Name: none\nWaterfall latency was: 120 milliseconds");
    for (int i = 1; i < 4; ++i) {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        EXPECT_EQ(lines[i].rfind("[AdInfo] Network -> ", 0), 0u);
        EXPECT_NE(lines[i].find("app_key"), std::string::npos);
        EXPECT_EQ(lines[i].find("SECRET-VALUE"), std::string::npos);
    }
}

TEST(MaxAdaptersTest, AppOpenAbsorbsLoadsAndShowsAndReloadsAfterItCloses) {
    auto sdk = std::make_shared<FakeMediationSdk>();
    MaxAppOpen ad(sdk, "unit");
    std::vector<std::string> events;
    ad.OnClosed.Add([&](const AdPlacement& p) { events.push_back("closed " + p.location); });
    ad.OnShowFailed.Add([&](const AdError&) { events.push_back("failed"); });
    ad.Load();
    ad.Load();  // in flight: absorbed
    // A failed load ends the request in flight, so the next Load reaches the SDK again: three Load
    // calls, two requests.
    sdk->appOpen.loadFailed.Invoke("unit", Error(204));
    ad.Load();
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "load appopen"), 2);
    ad.Show(AdPlacement("StartGame"));  // nothing ready: dropped silently
    sdk->appOpenReady = true;
    ad.Show(AdPlacement("StartGame"));
    ad.Show(AdPlacement("ResumeApp"));  // one is on screen: dropped
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "show appopen"), 1);
    // The next ad reports loaded while the first is still on screen; closing must still raise
    // OnClosed and ask for another load.
    sdk->appOpen.loaded.Invoke("unit", Info());
    sdk->appOpen.hidden.Invoke("unit", Info());
    // The close carries the placement of the show that was accepted, not that of the refused
    // ResumeApp or of the SDK's info.
    EXPECT_EQ(events, std::vector<std::string>{"closed StartGame"});
    EXPECT_EQ(sdk->calls.back(), "load appopen");  // the next one, asked for by itself
    // The first ad is hidden by now, so this show is no longer blocked by one on screen.
    ad.Show(AdPlacement("ResumeApp"));
    sdk->appOpen.displayFailed.Invoke("unit", Error(-4205), Info());
    EXPECT_EQ(events.back(), "failed");
    EXPECT_NE(sdk->calls.back(), "load appopen");  // no reload after a failed display
}

TEST(MaxAdaptersTest, FullScreenAdsCarryTheLatestShowsPlacementAndReward) {
    auto sdk = std::make_shared<FakeMediationSdk>();
    MaxInterstitial inter(sdk, "i");
    std::vector<std::string> places;
    inter.OnLoadFailed.Add([&](const AdError& e) { places.push_back(e.Placement.location); });
    // No show has happened yet, so this failure carries an empty placement; the same failure after
    // Show carries LevelComplete.
    sdk->interstitial.loadFailed.Invoke("i", Error(204));
    inter.Show(AdPlacement("LevelComplete"));
    sdk->interstitial.loadFailed.Invoke("i", Error(204));
    EXPECT_EQ(places, (std::vector<std::string>{"", "LevelComplete"}));

    MaxRewardVideo video(sdk, "r");
    std::string reward;
    std::string currency;
    video.OnImpressionSuccess.Add([&](const ImpressionData& d) {
        reward = d.GetAdReward().RewardId;
        currency = d.Currency();
    });
    video.Show(AdReward("Hint"), AdPlacement("Gameplay"));
    // The SDK's info names neither the reward nor a currency: the reward comes from the last Show
    // and the currency from the adapter.
    sdk->rewarded.revenuePaid.Invoke("r", Info());
    EXPECT_EQ(reward, "Hint");
    EXPECT_EQ(currency, "USD");
}

TEST(MaxAdaptersTest, BannerAndMrecFollowTheirOwnRules) {
    auto sdk = std::make_shared<FakeMediationSdk>();
    MaxBanner banner(sdk, "b");
    banner.Load(AdPlacement("Bottom"), BannerSize::Large, BannerPosition::Bottom);
    // Loading the banner creates it, and that is the first call the SDK sees.
    EXPECT_EQ(sdk->calls[0], "create banner b 7");

    MaxMrec mrec(sdk, "m", 42, 484);
    std::vector<std::string> events;
    mrec.OnDismissed.Add([&](const AdPlacement&) { events.push_back("dismissed"); });
    // The constructor already creates the view, at the position it was given, before any Load.
    EXPECT_EQ(sdk->calls.back(), "create mrec 42,484");
    sdk->mrec.loaded.Invoke("m", Info());
    mrec.Load();  // loaded already: the SDK refreshes it itself
    EXPECT_NE(sdk->calls.back(), "load mrec");
    // A failed refresh cancels the loaded state, so the Load below goes to the SDK instead of
    // being absorbed.
    sdk->mrec.loadFailed.Invoke("m", Error(204));
    mrec.Load();
    EXPECT_EQ(sdk->calls.back(), "load mrec");
    sdk->mrec.collapsed.Invoke("m", Info());
    EXPECT_EQ(events, std::vector<std::string>{"dismissed"});
}

class MaxRootTest : public testing_support::EngineTest {};

TEST_F(MaxRootTest, InitializeWaitsForTheSdkAndHappensOnce) {
    auto sdk = std::make_shared<FakeMediationSdk>();
    MaxAdapter root(sdk, "key", "user");
    // Before initialization the accessor hands out the shared null adapter, not a null pointer.
    EXPECT_EQ(root.Interstitial(), NullInterstitialAdapter::Instance());
    auto task = root.Initialize();
    // Frames alone must not finish the task; it waits for the SDK's event, and one step after that
    // is enough.
    Step(3);
    EXPECT_FALSE(task.IsDone());
    sdk->onSdkInitialized.Invoke();
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // A second Initialize returns a task that is already complete and sends no second "init" to
    // the SDK.
    EXPECT_TRUE(root.Initialize().IsCompletedSuccessfully());
    EXPECT_EQ(std::count(sdk->calls.begin(), sdk->calls.end(), "init"), 1);
}

}  // namespace
