/*
 * Supplies the process-wide adapters that work without an ad platform, and the slots that every
 * FormatSlots root starts from. Because the slots begin with do-nothing adapters, an unset format
 * is still an object that can be called. The instances are shared between roots and their Dispose
 * does nothing, so whoever subscribes to their events must also unsubscribe.
 */
#include "ads/core/null_adapters.h"

namespace Tavo::Ads::Adapters {

namespace {
template <class T>
std::shared_ptr<T> Shared() {
    // Each T gets its own static, built on the first call; C++ makes that first construction safe
    // across threads.
    static const std::shared_ptr<T> instance = std::make_shared<T>();
    return instance;
}
}  // namespace

const AdPlacement NullMrecAdapter::LastPlacement{"Unset"};

std::shared_ptr<NullBannerAdapter> NullBannerAdapter::Instance() { return Shared<NullBannerAdapter>(); }
std::shared_ptr<NullInterstitialAdapter> NullInterstitialAdapter::Instance() {
    return Shared<NullInterstitialAdapter>();
}
std::shared_ptr<NullRewardVideoAdapter> NullRewardVideoAdapter::Instance() { return Shared<NullRewardVideoAdapter>(); }
std::shared_ptr<NullAppOpenAdapter> NullAppOpenAdapter::Instance() { return Shared<NullAppOpenAdapter>(); }
std::shared_ptr<NullMrecAdapter> NullMrecAdapter::Instance() { return Shared<NullMrecAdapter>(); }
std::shared_ptr<NullCollapsibleBanner> NullCollapsibleBanner::Instance() { return Shared<NullCollapsibleBanner>(); }
std::shared_ptr<NullNativeAdapter> NullNativeAdapter::Instance() { return Shared<NullNativeAdapter>(); }
std::shared_ptr<EditorInterstitialAdapter> EditorInterstitialAdapter::Instance() {
    return Shared<EditorInterstitialAdapter>();
}
std::shared_ptr<EditorRewardVideoAdapter> EditorRewardVideoAdapter::Instance() {
    return Shared<EditorRewardVideoAdapter>();
}

void EditorInterstitialAdapter::Show(const AdPlacement& placement) {
    // Listeners run before Show returns, so one that loads or shows again on OnClosed does so
    // inside this call. Every show counts a click as well.
    OnShowSucceeded.Invoke(placement);
    OnImpressionSuccess.Invoke(ImpressionData());
    OnClicked.Invoke(placement);
    OnClosed.Invoke(placement);
}

// Raises the events on whichever adapter it is given. Given a decorator, it reaches the listeners
// above that decorator and bypasses the adapters below.
void ShowInstantRewardVideo(IRewardVideoAdapter& adapter, const AdReward& adReward, const AdPlacement& placement) {
    adapter.OnVideoOpened.Invoke(adReward);
    adapter.OnImpressionSuccess.Invoke(ImpressionData(AdPlatform::Unidentified, "EditorNetwork", "EditorAdUnit",
                                                      placement.location, placement, "RewardVideo",
                                                      AdFormat::RewardedVideo, "USD", 0.1, AdReward::None));
    adapter.OnVideoClosed.Invoke(adReward);
    adapter.OnRewarded.Invoke(adReward);
}

void EditorRewardVideoAdapter::Show(const AdReward& adReward, const AdPlacement& placement) {
    ShowInstantRewardVideo(*this, adReward, placement);
}

std::shared_ptr<IAdAdapter> DebugAdAdapter::Instance() {
    // One root for the process: an adapter set in its slots stays there for later callers.
    static const std::shared_ptr<IAdAdapter> instance = std::make_shared<DebugAdAdapter>();
    return instance;
}

FormatSlots::FormatSlots()
    : banner_(NullBannerAdapter::Instance()),
      interstitial_(NullInterstitialAdapter::Instance()),
      rewardVideo_(NullRewardVideoAdapter::Instance()),
      appOpen_(NullAppOpenAdapter::Instance()),
      mrec_(NullMrecAdapter::Instance()),
      collapsible_(NullCollapsibleBanner::Instance()),
      native_(NullNativeAdapter::Instance()) {}

void FormatSlots::DisposeSlots() {
    // A setter accepts a null pointer, hence the checks. The slots keep their adapters, so a
    // second call disposes the same ones again.
    if (banner_) banner_->Dispose();
    if (interstitial_) interstitial_->Dispose();
    if (rewardVideo_) rewardVideo_->Dispose();
    if (appOpen_) appOpen_->Dispose();
    if (mrec_) mrec_->Dispose();
    if (collapsible_) collapsible_->Dispose();
    if (native_) native_->Dispose();
}

engine::Task<> DebugAdAdapter::Initialize() { co_return; }

}  // namespace Tavo::Ads::Adapters
