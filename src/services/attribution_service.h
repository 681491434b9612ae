#pragma once
// The attribution service: named events with attributes, ad revenue, a custom user id, the
// tracking opt-in, and deep links it opened the game with. The local implementation appends
// JSON lines to a capped file in the data folder and sends nothing off the machine.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/analytics_service.h"

namespace services {

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    /// Starts the service at boot; nothing waits for it.
    virtual void Initialize() = 0;
    virtual void Event(const std::string& name, const EventParams& attributes = {}) = 0;
    /// One paid impression: the platform's name, the currency and the revenue.
    virtual void AdRevenue(const std::string& platform, const std::string& currency, double revenue) = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void TrackingOptIn() = 0;
    /// A deep link the service opened the game with.
    engine::Event<const std::string&> onDeepLink;
    /// Hears every event and revenue report, as the driver reports them.
    engine::Event<const std::string&, const EventParams&> onEvent;
};

class LocalAttributionService final : public IAttributionService {
public:
    explicit LocalAttributionService(std::shared_ptr<JsonLinesFile> file) : file_(std::move(file)) {}
    /// The local file needs no start: this says in the log that the service is up.
    void Initialize() override;
    void Event(const std::string& name, const EventParams& attributes) override;
    void AdRevenue(const std::string& platform, const std::string& currency, double revenue) override;
    void SetCustomUserId(const std::string& id) override;
    void TrackingOptIn() override;

private:
    void Write(const std::string& name, const EventParams& params);
    std::shared_ptr<JsonLinesFile> file_;
};

}  // namespace services
