/*
 * Drives the AdMob adapters through fakes that record calls and hold back load answers, so a test
 * decides when a load completes and which ad events fire. Adapter events are gathered as text and
 * compared in order. The app-open tests move an injected clock, the collapsible test steps the
 * engine's frames, and the last test runs an adapter against the local network instead of a fake.
 */
#include <gtest/gtest.h>

#include "ads/admob/admob_adapters.h"
#include "services/local/house_network.h"
#include "support/engine_fixture.h"

using namespace Tavo::Ads::Adapters;
using namespace Tavo::Ads::Adapters::Admob;
using services::NetworkAdError;

namespace {

// CanShowAd is constantly true, so when a test sees IsReady turn false, the adapter's own expiry
// rule is the cause.
class FakeAppOpenAd final : public services::INetworkAppOpenAd {
public:
    int shows = 0;
    bool destroyed = false;
    // Must stay set, since ResponseInfo dereferences it. The tests expect the second text as the
    // ad network and the first as the ad unit.
    std::optional<services::NetworkResponseInfo> info = services::NetworkResponseInfo{{{"src-7", "Pangle"}}};
    bool CanShowAd() const override { return true; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    services::NetworkResponseInfo ResponseInfo() const override { return *info; }
};

class FakeBannerView final : public services::INetworkBannerView {
public:
    std::vector<services::NetworkAdRequest> loads;
    bool destroyed = false;
    void Load(const services::NetworkAdRequest& r) override { loads.push_back(r); }
    void Show() override {}
    void Hide() override {}
    void Destroy() override { destroyed = true; }
    services::NetworkResponseInfo ResponseInfo() const override { return {}; }  // no serving source
};

// Loads are only queued, so one stays in flight until a test calls its answer. `views` shares
// ownership with the adapter, which lets a test inspect or fire a view the adapter has already
// dropped.
class FakeNetwork final : public services::IAdNetworkSdk {
public:
    std::vector<AppOpenAnswer> pending;
    std::vector<std::shared_ptr<FakeBannerView>> views;
    void LoadAppOpenAd(const std::string&, const services::NetworkAdRequest&, AppOpenAnswer answer) override {
        pending.push_back(std::move(answer));
    }
    std::shared_ptr<services::INetworkBannerView> CreateBannerView(const std::string&, services::NetworkAdSize,
                                                                   services::NetworkAdPosition) override {
        views.push_back(std::make_shared<FakeBannerView>());
        return views.back();
    }
};

struct AppOpenFixture : ::testing::Test {
    // `sdk` and `now` are declared before `ad` because its initializer passes on the first and a
    // clock reading the second. Changing `now` ages a loaded ad without waiting.
    std::shared_ptr<FakeNetwork> sdk = std::make_shared<FakeNetwork>();
    std::chrono::system_clock::time_point now{std::chrono::hours(1000)};
    AdmobAppOpen ad{sdk, "ca-app-pub-0000000000000000/1111111111", [this] { return now; }};
    std::vector<std::string> events;
    AppOpenFixture() {
        ad.OnLoadSucceeded.Add([this] { events.push_back("loaded"); });
        // Load takes no placement here, so a failed load carries the adapter's own name, as in
        // "failed AdmobAppOpen".
        ad.OnLoadFailed.Add([this](const AdError& e) { events.push_back("failed " + e.Placement.location); });
        ad.OnShowSucceeded.Add([this](const AdPlacement& p) { events.push_back("shown " + p.location); });
        ad.OnShowFailed.Add([this](const AdError& e) { events.push_back("show failed " + e.Placement.location); });
        ad.OnClosed.Add([this](const AdPlacement& p) { events.push_back("closed " + p.location); });
        ad.OnImpressionSuccess.Add([this](const ImpressionData& d) {
            events.push_back("paid " + d.AdNetwork() + " " + d.AdUnit() + " " + PlainDecimal(d.Revenue()) + " " +
                             d.Currency());
        });
    }
    // Completes the newest pending load with a fresh ad and returns it. The answer is moved out
    // and popped before it is called, so a load started from inside it can join the queue without
    // disturbing this one. At least one load must be pending.
    std::shared_ptr<FakeAppOpenAd> Answer() {
        auto loaded = std::make_shared<FakeAppOpenAd>();
        auto answer = std::move(sdk->pending.back());
        sdk->pending.pop_back();
        answer(loaded, std::nullopt);
        return loaded;
    }
};

// Follows one adapter through a refused double load, expiry, a show, a close and a failed reload.
// The expected list matters also for what it lacks: neither showing the expired ad nor showing
// twice raises an event.
TEST_F(AppOpenFixture, LoadsOnceAtATimeExpiresAfterFourHoursAndReloadsAfterClose) {
    ad.Load();
    ad.Load();
    EXPECT_EQ(sdk->pending.size(), 1u);
    auto first = Answer();
    EXPECT_TRUE(ad.IsReady());
    // After 239 minutes the ad is still ready; one more makes 240, exactly four hours, and it is
    // not. The limit itself already counts as expired.
    now += std::chrono::minutes(239);
    EXPECT_TRUE(ad.IsReady());
    now += std::chrono::minutes(1);
    EXPECT_FALSE(ad.IsReady());
    ad.Show(AdPlacement("StartGame"));
    EXPECT_EQ(first->shows, 0);
    ad.Load();  // the expired one is destroyed and a new one asked for
    EXPECT_TRUE(first->destroyed);
    auto second = Answer();
    ad.Show(AdPlacement("ResumeApp"));
    ad.Show(AdPlacement("ResumeApp"));  // already showing
    EXPECT_EQ(second->shows, 1);
    second->onOpened.Invoke();
    // Paid amounts are in millionths of the currency: 500 / 1,000,000 is 0.0005.
    second->onPaid.Invoke({500, "USD"});
    second->onClosed.Invoke();
    // Closing does not destroy the ad at once, unlike a failed show, which the next test covers.
    EXPECT_FALSE(second->destroyed);
    EXPECT_EQ(sdk->pending.size(), 1u);  // reloading by itself
    sdk->pending.back()(nullptr, NetworkAdError{3, "d", "m", ""});
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "loaded", "shown ResumeApp", "paid Pangle src-7 0.0005 USD",
                                                "closed ResumeApp", "failed AdmobAppOpen"}));
}

