/*
 * Simulates ad mediation locally: a load is a timer that ends in a loaded or loadFailed callback,
 * and a show hands the ad to the display and reports the impression. Load state for every format
 * lives in units_, keyed by unit id, while one fullScreen_ slot is shared by interstitial,
 * rewarded and app-open ads. The timers are coroutines that hold only a weak pointer and look the
 * unit up again after waiting, so the SDK or a unit may vanish meanwhile. The object must be owned
 * by a shared_ptr, or weak_from_this leaves the timers nothing to lock.
 */
#include "services/local/house_ads.h"

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/host/driver_hooks.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace services {

// State of one full-screen impression, shared by fullScreen_ and the display's callbacks, so it
// outlives the clearing of the slot. ShowFullScreen fills it by position, so the order of the
// fields matters.
struct LocalMediationSdk::Showing {
    MediationCallbacks* group = nullptr;
    std::string unit, format, placement;
    double revenue = 0;
    bool rewarded = false;
    double startedAt = 0;
    bool closed = false;
};

namespace {
constexpr int kNoFill = 204;
constexpr int kNoNetwork = -1009;
constexpr int kAlreadyShowing = -23;
constexpr int kNotReady = -24;
const char* kHouse = "House";

MediationWaterfall Waterfall(bool loaded, std::int64_t latencyMs) {
    MediatedNetworkResponse r;
    r.network = kHouse;
    r.state = loaded ? MediatedNetworkResponse::LoadState::AdLoaded : MediatedNetworkResponse::LoadState::FailedToLoad;
    r.latencyMs = latencyMs;
    r.credentials = {{"house_key", "local"}};
    if (!loaded) r.error = "no house ad";
    return MediationWaterfall{"House", "none", latencyMs, {r}};
}
/// The driver's `ad` events, with the format by the game's name for it.
void Record(const char* what, const std::string& sdkFormat) {
    if (!engine::DriverEvents::Recording()) return;
    // The last branch is a catch-all: "MREC" and any unlisted format are both recorded as Mrec.
    const char* format = sdkFormat == "BANNER"     ? "Banner"
                         : sdkFormat == "INTER"    ? "Interstitial"
                         : sdkFormat == "REWARDED" ? "RewardedVideo"
                         : sdkFormat == "APPOPEN"  ? "AppOpen"
                                                   : "Mrec";
    engine::DriverEvents::Record("ad", what, engine::Data(engine::Data::Map{{"format", engine::Data(format)}}));
}
}  // namespace

LocalMediationSdk::LocalMediationSdk(HouseAdSettings settings) : settings_(settings) {}

MediationAdInfo LocalMediationSdk::Info(const std::string& unit, const std::string& format,
                                        const std::string& placement, double revenue) const {
    MediationAdInfo info;
    info.adUnitId = unit;
    info.adFormat = format;
    info.networkName = kHouse;
    info.networkPlacement = "house_" + format;
    info.placement = placement;
    info.revenue = revenue;
    return info;
}

// ---- start

void LocalMediationSdk::InitializeSdk() {
    // A repeat call after start-up is answered from inside the call; one made during the wait adds
    // nothing, as the pending timer's callback serves both.
    if (initialized_) {
        onSdkInitialized.Invoke();
        return;
    }
    if (initializing_) return;
    initializing_ = true;
    engine::FreeStanding free;
    Initialize(weak_from_this()).Forget();
}

engine::Task<> LocalMediationSdk::Initialize(std::weak_ptr<LocalMediationSdk> weak) {
    double seconds = 0;
    // The lock ends with this statement, so no strong reference is held over the wait and the SDK
    // can be destroyed during it.
    if (auto self = weak.lock()) seconds = self->settings_.initializeSeconds;
    co_await engine::Delay(seconds, {}, engine::TimeKind::Unscaled);
    auto self = weak.lock();
    if (!self) co_return;
    self->initialized_ = true;
    self->onSdkInitialized.Invoke();
}

// ---- loading

bool LocalMediationSdk::Ready(const std::string& unit) const {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.ready;
}

void LocalMediationSdk::LoadFullScreen(MediationCallbacks& group, const std::string& unit, const std::string& format) {
    Unit& u = units_[unit];
    if (u.loading || u.ready) return;
    u.loading = true;
    Record("load", format);
    engine::FreeStanding free;  // the SDK's own timer, whoever asked
    LoadLater(weak_from_this(), &group, unit, format, u.generation).Forget();
}

// Timers carry the generation they started with. Creating a unit twice in a row moves it from 1 to
// 2, so the first timer, still holding 1, gets null here and gives up. The pointer goes into
// units_ and must not be used once that unit is erased.
LocalMediationSdk::Unit* LocalMediationSdk::Current(const std::string& unit, std::uint64_t generation) {
    auto it = units_.find(unit);
    return it != units_.end() && it->second.generation == generation ? &it->second : nullptr;
}

engine::Task<> LocalMediationSdk::LoadLater(std::weak_ptr<LocalMediationSdk> weak, MediationCallbacks* group,
                                            std::string unit, std::string format, std::uint64_t generation) {
    double seconds = 0;
    if (auto self = weak.lock()) seconds = self->settings_.loadSeconds;
    co_await engine::Delay(seconds, {}, engine::TimeKind::Unscaled);
    auto self = weak.lock();
    Unit* found = self ? self->Current(unit, generation) : nullptr;
    if (!found) co_return;
    Unit& u = *found;
    u.loading = false;
    auto latency = static_cast<std::int64_t>(seconds * 1000);
    // The switches are read when the timer ends, not when the load was asked for. With both off,
    // the missing network wins and the code is -1009.
    if (!self->network_ || !self->fill_) {
        MediationErrorInfo error;
        error.code = self->network_ ? kNoFill : kNoNetwork;
        error.message = self->network_ ? "no house ad to show" : "no network";
        error.waterfall = Waterfall(false, latency);
        Record("load_failed", format);
        group->loadFailed.Invoke(unit, error);
        co_return;
    }
    u.ready = true;
    auto info = self->Info(unit, format, u.placement, 0);
    info.waterfall = Waterfall(true, latency);
    Record("loaded", format);
    group->loaded.Invoke(unit, info);
    // ShowBanner on a banner still loading only marks it visible; here that request is carried out
    // and its first impression paid.
    if (group == &self->banner && u.visible && self->display_) {
        self->display_->SetBannerVisible(true, u.top);
        Record("shown", "BANNER");
        self->banner.revenuePaid.Invoke(unit, self->Info(unit, "BANNER", u.placement, self->settings_.bannerRevenue));
    }
}

// ---- full-screen ads

void LocalMediationSdk::ShowFullScreen(MediationCallbacks& group, const std::string& unit, const std::string& format,
                                       const std::string& placement, double revenue, bool rewarded) {
    auto info = Info(unit, format, placement, revenue);
    MediationErrorInfo error;
    // The busy check comes first, so with another ad open the caller gets -23 even if this unit is
    // not ready either.
    if (fullScreen_)
        error.code = kAlreadyShowing;
    else if (!Ready(unit))
        error.code = kNotReady;
    if (error.code != 0) {
        group.displayFailed.Invoke(unit, error, info);
        return;
    }
    // A load is good for one show. Clearing the flag before the callbacks lets their handlers load
    // the unit's next ad.
    units_[unit].ready = false;
    auto showing = std::make_shared<Showing>();
    *showing = Showing{&group, unit, format, placement, revenue, rewarded, engine::Time::UnscaledTime(), false};
    // The slot is taken before displayed is raised, so a handler that tries to show another ad is
    // refused with -23.
    fullScreen_ = showing;
    Record("shown", format);
    group.displayed.Invoke(unit, info);
    group.revenuePaid.Invoke(unit, info);
    if (!display_) {
        CloseFullScreen(showing);
        return;
    }
    // The SDK holds the display, so a strong pointer in callbacks the display may keep would tie
    // both in a cycle. The raw group pointer in showing is followed only after the lock succeeds.
    std::weak_ptr<LocalMediationSdk> weak = weak_from_this();
    HouseAd ad{rewarded ? "RewardedVideo" : (format == "APPOPEN" ? "AppOpen" : "Interstitial"), placement,
               rewarded ? static_cast<int>(settings_.rewardSeconds) : 0};
    display_->ShowFullScreen(
        ad,
        [weak, showing] {
            if (auto self = weak.lock()) self->CloseFullScreen(showing);
        },
        [weak, showing] {
            if (auto self = weak.lock(); self && !showing->closed)
                showing->group->clicked.Invoke(showing->unit,
                                               self->Info(showing->unit, showing->format, showing->placement, 0));
        });
}

void LocalMediationSdk::CloseFullScreen(std::shared_ptr<Showing> showing) {
    if (showing->closed) return;
    showing->closed = true;
    // Freed before the callbacks so a hidden handler can show the next ad. The comparison protects
    // a slot that holds another showing.
    if (fullScreen_ == showing) fullScreen_.reset();
    auto info = Info(showing->unit, showing->format, showing->placement, showing->revenue);
    // A rewarded video pays only once its countdown has run out.
    bool watched = engine::Time::UnscaledTime() - showing->startedAt + 1e-6 >= settings_.rewardSeconds;
    // The time on screen is compared with rewardSeconds, with a microsecond of tolerance for
    // rounding. At 3 s, an ad opened at 10.0 and closed at 12.9 pays nothing, while a close at
    // 13.0 pays. Without a display there is no reward, however short the countdown.
    if (showing->rewarded && watched && display_) {
        Record("rewarded", showing->format);
        showing->group->receivedReward.Invoke(showing->unit, "reward", 1, info);
    }
    Record("closed", showing->format);
    showing->group->hidden.Invoke(showing->unit, info);
}

void LocalMediationSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
    ShowFullScreen(interstitial, unit, "INTER", placement, settings_.interstitialRevenue, false);
}

