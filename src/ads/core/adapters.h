#pragma once
// The one contract through which the game talks to every ad source. A root adapter owns one
// format adapter per format; the game asks a format adapter to load and to show, and hears back
// only through its events. Every implementation of a format is interchangeable: network adapters,
// do-nothing and instant adapters, and the decorators that wrap any of them.
//
// Events are raised from inside the call or callback that causes them, handlers in the order
// they were added; a handler added twice is called twice and must be removed twice. Every
// callback arrives on the main thread.

#include <memory>

#include "ads/core/ad_types.h"
#include "engine/async/task.h"
#include "engine/core/event.h"

namespace Tavo::Ads::Adapters {

class IBannerAdapter {
public:
    virtual ~IBannerAdapter() = default;
    engine::Event<const AdError&> OnLoadFailed;
    /// Carries the placement given to Load.
    engine::Event<const AdPlacement&> OnLoadSucceeded;
    engine::Event<const ImpressionData&> OnImpressionSuccess;
    engine::Event<const AdPlacement&> OnClicked;
    engine::Event<const AdPlacement&> OnExpanded;
    engine::Event<const AdPlacement&> OnCollapsed;
    /// Creates and requests the banner for that placement, size and screen edge.
    virtual void Load(const AdPlacement& placement, BannerSize size, BannerPosition position) = 0;
    virtual void Show() = 0;
    /// Hides it, keeping it loaded.
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Dispose() = 0;
};

class IInterstitialAdapter {
public:
    virtual ~IInterstitialAdapter() = default;
    engine::Event<> OnLoadSucceeded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdError&> OnShowFailed;
    engine::Event<const AdPlacement&> OnShowSucceeded;
    engine::Event<const AdPlacement&> OnClicked;
    engine::Event<const AdPlacement&> OnClosed;
    engine::Event<const ImpressionData&> OnImpressionSuccess;
    /// An ad is loaded and can be shown now.
    virtual bool IsReady() = 0;
    virtual void Load() = 0;
    virtual void Show(const AdPlacement& placement) = 0;
    virtual void Dispose() = 0;
};

class IRewardVideoAdapter {
public:
    virtual ~IRewardVideoAdapter() = default;
    engine::Event<> OnLoadSucceeded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdReward&, const AdError&> OnShowFailed;
    engine::Event<const AdReward&> OnVideoOpened;
    engine::Event<const AdReward&> OnVideoClosed;
    engine::Event<const AdReward&> OnVideoClicked;
    /// The reward is earned. May come before or after OnVideoClosed: grant on this one.
    engine::Event<const AdReward&> OnRewarded;
    engine::Event<const ImpressionData&> OnImpressionSuccess;
    virtual bool IsReady() = 0;
    virtual void Load() = 0;
    virtual void Show(const AdReward& adReward, const AdPlacement& placement) = 0;
    virtual void Dispose() = 0;
};

class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;
    engine::Event<> OnLoadSucceeded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdError&> OnShowFailed;
    engine::Event<const AdPlacement&> OnShowSucceeded;
    engine::Event<const AdPlacement&> OnClicked;
    engine::Event<const AdPlacement&> OnClosed;
    engine::Event<const ImpressionData&> OnImpressionSuccess;
    virtual void Show(const AdPlacement& placement) = 0;
    virtual void Load() = 0;
    virtual void Dispose() = 0;
};

class IMrecAdapter {
public:
    virtual ~IMrecAdapter() = default;
    engine::Event<> OnLoadSucceeded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdPlacement&> OnDismissed;
    engine::Event<const AdPlacement&> OnClicked;
    engine::Event<const AdPlacement&> OnExpanded;
    engine::Event<const ImpressionData&> OnImpressionSuccess;
    virtual void Show(const AdPlacement& adPlacement) = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Load() = 0;
    /// Moves the rectangle (window pixels).
    virtual void SetPosition(int x, int y) = 0;
    virtual void Dispose() = 0;
};

class ICollapsibleBannerAdapter {
public:
    virtual ~ICollapsibleBannerAdapter() = default;
    engine::Event<const ImpressionData&> OnImpressionSuccess;
    virtual void Dispose() = 0;
};

class INativeAdapter {
public:
    virtual ~INativeAdapter() = default;
    virtual void Dispose() = 0;
};

/// The root: the format adapter in use for each format (never none: the do-nothing one until
/// a real one is installed), and the platform's start.
class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;
    virtual std::shared_ptr<IBannerAdapter> Banner() = 0;
    virtual std::shared_ptr<IInterstitialAdapter> Interstitial() = 0;
    virtual std::shared_ptr<IRewardVideoAdapter> RewardVideo() = 0;
    virtual std::shared_ptr<IAppOpenAdapter> AppOpen() = 0;
    virtual std::shared_ptr<IMrecAdapter> Mrec() = 0;
    virtual std::shared_ptr<ICollapsibleBannerAdapter> CollapsibleBanner() = 0;
    /// Starts the ad platform; completes when it is ready.
    virtual engine::Task<> Initialize() = 0;
    virtual void Dispose() = 0;
};

/// Installs or replaces one format adapter of a root. The old adapter is neither disposed nor
/// unsubscribed.
class IAdAdapterConfiguration {
public:
    virtual ~IAdAdapterConfiguration() = default;
    virtual void SetBanner(std::shared_ptr<IBannerAdapter> bannerAdapter) = 0;
    virtual void SetInterstitial(std::shared_ptr<IInterstitialAdapter> interstitialAdapter) = 0;
    virtual void SetRewardVideo(std::shared_ptr<IRewardVideoAdapter> rewardVideoAdapter) = 0;
    virtual void SetAppOpen(std::shared_ptr<IAppOpenAdapter> appOpenAdapter) = 0;
    virtual void SetMrec(std::shared_ptr<IMrecAdapter> mrecAdapter) = 0;
};

}  // namespace Tavo::Ads::Adapters
