/*
 * Builds the payloads and sends the events for the measurement layers. The funnel decorators
 * forward each call or callback to their base first and then pass a fixed event name to
 * SingularFunnel, while the revenue helper builds its event from an impression and the current
 * game data. Both senders use a process-wide service slot and drop events while it is empty;
 * nothing is queued for later.
 */
#include "ads/game/signal_decorators.h"

#include <algorithm>
#include <cctype>

namespace Ads {

services::EventParams InmobiSignals(const services::MediationAdInfo& info) {
    std::string type = info.adFormat;
    // Works on a copy, so the caller's info is untouched; "Banner" becomes "BANNER". The lambda
    // takes unsigned char because std::toupper is undefined for negative values other than EOF,
    // which a plain char may hold.
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return {{"dir_r", engine::Data(info.revenue)},
            {"dir_nn", engine::Data(info.networkName)},
            {"dir_type", engine::Data(type)}};
}

namespace {
std::shared_ptr<services::IAttributionService>& Attribution() {
    static std::shared_ptr<services::IAttributionService> service;
    return service;
}
std::shared_ptr<services::IAnalyticsService>& Analytics() {
    static std::shared_ptr<services::IAnalyticsService> service;
    return service;
}
}  // namespace

void SingularFunnel::SetService(std::shared_ptr<services::IAttributionService> service) {
    Attribution() = std::move(service);
}
void SingularFunnel::Send(const char* eventName) {
    if (Attribution()) Attribution()->Event(eventName);
}

// The event marks the request, not its outcome: it goes out even if no ad appears. An adapter that
// answers inside Show has its displayed event sent before this one.
void SingularLogInterstitial::Show(const AdPlacement& placement) {
    InterstitialDecorator::Show(placement);
    SingularFunnel::Send("sgn_inters_ad_eligible");
}
void SingularLogInterstitial::LoadSucceededHandler() {
    InterstitialDecorator::LoadSucceededHandler();
    SingularFunnel::Send("sgn_inters_api_called");
}
void SingularLogInterstitial::ShowSucceededHandler(const AdPlacement& p) {
    InterstitialDecorator::ShowSucceededHandler(p);
    SingularFunnel::Send("sgn_inters_displayed");
}

void SingularLogRewardVideo::Show(const AdReward& adReward, const AdPlacement& placement) {
    RewardVideoDecorator::Show(adReward, placement);
    SingularFunnel::Send("sgn_rewarded_ad_eligible");
}
void SingularLogRewardVideo::LoadSucceededHandler() {
    RewardVideoDecorator::LoadSucceededHandler();
    SingularFunnel::Send("sgn_rewarded_api_called");
}
void SingularLogRewardVideo::VideoOpenedHandler(const AdReward& r) {
    RewardVideoDecorator::VideoOpenedHandler(r);
    SingularFunnel::Send("sgn_rewarded_displayed");
}

void CostCenterLogEventHelper::SetService(std::shared_ptr<services::IAnalyticsService> service) {
    Analytics() = std::move(service);
}

void CostCenterLogEventHelper::LogAdRevenue(const ImpressionData& impression, const Games::GameData& gameData) {
    if (!Analytics()) return;
    // Formats without a case keep the empty text, and their event is still sent.
    const char* format = "";
    switch (impression.GetAdFormat()) {
        case AdFormat::Banner:
            format = "banner";
            break;
        case AdFormat::Interstitial:
            format = "inter";
            break;
        case AdFormat::RewardedVideo:
            format = "rewarded";
            break;
        default:
            break;
    }
    // The level goes out as text, the revenue as a number.
    Analytics()->LogEvent("ad_revenue_sdk", {{"level", engine::Data(std::to_string(gameData.CurrentLevelOrder))},
                                             {"level_mode", engine::Data(gameData.CurrentGameMode)},
                                             {"ad_format", engine::Data(format)},
                                             {"value", engine::Data(impression.Revenue())},
                                             {"currency", engine::Data("USD")}});
}

}  // namespace Ads