// The test calls Load once. The second Answer finds a pending load only because the adapter asked
// for the next ad itself after the failed show.
TEST_F(AppOpenFixture, AFailedShowClearsTheShowAndLoadsTheNext) {
    ad.Load();
    auto first = Answer();
    ad.Show(AdPlacement("StartGame"));
    first->onShowFailed.Invoke(NetworkAdError{0, "d", "m", ""});
    EXPECT_TRUE(first->destroyed);
    auto second = Answer();
    ad.Show(AdPlacement("ResumeApp"));
    EXPECT_EQ(second->shows, 1);
    // Index 0 is the first "loaded", so the failure is reported before the replacement ad's own
    // "loaded".
    EXPECT_EQ(events[1], "show failed StartGame");
}

// Checks the conversions without an adapter or a network. Codes 3 and 9 both mean that there is no
// ad, and codes without a meaning of their own become Unexpected.
TEST(AdmobUtilsTest, ErrorCodesAndMessageAndAMissingSource) {
    const std::pair<int, AdErrorCode> codes[] = {{2, AdErrorCode::NoInternet},
                                                 {3, AdErrorCode::NoAdToShow},
                                                 {9, AdErrorCode::NoAdToShow},
                                                 {0, AdErrorCode::Unexpected},
                                                 {1, AdErrorCode::Unexpected}};
    for (auto [code, expected] : codes)
        EXPECT_EQ(AdmobUtils::ParseLoadErrorCode({}, NetworkAdError{code, "", "", ""}).ErrorCode, expected) << code;
    auto e = AdmobUtils::ParseAdErrorCode(AdPlacement("Bottom"), NetworkAdError{3, "net", "empty", "timeout"});
    EXPECT_EQ(e.Message, "Domain: net\nMessage: empty\nCaused by timeout");
    EXPECT_EQ(e.Placement.location, "Bottom");
    EXPECT_EQ(AdmobUtils::ConvertBannerSize(BannerSize::Adaptive), services::NetworkAdSize::AnchoredAdaptive);
    // 42 is no named banner size; such a value falls back to the standard banner.
    EXPECT_EQ(AdmobUtils::ConvertBannerSize(static_cast<BannerSize>(42)), services::NetworkAdSize::Banner);
    auto d =
        AdmobUtils::ConvertImpressionData(AdFormat::Banner, {1250, "EUR"}, {}, AdPlacement("Bottom"), AdReward::None);
    EXPECT_EQ(d.AdNetwork(), "");
    EXPECT_EQ(d.AdUnit(), "");
    EXPECT_EQ(d.RawAdFormat(), "Banner");
    // 1250 millionths are 0.00125. EXPECT_EQ compares doubles exactly, so the conversion must give
    // the very double that the literal does.
    EXPECT_EQ(d.Revenue(), 0.00125);
}

