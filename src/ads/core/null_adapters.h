#pragma once
// Adapters that need no ad platform. The do-nothing ones (Null...) fill every format slot of a
// fresh root and stand in for a format that is switched off. The instant ones (Editor...) are
// always ready and complete a show at once with all its events, as if the player watched to the
// end. DebugAdAdapter is a root with no platform. Each has one shared Instance for the process.

#include <memory>

#include "ads/core/adapters.h"

namespace Tavo::Ads::Adapters {

class NullBannerAdapter final : public IBannerAdapter {
public:
    static std::shared_ptr<NullBannerAdapter> Instance();
    void Load(const AdPlacement&, BannerSize, BannerPosition) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    void Dispose() override {}
};

class NullInterstitialAdapter final : public IInterstitialAdapter {
public:
    static std::shared_ptr<NullInterstitialAdapter> Instance();
    /// Never ready: a caller that waits for a close after Show would wait in vain.
    bool IsReady() override { return isReady; }
    void Load() override {}
    void Show(const AdPlacement&) override {}
    void Dispose() override {}
    bool isReady = false;
};

class NullRewardVideoAdapter final : public IRewardVideoAdapter {
public:
    static std::shared_ptr<NullRewardVideoAdapter> Instance();
    bool IsReady() override { return isReady; }
    void Load() override {}
    void Show(const AdReward&, const AdPlacement&) override {}
    void Dispose() override {}
    bool isReady = false;
};

class NullAppOpenAdapter final : public IAppOpenAdapter {
public:
    static std::shared_ptr<NullAppOpenAdapter> Instance();
    void Show(const AdPlacement&) override {}
    void Load() override {}
    void Dispose() override {}
};

/// Loads at once, and reports a zero impression on each show.
class NullMrecAdapter final : public IMrecAdapter {
public:
    static std::shared_ptr<NullMrecAdapter> Instance();
    static const AdPlacement LastPlacement;  // "Unset"
    void Show(const AdPlacement&) override { OnImpressionSuccess.Invoke(ImpressionData()); }
    void Hide() override { OnDismissed.Invoke(LastPlacement); }
    void Destroy() override {}
    void Load() override { OnLoadSucceeded.Invoke(); }
    void SetPosition(int, int) override {}
    void Dispose() override {}
};

class NullCollapsibleBanner final : public ICollapsibleBannerAdapter {
public:
    static std::shared_ptr<NullCollapsibleBanner> Instance();
    void Dispose() override {}
};

class NullNativeAdapter final : public INativeAdapter {
public:
    static std::shared_ptr<NullNativeAdapter> Instance();
    void Dispose() override {}
};

class EditorInterstitialAdapter final : public IInterstitialAdapter {
public:
    static std::shared_ptr<EditorInterstitialAdapter> Instance();
    bool IsReady() override { return true; }
    void Load() override { OnLoadSucceeded.Invoke(); }
    void Show(const AdPlacement& placement) override;
    void Dispose() override {}
};

/// Raises OnVideoClosed before OnRewarded: callers grant on OnRewarded.
class EditorRewardVideoAdapter final : public IRewardVideoAdapter {
public:
    static std::shared_ptr<EditorRewardVideoAdapter> Instance();
    bool IsReady() override { return true; }
    void Load() override { OnLoadSucceeded.Invoke(); }
    void Show(const AdReward& adReward, const AdPlacement& placement) override;
    void Dispose() override {}
};

/// What every root holds: one slot per format with the adapter in use, the do-nothing one until
/// another is set. Setting a slot leaves the old adapter alone (neither disposed nor unsubscribed).
class FormatSlots : public IAdAdapter, public IAdAdapterConfiguration {
public:
    FormatSlots();

    std::shared_ptr<IBannerAdapter> Banner() override { return banner_; }
    std::shared_ptr<IInterstitialAdapter> Interstitial() override { return interstitial_; }
    std::shared_ptr<IRewardVideoAdapter> RewardVideo() override { return rewardVideo_; }
    std::shared_ptr<IAppOpenAdapter> AppOpen() override { return appOpen_; }
    std::shared_ptr<IMrecAdapter> Mrec() override { return mrec_; }
    std::shared_ptr<ICollapsibleBannerAdapter> CollapsibleBanner() override { return collapsible_; }
    std::shared_ptr<INativeAdapter> Native() { return native_; }

    void SetBanner(std::shared_ptr<IBannerAdapter> a) override { banner_ = std::move(a); }
    void SetInterstitial(std::shared_ptr<IInterstitialAdapter> a) override { interstitial_ = std::move(a); }
    void SetRewardVideo(std::shared_ptr<IRewardVideoAdapter> a) override { rewardVideo_ = std::move(a); }
    void SetAppOpen(std::shared_ptr<IAppOpenAdapter> a) override { appOpen_ = std::move(a); }
    void SetMrec(std::shared_ptr<IMrecAdapter> a) override { mrec_ = std::move(a); }

protected:
    /// Disposes whatever each slot holds, banner first and native last.
    void DisposeSlots();

private:
    std::shared_ptr<IBannerAdapter> banner_;
    std::shared_ptr<IInterstitialAdapter> interstitial_;
    std::shared_ptr<IRewardVideoAdapter> rewardVideo_;
    std::shared_ptr<IAppOpenAdapter> appOpen_;
    std::shared_ptr<IMrecAdapter> mrec_;
    std::shared_ptr<ICollapsibleBannerAdapter> collapsible_;
    std::shared_ptr<INativeAdapter> native_;
};

/// A root without a platform, for development builds.
class DebugAdAdapter final : public FormatSlots {
public:
    static std::shared_ptr<IAdAdapter> Instance();
    engine::Task<> Initialize() override;
    /// Leaves its format adapters alone.
    void Dispose() override {}
};

/// Shows an instant rewarded video on `adapter`: opened, an impression of 0.1 USD from the
/// editor's network (carrying no reward), closed, then rewarded, all inside the call.
void ShowInstantRewardVideo(IRewardVideoAdapter& adapter, const AdReward& adReward, const AdPlacement& placement);

}  // namespace Tavo::Ads::Adapters
