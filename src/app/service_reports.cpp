/*
 * Builds the local report services over files of the data folder and mirrors what they report to
 * the driver. A listener on each service passes its events to DriverEvents while that is
 * recording. Paths are resolved through engine::DataFolder, so the folder has to be set before
 * either public function runs. StartCrashReports also hands its services to the Tracking reporters
 * and returns the exit log, which the caller goes on updating.
 */
#include "app/service_reports.h"

#include <filesystem>

#include "analytics/crash/crash_reporter.h"
#include "engine/host/driver_hooks.h"
#include "engine/storage/file_system.h"
#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/crash_report_service.h"
#include "services/local/json_lines_file.h"
#include "services/local/process_exits.h"
#include "services/social_service.h"

namespace app {
namespace {

// Every kind of the game's processes writes under this one name, so the game and the driver
// each read how the last of either ended.
constexpr const char* kProcessName = "trickdoor";

std::shared_ptr<services::JsonLinesFile> FileIn(const char* name) {
    return std::make_shared<services::JsonLinesFile>(engine::DataFolder::Path(name));
}

/// Tells the driver each event as `kind`, its parameters in sending order.
void ReportToDriver(engine::Event<const std::string&, const services::EventParams&>& onEvent, const char* kind) {
    onEvent.Add([kind](const std::string& name, const services::EventParams& params) {
        // Asked at each event, not once when wiring, so recording may start later; while it is
        // off, no parameter map is built.
        if (!engine::DriverEvents::Recording()) return;
        engine::Data list = engine::Data::MakeMap();
        for (const auto& [key, value] : params) list.Set(key, value);
        engine::DriverEvents::Record(kind, name, engine::Data(engine::Data::Map{{"params", std::move(list)}}));
    });
}

}  // namespace

ReportServices MakeReportServices() {
    ReportServices made;
    auto analytics = std::make_shared<services::LocalAnalyticsService>(FileIn("analytics.jsonl"));
    auto attribution = std::make_shared<services::LocalAttributionService>(FileIn("attribution.jsonl"));
    auto social = std::make_shared<services::LocalSocialService>(FileIn("social.jsonl"));
    // The listeners are added before the services are handed out, so the driver misses no event
    // sent by their users.
    ReportToDriver(analytics->onEvent, "analytics");
    ReportToDriver(attribution->onEvent, "attribution");
    ReportToDriver(social->onEvent, "social");
    made.analytics = analytics;
    made.attribution = attribution;
    made.social = social;
    return made;
}

std::shared_ptr<services::ProcessExitLog> StartCrashReports() {
    auto crash = std::make_shared<services::LocalCrashReportService>(FileIn("crash_reports.jsonl"));
    // Attached before the crash reporter gets the service, for the same reason. `key` is passed on
    // only for reports of kind "key".
    crash->onReport.Add([](const std::string& kind, const std::string& text, const std::string& key) {
        if (!engine::DriverEvents::Recording()) return;
        engine::Data extra = engine::Data::MakeMap();
        extra.Set("text", text);
        if (kind == "key") extra.Set("key", key);
        engine::DriverEvents::Record("crash", kind, std::move(extra));
    });
    Tracking::CrashReporter::UseService(crash);
    auto exits = std::make_shared<services::ProcessExitLog>(engine::DataFolder::Path("exits"), kProcessName);
    exits->Start();
    Tracking::PreviousExitReporter::UseRuntime(exits);
    return exits;
}

}  // namespace app