// The second Load destroys the first view and takes over the placement. Firing both views leaves
// only "loaded Top", which shows that the old view's events no longer reach the adapter.
TEST(AdmobBannerTest, EachLoadReplacesTheViewAndAPaidEventWithoutSourceHasEmptyNames) {
    auto sdk = std::make_shared<FakeNetwork>();
    AdmobBanner banner(sdk, "unit");
    banner.Show();  // no view yet: nothing happens
    std::vector<std::string> events;
    banner.OnLoadSucceeded.Add([&](const AdPlacement& p) { events.push_back("loaded " + p.location); });
    banner.OnImpressionSuccess.Add([&](const ImpressionData& d) { events.push_back("paid [" + d.AdNetwork() + "]"); });
    banner.Load(AdPlacement("Bottom"), BannerSize::Standard, BannerPosition::Bottom);
    banner.Load(AdPlacement("Top"), BannerSize::Standard, BannerPosition::Top);
    EXPECT_TRUE(sdk->views[0]->destroyed);
    sdk->views[0]->onLoaded.Invoke();  // the old view is unhooked
    sdk->views[1]->onLoaded.Invoke();
    sdk->views[1]->onPaid.Invoke({100, "USD"});
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Top", "paid []"}));
}

class BoolValue final : public Tavo::Configs::IConfigValue {
public:
    explicit BoolValue(bool v) : v_(v) {}
    float Float() const override { return 0; }
    int Int() const override { return v_; }
    std::string String() const override { return v_ ? "true" : "false"; }
    bool Boolean() const override { return v_; }

private:
    bool v_;
};
// Reads as false for each key but one, which follows `manual`. The flag is looked at on every
// GetValue, so a test can switch it after the adapter is built.
class OneKeyConfig final : public Tavo::Configs::IConfigProvider {
public:
    bool manual = false;
    std::shared_ptr<Tavo::Configs::IConfigValue> GetValue(const std::string& key) const override {
        return std::make_shared<BoolValue>(key == "show_collap_ad_manually" && manual);
    }
    engine::Task<> SetDefaultValues(std::shared_ptr<Tavo::Configs::IConfigBlueprint>) override { co_return; }
    engine::Task<> Fetch() override { co_return; }
};

class CollapsibleTest : public testing_support::EngineTest {};

