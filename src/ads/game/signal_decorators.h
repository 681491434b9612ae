#pragma once
// The game's measurement layers. Signal layers hand the bidding-signal network publisher signals
// ("dir_r", "dir_nn", "dir_type") for every ad the mediation SDK loads (banner, MREC) or
// displays (interstitial, rewarded, app-open); they change nothing in the chain. Funnel layers
// send the attribution service an event when an interstitial or rewarded video is asked for,
// loaded and displayed. The cost-centre layers send "ad_revenue_sdk" per paid impression; the
// pass-through layers only forward. Everything runs on the main thread.

#include <memory>

#include "ads/core/decorators.h"
#include "data/player/game_data.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/mediation_sdk.h"
#include "services/social_service.h"

namespace Ads {

using namespace Tavo::Ads::Adapters;

/// The signal map of one ad: its revenue, its network, and its format in upper case.
services::EventParams InmobiSignals(const services::MediationAdInfo& info);

/// Which global callback of the mediation SDK a signal layer follows.
enum class SignalMoment { Loaded, Displayed };

/// One format's signal layer: listens to that format's callback for every ad unit while it
/// lives (its disposal keeps the subscription, as the chain may be rebuilt under it).
template <class Base, class Adapter, services::MediationCallbacks services::IMediationSdk::* Format, SignalMoment When>
class InmobiSignal final : public Base {
public:
    InmobiSignal(std::shared_ptr<Adapter> inner, std::shared_ptr<services::IBiddingSignals> inMobiPlugin,
                 std::shared_ptr<services::IMediationSdk> sdk)
        : Base(std::move(inner)), inMobiPlugin(std::move(inMobiPlugin)), sdk_(std::move(sdk)) {
        Callback().Add(this, &InmobiSignal::Signal);
    }
    ~InmobiSignal() override { Callback().Remove(this, &InmobiSignal::Signal); }

private:
    engine::Event<const std::string&, const services::MediationAdInfo&>& Callback() {
        auto& callbacks = (*sdk_).*Format;
        return When == SignalMoment::Loaded ? callbacks.loaded : callbacks.displayed;
    }
    void Signal(const std::string&, const services::MediationAdInfo& info) {
        inMobiPlugin->PutPublisherSignals(InmobiSignals(info));
    }

    std::shared_ptr<services::IBiddingSignals> inMobiPlugin;
    std::shared_ptr<services::IMediationSdk> sdk_;
};

using InmobiSignalBanner =
    InmobiSignal<BannerDecorator, IBannerAdapter, &services::IMediationSdk::banner, SignalMoment::Loaded>;
using InmobiSignalMrec =
    InmobiSignal<MrecDecorator, IMrecAdapter, &services::IMediationSdk::mrec, SignalMoment::Loaded>;
using InmobiSignalInterstitial = InmobiSignal<InterstitialDecorator, IInterstitialAdapter,
                                              &services::IMediationSdk::interstitial, SignalMoment::Displayed>;
using InmobiSignalRewardedVideo = InmobiSignal<RewardVideoDecorator, IRewardVideoAdapter,
                                               &services::IMediationSdk::rewarded, SignalMoment::Displayed>;
using InmobiSignalAppOpen =
    InmobiSignal<AppOpenDecorator, IAppOpenAdapter, &services::IMediationSdk::appOpen, SignalMoment::Displayed>;

/// The attribution service the funnel events go to (set by the composition root).
class SingularFunnel {
public:
    static void SetService(std::shared_ptr<services::IAttributionService> service);
    static void Send(const char* eventName);
};

class SingularLogInterstitial final : public InterstitialDecorator {
public:
    using InterstitialDecorator::InterstitialDecorator;
    void Show(const AdPlacement& placement) override;

protected:
    void LoadSucceededHandler() override;
    void ShowSucceededHandler(const AdPlacement& p) override;
};

class SingularLogRewardVideo final : public RewardVideoDecorator {
public:
    using RewardVideoDecorator::RewardVideoDecorator;
    void Show(const AdReward& adReward, const AdPlacement& placement) override;

protected:
    void LoadSucceededHandler() override;
    void VideoOpenedHandler(const AdReward& r) override;
};

class AppsFlyerLogInterstitial final : public InterstitialDecorator {
public:
    using InterstitialDecorator::InterstitialDecorator;
    void Show(const AdPlacement& placement) override { InterstitialDecorator::Show(placement); }
};

class AppsFlyerLogRewardVideo final : public RewardVideoDecorator {
public:
    using RewardVideoDecorator::RewardVideoDecorator;
    void Show(const AdReward& r, const AdPlacement& p) override { RewardVideoDecorator::Show(r, p); }
};

class CostCenterLogEventHelper {
public:
    static void SetService(std::shared_ptr<services::IAnalyticsService> service);
    /// "ad_revenue_sdk" with level, level_mode, ad_format ("banner", "inter", "rewarded" or
    /// empty), value and currency "USD".
    static void LogAdRevenue(const ImpressionData& impression, const Games::GameData& gameData);
};

template <class Base>
class LogCostCenterRevenue final : public Base {
public:
    template <class Adapter>
    LogCostCenterRevenue(const Games::GameData& gameData, std::shared_ptr<Adapter> inner)
        : Base(std::move(inner)), gameData(&gameData) {}

protected:
    void ImpressionSuccessHandler(const ImpressionData& impression) override {
        Base::ImpressionSuccessHandler(impression);
        CostCenterLogEventHelper::LogAdRevenue(impression, *gameData);
    }

private:
    const Games::GameData* gameData;  // the composition root's
};

using LogCostCenterBannerRevenue = LogCostCenterRevenue<BannerDecorator>;
using LogCostCenterInterstitialRevenue = LogCostCenterRevenue<InterstitialDecorator>;
using LogCostCenterRewardVideoRevenue = LogCostCenterRevenue<RewardVideoDecorator>;

}  // namespace Ads
