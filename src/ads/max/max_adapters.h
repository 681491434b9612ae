/*
 * Each format class keeps the shared SDK handle, its ad unit id and the placement of its latest
 * request, which its private handlers attach to the events they raise. The handlers are linked
 * with a plain this pointer, so the links must be cut before the object goes; both Dispose and the
 * destructor do that through EventLinks, which is inherited privately. App-open and MREC also keep
 * flags that callbacks update, while the other formats hold none. MaxUtils does the stateless
 * translation and logging they share.
 */
#pragma once
// The layer that turns the mediation SDK into the ad contract: a root that starts the SDK and
// holds one adapter per format, and one plain adapter per format that turns commands into SDK
// calls for its one ad unit and the SDK's callbacks into events. No retries and no reports here:
// decorators add those.

#include <memory>
#include <string>

#include "ads/core/adapters.h"
#include "ads/core/event_links.h"
#include "ads/core/null_adapters.h"
#include "services/mediation_sdk.h"

namespace Tavo::Ads::Adapters::Max {

// Static helpers without state. They do not raise events; the calling adapter does that with the
// result.
class MaxUtils {
public:
    static AdError ParseErrorCode(const AdPlacement& placement, int sdkErrorCode);
    static services::SdkBannerPosition ConvertBannerPosition(BannerPosition position);
    // The unit id is taken from `info`, not from the first argument, which the definition leaves
    // unused.
    static ImpressionData GetImpressionData(const std::string& adUnitId, AdFormat format,
                                            const services::MediationAdInfo& info, const AdPlacement& placement,
                                            const AdReward& reward);
    // Does nothing when the SDK sent no waterfall; the same holds for LogWaterfallError.
    static void LogWaterfallInfo(const std::string& adUnitId, const services::MediationAdInfo& info);
    static void LogWaterfallError(const std::string& adUnitId, const services::MediationErrorInfo& error);
};

using services::MediationAdInfo;
using services::MediationErrorInfo;

// The one format that takes its placement in Load: Show and Hide only switch the visibility of the
// banner that Load created, so Load has to come first.
class MaxBanner final : public IBannerAdapter, EventLinks {
public:
    MaxBanner(std::shared_ptr<services::IMediationSdk> sdk, std::string unitId);
    // The body runs before the members are destroyed, so sdk_ still keeps the event groups alive
    // while the links are cut.
    ~MaxBanner() override { Unlink(); }
    void Load(const AdPlacement& placement, BannerSize size, BannerPosition position) override;
    void Show() override { sdk_->ShowBanner(unitId); }
    void Hide() override { sdk_->HideBanner(unitId); }
    void Destroy() override { sdk_->DestroyBanner(unitId); }
    // Ends the events only. The banner itself stays on the SDK until Destroy is called.
    void Dispose() override { Unlink(); }

private:
    void Loaded(const std::string& unit, const MediationAdInfo& info);
    void LoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void RevenuePaid(const std::string& unit, const MediationAdInfo& info);
    void Clicked(const std::string& unit, const MediationAdInfo& info);
    void Expanded(const std::string& unit, const MediationAdInfo& info);
    void Collapsed(const std::string& unit, const MediationAdInfo& info);

    // Shared with the root and the other adapters, so the SDK lives as long as any one of them
    // holds it.
    std::shared_ptr<services::IMediationSdk> sdk_;
    std::string unitId;
    AdPlacement lastKnownPlacement;
    std::uint32_t backgroundColor = 0;  // transparent
};

// Holds no state of its own about loading or showing: readiness is asked of the SDK on each call,
// and repeated loads are passed straight on.
class MaxInterstitial final : public IInterstitialAdapter, EventLinks {
public:
    MaxInterstitial(std::shared_ptr<services::IMediationSdk> sdk, std::string unitId);
    ~MaxInterstitial() override { Unlink(); }
    bool IsReady() override { return sdk_->IsInterstitialReady(unitId); }
    void Load() override { sdk_->LoadInterstitial(unitId); }
    void Show(const AdPlacement& placement) override;
    // The destructor unlinks again after this, so Unlink has to accept a second call.
    void Dispose() override { Unlink(); }

private:
    void Loaded(const std::string& unit, const MediationAdInfo& info);
    void LoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void DisplayFailed(const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo& info);
    void Hidden(const std::string& unit, const MediationAdInfo& info);
    void Displayed(const std::string& unit, const MediationAdInfo& info);
    void RevenuePaid(const std::string& unit, const MediationAdInfo& info);
    void Clicked(const std::string& unit, const MediationAdInfo& info);