TEST_F(CollapsibleTest, FailedLoadsBackOffAndRequestIdsAreFreshWhenManual) {
    auto sdk = std::make_shared<FakeNetwork>();
    auto config = std::make_shared<OneKeyConfig>();
    // Made without a file; the test reads the analytics events through onEvent instead.
    auto analytics = std::make_shared<services::LocalAnalyticsService>(nullptr);
    std::vector<std::string> lines;
    analytics->onEvent.Add(
        [&](const std::string& n, const services::EventParams& p) { lines.push_back(services::EventLine(n, p)); });
    CollapsibleBanners::CollapsibleBannerAdapter banner(sdk, analytics, "unit", config);
    // The view exists before the first Load, so the adapter creates it on construction. The same
    // view then serves all three loads, which is why its `loads` can be counted.
    auto& view = *sdk->views.at(0);
    banner.Load();
    EXPECT_EQ(view.loads.at(0).extras, (std::map<std::string, std::string>{{"collapsible", "bottom"}}));
    view.onLoadFailed.Invoke(NetworkAdError{2, "", "", ""});
    Step(60);  // not in a tight loop: one second later nothing more
    EXPECT_EQ(view.loads.size(), 1u);
    // 60 steps make a second. With the 60 before, 121 frames have passed, just over the first
    // delay of 2 seconds.
    Step(61);
    EXPECT_EQ(view.loads.size(), 2u);
    view.onLoadFailed.Invoke(NetworkAdError{2, "", "", ""});
    Step(200);
    EXPECT_EQ(view.loads.size(), 2u);  // 4 s the second time
    // 200 frames are about 3.3 seconds, short of the second delay of 4; these 50 bring it to 250,
    // about 4.2 seconds, and the third load goes out.
    Step(50);
    EXPECT_EQ(view.loads.size(), 3u);
    view.onLoaded.Invoke();
    // A good load puts the delay back to its first value instead of going on doubling.
    EXPECT_EQ(banner.NextRetrySeconds(), 2);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "show adaptive banner"), 1);

    config->manual = true;
    // The ids have the form of a random UUID: 36 characters in groups of 8-4-4-4-12, where index
    // 14 opens the third group and holds the version digit 4.
    auto a = banner.NewRequest().extras.at("collapsible_request_id");
    auto b = banner.NewRequest().extras.at("collapsible_request_id");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 36u);
    EXPECT_EQ(a[14], '4');

    view.onPaid.Invoke({2500, "USD"});
    EXPECT_EQ(lines.at(0),
              R"({"event":"ad_impression","params":{"ad_platform":"Admob","ad_source":"","ad_unit_name":"",)"
              R"("ad_format":"CollapsibleBanner","currency":"USD","value":0.0025}})");
}

class HouseNetworkTest : public testing_support::EngineTest {};

// The failure has to free the adapter for another load, or the second Load would be ignored. Shown
// events are not hooked up, so the list goes from "loaded" straight to "closed StartGame".
TEST_F(HouseNetworkTest, LocalNetworkAnswersLaterOnTheFrameLoopAndFailsWithoutNetwork) {
    auto sdk = std::make_shared<services::LocalAdNetworkSdk>();
    AdmobAppOpen ad(sdk, "unit");
    std::vector<std::string> events;
    ad.OnLoadSucceeded.Add([&] { events.push_back("loaded"); });
    ad.OnLoadFailed.Add([&](const AdError& e) { events.push_back("failed " + std::string(ToString(e.ErrorCode))); });
    ad.OnClosed.Add([&](const AdPlacement& p) { events.push_back("closed " + p.location); });
    sdk->SetNetwork(false);
    ad.Load();
    EXPECT_TRUE(events.empty());  // never inside the call
    Step(60);
    sdk->SetNetwork(true);
    ad.Load();
    Step(60);
    // An assertion that ends the test, because showing an ad that is not ready would make the
    // final comparison meaningless.
    ASSERT_TRUE(ad.IsReady());
    ad.Show(AdPlacement("StartGame"));  // no display: it closes at once
    EXPECT_EQ(events, (std::vector<std::string>{"failed NoInternet", "loaded", "closed StartGame"}));
}

}  // namespace
