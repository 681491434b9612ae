// The boot's ad step: which chain each remote switch builds, the order in which one impression
// reaches the services, the MREC's place, the development root, and the bounded wait for the
// bidding-signal network.
#include <gtest/gtest.h>

#include "ads/core/null_adapters.h"
#include "ads/extensions/admin_tool_adapter.h"
#include "ads/extensions/auto_request.h"
#include "ads/fake_mediation_sdk.h"
#include "ads/game/substitute_adapters.h"
#include "ads/game/throttle_interstitial.h"
#include "data/player/game_data.h"
#include "engine/core/console.h"
#include "game/ads/ad_fixture.h"
#include "game/ads/ad_setup.h"
#include "services/local/house_ads.h"
#include "services/local/house_network.h"

namespace {

using namespace Tavo::Ads::Adapters;
using namespace Tavo::Ads::Extensions::Requests;
using testing_support::FakeMediationSdk;

class AdSetupTest : public ads_test::AdTest {
protected:
    // Runs the boot's ad step to its end over the fakes, with fresh recorders that write to the
    // fixture's `heard`. Switches in `config` and changes to `signals` have to be made before the
    // call.
    std::unique_ptr<Games::AdSetup> BuildAds(bool development = false) {
        Games::AdServices services;
        services.mediation = sdk;
        services.network = network;
        services.signals = signals;
        services.attribution = std::make_shared<ads_test::RecordingAttribution>(heard);
        services.settings.mrecUnit = "mrec";
        services.settings.interstitialUnit = "inter";
        auto setup = std::make_unique<Games::AdSetup>(services, config, gameData,
                                                      std::make_shared<ads_test::RecordingAnalytics>(heard), nullptr);
        auto task = setup->InitAdsService(development);
        Step();
        // The fake's start-up event is fired by hand, after one frame in which the set-up can get
        // as far as waiting for it.
        sdk->onSdkInitialized.Invoke();
        // Gives up after 200 frames, a little over three seconds, so a set-up that never finishes
        // fails the check below and does not block the run.
        for (int i = 0; i < 200 && !task.IsDone(); ++i) Step();
        EXPECT_TRUE(task.IsDone());
        return setup;
    }

