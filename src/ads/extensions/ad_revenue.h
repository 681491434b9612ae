#pragma once
// Revenue reports: every paid impression goes to the analytics service as "ad_impression" and to
// the attribution service as ad revenue. Each report is a decorator that passes everything
// through and adds its report after the impression has climbed the rest of the chain.

#include <memory>

#include "ads/core/decorators.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"

namespace Tavo::Ads::Adapters::Extensions {

/// A format decorator that reports each impression with `Report` after passing it on.
template <class Base, class Report>
class RevenueDecorator final : public Base {
public:
    using Base::Base;

protected:
    void ImpressionSuccessHandler(const ImpressionData& impression) override {
        Base::ImpressionSuccessHandler(impression);
        Report::LogAdRevenueEvent(impression);
    }
};

}  // namespace Tavo::Ads::Adapters::Extensions

namespace Tavo::Ads::Adapters::Extensions::FirebaseAdRevenue {

class FirebaseAdRevenueUtils {
public:
    /// The analytics service the reports go to (set by the composition root).
    static void SetService(std::shared_ptr<services::IAnalyticsService> service);
    static void LogAdRevenueEvent(ImpressionData impressionData);
    /// "ironSource", "AppLovin", "Admob"; empty for the others.
    static const char* PlatformName(AdPlatform platform);
};

using FirebaseMeasureRevenueBanner = RevenueDecorator<BannerDecorator, FirebaseAdRevenueUtils>;
using FirebaseMeasureRevenueInterstitial = RevenueDecorator<InterstitialDecorator, FirebaseAdRevenueUtils>;
using FirebaseMeasureRevenueRewardVideo = RevenueDecorator<RewardVideoDecorator, FirebaseAdRevenueUtils>;
using FirebaseMeasureRevenueAppOpen = RevenueDecorator<AppOpenDecorator, FirebaseAdRevenueUtils>;
using FirebaseAdRevenueMrec = RevenueDecorator<MrecDecorator, FirebaseAdRevenueUtils>;

}  // namespace Tavo::Ads::Adapters::Extensions::FirebaseAdRevenue

namespace Tavo::Ads::Adapters::Extensions::SingularAdRevenue {

class SingularAdRevenueUtils {
public:
    static void SetService(std::shared_ptr<services::IAttributionService> service);
    static void LogAdRevenueEvent(ImpressionData impressionData);
    /// "Unidentified", "IronSource", "Applovin", "AdMob"; empty for Yortel.
    static const char* PlatformName(AdPlatform platform);
};

using SingularRevenueBanner = RevenueDecorator<BannerDecorator, SingularAdRevenueUtils>;
using SingularRevenueInterstitial = RevenueDecorator<InterstitialDecorator, SingularAdRevenueUtils>;
using SingularRevenueRewardVideo = RevenueDecorator<RewardVideoDecorator, SingularAdRevenueUtils>;
using SingularRevenueAppOpen = RevenueDecorator<AppOpenDecorator, SingularAdRevenueUtils>;
using SingularRevenueMrec = RevenueDecorator<MrecDecorator, SingularAdRevenueUtils>;

}  // namespace Tavo::Ads::Adapters::Extensions::SingularAdRevenue
