/*
 * Links the ad network SDK to the game: it turns the network's errors, sizes and paid values into
 * the game's types and runs an app-open ad, a plain banner and a collapsible banner. The first two
 * pass results on as the game's events, while the third reports revenue to analytics itself. A
 * closed or unshowable app-open ad leads straight to the next load, and the collapsible banner
 * reloads its one view after a growing wait. Handlers are bound to `this`, so they must come off
 * before the adapter goes.
 */
#include "ads/admob/admob_adapters.h"

#include <fmt/format.h>

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Tavo::Ads::Adapters::Admob {

using services::NetworkAdError;

// ---- conversions

AdError AdmobUtils::ParseLoadErrorCode(const AdPlacement& placement, const NetworkAdError& error) {
    AdErrorCode code = AdErrorCode::Unexpected;
    if (error.code == 2)
        code = AdErrorCode::NoInternet;
    else if (error.code == 3 || error.code == 9)
        code = AdErrorCode::NoAdToShow;
    // The network's own wording is kept for every outcome, so an Unexpected error can still be
    // told apart by its domain, message and cause.
    return AdError(placement, code,
                   fmt::format("Domain: {}\nMessage: {}\nCaused by {}", error.domain, error.message, error.cause));
}

AdError AdmobUtils::ParseAdErrorCode(const AdPlacement& placement, const NetworkAdError& error) {
    return ParseLoadErrorCode(placement, error);
}

services::NetworkAdSize AdmobUtils::ConvertBannerSize(BannerSize size) {
    switch (size) {
        case BannerSize::Medium:
            return services::NetworkAdSize::MediumRectangle;
        case BannerSize::Large:
            return services::NetworkAdSize::FullBanner;
        case BannerSize::Adaptive:
            return services::NetworkAdSize::AnchoredAdaptive;
        // Any size without a case of its own is shown as the standard banner rather than refused.
        default:
            return services::NetworkAdSize::Banner;
    }
}

services::NetworkAdPosition AdmobUtils::ConvertBannerPosition(BannerPosition position) {
    // The number passes through unchanged, so both enums must number the positions alike; a
    // position added or reordered in one has to change in the other too.
    return static_cast<services::NetworkAdPosition>(static_cast<int>(position));
}

ImpressionData AdmobUtils::ConvertImpressionData(AdFormat format, const services::NetworkPaidValue& value,
                                                 const services::NetworkResponseInfo& info,
                                                 const AdPlacement& placement, const AdReward& reward) {
    std::string network, unit;
    if (info.servingSource) {
        network = info.servingSource->name;
        unit = info.servingSource->id;
    }
    // A paid value of 1250000 micro-units becomes 1.25 in the currency the network names; nothing
    // is converted between currencies.
    return ImpressionData(AdPlatform::Admob, network, unit, placement.location, placement, ToString(format), format,
                          value.currencyCode, static_cast<double>(value.valueMicros) / 1e6, reward);
}

// ---- app-open

AdmobAppOpen::AdmobAppOpen(std::shared_ptr<services::IAdNetworkSdk> sdk, std::string unit, Clock clock)
    : sdk_(std::move(sdk)), adUnitId(std::move(unit)), clock_(std::move(clock)) {
    // Calling an empty std::function throws, so a missing clock is replaced here and IsReady and
    // Answer can call it unchecked.
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

AdmobAppOpen::~AdmobAppOpen() {
    *alive_ = false;
    // The flag above silences a load still under way; an ad already held would go on calling this
    // object's handlers, so they are removed as well.
    Unhook();
}

// The age test is strict: an ad loaded at 10:00 is still ready at 13:59 and no longer at 14:00.
// With no ad held, the first test ends the check before the ad is touched.
bool AdmobAppOpen::IsReady() const { return appOpenAd && appOpenAd->CanShowAd() && clock_() - loadTime < Lifetime; }

// Mirrors the Add calls in Answer; a handler added there needs its Remove here, or it outlives the
// adapter. Does nothing when no ad is held.
void AdmobAppOpen::Unhook() {
    if (!appOpenAd) return;
    appOpenAd->onOpened.Remove(this, &AdmobAppOpen::Opened);
    appOpenAd->onClosed.Remove(this, &AdmobAppOpen::Closed);
    appOpenAd->onShowFailed.Remove(this, &AdmobAppOpen::ShowFailed);
    appOpenAd->onClicked.Remove(this, &AdmobAppOpen::Clicked);
    appOpenAd->onPaid.Remove(this, &AdmobAppOpen::Paid);
}

void AdmobAppOpen::Load() {
    // One request at a time: a second Load before the answer is dropped, and the caller hears of
    // the first one's result.
    if (isLoading) return;
    if (appOpenAd) {
        // The handlers come off first, so nothing the ad raises while being destroyed gets back
        // here. A held ad is given up even if it was still ready.
        Unhook();
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    isLoading = true;
    // The SDK may hold the callback longer than this adapter lives. Once the adapter is gone the
    // weak pointer locks to nothing and `this` is not touched.
    std::weak_ptr<bool> alive = alive_;
    sdk_->LoadAppOpenAd(
        adUnitId, {}, [this, alive](std::shared_ptr<services::INetworkAppOpenAd> ad, std::optional<NetworkAdError> e) {
            if (auto a = alive.lock(); a && *a) Answer(std::move(ad), std::move(e));
        });
}

void AdmobAppOpen::Answer(std::shared_ptr<services::INetworkAppOpenAd> ad, std::optional<NetworkAdError> error) {
    // Cleared before any event is raised, so a listener may call Load from its handler without
    // being turned away.
    isLoading = false;
    if (error || !ad) {
        // An answer with neither ad nor error also counts as a failure and is reported with a
        // default error. No Show has named a placement for this ad yet, so a fixed one stands in.
        OnLoadFailed.Invoke(
            AdmobUtils::ParseLoadErrorCode(AdPlacement("AdmobAppOpen"), error.value_or(NetworkAdError{})));
        return;
    }
    appOpenAd = std::move(ad);
    appOpenAd->onOpened.Add(this, &AdmobAppOpen::Opened);
    appOpenAd->onClosed.Add(this, &AdmobAppOpen::Closed);
    appOpenAd->onShowFailed.Add(this, &AdmobAppOpen::ShowFailed);
    appOpenAd->onClicked.Add(this, &AdmobAppOpen::Clicked);
    appOpenAd->onPaid.Add(this, &AdmobAppOpen::Paid);
    // Set before the event: a listener that shows the ad at once goes through IsReady, which needs
    // the new time.
    loadTime = clock_();
    OnLoadSucceeded.Invoke();
}

void AdmobAppOpen::Show(const AdPlacement& where) {
    // A refused Show raises no event, so a caller that waits for an outcome has to ask IsReady
    // first.
    if (!IsReady() || isShowingAd) return;
    placement = where;
    // Raised before the call, so that a failure reported from inside Show leaves it false and does
    // not get overwritten afterwards.
    isShowingAd = true;
    appOpenAd->Show();
}

void AdmobAppOpen::Opened() { OnShowSucceeded.Invoke(placement); }
void AdmobAppOpen::Clicked() { OnClicked.Invoke(placement); }
// The ad is used unchecked because this handler is hooked only while one is held: Load and Closed
// both unhook before they let go of it.
void AdmobAppOpen::Paid(const services::NetworkPaidValue& value) {
    OnImpressionSuccess.Invoke(AdmobUtils::ConvertImpressionData(AdFormat::AppOpen, value, appOpenAd->ResponseInfo(),
                                                                 placement, AdReward::None));
}

void AdmobAppOpen::Closed() {
    // Listeners run while isShowingAd is still true, so a Show from their handler is refused. The
    // ad is dropped before Load, which therefore finds nothing to destroy.
    OnClosed.Invoke(placement);
    Unhook();
    appOpenAd.reset();  // forgotten, not destroyed: the network is done with it
    isShowingAd = false;
    Load();
}

// Unlike Closed, this keeps the ad, and the Load at the end unhooks and destroys it before asking
// for another.
void AdmobAppOpen::ShowFailed(const NetworkAdError& error) {
    isShowingAd = false;
    OnShowFailed.Invoke(AdmobUtils::ParseAdErrorCode(placement, error));
    Load();
}

// ---- banner

AdmobBanner::AdmobBanner(std::shared_ptr<services::IAdNetworkSdk> sdk, std::string unit)
    : sdk_(std::move(sdk)), adUnitId(std::move(unit)) {}

void AdmobBanner::Unhook() {
    if (!bannerView) return;
    bannerView->onLoaded.Remove(this, &AdmobBanner::Loaded);
    bannerView->onLoadFailed.Remove(this, &AdmobBanner::LoadFailed);
    bannerView->onPaid.Remove(this, &AdmobBanner::Paid);
}

void AdmobBanner::Load(const AdPlacement& where, BannerSize size, BannerPosition position) {
    // Size and position are fixed when a view is created, so each Load replaces the view instead
    // of reusing it.
    if (bannerView) {
        Unhook();
        bannerView->Destroy();
    }
    placement = where;
    bannerView = sdk_->CreateBannerView(adUnitId, AdmobUtils::ConvertBannerSize(size),
                                        AdmobUtils::ConvertBannerPosition(position));
    // Hooked before the request goes out, so an answer given from inside Load is not missed.
    bannerView->onLoaded.Add(this, &AdmobBanner::Loaded);
    bannerView->onLoadFailed.Add(this, &AdmobBanner::LoadFailed);
    bannerView->onPaid.Add(this, &AdmobBanner::Paid);
    bannerView->Load({});
}

void AdmobBanner::Show() {
    if (bannerView) bannerView->Show();
}
void AdmobBanner::Hide() {
    if (bannerView) bannerView->Hide();
}
void AdmobBanner::Destroy() {
    if (bannerView) bannerView->Destroy();
}

void AdmobBanner::Paid(const services::NetworkPaidValue& value) {
    OnImpressionSuccess.Invoke(AdmobUtils::ConvertImpressionData(AdFormat::Banner, value, bannerView->ResponseInfo(),
                                                                 placement, AdReward::None));
}

}  // namespace Tavo::Ads::Adapters::Admob

namespace CollapsibleBanners {

namespace {
/// A random version-4 identifier in its hyphenated form, from the game's seeded randomness.
std::string NewGuid() {
    auto& random = engine::Random::Engine();
    // The masks set the version digit to 4 and the top two bits of the second half to binary 10.
    // With every random bit set the result is ffffffff-ffff-4fff-bfff-ffffffffffff.
    const std::uint64_t hi = (random() & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    const std::uint64_t lo = (random() & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                       lo & 0xFFFFFFFFFFFFULL);
}
}  // namespace

CollapsibleBannerAdapter::CollapsibleBannerAdapter(std::shared_ptr<services::IAdNetworkSdk> sdk,
                                                   std::shared_ptr<services::IAnalyticsService> analytics,
                                                   std::string unit,
                                                   std::shared_ptr<Tavo::Configs::IConfigProvider> config)
    : analytics_(std::move(analytics)), adUnitId(std::move(unit)), configProvider(std::move(config)) {
    // The SDK is needed just for this call and is not kept. The view lasts as long as the adapter,
    // and later loads reuse it.
    bannerView =
        sdk->CreateBannerView(adUnitId, services::NetworkAdSize::AnchoredAdaptive, services::NetworkAdPosition::Bottom);
    bannerView->onPaid.Add(this, &CollapsibleBannerAdapter::Paid);
    bannerView->onLoadFailed.Add(this, &CollapsibleBannerAdapter::LoadFailed);
    bannerView->onLoaded.Add(this, &CollapsibleBannerAdapter::Loaded);
}

CollapsibleBannerAdapter::~CollapsibleBannerAdapter() {
    // Ends a waiting RetryLater, which holds a bare pointer to this adapter and would otherwise
    // call Load on it after it is gone.
    retry_.Cancel();
    bannerView->onPaid.Remove(this, &CollapsibleBannerAdapter::Paid);
    bannerView->onLoadFailed.Remove(this, &CollapsibleBannerAdapter::LoadFailed);
    bannerView->onLoaded.Remove(this, &CollapsibleBannerAdapter::Loaded);
}

services::NetworkAdRequest CollapsibleBannerAdapter::NewRequest() const {
    services::NetworkAdRequest request;
    request.extras["collapsible"] = "bottom";
    auto manual = configProvider ? configProvider->GetValue("show_collap_ad_manually") : nullptr;
    // Without a configuration, without a value or with a false one the id is left out. Otherwise
    // every request, retries included, gets a fresh one.
    if (manual && manual->Boolean()) request.extras["collapsible_request_id"] = NewGuid();
    return request;
}

void CollapsibleBannerAdapter::Load() { bannerView->Load(NewRequest()); }

void CollapsibleBannerAdapter::Show() {
    if (bannerView) bannerView->Show();
    engine::Log::Error("show adaptive banner");
}

void CollapsibleBannerAdapter::Hide() {
    if (bannerView) bannerView->Hide();
}

void CollapsibleBannerAdapter::Loaded() {
    engine::Log::Info("[Collapsible Banner] Load successfully");
    // A success ends the run of failures, so the next one waits 2 seconds again.
    retrySeconds_ = FirstRetrySeconds;
    Show();
}

void CollapsibleBannerAdapter::LoadFailed(const services::NetworkAdError&) {
    engine::Log::Info("[Collapsible Banner] Load failed");
    // Retrying at once would spin as long as there is no network or no fill.
    const double wait = retrySeconds_;
    // The current wait was read first, so failures in a row wait 2, 4, 8 and so on up to 256
    // seconds; doubling that gives 512, which is cut to 300 and stays there.
    retrySeconds_ = std::min(retrySeconds_ * 2, MaxRetrySeconds);
    // Drops a retry still waiting, so there is never more than one; the new source gives the next
    // wait a token this Cancel has not touched.
    retry_.Cancel();
    retry_ = engine::CancellationSource();
    engine::FreeStanding free;
    RetryLater(wait, retry_.Token(), this).Forget();
}

engine::Task<> CollapsibleBannerAdapter::RetryLater(double seconds, engine::CancellationToken token,
                                                    CollapsibleBannerAdapter* self) {
    try {
        co_await engine::Delay(seconds, token);
    } catch (const engine::OperationCanceled&) {
        co_return;  // `self` may be gone
    }
    self->Load();
}

void CollapsibleBannerAdapter::Paid(const services::NetworkPaidValue& value) {
    // Analytics is optional: without it the revenue goes unreported and the banner works as
    // before.
    if (!bannerView || !analytics_) return;
    auto info = bannerView->ResponseInfo();
    std::string source, unit;
    if (info.servingSource) {
        source = info.servingSource->name;
        unit = info.servingSource->id;
    }
    analytics_->LogEvent("ad_impression", {{"ad_platform", engine::Data("Admob")},
                                           {"ad_source", engine::Data(source)},
                                           {"ad_unit_name", engine::Data(unit)},
                                           {"ad_format", engine::Data("CollapsibleBanner")},
                                           {"currency", engine::Data(value.currencyCode)},
                                           {"value", engine::Data(static_cast<double>(value.valueMicros) / 1e6)}});
}

}  // namespace CollapsibleBanners
