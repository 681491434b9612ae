/*
 * Supplies app-open ads and banners for a second ad network, with loads run as timers.
 * LocalAdNetworkSdk holds the settings, the display and the network and fill switches; the ad
 * objects it hands out keep a weak pointer to it and ask it for these when needed. An app-open ad
 * arrives through the answer callback once its timer ends, while a banner view is returned at once
 * and loads on request. The caller owns both kinds of object, and dropping one silences its later
 * events.
 */
#include "services/local/house_network.h"

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/host/driver_hooks.h"

namespace services {

namespace {
const NetworkAdSource kHouseSource{"house-local", "House"};

void Record(const char* what, const char* format) {
    if (engine::DriverEvents::Recording())
        engine::DriverEvents::Record("ad", what, engine::Data(engine::Data::Map{{"format", engine::Data(format)}}));
}

class HouseAppOpenAd final : public INetworkAppOpenAd, public std::enable_shared_from_this<HouseAppOpenAd> {
public:
    HouseAppOpenAd(std::weak_ptr<LocalAdNetworkSdk> sdk) : sdk_(std::move(sdk)) {}
    bool CanShowAd() const override { return !used_ && !destroyed_; }
    void Show() override {
        auto sdk = sdk_.lock();
        if (!CanShowAd() || !sdk) {
            onShowFailed.Invoke(NetworkAdError{1, "house", "the ad cannot be shown", ""});
            return;
        }
        // Set before any event, so a Show made from an onOpened handler fails instead of opening
        // the ad twice. It is never cleared: an ad is good for one show.
        used_ = true;
        Record("shown", "AppOpen");
        onOpened.Invoke();
        onPaid.Invoke(NetworkPaidValue{sdk->Settings().appOpenMicros, "USD"});
        if (!sdk->Display()) {
            Record("closed", "AppOpen");
            onClosed.Invoke();
            return;
        }
        // The callbacks do not keep the ad alive. If the caller has dropped it, the close is still
        // recorded but onClosed is not raised.
        std::weak_ptr<HouseAppOpenAd> weak = weak_from_this();
        sdk->Display()->ShowFullScreen(
            HouseAd{"AppOpen", "", 0},
            [weak] {
                Record("closed", "AppOpen");
                if (auto self = weak.lock()) self->onClosed.Invoke();
            },
            [weak] {
                if (auto self = weak.lock()) self->onClicked.Invoke();
            });
    }
    void Destroy() override { destroyed_ = true; }
    NetworkResponseInfo ResponseInfo() const override { return {kHouseSource}; }

private:
    std::weak_ptr<LocalAdNetworkSdk> sdk_;
    bool used_ = false, destroyed_ = false;
};

// Show and Load may come in either order: visible_ and loaded_ are set separately, and Present
// draws only once both are true. Show at 0 s with a load ending at 0.8 s therefore draws at 0.8 s.
class HouseBannerView final : public INetworkBannerView, public std::enable_shared_from_this<HouseBannerView> {
public:
    HouseBannerView(std::weak_ptr<LocalAdNetworkSdk> sdk, NetworkAdPosition position)
        : sdk_(std::move(sdk)), top_(position == NetworkAdPosition::Top) {}
    ~HouseBannerView() override { cancel_.Cancel(); }
    void Load(const NetworkAdRequest&) override {
        if (destroyed_) return;
        cancel_.Cancel();
        // A new load replaces a pending one, and needs a fresh source because the old one has just
        // been cancelled.
        cancel_ = engine::CancellationSource();
        Record("load", "Banner");
        engine::FreeStanding free;
        LoadLater(weak_from_this(), cancel_.Token()).Forget();
    }
    void Show() override {
        visible_ = true;
        Present();
    }
    void Hide() override {
        visible_ = false;
        if (auto sdk = sdk_.lock(); sdk && sdk->Display()) sdk->Display()->SetBannerVisible(false, top_);
    }
    void Destroy() override {
        cancel_.Cancel();
        Hide();
        destroyed_ = true;
        loaded_ = false;
    }
    NetworkResponseInfo ResponseInfo() const override { return {kHouseSource}; }

private:
    void Present() {
        auto sdk = sdk_.lock();
        if (!visible_ || !loaded_ || destroyed_ || !sdk) return;
        if (sdk->Display()) sdk->Display()->SetBannerVisible(true, top_);
        Record("shown", "Banner");
        // The value is in millionths of a dollar, so 200 is 0.0002 USD. Only the drawing depends
        // on a display; the impression counts without one.
        onPaid.Invoke(NetworkPaidValue{sdk->Settings().bannerMicros, "USD"});
    }
    static engine::Task<> LoadLater(std::weak_ptr<HouseBannerView> weak, engine::CancellationToken token) {
        double seconds = 0.8;
        if (auto self = weak.lock())
            if (auto sdk = self->sdk_.lock()) seconds = sdk->Settings().loadSeconds;
        try {
            co_await engine::Delay(seconds, token, engine::TimeKind::Unscaled);
        } catch (const engine::OperationCanceled&) {
            // A load that was replaced or whose view was destroyed ends without onLoaded or
            // onLoadFailed.
            co_return;
        }
        auto self = weak.lock();
        if (!self) co_return;
        auto sdk = self->sdk_.lock();
        if (!sdk) co_return;
        if (auto error = sdk->LoadError()) {
            Record("load_failed", "Banner");
            self->onLoadFailed.Invoke(*error);
            co_return;
        }
        self->loaded_ = true;
        Record("loaded", "Banner");
        self->onLoaded.Invoke();
        self->Present();
    }

    std::weak_ptr<LocalAdNetworkSdk> sdk_;
    bool top_;
    bool visible_ = false, loaded_ = false, destroyed_ = false;
    engine::CancellationSource cancel_;
};
}  // namespace

std::optional<NetworkAdError> LocalAdNetworkSdk::LoadError() const {
    // Network is checked first, so with both switches off the code is 2. Both loaders call this
    // after their wait, so the switches count as they stand then.
    if (!network_) return NetworkAdError{2, "house", "no network", ""};
    if (!fill_) return NetworkAdError{3, "house", "no house ad to show", ""};
    return std::nullopt;
}

void LocalAdNetworkSdk::LoadAppOpenAd(const std::string& adUnitId, const NetworkAdRequest&, AppOpenAnswer answer) {
    Record("load", "AppOpen");
    engine::FreeStanding free;
    AnswerLater(weak_from_this(), adUnitId, std::move(answer)).Forget();
}

engine::Task<> LocalAdNetworkSdk::AnswerLater(std::weak_ptr<LocalAdNetworkSdk> weak, std::string,
                                              AppOpenAnswer answer) {
    double seconds = 0;
    if (auto self = weak.lock()) seconds = self->settings_.loadSeconds;
    co_await engine::Delay(seconds, {}, engine::TimeKind::Unscaled);
    auto self = weak.lock();
    // If the SDK is gone by now, answer is never called.
    if (!self) co_return;
    if (auto error = self->LoadError()) {
        Record("load_failed", "AppOpen");
        answer(nullptr, error);
        co_return;
    }
    Record("loaded", "AppOpen");
    answer(std::make_shared<HouseAppOpenAd>(weak), std::nullopt);
}

std::shared_ptr<INetworkBannerView> LocalAdNetworkSdk::CreateBannerView(const std::string&, NetworkAdSize,
                                                                        NetworkAdPosition position) {
    // Load relies on weak_from_this, so the view must live in a shared_ptr; otherwise its timer
    // would find nothing to lock and end without an event.
    return std::make_shared<HouseBannerView>(weak_from_this(), position);
}

}  // namespace services