    // Shared with the set-up, so a test can fire the SDK's events and read the calls made to it.
    std::shared_ptr<FakeMediationSdk> sdk = std::make_shared<FakeMediationSdk>();
    std::shared_ptr<services::LocalAdNetworkSdk> network = std::make_shared<services::LocalAdNetworkSdk>();
    std::shared_ptr<ads_test::RecordingSignals> signals = std::make_shared<ads_test::RecordingSignals>();
    Games::GameData gameData = Games::GameData::New();
};

TEST_F(AdSetupTest, EachRemoteSwitchPicksItsChain) {
    struct Case {
        bool banner, admobBanner, inter, mrec, maxAoa, rewarded;
    };
    // Across the three rows each switch is on at least once and off at least once. The first row
    // has the mediation's banner, the second only the app-open switch, the third the second
    // network's banner.
    for (Case c : {Case{true, false, true, true, false, true}, Case{false, false, false, false, true, false},
                   Case{true, true, true, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.banner << c.admobBanner << c.inter << c.mrec << c.maxAoa << c.rewarded);
        // A new fake for each row, so its list of calls starts empty and no handler of an earlier
        // set-up hears its events.
        sdk = std::make_shared<FakeMediationSdk>();
        config.Set("show_banner", c.banner);
        config.Set("admob_banner", c.admobBanner);
        config.Set("show_inter", c.inter);
        config.Set("show_mrec", c.mrec);
        config.Set("max_aoa", c.maxAoa);
        config.Set("show_rewarded", c.rewarded);
        auto setup = BuildAds();
        auto ads = setup->Ads();
        EXPECT_EQ(c.banner, dynamic_cast<AutoRequestBanner*>(ads->Banner().get()) != nullptr);
        EXPECT_EQ(!c.banner, ads->Banner() == NullBannerAdapter::Instance());
        EXPECT_EQ(c.inter, dynamic_cast<Ads::ThrottleInterstitialByCooldown*>(ads->Interstitial().get()) != nullptr);
        EXPECT_EQ(!c.inter, ads->Interstitial() == Games::EditorInterstitialAdapter::Instance());
        EXPECT_EQ(c.mrec, dynamic_cast<AutoRequestMrec*>(ads->Mrec().get()) != nullptr);
        EXPECT_EQ(c.mrec, setup->maxMrec != nullptr);
        EXPECT_EQ(c.rewarded, dynamic_cast<AutoRequestRewardVideo*>(ads->RewardVideo().get()) != nullptr);
        EXPECT_EQ(!c.rewarded, ads->RewardVideo() == EditorRewardVideoAdapter::Instance());

        // The app-open chain is always built, on the network "max_aoa" names; it is loaded at once.
        auto loads = std::count(sdk->calls.begin(), sdk->calls.end(), "load appopen");
        EXPECT_EQ(c.maxAoa ? 1 : 0, loads);

        // A banner from the second network has no signal layer: the mediation's loads do not reach it.
        if (c.banner) {
            ads->Banner()->Load(AdPlacement("Bottom"), BannerSize::Adaptive, BannerPosition::Bottom);
            bool fromMediation = std::count(sdk->calls.begin(), sdk->calls.end(), "create banner  7") == 1;
            EXPECT_EQ(!c.admobBanner, fromMediation);
            // `signals` is kept from row to row, unlike `sdk`, so only the difference counts: one
            // more push in the first row, none in the third.
            int before = signals->pushed;
            sdk->banner.loaded.Invoke("", services::MediationAdInfo{});
            EXPECT_EQ(before + (c.admobBanner ? 0 : 1), signals->pushed);
        }
    }
}

TEST_F(AdSetupTest, TheMediationSdkCallsBackOnTheMainThreadAndHasItsConsentBeforeItStarts) {
    auto setup = BuildAds();
    // Ends the test here if the list is too short for `calls[5]`. Entries 3 and 4 are left open;
    // what matters is that "init" follows the first three.
    ASSERT_GE(sdk->calls.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(sdk->calls.begin(), sdk->calls.begin() + 3),
              (std::vector<std::string>{"main thread yes", "consent yes", "dns no"}));
    EXPECT_EQ(sdk->calls[5], "init");
}

TEST_F(AdSetupTest, ASetUpTakesItsHandlersOffTheSharedStandInsWhenItGoes) {
    for (const char* key : {"show_banner", "show_inter", "show_mrec", "show_rewarded"}) config.Set(key, false);
    auto handlers = [] {
        return std::vector<std::size_t>{NullMrecAdapter::Instance()->OnLoadSucceeded.Count(),
                                        NullMrecAdapter::Instance()->OnImpressionSuccess.Count(),
                                        EditorRewardVideoAdapter::Instance()->OnImpressionSuccess.Count()};
    };
    const auto before = handlers();
    {
        auto setup = BuildAds();
        // Without this, the comparison after the block could hold simply because no handler was
        // ever added.
        EXPECT_NE(handlers(), before);
    }
    EXPECT_EQ(handlers(), before);
    NullMrecAdapter::Instance()->Load();  // reaches no set-up that has gone
}

TEST_F(AdSetupTest, OneImpressionReachesEachServiceOnceOutermostFirst) {
    auto setup = BuildAds();
    // Drops whatever was reported during the set-up, so the list below holds this one impression.
    heard.lines.clear();
    services::MediationAdInfo info;
    info.adUnitId = "inter";
    info.adFormat = "INTER";
    info.networkName = "House";
    info.revenue = 0.004;
    sdk->interstitial.revenuePaid.Invoke("inter", info);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"analytics ad_impression_mediation", "analytics ad_impression",
                                                     "attribution revenue Applovin USD"}));
    ASSERT_FALSE(heard.params.empty());
    // The first entry belongs to ad_impression_mediation. The format INTER arrives as
    // Interstitial, House and 0.004 pass through as they were, and the currency is USD although
    // the test sets none.
    const auto& p = heard.params.front();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].first, "ad_platform");
    EXPECT_EQ(p[0].second.AsString(), "ApplovinMax");
    EXPECT_EQ(p[1].second.AsString(), "House");
    EXPECT_EQ(p[2].second.AsString(), "Interstitial");
    EXPECT_EQ(p[3].second.AsString(), "USD");
    EXPECT_DOUBLE_EQ(p[4].second.AsDouble(), 0.004);
}

TEST_F(AdSetupTest, TheMrecSitsCentred100UnitsAboveTheBottom) {
    auto setup = BuildAds();
    sdk->calls.clear();
    // An MREC is 300 x 250 units, so its left edge is (540 - 300) / 2 = 120 and its top 960 - 250
    // - 100 = 610.
    sdk->mrec.loaded.Invoke("mrec", services::MediationAdInfo{});
    // No window: 1080 x 1920 pixels at the fake's density 2 are 540 x 960 units.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"move mrec 120,610"}));
    EXPECT_TRUE(setup->isMrecFirstSuccessLoad);
}