void LocalMediationSdk::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    ShowFullScreen(rewarded, unit, "REWARDED", placement, settings_.rewardedRevenue, true);
}

void LocalMediationSdk::ShowAppOpenAd(const std::string& unit) {
    ShowFullScreen(appOpen, unit, "APPOPEN", "", settings_.appOpenRevenue, false);
}

// ---- banner: created and loaded at once, refreshed by itself while it is shown

void LocalMediationSdk::CreateBanner(const std::string& unit, SdkBannerPosition position) {
    Unit& u = units_[unit];
    // Outdates the timers of the unit's previous creation if its record still exists. The visible
    // flag and placement are kept, so a banner already asked to show is drawn when the new load
    // ends.
    ++u.generation;
    u.ready = false;
    u.loading = true;
    u.top = position == SdkBannerPosition::TopCenter;
    Record("load", "BANNER");
    engine::FreeStanding free;
    LoadLater(weak_from_this(), &banner, unit, "BANNER", u.generation).Forget();
    RefreshBanner(weak_from_this(), unit, u.generation).Forget();
}

engine::Task<> LocalMediationSdk::RefreshBanner(std::weak_ptr<LocalMediationSdk> weak, std::string unit,
                                                std::uint64_t generation) {
    for (;;) {
        double seconds = 30;
        if (auto self = weak.lock()) seconds = self->settings_.bannerRefreshSeconds;
        co_await engine::Delay(seconds, {}, engine::TimeKind::Unscaled);
        auto self = weak.lock();
        // Looked up again after each wait, since the unit may have been erased or recreated; a
        // null result is the loop's only way out.
        Unit* found = self ? self->Current(unit, generation) : nullptr;
        if (!found) co_return;
        Unit& u = *found;
        if (!u.ready) {
            // A failed banner tries again at each refresh.
            if (!u.loading) {
                u.loading = true;
                LoadLater(weak, &self->banner, unit, "BANNER", generation).Forget();
            }
        } else if (u.visible) {
            // Each refresh of a visible banner counts as a new impression, without a redraw. With
            // the defaults, a visible banner created at 0 s pays at 0.8, 30 and 60 s; a hidden one
            // pays nothing but keeps its loop.
            self->banner.revenuePaid.Invoke(unit,
                                            self->Info(unit, "BANNER", u.placement, self->settings_.bannerRevenue));
        }
    }
}

