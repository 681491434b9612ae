#pragma once
// The analytics service: named events with string parameters in sending order. The game knows
// it only by this interface; the local implementation appends JSON lines to a capped file in the
// data folder and sends nothing off the machine.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/event.h"

namespace services {

class JsonLinesFile;

/// Parameters in sending order: texts, or numbers where the event carries one.
using EventParams = std::vector<std::pair<std::string, engine::Data>>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Queues the event; returns at once and reports nothing.
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
    /// Hears every event sent (the driver reports them).
    engine::Event<const std::string&, const EventParams&> onEvent;
};

class LocalAnalyticsService final : public IAnalyticsService {
public:
    /// `file` may be null: then events are only heard, not written.
    explicit LocalAnalyticsService(std::shared_ptr<JsonLinesFile> file) : file_(std::move(file)) {}
    void LogEvent(const std::string& name, const EventParams& params) override;

private:
    std::shared_ptr<JsonLinesFile> file_;
};

/// One JSON line for an event: {"event":NAME,"params":{...in order...}}.
std::string EventLine(const std::string& name, const EventParams& params);

}  // namespace services
