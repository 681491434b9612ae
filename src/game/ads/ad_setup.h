#pragma once
// The ad step of the boot. It starts the mediation SDK and the bidding-signal network (waiting
// for the latter at most 2 s of game time), then builds one chain of decorators per format as
// remote configuration chooses, keeps the MREC centred 100 units above the bottom edge, reports
// every impression game-wide as "ad_impression_mediation", asks for the first app-open ad and
// publishes InitAdCompleted. A development build gets the debug root instead, whose console
// commands switch formats off and on; no network is started there.
//
// The composition root owns the set-up for the whole run; the chains are built once and never
// rebuilt when remote configuration changes. Everything runs on the main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/core/adapters.h"
#include "engine/async/task.h"

namespace services {
class IMediationSdk;
class IAdNetworkSdk;
class IBiddingSignals;
class IAttributionService;
class IAnalyticsService;
class IConsentPlatform;
class IInSceneAdSdk;
class IAlmedia;
}  // namespace services
namespace Tavo::Configs {
class IConfigProvider;
}
namespace Tavo::Events::AsyncBus {
class IAsyncPublisher;
}
namespace Tavo::Network::Monitors {
class IInternetMonitor;
}

namespace Ads {
/// Published on the async bus once the release set-up has finished.
struct InitAdCompleted {};
}  // namespace Ads

namespace Games {

class GameData;

/// The SDK key, the ad units and the bidding-signal account: settings, never code.
struct AdSettings {
    std::string sdkKey;
    std::string bannerUnit, interstitialUnit, rewardedUnit, appOpenUnit, mrecUnit;
    std::string admobBannerUnit, admobAppOpenUnit;
    std::string inmobiAccountId;
};

/// The outside services behind the game's ads, as the application picked them.
struct AdServices {
    std::shared_ptr<services::IMediationSdk> mediation;
    std::shared_ptr<services::IAdNetworkSdk> network;
    std::shared_ptr<services::IConsentPlatform> consent;
    std::shared_ptr<services::IBiddingSignals> signals;
    std::shared_ptr<services::IAttributionService> attribution;
    std::shared_ptr<services::IInSceneAdSdk> inScene;
    std::shared_ptr<services::IAlmedia> rewardsLink;
    /// Reachability for the re-request layers: the context's own monitor, so that they hear the
    /// one the require-internet notice hears. None: loads back off without listening for it.
    std::shared_ptr<Tavo::Network::Monitors::IInternetMonitor> internet;
    AdSettings settings;
    /// Whatever else must live as long as the services (the house ads' screens, driver links).
    std::shared_ptr<void> keepAlive;
};

class AdSetup {
public:
    using IAdAdapter = Tavo::Ads::Adapters::IAdAdapter;
    using ImpressionData = Tavo::Ads::Adapters::ImpressionData;

    static constexpr float MrecX = 42, MrecY = 484;
    static constexpr float MrecDefaultWidth = 300, MrecDefaultHeight = 250;
    static constexpr float MrecBottomMargin = 100;
    static constexpr double InmobiWaitSeconds = 2.0;

    AdSetup(AdServices services, Tavo::Configs::IConfigProvider& config, GameData& gameData,
            std::shared_ptr<services::IAnalyticsService> analytics, Tavo::Events::AsyncBus::IAsyncPublisher* publisher);
    ~AdSetup();
    AdSetup(const AdSetup&) = delete;
    AdSetup& operator=(const AdSetup&) = delete;

    /// The whole step; `development` takes the debug root's short path.
    engine::Task<> InitAdsService(bool development);
    void InitInmobi();
    void HandleInitializationStatus(int statusCode, const std::string& reason);
    void CreateMrecWithCustomPosition();
    void CalculateMrecPos();
    /// The game-wide impression report ("ad_impression_mediation").
    static void AdsImpressionHandler(const ImpressionData& impression);

    /// The ad root; before the step it holds the debug root's do-nothing adapters.
    std::shared_ptr<IAdAdapter> Ads() const { return ads_; }
    /// The root through its configuration interface; throws std::bad_cast when it has none.
    Tavo::Ads::Adapters::IAdAdapterConfiguration& AdsConfig() const;
    const AdServices& Services() const { return services_; }

    bool isInmobiInitialized = false;
    bool isMrecFirstSuccessLoad = false;
    /// The MREC chain's signal layer, moved on every load; empty while the MREC is switched off.
    std::shared_ptr<Tavo::Ads::Adapters::IMrecAdapter> maxMrec;

private:
    engine::Task<> InitDevelopment();
    engine::Task<> InitRelease();
    void MrecLoaded() {
        CalculateMrecPos();
        isMrecFirstSuccessLoad = true;
    }
    /// Sends the format's impressions as "ad_impression_mediation" while the set-up lives.
    template <class Format>
    void ReportImpressions(std::shared_ptr<Format> format);
    bool Flag(const char* key) const;
    static void SetAdsState(const char* state);

    AdServices services_;
    Tavo::Configs::IConfigProvider& config_;
    GameData& gameData_;
    Tavo::Events::AsyncBus::IAsyncPublisher* publisher_;
    std::shared_ptr<IAdAdapter> ads_;
    bool development_ = false;
    std::vector<std::function<void()>> unlink_;  // the handlers added to the chains, taken back at the end
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // late answers of the networks land nowhere
};

}  // namespace Games
