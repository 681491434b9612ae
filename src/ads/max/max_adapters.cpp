/*
 * Forwards ad commands to the mediation SDK and re-emits its callbacks as the adapters' own
 * events. Each format adapter links its handlers to the SDK's event group for that format in its
 * constructor, so it hears the answers from its first command on. Show, or Load for a banner,
 * stores the AdPlacement, and later callbacks attach that stored copy. The handlers do not compare
 * the reported unit with their own, so the layer relies on one live adapter per format on an SDK.
 * Listeners are told before the waterfall is logged.
 */
#include "ads/max/max_adapters.h"

#include "engine/async/scheduler.h"

namespace Tavo::Ads::Adapters::Max {

// ---- root

MaxAdapter::MaxAdapter(std::shared_ptr<services::IMediationSdk> sdk, const std::string& sdkKey,
                       const std::string& userId)
    : sdk_(std::move(sdk)) {
    // Both values are handed over at construction, before Initialize can run, so the SDK has them
    // when it starts.
    sdk_->SetSdkKey(sdkKey);
    sdk_->SetUserId(userId);
}

// Calls made after a first one has finished return at once. The coroutine writes to this object
// when it resumes, so the adapter must stay alive until the wait ends.
engine::Task<> MaxAdapter::Initialize() {
    if (isInitialized) co_return;
    // Owned by both the callback and the wait condition, so the subscription, which is not removed
    // here, touches no member of this object.
    auto done = std::make_shared<bool>(false);
    // Subscribed before the start call, so an SDK that answers from inside InitializeSdk is still
    // noticed: the flag is then already true when the wait checks it.
    sdk_->onSdkInitialized.Add([done] { *done = true; });
    sdk_->InitializeSdk();
    co_await engine::WaitUntil([done] { return *done; });
    isInitialized = true;
}

// ---- banner

MaxBanner::MaxBanner(std::shared_ptr<services::IMediationSdk> sdk, std::string unit)
    : sdk_(std::move(sdk)), unitId(std::move(unit)) {
    // Goes through the member, because the parameter has been moved from and is null by now.
    auto& g = sdk_->banner;
    Link(g.loaded, this, &MaxBanner::Loaded);
    Link(g.loadFailed, this, &MaxBanner::LoadFailed);
    Link(g.revenuePaid, this, &MaxBanner::RevenuePaid);
    Link(g.clicked, this, &MaxBanner::Clicked);
    Link(g.expanded, this, &MaxBanner::Expanded);
    Link(g.collapsed, this, &MaxBanner::Collapsed);
}

// The size is not used. The stored placement labels all events of the banner until the next Load
// replaces it.
void MaxBanner::Load(const AdPlacement& placement, BannerSize, BannerPosition position) {
    lastKnownPlacement = placement;
    // Comes first, as the colour and placement calls address the created banner by its unit id.
    sdk_->CreateBanner(unitId, MaxUtils::ConvertBannerPosition(position));
    sdk_->SetBannerBackgroundColor(unitId, backgroundColor);
    sdk_->SetBannerPlacement(unitId, placement.location);
}

void MaxBanner::Loaded(const std::string& unit, const MediationAdInfo& info) {
    OnLoadSucceeded.Invoke(lastKnownPlacement);
    MaxUtils::LogWaterfallInfo(unit, info);
}
void MaxBanner::LoadFailed(const std::string& unit, const MediationErrorInfo& error) {
    OnLoadFailed.Invoke(MaxUtils::ParseErrorCode(lastKnownPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
// A banner pays no reward, so the impression carries AdReward::None; the placement is that of the
// latest Load.
void MaxBanner::RevenuePaid(const std::string& unit, const MediationAdInfo& info) {
    OnImpressionSuccess.Invoke(
        MaxUtils::GetImpressionData(unit, AdFormat::Banner, info, lastKnownPlacement, AdReward::None));
}
void MaxBanner::Clicked(const std::string&, const MediationAdInfo&) { OnClicked.Invoke(lastKnownPlacement); }
void MaxBanner::Expanded(const std::string&, const MediationAdInfo&) { OnExpanded.Invoke(lastKnownPlacement); }
void MaxBanner::Collapsed(const std::string&, const MediationAdInfo&) { OnCollapsed.Invoke(lastKnownPlacement); }

// ---- interstitial

MaxInterstitial::MaxInterstitial(std::shared_ptr<services::IMediationSdk> sdk, std::string unit)
    : sdk_(std::move(sdk)), unitId(std::move(unit)) {
    auto& g = sdk_->interstitial;
    Link(g.loaded, this, &MaxInterstitial::Loaded);
    Link(g.loadFailed, this, &MaxInterstitial::LoadFailed);
    Link(g.displayFailed, this, &MaxInterstitial::DisplayFailed);
    Link(g.hidden, this, &MaxInterstitial::Hidden);
    Link(g.displayed, this, &MaxInterstitial::Displayed);
    Link(g.revenuePaid, this, &MaxInterstitial::RevenuePaid);
    Link(g.clicked, this, &MaxInterstitial::Clicked);
}

// Passes the request on without a readiness check, unlike MaxAppOpen::Show. The placement is
// stored first, since a callback may read it before the SDK call returns.
void MaxInterstitial::Show(const AdPlacement& placement) {
    lastKnownPlacement = placement;
    sdk_->ShowInterstitial(unitId, placement.location);
}

void MaxInterstitial::Loaded(const std::string& unit, const MediationAdInfo& info) {
    OnLoadSucceeded.Invoke();
    MaxUtils::LogWaterfallInfo(unit, info);
}
// A load names no placement, so the error carries that of the latest Show, or a
// default-constructed one before the first Show.
void MaxInterstitial::LoadFailed(const std::string& unit, const MediationErrorInfo& error) {
    OnLoadFailed.Invoke(MaxUtils::ParseErrorCode(lastKnownPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
void MaxInterstitial::DisplayFailed(const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo&) {
    OnShowFailed.Invoke(MaxUtils::ParseErrorCode(lastKnownPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
// Closing does not start the next load here, unlike in MaxAppOpen::Hidden; the caller has to ask
// for it.
void MaxInterstitial::Hidden(const std::string&, const MediationAdInfo&) { OnClosed.Invoke(lastKnownPlacement); }
void MaxInterstitial::Displayed(const std::string&, const MediationAdInfo&) {
    OnShowSucceeded.Invoke(lastKnownPlacement);
}
void MaxInterstitial::RevenuePaid(const std::string& unit, const MediationAdInfo& info) {
    OnImpressionSuccess.Invoke(
        MaxUtils::GetImpressionData(unit, AdFormat::Interstitial, info, lastKnownPlacement, AdReward::None));
}
void MaxInterstitial::Clicked(const std::string&, const MediationAdInfo&) { OnClicked.Invoke(lastKnownPlacement); }

// ---- rewarded video

MaxRewardVideo::MaxRewardVideo(std::shared_ptr<services::IMediationSdk> sdk, std::string unit)
    : sdk_(std::move(sdk)), unitId(std::move(unit)) {
    auto& g = sdk_->rewarded;
    Link(g.loaded, this, &MaxRewardVideo::Loaded);
    Link(g.loadFailed, this, &MaxRewardVideo::LoadFailed);
    Link(g.displayFailed, this, &MaxRewardVideo::DisplayFailed);
    Link(g.displayed, this, &MaxRewardVideo::Displayed);
    Link(g.clicked, this, &MaxRewardVideo::Clicked);
    Link(g.hidden, this, &MaxRewardVideo::Hidden);
    Link(g.receivedReward, this, &MaxRewardVideo::ReceivedReward);
    Link(g.revenuePaid, this, &MaxRewardVideo::RevenuePaid);
}

// Both values are stored before the SDK call because every later callback of this show reads them.
// They describe one show at a time: the next Show replaces them.
void MaxRewardVideo::Show(const AdReward& adReward, const AdPlacement& placement) {
    lastKnownAdReward = adReward;
    lastKnownPlacement = placement;
    sdk_->ShowRewardedAd(unitId, placement.location);
}

void MaxRewardVideo::Loaded(const std::string& unit, const MediationAdInfo& info) {
    OnLoadSucceeded.Invoke();
    MaxUtils::LogWaterfallInfo(unit, info);
}
void MaxRewardVideo::LoadFailed(const std::string& unit, const MediationErrorInfo& error) {
    OnLoadFailed.Invoke(MaxUtils::ParseErrorCode(lastKnownPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
void MaxRewardVideo::DisplayFailed(const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo&) {
    OnShowFailed.Invoke(lastKnownAdReward, MaxUtils::ParseErrorCode(lastKnownPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
void MaxRewardVideo::Displayed(const std::string&, const MediationAdInfo&) { OnVideoOpened.Invoke(lastKnownAdReward); }
void MaxRewardVideo::Clicked(const std::string&, const MediationAdInfo&) { OnVideoClicked.Invoke(lastKnownAdReward); }
// Closing does not tell whether the reward was earned; only OnRewarded does. The stored reward is
// not cleared here, so the two callbacks may come in either order.
void MaxRewardVideo::Hidden(const std::string&, const MediationAdInfo&) { OnVideoClosed.Invoke(lastKnownAdReward); }
// The SDK's label and amount are ignored. Even if it reports an amount of 1, listeners receive the
// AdReward that was given to Show.
void MaxRewardVideo::ReceivedReward(const std::string&, const std::string&, int, const MediationAdInfo&) {
    OnRewarded.Invoke(lastKnownAdReward);
}
void MaxRewardVideo::RevenuePaid(const std::string& unit, const MediationAdInfo& info) {
    OnImpressionSuccess.Invoke(
        MaxUtils::GetImpressionData(unit, AdFormat::RewardedVideo, info, lastKnownPlacement, lastKnownAdReward));
}

// ---- app-open

MaxAppOpen::MaxAppOpen(std::shared_ptr<services::IMediationSdk> sdk, std::string unit)
    : sdk_(std::move(sdk)), adUnitId(std::move(unit)) {
    auto& g = sdk_->appOpen;
    Link(g.hidden, this, &MaxAppOpen::Hidden);
    Link(g.loaded, this, &MaxAppOpen::Loaded);
    Link(g.loadFailed, this, &MaxAppOpen::LoadFailed);
    Link(g.displayFailed, this, &MaxAppOpen::DisplayFailed);
    Link(g.displayed, this, &MaxAppOpen::Displayed);
    Link(g.clicked, this, &MaxAppOpen::Clicked);
    Link(g.revenuePaid, this, &MaxAppOpen::RevenuePaid);
}

void MaxAppOpen::Load() {
    if (isLoading) return;
    // Raised before the SDK call: if the answer comes from inside LoadAppOpenAd, the handler
    // clears the flag, whereas setting it afterwards would leave it true and block later loads.
    isLoading = true;
    sdk_->LoadAppOpenAd(adUnitId);
}

void MaxAppOpen::Show(const AdPlacement& placement) {
    // Checked before anything is stored, so a dropped request cannot change the placement that the
    // ad on screen still reports.
    if (!sdk_->IsAppOpenAdReady(adUnitId) || isShowingAd) return;
    adPlacement = placement;
    // Set before the SDK call for the same reason as isLoading; Hidden or DisplayFailed sets it
    // back.
    isShowingAd = true;
    sdk_->ShowAppOpenAd(adUnitId);
}

void MaxAppOpen::Hidden(const std::string&, const MediationAdInfo&) {
    // Cleared before the event, so the flag does not turn away a listener that calls Show from
    // OnClosed.
    isShowingAd = false;
    OnClosed.Invoke(adPlacement);
    // Fetches the next ad. If an OnClosed listener has already called Load, isLoading is true and
    // this call does nothing.
    Load();
}
void MaxAppOpen::Loaded(const std::string& unit, const MediationAdInfo& info) {
    isLoading = false;
    OnLoadSucceeded.Invoke();
    MaxUtils::LogWaterfallInfo(unit, info);
}
void MaxAppOpen::LoadFailed(const std::string& unit, const MediationErrorInfo& error) {
    // Cleared before the event, so a listener can call Load again from OnLoadFailed without being
    // absorbed.
    isLoading = false;
    OnLoadFailed.Invoke(MaxUtils::ParseErrorCode(adPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
// Frees the screen flag but, unlike Hidden, starts no new load; that is left to the caller.
void MaxAppOpen::DisplayFailed(const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo&) {
    isShowingAd = false;
    OnShowFailed.Invoke(MaxUtils::ParseErrorCode(adPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
void MaxAppOpen::Displayed(const std::string&, const MediationAdInfo&) { OnShowSucceeded.Invoke(adPlacement); }
void MaxAppOpen::Clicked(const std::string&, const MediationAdInfo&) { OnClicked.Invoke(adPlacement); }
void MaxAppOpen::RevenuePaid(const std::string& unit, const MediationAdInfo& info) {
    OnImpressionSuccess.Invoke(MaxUtils::GetImpressionData(unit, AdFormat::AppOpen, info, adPlacement, AdReward::None));
}

// ---- MREC

MaxMrec::MaxMrec(std::shared_ptr<services::IMediationSdk> sdk, std::string unit, float x, float y)
    : sdk_(std::move(sdk)), adUnitId(std::move(unit)) {
    auto& g = sdk_->mrec;
    Link(g.loaded, this, &MaxMrec::Loaded);
    Link(g.loadFailed, this, &MaxMrec::LoadFailed);
    Link(g.clicked, this, &MaxMrec::Clicked);
    Link(g.revenuePaid, this, &MaxMrec::RevenuePaid);
    Link(g.expanded, this, &MaxMrec::Expanded);
    Link(g.collapsed, this, &MaxMrec::Collapsed);
    // Comes after the links, so callbacks raised during creation already reach the handlers.
    sdk_->CreateMRec(adUnitId, x, y);
}

void MaxMrec::Show(const AdPlacement& placement) {
    // ShowMRec takes no placement, so this copy is what the later events report.
    lastPlacement = placement;
    sdk_->ShowMRec(adUnitId);
}

void MaxMrec::Load() {
    // The flag is false until the first Loaded, so the first call reaches the SDK as well.
    if (!isReady_) sdk_->LoadMRec(adUnitId);
}

void MaxMrec::SetPosition(int x, int y) {
    sdk_->UpdateMRecPosition(adUnitId, static_cast<float>(x), static_cast<float>(y));
}

void MaxMrec::Loaded(const std::string& unit, const MediationAdInfo& info) {
    isReady_ = true;
    OnLoadSucceeded.Invoke();
    MaxUtils::LogWaterfallInfo(unit, info);
}
// A failure after an earlier success also takes the ready state back, which lets the next Load
// through.
void MaxMrec::LoadFailed(const std::string& unit, const MediationErrorInfo& error) {
    isReady_ = false;
    OnLoadFailed.Invoke(MaxUtils::ParseErrorCode(lastPlacement, error.code));
    MaxUtils::LogWaterfallError(unit, error);
}
void MaxMrec::Clicked(const std::string&, const MediationAdInfo&) { OnClicked.Invoke(lastPlacement); }
void MaxMrec::RevenuePaid(const std::string& unit, const MediationAdInfo& info) {
    OnImpressionSuccess.Invoke(MaxUtils::GetImpressionData(unit, AdFormat::Mrec, info, lastPlacement, AdReward::None));
}
void MaxMrec::Expanded(const std::string&, const MediationAdInfo&) { OnExpanded.Invoke(lastPlacement); }
// The SDK's collapse goes out as OnDismissed here, while the banner raises OnCollapsed for it.
void MaxMrec::Collapsed(const std::string&, const MediationAdInfo&) { OnDismissed.Invoke(lastPlacement); }

}  // namespace Tavo::Ads::Adapters::Max
