/*
 * Turns impression, load and show callbacks of an ad chain into reports. Revenue takes three
 * separate routes: a running lifetime total in GameData, an event for the social service, and an
 * analytics record. The tracked decorators hold no reporting logic of their own; they forward the
 * callback to their base and then choose the action, placement and flags handed to the shared
 * TrackImpression and TrackStatus. The social service sits in one process-wide slot that has to be
 * filled before its events go anywhere.
 */
#include "ads/game/report_decorators.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Tavo::Ads::Adapters::Extensions::FacebookAdRevenue {

// The logged total is read back from GameData after the write, so the line shows what is stored
// there. Twenty fixed decimals keep very small amounts visible: a revenue of 0.00001 would vanish
// at two.
template <class Base>
void LogLtv<Base>::AddLtv(double revenue) {
    Games::GameData::SetLtv(Games::GameData::Ltv() + revenue);
    engine::Log::Info("LTV: " + fmt::format("{:.20f}", Games::GameData::Ltv()));
}

// The template's body lives in this source file, so each base used elsewhere must be instantiated
// here; a new alias over another base would otherwise fail to link.
template class LogLtv<BannerDecorator>;
template class LogLtv<InterstitialDecorator>;
template class LogLtv<RewardVideoDecorator>;

namespace {
// A function-local static is built on first use, so it does not depend on the initialisation order
// of other source files. It is returned by reference so that SetService can replace it.
std::shared_ptr<services::ISocialService>& Service() {
    static std::shared_ptr<services::ISocialService> service;
    return service;
}
}  // namespace

void FacebookAdRevenueUtils::SetService(std::shared_ptr<services::ISocialService> service) {
    Service() = std::move(service);
}

// The impression is written to the log before the service check, so it appears there even when no
// service is set. The revenue travels in the parameters under ValueKey, while the optional second
// argument stays empty.
void FacebookAdRevenueUtils::LogAdRevenueEvent(ImpressionData d) {
    engine::Log::Error(d.ToString());
    if (!Service()) return;
    Service()->LogAppEvent(EventName, std::nullopt,
                           {{AdPlatformKey, engine::Data(ToString(d.GetAdPlatform()))},
                            {AdSourceKey, engine::Data(d.AdNetwork())},
                            {AdUnitNameKey, engine::Data(d.AdUnit())},
                            {AdFormatKey, engine::Data(ToString(d.GetAdFormat()))},
                            {CurrencyKey, engine::Data(d.Currency())},
                            {ValueKey, engine::Data(d.Revenue())}});
}

}  // namespace Tavo::Ads::Adapters::Extensions::FacebookAdRevenue

namespace Tavo::Ads::Extensions::Tracking {

using Action = Feature_AD_STATUS::ACTION_NAME;

void AdTrackingReports::TrackImpression(const ImpressionData& d) {
    Feature_AD_IMPRESSION record;
    record.ad_platform = ToString(d.GetAdPlatform());
    record.ad_source = d.AdNetwork();
    record.ad_unit_name = d.AdUnit();
    record.ad_format = ToString(d.GetAdFormat());
    record.currency = d.Currency();
    record.value = PlainDecimal(d.Revenue());
    tracker->LogEvent(record);
}

// The level is read through the pointer when the record is built, so a listener that changes it
// during the preceding re-raise affects the value recorded.
void AdTrackingReports::TrackStatus(Action action, const AdPlacement& position, bool succeeded, bool internet) {
    Feature_AD_STATUS record;
    record.action_name = action;
    record.status_Ad_position = position.location;
    record.status_result =
        succeeded ? Feature_AD_STATUS::STATUS_RESULT::_succeed : Feature_AD_STATUS::STATUS_RESULT::_fail;
    record.status_internet =
        internet ? Feature_AD_STATUS::STATUS_INTERNET::_yes : Feature_AD_STATUS::STATUS_INTERNET::_no;
    record.level = std::to_string(gameData->CurrentLevelOrder);
    tracker->LogEvent(record);
}

// Compares the numeric values of the codes, so the result depends on their order in AdErrorCode:
// NoInternet itself and everything below it give false. Inserting or reordering codes there can
// change what is reported.
bool AdTrackingReports::InternetFor(const AdError& error) {
    return static_cast<int>(error.ErrorCode) > static_cast<int>(AdErrorCode::NoInternet);
}

void TrackedBanner::LoadSucceededHandler(const AdPlacement& p) {
    BannerDecorator::LoadSucceededHandler(p);
    TrackStatus(Action::_banner, p, true, true);
}
void TrackedBanner::LoadFailedHandler(const AdError& e) {
    BannerDecorator::LoadFailedHandler(e);
    TrackStatus(Action::_banner, e.Placement, false, InternetFor(e));
}
void TrackedBanner::ImpressionSuccessHandler(const ImpressionData& d) {
    BannerDecorator::ImpressionSuccessHandler(d);
    TrackImpression(d);
}

void TrackedInterstitial::ImpressionSuccessHandler(const ImpressionData& d) {
    InterstitialDecorator::ImpressionSuccessHandler(d);
    TrackImpression(d);
}
void TrackedInterstitial::ShowSucceededHandler(const AdPlacement& p) {
    InterstitialDecorator::ShowSucceededHandler(p);
    TrackStatus(Action::_force_ads, p, true, true);
}
void TrackedInterstitial::ShowFailedHandler(const AdError& e) {
    InterstitialDecorator::ShowFailedHandler(e);
    TrackStatus(Action::_force_ads, e.Placement, false, false);
}
// A failed load is recorded under the same action as a show, whereas a successful load of this
// format leaves no status record.
void TrackedInterstitial::LoadFailedHandler(const AdError& e) {
    InterstitialDecorator::LoadFailedHandler(e);
    TrackStatus(Action::_force_ads, e.Placement, false, InternetFor(e));
}

void TrackedRewardVideo::ImpressionSuccessHandler(const ImpressionData& d) {
    RewardVideoDecorator::ImpressionSuccessHandler(d);
    TrackImpression(d);
}
// Success is recorded when the reward is granted, not when the video opens. The callback carries
// no placement, so the one remembered in LastPlacement is used.
void TrackedRewardVideo::RewardHandler(const AdReward& r) {
    RewardVideoDecorator::RewardHandler(r);
    TrackStatus(Action::_ads_reward, LastPlacement, true, true);
}
void TrackedRewardVideo::ShowFailedHandler(const AdReward& r, const AdError& e) {
    RewardVideoDecorator::ShowFailedHandler(r, e);
    TrackStatus(Action::_ads_reward, e.Placement, false, false);
}
void TrackedRewardVideo::LoadFailedHandler(const AdError& e) {
    RewardVideoDecorator::LoadFailedHandler(e);
    TrackStatus(Action::_ads_reward, e.Placement, false, InternetFor(e));
}

}  // namespace Tavo::Ads::Extensions::Tracking
