#pragma once
// The ad-mediation SDK the game's ad adapters stand on: an SDK key and user, consent flags, an
// initialisation with a completion callback, and for each format its ads by ad unit — create,
// load, show, hide, destroy and move for banners and MRECs; load, readiness and show for
// interstitials, rewarded and app-open ads — with one group of callbacks per format shared by
// every unit of it. Every callback arrives on the main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace services {

struct MediatedNetworkResponse {
    enum class LoadState { AdLoadNotAttempted, AdLoaded, FailedToLoad };
    std::string network;
    LoadState state = LoadState::AdLoadNotAttempted;
    std::int64_t latencyMs = 0;
    /// Credentials of the network by name. They are secrets: logs show the names only.
    std::map<std::string, std::string> credentials;
    std::optional<std::string> error;
};

struct MediationWaterfall {
    std::string name;
    std::string testName;
    std::int64_t latencyMs = 0;
    std::vector<MediatedNetworkResponse> responses;
};

struct MediationAdInfo {
    std::string adUnitId;
    std::string adFormat;  // the SDK's own spelling: "BANNER", "INTER", "REWARDED", "APPOPEN", "MREC"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0;
    std::optional<MediationWaterfall> waterfall;
};

struct MediationErrorInfo {
    /// The SDK's codes: 204 no fill, -1001 time-out, -1009 no network, -1000 network error,
    /// -5001 load failed, -4205 display failed, -23 another full-screen ad showing, -24 not ready.
    int code = 0;
    std::string message;
    std::optional<MediationWaterfall> waterfall;
};

/// One format's callbacks; the first argument is always the ad unit.
struct MediationCallbacks {
    engine::Event<const std::string&, const MediationAdInfo&> loaded;
    engine::Event<const std::string&, const MediationErrorInfo&> loadFailed;
    engine::Event<const std::string&, const MediationErrorInfo&, const MediationAdInfo&> displayFailed;
    engine::Event<const std::string&, const MediationAdInfo&> displayed;
    engine::Event<const std::string&, const MediationAdInfo&> hidden;
    engine::Event<const std::string&, const MediationAdInfo&> clicked;
    engine::Event<const std::string&, const MediationAdInfo&> expanded;
    engine::Event<const std::string&, const MediationAdInfo&> collapsed;
    engine::Event<const std::string&, const std::string& /*label*/, int /*amount*/, const MediationAdInfo&>
        receivedReward;
    engine::Event<const std::string&, const MediationAdInfo&> revenuePaid;
};

enum class SdkBannerPosition { TopCenter = 1, BottomCenter = 7 };

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    /// Whether callbacks are raised on the engine's main thread; asked for before the start.
    virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    engine::Event<> onSdkInitialized;

    MediationCallbacks banner, interstitial, rewarded, appOpen, mrec;

    virtual void CreateBanner(const std::string& unit, SdkBannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, std::uint32_t rgba) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) = 0;
    virtual void ShowRewardedAd(const std::string& unit, const std::string& placement) = 0;

    virtual void LoadAppOpenAd(const std::string& unit) = 0;
    virtual bool IsAppOpenAdReady(const std::string& unit) = 0;
    virtual void ShowAppOpenAd(const std::string& unit) = 0;

    /// x and y in density-independent units from the top left of the screen.
    virtual void CreateMRec(const std::string& unit, float x, float y) = 0;
    virtual void LoadMRec(const std::string& unit) = 0;
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;
    virtual void DestroyMRec(const std::string& unit) = 0;
    virtual void UpdateMRecPosition(const std::string& unit, float x, float y) = 0;
    /// The MREC's size in density-independent units, and pixels per such unit.
    virtual std::pair<float, float> MRecLayoutSize() const = 0;
    virtual float ScreenDensity() const = 0;
};

}  // namespace services
