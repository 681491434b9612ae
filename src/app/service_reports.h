#pragma once
// The local analytics, attribution, social and crash-report services as the application makes
// them: JSON lines in capped files of the data folder, every event also told to the driver. And
// the desktop's record of how this process ends, which the next launch reads for its crash report.
//
//   DATA/analytics.jsonl, attribution.jsonl, social.jsonl   one line per event
//   DATA/crash_reports.jsonl                                custom keys, breadcrumbs, exceptions
//   DATA/exits/                                             one record per process of the game

#include <memory>
#include <string>

namespace services {
class IAnalyticsService;
class IAttributionService;
class ISocialService;
class ProcessExitLog;
}  // namespace services

namespace app {

struct ReportServices {
    std::shared_ptr<services::IAnalyticsService> analytics;
    std::shared_ptr<services::IAttributionService> attribution;
    std::shared_ptr<services::ISocialService> social;
};

/// Makes the three event services over their files in the data folder.
ReportServices MakeReportServices();

/// Starts this process's exit record and hands it and the crash-report service to the crash
/// reporter, before the start-up hooks read the previous process's end. One per process.
std::shared_ptr<services::ProcessExitLog> StartCrashReports();

}  // namespace app
