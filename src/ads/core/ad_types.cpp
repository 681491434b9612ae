/*
 * Turns the ad records into text for logs and reports. The enum overloads give fixed names, and
 * ImpressionData joins its fields into one line, using PlainDecimal so that tiny revenues appear
 * without an exponent.
 */
#include "ads/core/ad_types.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace Tavo::Ads::Adapters {

// Its id is empty, so it compares equal to any default-made AdReward.
const AdReward AdReward::None{};

const char* ToString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unexpected:
            return "Unexpected";
        case AdErrorCode::NoAdToShow:
            return "NoAdToShow";
        case AdErrorCode::ServerResponseFailed:
            return "ServerResponseFailed";
        case AdErrorCode::NoInternet:
            return "NoInternet";
        case AdErrorCode::CannotShowWhileOtherShowing:
            return "CannotShowWhileOtherShowing";
        case AdErrorCode::CannotLoadWhileOtherShowing:
            return "CannotLoadWhileOtherShowing";
        case AdErrorCode::ReachPlacementCapLimit:
            return "ReachPlacementCapLimit";
        case AdErrorCode::ReachAdUnitDailyCapLimit:
            return "ReachAdUnitDailyCapLimit";
    }
    // Reached only by a number outside the enum, such as one cast from an integer. Leaving out a
    // default label lets the compiler warn when a new code has no case.
    return "Unexpected";
}

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Unidentified:
            return "Unidentified";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::RewardedVideo:
            return "RewardedVideo";
        case AdFormat::AppOpen:
            return "AppOpen";
        case AdFormat::Mrec:
            return "Mrec";
        case AdFormat::CollapsibleBanner:
            return "CollapsibleBanner";
        case AdFormat::Native:
            return "Native";
    }
    // Combined bits end here too: 3, Banner with Interstitial, matches no case.
    return "Unidentified";
}

const char* ToString(AdPlatform platform) {
    switch (platform) {
        case AdPlatform::Unidentified:
            return "Unidentified";
        case AdPlatform::IronSource:
            return "IronSource";
        case AdPlatform::Max:
            return "Max";
        case AdPlatform::Admob:
            return "Admob";
        case AdPlatform::Yortel:
            return "Yortel";
    }
    return "Unidentified";
}

// Several neighbouring arguments are strings, so a swapped pair still compiles; check the order at
// each call. The initialisers follow the order of the fields, which is the order C++ runs them in.
ImpressionData::ImpressionData(AdPlatform adPlatform, std::string adNetwork, std::string adUnit,
                               std::string networkPlacement, AdPlacement inGamePlacement, std::string rawAdFormat,
                               AdFormat adFormat, std::string currency, double revenue, AdReward adReward)
    : adPlatform_(adPlatform),
      adNetwork_(std::move(adNetwork)),
      adUnit_(std::move(adUnit)),
      rawAdFormat_(std::move(rawAdFormat)),
      adFormat_(adFormat),
      currency_(std::move(currency)),
      revenue_(revenue),
      networkPlacement_(std::move(networkPlacement)),
      inGamePlacement_(std::move(inGamePlacement)),
      adReward_(std::move(adReward)) {}

std::string ImpressionData::ToString() const {
    // Adapters:: is needed because the member ToString hides the free functions of that name.
    return fmt::format(
        "[Impression data] Network: {} AdUnit: {} NetworkPlacement: {} AdFormat: {} Revenue: {} Currency: {}",
        adNetwork_, adUnit_, networkPlacement_, Adapters::ToString(adFormat_), PlainDecimal(revenue_), currency_);
}

// Formats in scientific notation, then moves the point by hand. Rounding to fifteen digits drops
// binary noise: 0.1 + 0.2 gives "0.3".
std::string PlainDecimal(double value) {
    // Only NaN differs from itself.
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // Negative zero also equals 0, so it loses its sign here.
    if (value == 0) return "0";
    // Fifteen significant digits, then written out without an exponent.
    std::string sci = fmt::format("{:.14e}", value);
    // The sign is set aside so that the first digit is at index 0 and the point at index 1.
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    auto e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    // Joins the digits around the point. 0.0000125 is "1.25000000000000e-05", which becomes "125"
    // once the zeros are trimmed, with exponent -5.
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    int point = exponent + 1;  // digits before the point
    if (point <= 0) {
        // For 0.0000125 the point is -4, so four zeros go before "125".
        out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        // For 3000 the digits are "3" and the point is 4, so three zeros are added.
        out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        // For 12.5 the digits "125" are split after two.
        out = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
    return negative ? "-" + out : out;
}

}  // namespace Tavo::Ads::Adapters
