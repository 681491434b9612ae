/*
 * Turns a filled record into one named event with text parameters and hands it to the analytics
 * service when Track is called.
 */
#include "analytics/tracking/tracking.h"

namespace Tavo::Analytics::Tracking::Firebase {

std::unique_ptr<IEvent> FirebaseTrackingProvider::NewEvent(const std::string& id) {
    return std::make_unique<FirebaseEvent>(id, service_);
}

IEvent& FirebaseEvent::AddStringParam(const std::string& name, const std::string& value) {
    parameters.emplace_back(name, engine::Data(value));
    return *this;
}

void FirebaseEvent::Track() {
    // Without a service the event is dropped silently.
    if (service_) service_->LogEvent(id, parameters);
}

}  // namespace Tavo::Analytics::Tracking::Firebase

namespace Tavo::Analytics::Tracking::Trackers {

void ReflectionTracker::LogEvent(const IEventData& record) {
    if (!trackingProvider || !trackingProvider->IsReady()) return;
    // Members in declaration order; enumerations come out by member name, strings whole.
    engine::Data members = record.Table().Write(record.Self());
    const auto& list = members.AsMap();
    if (list.empty()) return;
    auto event = trackingProvider->NewEvent(list.front().second.AsString());
    // Starts at the first pair, so the event's name is also sent as a parameter, for example
    // eventName = "rate".
    for (const auto& [name, value] : list) {
        if (value.IsNull()) continue;
        std::string text = value.AsString();
        // An unfilled text means no parameter at all, not an empty one.
        if (text.empty()) continue;
        event->AddStringParam(name, text);
    }
    event->Track();
}

}  // namespace Tavo::Analytics::Tracking::Trackers
