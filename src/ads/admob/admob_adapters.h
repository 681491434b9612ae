#pragma once
// App-open ads and banners taken straight from the second ad network, and its self-contained
// collapsible banner. The network's events arrive on the main thread (the SDK contract), so
// the adapters, the decorators above them and the game's listeners are never raced.

#include <chrono>
#include <memory>
#include <string>

#include "ads/core/adapters.h"
#include "data/config/config_provider.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "services/ad_network_sdk.h"
#include "services/analytics_service.h"

namespace Tavo::Ads::Adapters::Admob {

class AdmobUtils {
public:
    /// Codes 2 (no network), 3 and 9 (no fill) have names of their own; the rest are Unexpected.
    static AdError ParseLoadErrorCode(const AdPlacement& placement, const services::NetworkAdError& error);
    static AdError ParseAdErrorCode(const AdPlacement& placement, const services::NetworkAdError& error);
    static services::NetworkAdSize ConvertBannerSize(BannerSize size);
    static services::NetworkAdPosition ConvertBannerPosition(BannerPosition position);
    /// Revenue from micro-units; network and unit from the serving source, empty when the network
    /// names none.
    static ImpressionData ConvertImpressionData(AdFormat format, const services::NetworkPaidValue& value,
                                                const services::NetworkResponseInfo& info, const AdPlacement& placement,
                                                const AdReward& reward);
};

/// An app-open ad is usable for four hours after it loaded. A close or a failed show starts the
/// next load by itself.
class AdmobAppOpen final : public IAppOpenAdapter {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::chrono::minutes Lifetime{240};

    AdmobAppOpen(std::shared_ptr<services::IAdNetworkSdk> sdk, std::string adUnitId, Clock clock = {});
    ~AdmobAppOpen() override;

    bool IsReady() const;
    void Load() override;
    void Show(const AdPlacement& placement) override;
    void Dispose() override {}

private:
    void Answer(std::shared_ptr<services::INetworkAppOpenAd> ad, std::optional<services::NetworkAdError> error);
    void Unhook();
    void Opened();
    void Closed();
    void ShowFailed(const services::NetworkAdError& error);
    void Clicked();
    void Paid(const services::NetworkPaidValue& value);

    std::shared_ptr<services::IAdNetworkSdk> sdk_;
    std::string adUnitId;
    std::chrono::system_clock::time_point loadTime;
    std::shared_ptr<services::INetworkAppOpenAd> appOpenAd;
    AdPlacement placement;
    bool isShowingAd = false;
    bool isLoading = false;
    Clock clock_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // load answers after we go
};

/// Raises only OnLoadSucceeded, OnLoadFailed and OnImpressionSuccess.
class AdmobBanner final : public IBannerAdapter {
public:
    AdmobBanner(std::shared_ptr<services::IAdNetworkSdk> sdk, std::string adUnitId);
    ~AdmobBanner() override { Unhook(); }

    void Load(const AdPlacement& placement, BannerSize size, BannerPosition position) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void Dispose() override {}

private:
    void Unhook();
    void Loaded() { OnLoadSucceeded.Invoke(placement); }
    void LoadFailed(const services::NetworkAdError& e) {
        OnLoadFailed.Invoke(AdmobUtils::ParseLoadErrorCode(placement, e));
    }
    void Paid(const services::NetworkPaidValue& value);

    std::shared_ptr<services::IAdNetworkSdk> sdk_;
    std::string adUnitId;
    std::shared_ptr<services::INetworkBannerView> bannerView;
    AdPlacement placement;
};

}  // namespace Tavo::Ads::Adapters::Admob

namespace CollapsibleBanners {

/// A bottom banner that may collapse, reporting its own "ad_impression". It shows itself once
/// loaded; a failed load tries again after a wait that doubles from 2 s up to 5 minutes.
class CollapsibleBannerAdapter final {
public:
    static constexpr double FirstRetrySeconds = 2, MaxRetrySeconds = 300;

    CollapsibleBannerAdapter(std::shared_ptr<services::IAdNetworkSdk> sdk,
                             std::shared_ptr<services::IAnalyticsService> analytics, std::string adUnitId,
                             std::shared_ptr<Tavo::Configs::IConfigProvider> configProvider);
    ~CollapsibleBannerAdapter();
    CollapsibleBannerAdapter(const CollapsibleBannerAdapter&) = delete;
    CollapsibleBannerAdapter& operator=(const CollapsibleBannerAdapter&) = delete;

    void Load();
    void Show();
    void Hide();
    /// The extras of the next request.
    services::NetworkAdRequest NewRequest() const;
    double NextRetrySeconds() const { return retrySeconds_; }

private:
    void Paid(const services::NetworkPaidValue& value);
    void LoadFailed(const services::NetworkAdError& error);
    void Loaded();
    static engine::Task<> RetryLater(double seconds, engine::CancellationToken token, CollapsibleBannerAdapter* self);

    std::shared_ptr<services::IAnalyticsService> analytics_;
    std::string adUnitId;
    std::shared_ptr<Tavo::Configs::IConfigProvider> configProvider;
    std::shared_ptr<services::INetworkBannerView> bannerView;
    double retrySeconds_ = FirstRetrySeconds;
    engine::CancellationSource retry_;
};

}  // namespace CollapsibleBanners
