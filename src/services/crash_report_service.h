#pragma once
// The crash-reporting service: custom keys, breadcrumb lines and non-fatal exceptions. The
// local implementation writes them to a capped report file in the data folder and sends nothing
// off the machine.

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace services {

class JsonLinesFile;

class ICrashReportService {
public:
    virtual ~ICrashReportService() = default;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void RecordException(const std::string& type, const std::string& message) = 0;
    /// Hears every write: kind "key", "log" or "exception", its text, and the key's name.
    engine::Event<const std::string&, const std::string&, const std::string&> onReport;
};

class LocalCrashReportService final : public ICrashReportService {
public:
    explicit LocalCrashReportService(std::shared_ptr<JsonLinesFile> file) : file_(std::move(file)) {}
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& line) override;
    void RecordException(const std::string& type, const std::string& message) override;

private:
    void Write(const std::string& kind, const std::string& text, const std::string& key);
    std::shared_ptr<JsonLinesFile> file_;
};

}  // namespace services
