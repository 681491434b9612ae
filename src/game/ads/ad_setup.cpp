/*
 * Fills one root object with a chain of decorators for each ad format and hands that root to the
 * rest of the game. InitAdsService picks a short development path or the release path, which
 * starts the mediation SDK, waits a moment for the signals network and then builds the five chains
 * from remote flags. In each chain the network adapter is innermost, revenue layers wrap it and
 * the re-request layer goes around those. Handlers are added last, to the outermost layers, and
 * every one leaves an undo closure in unlink_ for the destructor. The chains use
 * services_.internet, so that monitor must exist before any chain is built.
 */
#include "game/ads/ad_setup.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/admob/admob_adapters.h"
#include "ads/core/null_adapters.h"
#include "ads/extensions/ad_revenue.h"
#include "ads/extensions/admin_tool_adapter.h"
#include "ads/extensions/auto_request.h"
#include "ads/game/report_decorators.h"
#include "ads/game/signal_decorators.h"
#include "ads/game/substitute_adapters.h"
#include "ads/game/throttle_interstitial.h"
#include "ads/max/max_adapters.h"
#include "analytics/crash/crash_reporter.h"
#include "data/config/config_provider.h"
#include "data/player/game_data.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "framework/events/async_message_bus.h"
#include "framework/network/internet_monitor.h"
#include "game/config/remote_keys.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/consent_service.h"
#include "services/mediation_sdk.h"
#include "services/social_service.h"
#include "services/stored_id.h"

