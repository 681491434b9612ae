/*
 * Turns an event into one JSON line for the file, if there is one, and then tells the listeners.
 */
#include "services/analytics_service.h"

#include "engine/core/data.h"
#include "services/local/json_lines_file.h"

namespace services {

std::string EventLine(const std::string& name, const EventParams& params) {
    engine::Data p = engine::Data::MakeMap();
    for (auto& [k, v] : params) p.Set(k, v);
    engine::Data line = engine::Data::MakeMap();
    line.Set("event", engine::Data(name));
    line.Set("params", std::move(p));
    return line.ToJson();
}

void LocalAnalyticsService::LogEvent(const std::string& name, const EventParams& params) {
    if (file_) file_->Append(EventLine(name, params));
    // Outside the null check, so listeners hear the event even without a file.
    onEvent.Invoke(name, params);
}

}  // namespace services
