#pragma once
// Decorators that add one report to a chain and change nothing else: the player's lifetime ad
// value, the social SDK's revenue event, and the analytics records of impressions and of load
// and show outcomes. Each re-raises first, so the game's listeners have run before the report.

#include <memory>

#include "ads/core/decorators.h"
#include "analytics/tracking/records.h"
#include "data/player/game_data.h"
#include "services/social_service.h"

namespace Tavo::Ads::Adapters::Extensions::FacebookAdRevenue {

/// Adds each impression's revenue to GameData::Ltv and logs "LTV: " and the new total.
template <class Base>
class LogLtv final : public Base {
public:
    using Base::Base;

protected:
    void ImpressionSuccessHandler(const ImpressionData& impression) override {
        Base::ImpressionSuccessHandler(impression);
        AddLtv(impression.Revenue());
    }

private:
    static void AddLtv(double revenue);
};

using LogLtvBanner = LogLtv<BannerDecorator>;
using LogLtvInterstitial = LogLtv<InterstitialDecorator>;
using LogLtvRewardVideo = LogLtv<RewardVideoDecorator>;

class FacebookAdRevenueUtils {
public:
    static constexpr const char* AdPlatformKey = "ad_platform";
    static constexpr const char* AdSourceKey = "ad_source";
    static constexpr const char* AdUnitNameKey = "ad_unit_name";
    static constexpr const char* AdFormatKey = "ad_format";
    static constexpr const char* CurrencyKey = "currency";
    static constexpr const char* ValueKey = "value";
    static constexpr const char* EventName = "ad_impression_rev";

    /// The social SDK the reports go to (set by the composition root; none sends nothing).
    static void SetService(std::shared_ptr<services::ISocialService> service);
    static void LogAdRevenueEvent(ImpressionData impressionData);
};

template <class Base>
class FacebookMeasureRevenue final : public Base {
public:
    using Base::Base;

protected:
    void ImpressionSuccessHandler(const ImpressionData& impression) override {
        Base::ImpressionSuccessHandler(impression);
        FacebookAdRevenueUtils::LogAdRevenueEvent(impression);
    }
};

using FacebookMeasureRevenueBanner = FacebookMeasureRevenue<BannerDecorator>;
using FacebookMeasureRevenueInterstitial = FacebookMeasureRevenue<InterstitialDecorator>;
using FacebookMeasureRevenueRewardVideo = FacebookMeasureRevenue<RewardVideoDecorator>;

}  // namespace Tavo::Ads::Adapters::Extensions::FacebookAdRevenue

namespace Tavo::Ads::Extensions::Tracking {

using namespace Tavo::Ads::Adapters;
using Analytics::Tracking::Trackers::IAnalyticTracker;

/// What the tracked decorators share: the tracker, the player's level, and the two records.
class AdTrackingReports {
protected:
    AdTrackingReports(std::shared_ptr<IAnalyticTracker> tracker, const Games::GameData& gameData)
        : tracker(std::move(tracker)), gameData(&gameData) {}
    void TrackImpression(const ImpressionData& impression);
    void TrackStatus(Feature_AD_STATUS::ACTION_NAME action, const AdPlacement& position, bool succeeded, bool internet);
    /// Whether a load failure still had a connection: only the first four codes speak of none.
    static bool InternetFor(const AdError& error);

    std::shared_ptr<IAnalyticTracker> tracker;
    const Games::GameData* gameData;  // the composition root's; outlives the chains
};

class TrackedBanner final : public BannerDecorator, private AdTrackingReports {
public:
    TrackedBanner(std::shared_ptr<IAnalyticTracker> tracker, const Games::GameData& gameData,
                  std::shared_ptr<IBannerAdapter> adapter)
        : BannerDecorator(std::move(adapter)), AdTrackingReports(std::move(tracker), gameData) {}

protected:
    void LoadSucceededHandler(const AdPlacement& p) override;
    void LoadFailedHandler(const AdError& e) override;
    void ImpressionSuccessHandler(const ImpressionData& d) override;
};

class TrackedInterstitial final : public InterstitialDecorator, private AdTrackingReports {
public:
    TrackedInterstitial(std::shared_ptr<IAnalyticTracker> tracker, const Games::GameData& gameData,
                        std::shared_ptr<IInterstitialAdapter> adapter)
        : InterstitialDecorator(std::move(adapter)), AdTrackingReports(std::move(tracker), gameData) {}

protected:
    void ImpressionSuccessHandler(const ImpressionData& d) override;
    void ShowSucceededHandler(const AdPlacement& p) override;
    void ShowFailedHandler(const AdError& e) override;
    void LoadFailedHandler(const AdError& e) override;
};

class TrackedRewardVideo final : public RewardVideoDecorator, private AdTrackingReports {
public:
    TrackedRewardVideo(std::shared_ptr<IAnalyticTracker> tracker, const Games::GameData& gameData,
                       std::shared_ptr<IRewardVideoAdapter> adapter)
        : RewardVideoDecorator(std::move(adapter)), AdTrackingReports(std::move(tracker), gameData) {}

protected:
    void ImpressionSuccessHandler(const ImpressionData& d) override;
    void RewardHandler(const AdReward& r) override;
    void ShowFailedHandler(const AdReward& r, const AdError& e) override;
    void LoadFailedHandler(const AdError& e) override;
};

}  // namespace Tavo::Ads::Extensions::Tracking
