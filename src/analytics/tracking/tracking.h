#pragma once
// Analytics tracking in three layers: the provider builds one event at a time for the analytics
// service; the tracker turns a record into provider calls; the records are the game's event
// vocabulary. A record's first member names the event and each further filled member becomes one
// string parameter named exactly as the member, so member names are part of the wire format.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fields.h"
#include "services/analytics_service.h"

namespace Tavo::Analytics::Tracking {

class IEvent {
public:
    virtual ~IEvent() = default;
    /// Returns the same event, so calls chain.
    virtual IEvent& AddStringParam(const std::string& name, const std::string& value) = 0;
    /// Sends the event built so far.
    virtual void Track() = 0;
};

class ITrackingProvider {
public:
    virtual ~ITrackingProvider() = default;
    virtual bool IsReady() const = 0;
    virtual std::unique_ptr<IEvent> NewEvent(const std::string& id) = 0;
};

/// Marker interfaces of the generated record kinds. Only IEventData records are tracked.
class IEventData {
public:
    virtual ~IEventData() = default;
    /// The record's field table and the record as that table reads it.
    virtual const engine::TypeInfo& Table() const = 0;
    virtual const void* Self() const = 0;
};
class IMachineLearningEventData {
public:
    virtual ~IMachineLearningEventData() = default;
};
class IUserPropertyData {
public:
    virtual ~IUserPropertyData() = default;
};

/// Base of the event records: R lists its members in declaration order in R::Describe.
template <class R>
struct EventRecord : IEventData {
    const engine::TypeInfo& Table() const override { return engine::TypeInfoOf<R>(); }
    const void* Self() const override { return static_cast<const R*>(this); }
};

}  // namespace Tavo::Analytics::Tracking

namespace Tavo::Analytics::Tracking::Firebase {

/// The provider over the game's analytics service; always ready.
class FirebaseTrackingProvider final : public ITrackingProvider {
public:
    explicit FirebaseTrackingProvider(std::shared_ptr<services::IAnalyticsService> service)
        : service_(std::move(service)) {}
    bool IsReady() const override { return isReady_; }
    std::unique_ptr<IEvent> NewEvent(const std::string& id) override;

private:
    std::shared_ptr<services::IAnalyticsService> service_;
    bool isReady_ = true;
};

/// One event: its name and parameters in the order added; tracked once, then dropped.
class FirebaseEvent final : public IEvent {
public:
    FirebaseEvent(std::string id, std::shared_ptr<services::IAnalyticsService> service)
        : id(std::move(id)), service_(std::move(service)) {}
    IEvent& AddStringParam(const std::string& name, const std::string& value) override;
    void Track() override;

private:
    std::string id;
    services::EventParams parameters;
    std::shared_ptr<services::IAnalyticsService> service_;
};

}  // namespace Tavo::Analytics::Tracking::Firebase

namespace Tavo::Analytics::Tracking::Trackers {

class IAnalyticTracker {
public:
    virtual ~IAnalyticTracker() = default;
    /// Sends the record as one event, or nothing when the provider is not ready.
    virtual void LogEvent(const IEventData& record) = 0;
};

/// Maps a record to one event through the record's field table.
class ReflectionTracker final : public IAnalyticTracker {
public:
    explicit ReflectionTracker(std::shared_ptr<ITrackingProvider> trackingProvider)
        : trackingProvider(std::move(trackingProvider)) {}
    void LogEvent(const IEventData& record) override;

private:
    std::shared_ptr<ITrackingProvider> trackingProvider;
};

}  // namespace Tavo::Analytics::Tracking::Trackers
