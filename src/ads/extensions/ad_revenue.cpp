/*
 * Turns an impression into an analytics event and, in the second namespace, into a revenue call on
 * the attribution service. Each half keeps its service in its own static holder, empty until
 * SetService fills it. Nothing is queued, so an impression that arrives before then is not sent
 * later. The analytics half sends any revenue value, while the attribution half first checks the
 * amount and currency.
 */
#include "ads/extensions/ad_revenue.h"

#include "engine/core/log.h"

namespace Tavo::Ads::Adapters::Extensions::FirebaseAdRevenue {
namespace {
// A function-local static is built at the first call, so SetService works even during another
// file's static initialisation.
std::shared_ptr<services::IAnalyticsService>& Service() {
    static std::shared_ptr<services::IAnalyticsService> service;
    return service;
}
}  // namespace

void FirebaseAdRevenueUtils::SetService(std::shared_ptr<services::IAnalyticsService> service) {
    Service() = std::move(service);
}

const char* FirebaseAdRevenueUtils::PlatformName(AdPlatform platform) {
    switch (platform) {
        case AdPlatform::IronSource:
            return "ironSource";
        case AdPlatform::Max:
            return "AppLovin";
        case AdPlatform::Admob:
            return "Admob";
        default:
            return "";
    }
}

void FirebaseAdRevenueUtils::LogAdRevenueEvent(ImpressionData d) {
    engine::Log::Error(d.ToString());
    if (!Service()) return;
    Service()->LogEvent("ad_impression", {{"ad_platform", engine::Data(PlatformName(d.GetAdPlatform()))},
                                          {"ad_source", engine::Data(d.AdNetwork())},
                                          {"ad_unit_name", engine::Data(d.AdUnit())},
                                          {"ad_format", engine::Data(ToString(d.GetAdFormat()))},
                                          {"currency", engine::Data(d.Currency())},
                                          {"value", engine::Data(d.Revenue())}});
}

}  // namespace Tavo::Ads::Adapters::Extensions::FirebaseAdRevenue

namespace Tavo::Ads::Adapters::Extensions::SingularAdRevenue {
namespace {
std::shared_ptr<services::IAttributionService>& Service() {
    static std::shared_ptr<services::IAttributionService> service;
    return service;
}
}  // namespace

void SingularAdRevenueUtils::SetService(std::shared_ptr<services::IAttributionService> service) {
    Service() = std::move(service);
}

// Kept apart from the analytics spelling ("Applovin" here, "AppLovin" there): sharing one function
// would change the names one of the services receives.
const char* SingularAdRevenueUtils::PlatformName(AdPlatform platform) {
    switch (platform) {
        case AdPlatform::Unidentified:
            return "Unidentified";
        case AdPlatform::IronSource:
            return "IronSource";
        case AdPlatform::Max:
            return "Applovin";
        case AdPlatform::Admob:
            return "AdMob";
        default:
            return "";
    }
}

void SingularAdRevenueUtils::LogAdRevenueEvent(ImpressionData d) {
    if (d.Revenue() > 0 && !d.Currency().empty()) {
        // Without a service a valid impression is dropped without the error below, which is for
        // unusable revenue: 0.002 with "USD" is passed on, 0 or an empty currency is logged.
        if (Service()) Service()->AdRevenue(PlatformName(d.GetAdPlatform()), d.Currency(), d.Revenue());
        return;
    }
    engine::Log::Error("[Singular] Failed to parse valid revenue value from ad info or revenue is not greater than 0");
}

}  // namespace Tavo::Ads::Adapters::Extensions::SingularAdRevenue