// BuildAds checks the time limit: the set-up has to stop waiting for the answer within its 200
// frames. The banner chain must then be there as usual.
TEST_F(AdSetupTest, TheSetUpGoesOnWhenTheSignalNetworkNeverAnswers) {
    signals->answer = false;
    auto setup = BuildAds();
    EXPECT_FALSE(setup->isInmobiInitialized);
    EXPECT_NE(dynamic_cast<AutoRequestBanner*>(setup->Ads()->Banner().get()), nullptr);
}

TEST_F(AdSetupTest, ADevelopmentBuildGetsTheConsoleRootAndStartsNoNetwork) {
    {
        auto setup = BuildAds(true);
        auto ads = setup->Ads();
        EXPECT_NE(dynamic_cast<Extensions::AdminTools::AdminToolAdapter*>(ads.get()), nullptr);
        EXPECT_NE(dynamic_cast<Ads::ThrottleInterstitialByCooldown*>(ads->Interstitial().get()), nullptr);
        EXPECT_EQ(ads->Banner(), NullBannerAdapter::Instance());
        // BuildAds fired the SDK's start-up event here too, yet no call may have been made to the
        // SDK.
        EXPECT_TRUE(sdk->calls.empty());

        int rewards = 0;
        ads->RewardVideo()->OnRewarded.Add([&](const AdReward&) { ++rewards; });
        // The reward has to be paid inside Show, as no frame is stepped before the count is read.
        ads->RewardVideo()->Show(AdReward("Hint"), AdPlacement("Gameplay"));
        EXPECT_EQ(rewards, 1);
        // The command acts on the root itself, so `ads`, fetched before it ran, now hands out the
        // null interstitial in place of the throttled one.
        EXPECT_EQ(engine::Console::Run("inter-off"), "inter-off");
        EXPECT_EQ(ads->Interstitial(), NullInterstitialAdapter::Instance());
    }
    // The shared debug root is left as it was found.
    EXPECT_EQ(DebugAdAdapter::Instance()->Interstitial(), NullInterstitialAdapter::Instance());
}

}  // namespace

namespace {

/// Keeps the full-screen ad up until the test closes it.
class HeldDisplay final : public services::IHouseAdDisplay {
public:
    // Replaced by each full-screen show and empty until the first, so a test must show an ad
    // before it calls this. The display's other callback is dropped.
    std::function<void()> close;
    void ShowFullScreen(const services::HouseAd&, std::function<void()> closed, std::function<void()>) override {
        close = std::move(closed);
    }
    void SetBannerVisible(bool, bool) override {}
    void SetMrecVisible(bool, float, float) override {}
};

TEST_F(AdSetupTest, AWatchedHouseVideoPaysThroughTheChainAndOneClosedEarlyDoesNot) {
    // The local mediation runs here in place of the fake, so the test fires no SDK event by hand;
    // stepping frames carries the start-up, the loads and the countdown.
    auto house = std::make_shared<services::LocalMediationSdk>();
    auto display = std::make_shared<HeldDisplay>();
    house->SetDisplay(display);
    Games::AdServices services;
    services.mediation = house;
    services.network = network;
    services.signals = signals;
    Games::AdSetup setup(services, config, gameData, std::make_shared<ads_test::RecordingAnalytics>(heard), nullptr);
    auto task = setup.InitAdsService(false);
    Run(3);
    ASSERT_TRUE(task.IsDone());
    auto rewarded = setup.Ads()->RewardVideo();
    std::vector<std::string> paid;
    rewarded->OnRewarded.Add([&](const AdReward& r) { paid.push_back(r.RewardId); });
    rewarded->Load();
    Run(1);
    ASSERT_TRUE(rewarded->IsReady());
    rewarded->Show(AdReward("Hint"), AdPlacement("Gameplay"));
    Run(2);
    display->close();  // before the countdown ends
    EXPECT_TRUE(paid.empty());
    Run(1);  // the chain loads the next one by itself
    ASSERT_TRUE(rewarded->IsReady());
    rewarded->Show(AdReward("Skip"), AdPlacement("Gameplay"));
    // This steps 186 frames. The first video was closed after 120, too early to pay, so the
    // countdown has to end somewhere between the two.
    Run(3.1);
    display->close();
    // Only the second reward is in the list, so the video closed early was not paid later on
    // either.
    EXPECT_EQ(paid, (std::vector<std::string>{"Skip"}));
}

}  // namespace