namespace Games {
namespace {

using namespace Tavo::Ads::Adapters;
using namespace Tavo::Ads::Adapters::Max;
using namespace Tavo::Ads::Adapters::Admob;
using namespace Tavo::Ads::Adapters::Extensions::FirebaseAdRevenue;
using namespace Tavo::Ads::Adapters::Extensions::SingularAdRevenue;
using namespace Tavo::Ads::Adapters::Extensions::FacebookAdRevenue;
using namespace Tavo::Ads::Extensions::Requests;
using Tavo::Network::Monitors::IInternetMonitor;
using Tavo::Network::Monitors::InternetState;

constexpr std::uint16_t kMaxRetryAttempt = 999;
constexpr std::uint16_t kRetryBase = 2;
// The device's own identifier, made once per installation.
constexpr const char* kDeviceIdKey = "device_unique_id";

// One slot for the whole process, because AdsImpressionHandler is static and has no set-up to ask.
// The most recently constructed AdSetup decides what it holds.
std::shared_ptr<services::IAnalyticsService>& ImpressionService() {
    static std::shared_ptr<services::IAnalyticsService> service;
    return service;
}

/// Reachability that never changes: the re-request layers simply back off.
class SilentMonitor final : public IInternetMonitor {
public:
    engine::Event<InternetState>& OnNetworkStateChanged() override { return changed_; }
    void StartMonitor() override {}

private:
    engine::Event<InternetState> changed_;
};

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The configuration and the game data are kept by reference and the publisher as a plain pointer,
// so all three must outlive the set-up. The publisher may be null.
AdSetup::AdSetup(AdServices services, Tavo::Configs::IConfigProvider& config, GameData& gameData,
                 std::shared_ptr<services::IAnalyticsService> analytics,
                 Tavo::Events::AsyncBus::IAsyncPublisher* publisher)
    : services_(std::move(services)),
      config_(config),
      gameData_(gameData),
      publisher_(publisher),
      ads_(std::make_shared<DebugAdAdapter>()) {
    // The retry strategies dereference this pointer without a check, so it must be filled before
    // either init path runs.
    if (!services_.internet) services_.internet = std::make_shared<SilentMonitor>();
    ImpressionService() = analytics;
    FirebaseAdRevenueUtils::SetService(analytics);
    ::Ads::CostCenterLogEventHelper::SetService(analytics);
    SingularAdRevenueUtils::SetService(services_.attribution);
    ::Ads::SingularFunnel::SetService(services_.attribution);
}

AdSetup::~AdSetup() {
    // A slot switched off holds a shared stand-in that outlives the set-up: take our handlers
    // back. The chains go before the monitor their strategies listen to; the shared debug root
    // is left as it was found, holding no chain of ours.
    for (auto& undo : unlink_) undo();
    // AdsConfig() works through ads_, so the debug root's slots have to be emptied before ads_ is
    // reset.
    if (development_) {
        AdsConfig().SetInterstitial(NullInterstitialAdapter::Instance());
        AdsConfig().SetRewardVideo(NullRewardVideoAdapter::Instance());
    }
    // The closures in unlink_ also hold the chains, and they are destroyed before services_
    // because they are declared after it. maxMrec is declared ahead of services_, so without its
    // explicit reset it would be released after the monitor and the SDK.
    ads_.reset();
    maxMrec.reset();
}

IAdAdapterConfiguration& AdSetup::AdsConfig() const { return dynamic_cast<IAdAdapterConfiguration&>(*ads_); }

// The key must be known to the provider: the returned value is dereferenced unchecked.
bool AdSetup::Flag(const char* key) const { return config_.GetValue(key)->Boolean(); }

// Leaves a trail for crash reports. A report that still says "max_init_started" comes from a run
// that had not got past the mediation SDK's initialization. Without a crash service this does
// nothing.
void AdSetup::SetAdsState(const char* state) {
    if (auto service = Tracking::CrashReporter::Service()) service->SetCustomKey("ads_state", state);
}

engine::Task<> AdSetup::InitAdsService(bool development) {
    if (development)
        co_await InitDevelopment();
    else
        co_await InitRelease();
}

// Nothing here starts the signals network, creates maxMrec or publishes InitAdCompleted, so code
// that waits for that message gets no answer from this path.
engine::Task<> AdSetup::InitDevelopment() {
    development_ = true;
    ads_ = std::make_shared<Tavo::Ads::Adapters::Extensions::AdminTools::AdminToolAdapter>(DebugAdAdapter::Instance());
    // Same nesting as in the release path, with the throttle outside the re-request layer, but the
    // interval is fixed at 60 instead of coming from remote configuration.
    auto interstitial = std::make_shared<::Ads::ThrottleInterstitialByCooldown>(
        std::make_shared<AutoRequestInterstitial>(
            std::make_shared<ExponentialCooldown>(kMaxRetryAttempt, kRetryBase, *services_.internet),
            std::make_shared<LogLtvInterstitial>(Games::EditorInterstitialAdapter::Instance())),
        60.0f, gameData_);
    AdsConfig().SetInterstitial(interstitial);
    AdsConfig().SetRewardVideo(std::make_shared<LogLtvRewardVideo>(FreeRewardVideoAdapter::Instance()));
    co_return;
}

engine::Task<> AdSetup::InitRelease() {
    const AdSettings& keys = services_.settings;
    auto sdk = services_.mediation;
    // Thrown before ads_ is replaced, so Ads() still returns the debug root made in the
    // constructor.
    if (!sdk) throw std::runtime_error("no mediation SDK was given");
    // The handlers added below change members such as isMrecFirstSuccessLoad without a lock, so
    // the SDK's events have to arrive on the main thread. These switches are set before the root
    // initializes the SDK.
    sdk->SetInvokeEventsOnMainThread(true);
    sdk->SetHasUserConsent(true);
    sdk->SetDoNotSell(false);
    if (services_.attribution) services_.attribution->TrackingOptIn();

    SetAdsState("max_init_started");
    auto root = std::make_shared<MaxAdapter>(sdk, keys.sdkKey, services::StoredRandomId(kDeviceIdKey));
    // Published before the await: during initialization Ads() already returns this root, although
    // its chains are not set yet. A caller that kept the earlier pointer still holds the debug
    // root.
    ads_ = root;
    co_await root->Initialize();
    SetAdsState("max_init_done");

    InitInmobi();
    // If game time is 10.0 here, the wait ends at 12.0 at the latest, or sooner when the network
    // answers. With no signals service InitInmobi has already set the flag and the wait has
    // nothing to wait for.
    double deadline = engine::Time::GameTime() + InmobiWaitSeconds;
    co_await engine::WaitUntil(
        [this, deadline] { return isInmobiInitialized || engine::Time::GameTime() >= deadline; });

    // Makes a new strategy on every call, so no two formats share one retry object.
    auto strategy = [this] {
        return std::make_shared<ExponentialCooldown>(kMaxRetryAttempt, kRetryBase, *services_.internet);
    };
    auto interstitialStrategy = strategy();
    auto bannerStrategy = strategy();
    // Read once, so a later change of the remote value does not reach the throttle.
    float interval = config_.GetValue(ConfigKeys::kAdsInterval)->Float();
    auto signals = services_.signals;

    const bool showBanner = Flag(ConfigKeys::kShowBanner);
    engine::Log::Info(fmt::format("--- (INIT) Is Show Banner: {}", TrueFalse(showBanner)));
    if (showBanner) {
        // The signal layer wraps just the mediation banner; the AdMob one goes straight to the
        // revenue layers.
        std::shared_ptr<IBannerAdapter> banner;
        if (Flag(ConfigKeys::kAdmobBanner))
            banner = std::make_shared<AdmobBanner>(services_.network, keys.admobBannerUnit);
        else
            banner = std::make_shared<::Ads::InmobiSignalBanner>(std::make_shared<MaxBanner>(sdk, keys.bannerUnit),
                                                                 signals, sdk);
        banner = std::make_shared<SingularRevenueBanner>(banner);
        banner = std::make_shared<FirebaseMeasureRevenueBanner>(banner);
        AdsConfig().SetBanner(std::make_shared<AutoRequestBanner>(bannerStrategy, banner));
    } else {
        // A format that is switched off still gets an adapter, because the reporting code below
        // dereferences all five slots without a null check.
        AdsConfig().SetBanner(NullBannerAdapter::Instance());
    }

    const bool showInter = Flag(ConfigKeys::kShowInter);
    engine::Log::Info(fmt::format("--- (INIT) Is Show Interstitial: {}", TrueFalse(showInter)));
    if (showInter) {
        std::shared_ptr<IInterstitialAdapter> inter = std::make_shared<::Ads::InmobiSignalInterstitial>(
            std::make_shared<MaxInterstitial>(sdk, keys.interstitialUnit), signals, sdk);
        inter = std::make_shared<SingularRevenueInterstitial>(inter);
        inter = std::make_shared<::Ads::SingularLogInterstitial>(inter);
        inter = std::make_shared<FirebaseMeasureRevenueInterstitial>(inter);
        inter = std::make_shared<AutoRequestInterstitial>(interstitialStrategy, inter);
        // The throttle is outermost, so a call from the game meets the cooldown before it gets to
        // the re-request layer.
        AdsConfig().SetInterstitial(
            std::make_shared<::Ads::ThrottleInterstitialByCooldown>(inter, interval, gameData_));
    } else {
        AdsConfig().SetInterstitial(Games::EditorInterstitialAdapter::Instance());
    }

    const bool showMrec = Flag(ConfigKeys::kShowMrec);
    engine::Log::Info(fmt::format("--- (INIT) Is Show MREC: {}", TrueFalse(showMrec)));
    if (showMrec)
        CreateMrecWithCustomPosition();
    else
        AdsConfig().SetMrec(NullMrecAdapter::Instance());

    auto appOpenStrategy = strategy();
    const bool maxAoa = Flag(ConfigKeys::kMaxAoa);
    engine::Log::Info(fmt::format("--- (INIT) Is Use AOA: {}", TrueFalse(maxAoa)));
    std::shared_ptr<IAppOpenAdapter> appOpen;
    // This flag picks the network, not whether app-open ads exist: when it is false the log says
    // False and AdMob serves them.
    if (maxAoa)
        appOpen = std::make_shared<::Ads::InmobiSignalAppOpen>(std::make_shared<MaxAppOpen>(sdk, keys.appOpenUnit),
                                                               signals, sdk);
    else
        appOpen = std::make_shared<AdmobAppOpen>(services_.network, keys.admobAppOpenUnit);
    appOpen = std::make_shared<SingularRevenueAppOpen>(appOpen);
    appOpen = std::make_shared<FirebaseMeasureRevenueAppOpen>(appOpen);
    AdsConfig().SetAppOpen(std::make_shared<AutoRequestAppOpen>(appOpenStrategy, appOpen));
    // Goes through the finished chain, so the re-request layer sees this first load. There is no
    // suspension point from here to the handlers below.
    ads_->AppOpen()->Load();

    if (Flag(ConfigKeys::kShowRewarded)) {
        auto rewardedStrategy = strategy();
        std::shared_ptr<IRewardVideoAdapter> rewarded = std::make_shared<::Ads::InmobiSignalRewardedVideo>(
            std::make_shared<MaxRewardVideo>(sdk, keys.rewardedUnit), signals, sdk);
        rewarded = std::make_shared<SingularRevenueRewardVideo>(rewarded);
        rewarded = std::make_shared<FirebaseMeasureRevenueRewardVideo>(rewarded);
        rewarded = std::make_shared<::Ads::SingularLogRewardVideo>(rewarded);
        AdsConfig().SetRewardVideo(std::make_shared<AutoRequestRewardVideo>(rewardedStrategy, rewarded));
    } else {
        AdsConfig().SetRewardVideo(EditorRewardVideoAdapter::Instance());
    }

    // Must follow the filling of all slots, since the handler is attached to whatever object is in
    // the slot now. An adapter set later would not be reported.
    ReportImpressions(ads_->Banner());
    ReportImpressions(ads_->Interstitial());
    ReportImpressions(ads_->Mrec());
    ReportImpressions(ads_->RewardVideo());
    ReportImpressions(ads_->AppOpen());
    auto mrec = ads_->Mrec();
    mrec->OnLoadSucceeded.Add(this, &AdSetup::MrecLoaded);
    // Captures the adapter itself rather than asking ads_ again, so the handler is removed from
    // the object it was added to even if the slot has changed.
    unlink_.push_back([this, mrec] { mrec->OnLoadSucceeded.Remove(this, &AdSetup::MrecLoaded); });

    // Not awaited: the step ends without waiting for the subscribers.
    if (publisher_) publisher_->PublishAsync(::Ads::InitAdCompleted{}).Forget();
}

void AdSetup::InitInmobi() {
    auto signals = services_.signals;
    if (!signals) {
        // No network to wait for, so it counts as answered and InitRelease moves on at once.
        isInmobiInitialized = true;
        return;
    }
    // The consent platform leaves the player's purposes in the stored settings.
    services::EventParams consent{
        {"gdpr_consent_available", engine::Data(true)},
        {"gdpr_consent", engine::Data(engine::Prefs::GetString(services::kPurposeConsentsKey))}};
    // The network may answer after the set-up is gone. alive_ dies with the set-up, lock() then
    // yields null and the callback leaves the dangling this alone.
    std::weak_ptr<bool> alive = alive_;
    signals->Initialize(services_.settings.inmobiAccountId, consent, [this, alive](int code, std::string reason) {
        if (alive.lock()) HandleInitializationStatus(code, reason);
    });
    signals->SetLogLevel(2);  // debug
}

void AdSetup::HandleInitializationStatus(int statusCode, const std::string& reason) {
    engine::Log::Info(fmt::format("SDK Initialization status code : {} and reason : {}",
                                  statusCode == 0 ? "SUCCESS" : "FAILURE", reason));
    // Set on failure too: the flag means that an answer came, not that it was good, so a failing
    // network does not use up the whole wait.
    isInmobiInitialized = true;
}

void AdSetup::CreateMrecWithCustomPosition() {
    auto sdk = services_.mediation;
    auto mrec = std::make_shared<MaxMrec>(sdk, services_.settings.mrecUnit, MrecX, MrecY);
    // This inner layer is kept because CalculateMrecPos moves the ad through it, while the game
    // reaches the same ad through the outer chain. MrecX and MrecY hold until the first load.
    maxMrec = std::make_shared<::Ads::InmobiSignalMrec>(mrec, services_.signals, sdk);
    std::shared_ptr<IMrecAdapter> chain = std::make_shared<FirebaseAdRevenueMrec>(maxMrec);
    chain = std::make_shared<SingularRevenueMrec>(chain);
    auto strategy = std::make_shared<ExponentialCooldown>(kMaxRetryAttempt, kRetryBase, *services_.internet);
    AdsConfig().SetMrec(std::make_shared<AutoRequestMrec>(strategy, chain));
}

void AdSetup::CalculateMrecPos() {
    if (!maxMrec || !services_.mediation) return;
    const auto& sdk = *services_.mediation;
    float density = sdk.ScreenDensity();
    // Written as a negation so that NaN is caught along with zero and negative densities.
    if (!(density > 0)) density = 1;
    const engine::Camera* camera = engine::Camera::Main();
    float width = static_cast<float>(camera ? camera->WindowWidth() : 1080) / density;
    float height = static_cast<float>(camera ? camera->WindowHeight() : 1920) / density;
    auto [layoutWidth, layoutHeight] = sdk.MRecLayoutSize();
    // MrecLoaded calls this before it sets the flag, so the first load is placed with the default
    // 300 by 250 and later loads with the size the SDK reports.
    float usedWidth = isMrecFirstSuccessLoad ? layoutWidth : MrecDefaultWidth;
    float usedHeight = isMrecFirstSuccessLoad ? layoutHeight : MrecDefaultHeight;
    // Pixels were divided by density, so these are density-independent units, with y counted from
    // the top. A 1080 by 1920 window at density 3 is 360 by 640, which gives x = 30 and y = 640 -
    // 250 - 100 = 290. Fractions round up: at density 2.75, 46.4 becomes 47.
    int x = static_cast<int>(std::ceil((width - usedWidth) * 0.5f));
    int y = static_cast<int>(std::ceil(height - usedHeight - MrecBottomMargin));
    maxMrec->SetPosition(x, y);
}

template <class Format>
void AdSetup::ReportImpressions(std::shared_ptr<Format> format) {
    engine::Connection connection = format->OnImpressionSuccess.Add(&AdSetup::AdsImpressionHandler);
    // The closure owns the format, so it is still there to be unsubscribed from when the
    // destructor runs.
    unlink_.push_back([format, connection] { format->OnImpressionSuccess.Remove(connection); });
}

void AdSetup::AdsImpressionHandler(const ImpressionData& impression) {
    auto& service = ImpressionService();
    if (!service) return;
    service->LogEvent("ad_impression_mediation", {{"ad_platform", engine::Data("ApplovinMax")},
                                                  {"ad_source", engine::Data(impression.AdNetwork())},
                                                  {"ad_format", engine::Data(ToString(impression.GetAdFormat()))},
                                                  {"currency", engine::Data("USD")},
                                                  {"value", engine::Data(impression.Revenue())}});
}

}  // namespace Games
