/*
 * Connects each format decorator to the adapter it wraps. A constructor takes over the adapter,
 * then links its events to the decorator's handlers, whose base versions raise the same event one
 * level up. Commands run the other way, and the two defined here note their arguments before
 * passing them on.
 */
#include "ads/core/decorators.h"

namespace Tavo::Ads::Adapters {

// Completes only after the wrapped root has initialised. An override that leaves out this base
// call leaves everything below it uninitialised.
engine::Task<> AdapterDecorator::Initialize() { co_await adapter->Initialize(); }

// ---- banner

BannerDecorator::BannerDecorator(std::shared_ptr<IBannerAdapter> wrapped) : adapter(std::move(wrapped)) {
    // The handlers are virtual, so a link made here still reaches a derived override when the
    // event fires. Only an event raised during this constructor would get the base version. The
    // links go through the member, as `wrapped` is already moved from.
    Link(adapter->OnLoadFailed, this, &BannerDecorator::LoadFailedHandler);
    Link(adapter->OnLoadSucceeded, this, &BannerDecorator::LoadSucceededHandler);
    Link(adapter->OnImpressionSuccess, this, &BannerDecorator::ImpressionSuccessHandler);
    Link(adapter->OnClicked, this, &BannerDecorator::ClickedHandler);
    Link(adapter->OnExpanded, this, &BannerDecorator::ExpandedHandler);
    Link(adapter->OnCollapsed, this, &BannerDecorator::CollapsedHandler);
}

void BannerDecorator::Load(const AdPlacement& placement, BannerSize size, BannerPosition position) {
    // Noted before the call goes down, since an adapter may raise events inside it and a handler
    // may read these fields.
    LastPlacement = placement;
    LastSize = size;
    LastPosition = position;
    adapter->Load(placement, size, position);
}

// ---- interstitial

InterstitialDecorator::InterstitialDecorator(std::shared_ptr<IInterstitialAdapter> wrapped)
    : adapter(std::move(wrapped)) {
    Link(adapter->OnLoadFailed, this, &InterstitialDecorator::LoadFailedHandler);
    Link(adapter->OnShowFailed, this, &InterstitialDecorator::ShowFailedHandler);
    Link(adapter->OnShowSucceeded, this, &InterstitialDecorator::ShowSucceededHandler);
    Link(adapter->OnClicked, this, &InterstitialDecorator::ClickHandler);
    Link(adapter->OnImpressionSuccess, this, &InterstitialDecorator::ImpressionSuccessHandler);
    Link(adapter->OnLoadSucceeded, this, &InterstitialDecorator::LoadSucceededHandler);
    Link(adapter->OnClosed, this, &InterstitialDecorator::ClosedHandler);
}

// ---- rewarded video

RewardVideoDecorator::RewardVideoDecorator(std::shared_ptr<IRewardVideoAdapter> wrapped) : adapter(std::move(wrapped)) {
    // Link deduces the argument types from both the event and the handler, so the two must match
    // exactly, as here with a reward and an error.
    Link(adapter->OnShowFailed, this, &RewardVideoDecorator::ShowFailedHandler);
    Link(adapter->OnVideoOpened, this, &RewardVideoDecorator::VideoOpenedHandler);
    Link(adapter->OnVideoClosed, this, &RewardVideoDecorator::VideoClosedHandler);
    Link(adapter->OnRewarded, this, &RewardVideoDecorator::RewardHandler);
    Link(adapter->OnLoadFailed, this, &RewardVideoDecorator::LoadFailedHandler);
    Link(adapter->OnLoadSucceeded, this, &RewardVideoDecorator::LoadSucceededHandler);
    Link(adapter->OnVideoClicked, this, &RewardVideoDecorator::VideoClickHandler);
    Link(adapter->OnImpressionSuccess, this, &RewardVideoDecorator::ImpressionSuccessHandler);
}

void RewardVideoDecorator::Show(const AdReward& adReward, const AdPlacement& placement) {
    // EditorRewardVideoAdapter raises a whole show before its Show returns, so handlers need both
    // values set by then.
    LastPlacement = placement;
    LastReward = adReward;
    adapter->Show(adReward, placement);
}

// ---- app-open

AppOpenDecorator::AppOpenDecorator(std::shared_ptr<IAppOpenAdapter> wrapped) : appOpenAdapter(std::move(wrapped)) {
    Link(appOpenAdapter->OnLoadSucceeded, this, &AppOpenDecorator::LoadSuccessHandler);
    Link(appOpenAdapter->OnClicked, this, &AppOpenDecorator::ClickedHandler);
    Link(appOpenAdapter->OnClosed, this, &AppOpenDecorator::ClosedHandler);
    Link(appOpenAdapter->OnImpressionSuccess, this, &AppOpenDecorator::ImpressionSuccessHandler);
    Link(appOpenAdapter->OnLoadFailed, this, &AppOpenDecorator::LoadFailedHandler);
    Link(appOpenAdapter->OnShowFailed, this, &AppOpenDecorator::ShowFailedHandler);
    Link(appOpenAdapter->OnShowSucceeded, this, &AppOpenDecorator::ShowSucceededHandler);
}

// ---- MREC

MrecDecorator::MrecDecorator(std::shared_ptr<IMrecAdapter> wrapped) : mrecAdapter(std::move(wrapped)) {
    // These links last until Dispose or the destructor calls Unlink, which empties the list, so
    // the second of the two finds nothing to undo.
    Link(mrecAdapter->OnClicked, this, &MrecDecorator::ClickedHandler);
    Link(mrecAdapter->OnImpressionSuccess, this, &MrecDecorator::ImpressionSuccessHandler);
    Link(mrecAdapter->OnLoadFailed, this, &MrecDecorator::LoadFailedHandler);
    Link(mrecAdapter->OnLoadSucceeded, this, &MrecDecorator::LoadSuccessHandler);
    Link(mrecAdapter->OnDismissed, this, &MrecDecorator::DismissedHandler);
    Link(mrecAdapter->OnExpanded, this, &MrecDecorator::ExpandedHandler);
}

}  // namespace Tavo::Ads::Adapters