void LocalMediationSdk::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    units_[unit].placement = placement;
}

void LocalMediationSdk::ShowBanner(const std::string& unit) {
    Unit& u = units_[unit];
    if (u.visible) return;
    u.visible = true;
    if (!u.ready || !display_) return;
    display_->SetBannerVisible(true, u.top);
    Record("shown", "BANNER");
    banner.revenuePaid.Invoke(unit, Info(unit, "BANNER", u.placement, settings_.bannerRevenue));
}

void LocalMediationSdk::HideBanner(const std::string& unit) {
    Unit& u = units_[unit];
    u.visible = false;
    if (display_) display_->SetBannerVisible(false, u.top);
}

void LocalMediationSdk::DestroyBanner(const std::string& unit) {
    // Hiding comes first because it reads the record's position, and after the erase it would
    // create the record anew. While no record exists, Current returns null and timers that wake
    // stop.
    HideBanner(unit);
    units_.erase(unit);
}

// ---- MREC

float LocalMediationSdk::ScreenDensity() const {
    const engine::Camera* camera = engine::Camera::Main();
    // Window pixels per density-independent unit: a 1080 pixel window gives 1080 / 360 = 3. The
    // same 3 is used when there is no camera or its width is 0.
    return camera && camera->WindowWidth() > 0 ? static_cast<float>(camera->WindowWidth()) / ScreenWidthDp : 3.0f;
}

