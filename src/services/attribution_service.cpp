/*
 * Every report except the start goes through Write, which borrows EventLine from the analytics
 * service, so lines here have the same event and params shape.
 */
#include "services/attribution_service.h"

#include "engine/core/log.h"
#include "services/local/json_lines_file.h"

namespace services {

void LocalAttributionService::Write(const std::string& name, const EventParams& params) {
    if (file_) file_->Append(EventLine(name, params));
    // Listeners get the name and params themselves, not the JSON text.
    onEvent.Invoke(name, params);
}

void LocalAttributionService::Initialize() { engine::Log::Info("[attribution] started"); }

void LocalAttributionService::Event(const std::string& name, const EventParams& attributes) { Write(name, attributes); }

void LocalAttributionService::AdRevenue(const std::string& platform, const std::string& currency, double revenue) {
    // Revenue stays a number while the other two are texts: 0.5 is stored as 0.5, not "0.5".
    Write("ad_revenue", {{"platform", engine::Data(platform)},
                         {"currency", engine::Data(currency)},
                         {"revenue", engine::Data(revenue)}});
}

void LocalAttributionService::SetCustomUserId(const std::string& id) {
    Write("custom_user_id", {{"id", engine::Data(id)}});
}

void LocalAttributionService::TrackingOptIn() { Write("tracking_opt_in", {}); }

}  // namespace services