    std::shared_ptr<services::IMediationSdk> sdk_;
    std::string unitId;
    // Written by Show alone. Load failures report it too, although they belong to no show.
    AdPlacement lastKnownPlacement;
};

// Works like the interstitial but also remembers the reward, because most of its events are keyed
// by AdReward and not by placement.
class MaxRewardVideo final : public IRewardVideoAdapter, EventLinks {
public:
    MaxRewardVideo(std::shared_ptr<services::IMediationSdk> sdk, std::string unitId);
    ~MaxRewardVideo() override { Unlink(); }
    bool IsReady() override { return sdk_->IsRewardedAdReady(unitId); }
    void Load() override { sdk_->LoadRewardedAd(unitId); }
    void Show(const AdReward& adReward, const AdPlacement& placement) override;
    void Dispose() override { Unlink(); }

private:
    void Loaded(const std::string& unit, const MediationAdInfo& info);
    void LoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void DisplayFailed(const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo& info);
    void Displayed(const std::string& unit, const MediationAdInfo& info);
    void Clicked(const std::string& unit, const MediationAdInfo& info);
    void Hidden(const std::string& unit, const MediationAdInfo& info);
    void ReceivedReward(const std::string& unit, const std::string& label, int amount, const MediationAdInfo& info);
    void RevenuePaid(const std::string& unit, const MediationAdInfo& info);

    std::shared_ptr<services::IMediationSdk> sdk_;
    std::string unitId;
    // What OnRewarded hands out; it is kept after the ad closes and replaced by the next Show.
    AdReward lastKnownAdReward;
    AdPlacement lastKnownPlacement;
};

// Guards its own commands with two flags and reloads by itself after an ad closes, so a caller
// needs Load only for the first ad and after a failure.
class MaxAppOpen final : public IAppOpenAdapter, EventLinks {
public:
    MaxAppOpen(std::shared_ptr<services::IMediationSdk> sdk, std::string adUnitId);
    ~MaxAppOpen() override { Unlink(); }
    bool IsReady() { return sdk_->IsAppOpenAdReady(adUnitId); }
    /// A load in flight absorbs further loads until the SDK answers.
    void Load() override;
    /// Only with an ad ready and none on screen; otherwise dropped without an event.
    void Show(const AdPlacement& placement) override;
    // From here on no callback resets isLoading or isShowingAd, so a disposed adapter is not meant
    // to be used again.
    void Dispose() override { Unlink(); }

private:
    void Hidden(const std::string& unit, const MediationAdInfo& info);
    void Loaded(const std::string& unit, const MediationAdInfo& info);
    void LoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void DisplayFailed(const std::string& unit, const MediationErrorInfo& error, const MediationAdInfo& info);
    void Displayed(const std::string& unit, const MediationAdInfo& info);
    void Clicked(const std::string& unit, const MediationAdInfo& info);
    void RevenuePaid(const std::string& unit, const MediationAdInfo& info);

    std::shared_ptr<services::IMediationSdk> sdk_;
    std::string adUnitId;
    AdPlacement adPlacement;
    // True from an accepted Show until the SDK reports the ad hidden or its display failed.
    bool isShowingAd = false;
    // True from an accepted Load until Loaded or LoadFailed; displaying an ad does not change it.
    bool isLoading = false;
};

// The view exists on the SDK from construction until Destroy; Show and Hide act on that same view.
class MaxMrec final : public IMrecAdapter, EventLinks {
public:
    /// Creates the MREC on the SDK at once at (x, y), density-independent units from the top left.
    MaxMrec(std::shared_ptr<services::IMediationSdk> sdk, std::string adUnitId, float x, float y);
    ~MaxMrec() override { Unlink(); }
    bool IsReady() const { return isReady_; }
    void Show(const AdPlacement& adPlacement) override;
    void Hide() override { sdk_->HideMRec(adUnitId); }
    // Leaves isReady_ as it was, so a Load after a successful one and then Destroy is not passed
    // on.
    void Destroy() override { sdk_->DestroyMRec(adUnitId); }
    /// Asks the SDK again only when the last load failed (it refreshes a loaded MREC itself).
    void Load() override;
    // Takes whole units and hands them to the SDK as floats, the type the constructor uses.
    void SetPosition(int x, int y) override;
    void Dispose() override { Unlink(); }

private:
    void Loaded(const std::string& unit, const MediationAdInfo& info);
    void LoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void Clicked(const std::string& unit, const MediationAdInfo& info);
    void RevenuePaid(const std::string& unit, const MediationAdInfo& info);
    void Expanded(const std::string& unit, const MediationAdInfo& info);
    void Collapsed(const std::string& unit, const MediationAdInfo& info);

    std::shared_ptr<services::IMediationSdk> sdk_;
    std::string adUnitId;
    // Follows the latest load callback, and both IsReady and Load read it, so readiness is not
    // asked of the SDK.
    bool isReady_ = false;
    AdPlacement lastPlacement;
};

/// The root of release builds.
class MaxAdapter final : public FormatSlots {
public:
    // Only configures the SDK; nothing starts until Initialize is awaited.
    MaxAdapter(std::shared_ptr<services::IMediationSdk> sdk, const std::string& sdkKey, const std::string& userId);

    /// Starts the SDK and waits, a frame at a time, until it says it is initialised.
    engine::Task<> Initialize() override;
    void Dispose() override { DisposeSlots(); }

private:
    std::shared_ptr<services::IMediationSdk> sdk_;
    // Set once the SDK has answered, not when the start is requested.
    bool isInitialized = false;
};

}  // namespace Tavo::Ads::Adapters::Max
