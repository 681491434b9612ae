#pragma once
// The local mediation SDK: house ads in the game's own style, marked as ads, in every format.
// Loads take a moment and can fail (no network, no fill); a full-screen ad closes by its button;
// a rewarded video pays after a 3 s countdown and not when closed early. Impressions carry a
// small nominal revenue and name the house as their network. What an ad looks like is the
// display's job (the game draws the panels); this class keeps the rules and raises the callbacks,
// always on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "services/mediation_sdk.h"

namespace services {

/// One full-screen house ad as the display shows it.
struct HouseAd {
    std::string format;     // "Interstitial", "RewardedVideo", "AppOpen"
    std::string placement;  // the game's placement name
    /// Seconds the close button counts down before a rewarded video has paid (0: none).
    int countdownSeconds = 0;
};

/// Draws house ads. Implemented by the game's screens; without one, full-screen ads close at
/// once (as if the player tapped close straight away).
class IHouseAdDisplay {
public:
    virtual ~IHouseAdDisplay() = default;
    /// Shows the ad until the player closes it; `clicked` for a tap on the panel.
    virtual void ShowFullScreen(const HouseAd& ad, std::function<void()> closed, std::function<void()> clicked) = 0;
    virtual void SetBannerVisible(bool visible, bool top) = 0;
    /// x, y in density-independent units from the top left; hidden when `visible` is false.
    virtual void SetMrecVisible(bool visible, float x, float y) = 0;
};

struct HouseAdSettings {
    double loadSeconds = 0.8;
    double initializeSeconds = 0.3;
    double rewardSeconds = 3.0;
    double bannerRefreshSeconds = 30.0;
    // Nominal revenue per impression, in USD.
    double bannerRevenue = 0.0002, interstitialRevenue = 0.004, rewardedRevenue = 0.01, appOpenRevenue = 0.003,
           mrecRevenue = 0.0008;
};

class LocalMediationSdk final : public IMediationSdk, public std::enable_shared_from_this<LocalMediationSdk> {
public:
    explicit LocalMediationSdk(HouseAdSettings settings = {});

    void SetDisplay(std::shared_ptr<IHouseAdDisplay> display) { display_ = std::move(display); }
    /// The driver's switches: loads fail without network (-1009) or without fill (204).
    void SetNetwork(bool up) { network_ = up; }
    void SetFill(bool fill) { fill_ = fill; }
    bool Network() const { return network_; }
    bool Fill() const { return fill_; }
    bool HasUserConsent() const { return consent_; }
    bool DoNotSell() const { return doNotSell_; }
    const std::string& SdkKey() const { return sdkKey_; }
    /// A full-screen house ad is on screen.
    bool IsShowingFullScreen() const { return fullScreen_ != nullptr; }

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetUserId(const std::string& id) override { userId_ = id; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    /// Nothing to switch: the house ads call back on the main thread whatever is asked.
    void SetInvokeEventsOnMainThread(bool) override {}
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }

    void CreateBanner(const std::string& unit, SdkBannerPosition position) override;
    void SetBannerPlacement(const std::string& unit, const std::string& placement) override;
    void SetBannerBackgroundColor(const std::string&, std::uint32_t) override {}
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;

    void LoadInterstitial(const std::string& unit) override { LoadFullScreen(interstitial, unit, "INTER"); }
    bool IsInterstitialReady(const std::string& unit) override { return Ready(unit); }
    void ShowInterstitial(const std::string& unit, const std::string& placement) override;
    void LoadRewardedAd(const std::string& unit) override { LoadFullScreen(rewarded, unit, "REWARDED"); }
    bool IsRewardedAdReady(const std::string& unit) override { return Ready(unit); }
    void ShowRewardedAd(const std::string& unit, const std::string& placement) override;
    void LoadAppOpenAd(const std::string& unit) override { LoadFullScreen(appOpen, unit, "APPOPEN"); }
    bool IsAppOpenAdReady(const std::string& unit) override { return Ready(unit); }
    void ShowAppOpenAd(const std::string& unit) override;

    void CreateMRec(const std::string& unit, float x, float y) override;
    void LoadMRec(const std::string& unit) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;
    void DestroyMRec(const std::string& unit) override;
    void UpdateMRecPosition(const std::string& unit, float x, float y) override;
    std::pair<float, float> MRecLayoutSize() const override { return {300, 250}; }
    /// The house screens measure 360 density-independent units across the window.
    float ScreenDensity() const override;
    static constexpr float ScreenWidthDp = 360;

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
        bool visible = false;
        std::string placement;
        float x = 0, y = 0;
        bool top = false;
        std::uint64_t generation = 0;  // a destroyed banner's pending load must not land
    };
    struct Showing;

    MediationAdInfo Info(const std::string& unit, const std::string& format, const std::string& placement,
                         double revenue) const;
    bool Ready(const std::string& unit) const;
    /// The unit, unless it was destroyed or made anew since `generation`.
    Unit* Current(const std::string& unit, std::uint64_t generation);
    void LoadFullScreen(MediationCallbacks& group, const std::string& unit, const std::string& format);
    void ShowFullScreen(MediationCallbacks& group, const std::string& unit, const std::string& format,
                        const std::string& placement, double revenue, bool rewarded);
    void CloseFullScreen(std::shared_ptr<Showing> showing);
    static engine::Task<> LoadLater(std::weak_ptr<LocalMediationSdk> self, MediationCallbacks* group, std::string unit,
                                    std::string format, std::uint64_t generation);
    static engine::Task<> Initialize(std::weak_ptr<LocalMediationSdk> self);
    static engine::Task<> RefreshBanner(std::weak_ptr<LocalMediationSdk> self, std::string unit,
                                        std::uint64_t generation);

    HouseAdSettings settings_;
    std::shared_ptr<IHouseAdDisplay> display_;
    std::map<std::string, Unit> units_;
    std::shared_ptr<Showing> fullScreen_;
    std::string sdkKey_, userId_;
    bool consent_ = false, doNotSell_ = false;
    bool network_ = true, fill_ = true;
    bool initialized_ = false, initializing_ = false;
};

}  // namespace services
