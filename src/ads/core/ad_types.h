#pragma once
// The value records every ad source speaks in: where an ad is shown, what a rewarded video pays
// for, why a load or show failed, and one paid impression. All are small values, copied freely.

#include <cstdint>
#include <string>

namespace Tavo::Ads::Adapters {

/// The game's own name for where an ad is shown ("LevelComplete", "Bottom", "Gameplay"...).
struct AdPlacement {
    std::string location;

    AdPlacement() = default;
    explicit AdPlacement(std::string location) : location(std::move(location)) {}
    const std::string& ToString() const { return location; }
    friend bool operator==(const AdPlacement&, const AdPlacement&) = default;
};

/// What a rewarded video pays for ("Hint", "Skip", "GetMoreTime").
struct AdReward {
    std::string RewardId;

    AdReward() = default;
    explicit AdReward(std::string rewardId) : RewardId(std::move(rewardId)) {}
    /// Stands in every impression that belongs to no rewarded video.
    static const AdReward None;
    friend bool operator==(const AdReward&, const AdReward&) = default;
};

enum class AdErrorCode : std::int32_t {
    Unexpected = 0,
    NoAdToShow = 1,
    ServerResponseFailed = 2,
    NoInternet = 3,
    CannotShowWhileOtherShowing = 4,
    CannotLoadWhileOtherShowing = 5,
    ReachPlacementCapLimit = 6,
    ReachAdUnitDailyCapLimit = 7,
};

/// One bit per format; a record carries exactly one.
enum class AdFormat : std::int32_t {
    Unidentified = 0,
    Banner = 1,
    Interstitial = 2,
    RewardedVideo = 4,
    AppOpen = 8,
    Mrec = 16,
    CollapsibleBanner = 32,
    Native = 64,
};

/// The mediation platform that produced an impression. A default record names IronSource (0).
enum class AdPlatform : std::int32_t { Unidentified = -1, IronSource = 0, Max = 1, Admob = 2, Yortel = 3 };

enum class BannerSize : std::int32_t { Standard = 0, Medium = 1, Large = 2, Adaptive = 3 };
enum class BannerPosition : std::int32_t { Top = 0, Bottom = 1 };

const char* ToString(AdErrorCode code);
const char* ToString(AdFormat format);
const char* ToString(AdPlatform platform);

/// Why a load or a show failed. For a show failure, the placement of that show.
struct AdError {
    AdPlacement Placement;
    AdErrorCode ErrorCode = AdErrorCode::Unexpected;
    std::string Message;

    AdError() = default;
    AdError(AdPlacement placement, AdErrorCode errorCode, std::string message)
        : Placement(std::move(placement)), ErrorCode(errorCode), Message(std::move(message)) {}
};

/// One paid impression, raised once by the adapter that showed the ad.
class ImpressionData {
public:
    ImpressionData() = default;
    /// Arguments in this order (not the order of the fields).
    ImpressionData(AdPlatform adPlatform, std::string adNetwork, std::string adUnit, std::string networkPlacement,
                   AdPlacement inGamePlacement, std::string rawAdFormat, AdFormat adFormat, std::string currency,
                   double revenue, AdReward adReward);

    AdPlatform GetAdPlatform() const { return adPlatform_; }
    const std::string& AdNetwork() const { return adNetwork_; }
    const std::string& AdUnit() const { return adUnit_; }
    const std::string& RawAdFormat() const { return rawAdFormat_; }
    AdFormat GetAdFormat() const { return adFormat_; }
    const std::string& Currency() const { return currency_; }
    double Revenue() const { return revenue_; }
    const std::string& NetworkPlacement() const { return networkPlacement_; }
    const AdPlacement& InGamePlacement() const { return inGamePlacement_; }
    const AdReward& GetAdReward() const { return adReward_; }

    /// "[Impression data] Network: ... Revenue: ... Currency: ...", the revenue in plain decimals.
    std::string ToString() const;

private:
    AdPlatform adPlatform_ = AdPlatform::IronSource;
    std::string adNetwork_;
    std::string adUnit_;
    std::string rawAdFormat_;
    AdFormat adFormat_ = AdFormat::Unidentified;
    std::string currency_;
    double revenue_ = 0;
    std::string networkPlacement_;
    AdPlacement inGamePlacement_;
    AdReward adReward_;
};

/// A number in plain decimal notation: no exponent, no trailing zeros, no point for a whole
/// value, fifteen significant digits ("0.0000125", "2.5", "3").
std::string PlainDecimal(double value);

}  // namespace Tavo::Ads::Adapters
