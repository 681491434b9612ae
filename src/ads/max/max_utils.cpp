/*
 * Translates the SDK's error numbers, banner positions and revenue data into the ad contract's
 * types, and writes waterfalls to the log. The translations are pure lookups or copies with a
 * fallback for values they do not list. Both log functions print a shared header first and then
 * one entry per network response, with credentials reduced to their names.
 */
#include <fmt/format.h>

#include "ads/max/max_adapters.h"
#include "engine/core/log.h"

namespace Tavo::Ads::Adapters::Max {

// Scans the table for an exact match. For example, -1009 gives NoInternet with its message, while
// a number without a row gives Unexpected and "Unknown reason.", so the caller gets an AdError in
// either case.
AdError MaxUtils::ParseErrorCode(const AdPlacement& placement, int code) {
    struct Row {
        int code;
        AdErrorCode error;
        const char* message;
    };
    // Static, so the table is set up once. Codes must stay unique: the scan returns the first
    // match, and a second row with the same code would not be reached.
    static const Row rows[] = {
        {204, AdErrorCode::NoAdToShow, "No ads are currently eligible for your device."},
        {-1001, AdErrorCode::ServerResponseFailed, "The ad request timed out (usually due to poor connectivity)."},
        {-1009, AdErrorCode::NoInternet,
         "Indicates that the device is not connected to the internet (e.g. airplane mode)."},
        {-1000, AdErrorCode::Unexpected, "The ad request failed due to a generic network error."},
        {-5001, AdErrorCode::Unexpected, "An internal state error with the AppLovin MAX SDK."},
        {-4205, AdErrorCode::Unexpected,
         "This error code represents an error that was encountered when showing an ad."},
        {-23, AdErrorCode::Unexpected,
         "This error code indicates that you attempted to show a fullscreen ad while another fullscreen ad is still "
         "showing."},
        {-24, AdErrorCode::Unexpected,
         "This error code indicates you are attempting to show a fullscreen ad before the one has been loaded."},
        {-26, AdErrorCode::Unexpected,
         "This error code indicates you are attempting to load a fullscreen ad while another fullscreen ad is already "
         "loading."},
        {-27, AdErrorCode::Unexpected,
         "This error code indicates you are attempting to load a fullscreen ad while another fullscreen ad is still "
         "showing."},
        {-5602, AdErrorCode::Unexpected,
         "This error code indicates that the SDK failed to display an ad because the user has the \"Don't Keep "
         "Activities\" developer setting enabled."},
        {-5603, AdErrorCode::Unexpected,
         "This error code indicates that the SDK failed to load an ad because the publisher provided an invalid ad "
         "unit identifier."},
    };
    for (const Row& r : rows)
        if (r.code == code) return AdError(placement, r.error, r.message);
    // The SDK's number is not kept in this result, so a code that needs telling apart needs its
    // own row.
    return AdError(placement, AdErrorCode::Unexpected, "Unknown reason.");
}

// Two outcomes only: anything other than Top is placed at the bottom centre.
services::SdkBannerPosition MaxUtils::ConvertBannerPosition(BannerPosition position) {
    return position == BannerPosition::Top ? services::SdkBannerPosition::TopCenter
                                           : services::SdkBannerPosition::BottomCenter;
}

// Carries both views of the impression: the SDK's own placement and format strings, and the
// contract's placement and format. The argument order matters, as several neighbouring arguments
// are strings. MAX reports revenue in US dollars, hence the fixed currency.
ImpressionData MaxUtils::GetImpressionData(const std::string&, AdFormat format, const services::MediationAdInfo& info,
                                           const AdPlacement& placement, const AdReward& reward) {
    return ImpressionData(AdPlatform::Max, info.networkName, info.adUnitId, info.placement, placement, info.adFormat,
                          format, "USD", info.revenue, reward);
}

namespace {

const char* StateName(services::MediatedNetworkResponse::LoadState s) {
    using S = services::MediatedNetworkResponse::LoadState;
    // There is no default case, so a compiler can warn when the enum gains a value that has no
    // name here.
    switch (s) {
        case S::AdLoadNotAttempted:
            return "AdLoadNotAttempted";
        case S::AdLoaded:
            return "AdLoaded";
        case S::FailedToLoad:
            return "FailedToLoad";
    }
    // Reached only by a value outside the three enumerators.
    return "AdLoadNotAttempted";
}

// Credentials are secrets of the networks: the log names them and never shows their values.
std::string CredentialNames(const std::map<std::string, std::string>& credentials) {
    // The opening brace doubles as the marker for the first name: a length of 1 means nothing has
    // been added, so no comma is written. Keys "app" and "zone" give "{app, zone}", and an empty
    // map gives "{}".
    std::string out = "{";
    for (auto& [name, value] : credentials) out += (out.size() > 1 ? ", " : "") + name;
    return out + "}";
}

// Takes a reference to an existing waterfall, so callers must check the optional one first.
void Header(const std::string& adUnitId, const services::MediationWaterfall& w) {
    engine::Log::Info(
        fmt::format("[AdInfo] Ad id: {} Waterfall Name: {} and Test Name: {}\nWaterfall latency was: {} milliseconds",
                    adUnitId, w.name, w.testName, w.latencyMs));
}

}  // namespace

void MaxUtils::LogWaterfallInfo(const std::string& adUnitId, const services::MediationAdInfo& info) {
    if (!info.waterfall) return;
    Header(adUnitId, *info.waterfall);
    for (const auto& r : info.waterfall->responses) {
        std::string line =
            fmt::format("[AdInfo] Network -> {}\n...adLoadState: {}\n...latency: {} milliseconds\n...credentials: {}",
                        r.network, StateName(r.state), r.latencyMs, CredentialNames(r.credentials));
        // The error line is added only when the response has one, so a network that loaded shows
        // none.
        if (r.error) line += "\n...error: " + *r.error;
        engine::Log::Info(line);
    }
}

// Prints no load state, unlike LogWaterfallInfo, and has a fixed error field that stays blank when
// the response has no error. Entries go out at Info level although the load or show failed.
void MaxUtils::LogWaterfallError(const std::string& adUnitId, const services::MediationErrorInfo& error) {
    if (!error.waterfall) return;
    Header(adUnitId, *error.waterfall);
    for (const auto& r : error.waterfall->responses)
        engine::Log::Info(
            fmt::format("[AdInfo] Network -> {}\n...latency: {} milliseconds\n...credentials: {}\n...error: {}",
                        r.network, r.latencyMs, CredentialNames(r.credentials), r.error.value_or("")));
}

}  // namespace Tavo::Ads::Adapters::Max