void LocalMediationSdk::CreateMRec(const std::string& unit, float x, float y) {
    Unit& u = units_[unit];
    ++u.generation;
    u.x = x;
    u.y = y;
    u.loading = true;
    Record("load", "MREC");
    engine::FreeStanding free;
    LoadLater(weak_from_this(), &mrec, unit, "MREC", u.generation).Forget();
}

void LocalMediationSdk::LoadMRec(const std::string& unit) {
    Unit& u = units_[unit];
    if (u.loading || u.ready) return;
    u.loading = true;
    Record("load", "MREC");
    engine::FreeStanding free;
    LoadLater(weak_from_this(), &mrec, unit, "MREC", u.generation).Forget();
}

void LocalMediationSdk::ShowMRec(const std::string& unit) {
    Unit& u = units_[unit];
    u.visible = true;
    if (!u.ready || !display_) return;
    display_->SetMrecVisible(true, u.x, u.y);
    Record("shown", "MREC");
    mrec.revenuePaid.Invoke(unit, Info(unit, "MREC", u.placement, settings_.mrecRevenue));
}

void LocalMediationSdk::HideMRec(const std::string& unit) {
    Unit& u = units_[unit];
    u.visible = false;
    if (display_) display_->SetMrecVisible(false, u.x, u.y);
}

void LocalMediationSdk::DestroyMRec(const std::string& unit) {
    HideMRec(unit);
    units_.erase(unit);
}

void LocalMediationSdk::UpdateMRecPosition(const std::string& unit, float x, float y) {
    Unit& u = units_[unit];
    u.x = x;
    u.y = y;
    // The position is stored in any case, for a later ShowMRec. A move is not an impression, so
    // nothing is recorded or paid.
    if (u.visible && u.ready && display_) display_->SetMrecVisible(true, x, y);
}

}  // namespace services
