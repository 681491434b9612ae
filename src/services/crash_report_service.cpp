/*
 * Keys, log lines and exceptions all pass through Write, which appends a JSON line when a file was
 * given and then tells the listeners.
 */
#include "services/crash_report_service.h"

#include "engine/core/data.h"
#include "services/local/json_lines_file.h"

namespace services {

void LocalCrashReportService::Write(const std::string& kind, const std::string& text, const std::string& key) {
    if (file_) {
        engine::Data line = engine::Data::MakeMap();
        line.Set("kind", engine::Data(kind));
        // An empty key is left out of the line, but listeners still receive it as an empty string.
        if (!key.empty()) line.Set("key", engine::Data(key));
        line.Set("text", engine::Data(text));
        file_->Append(line.ToJson());
    }
    onReport.Invoke(kind, text, key);
}

void LocalCrashReportService::SetCustomKey(const std::string& key, const std::string& value) {
    Write("key", value, key);
}
void LocalCrashReportService::Log(const std::string& line) { Write("log", line, ""); }
void LocalCrashReportService::RecordException(const std::string& type, const std::string& message) {
    // IoError with "disk full" becomes "IoError: disk full".
    Write("exception", type + ": " + message, "");
}

}  // namespace services
