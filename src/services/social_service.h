#pragma once
// The social SDK: a start, and app events with a parameter table. The local implementation
// appends JSON lines to a capped file in the data folder and sends nothing off the machine.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/analytics_service.h"

namespace services {

class ISocialService {
public:
    virtual ~ISocialService() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// An app event; `valueToSum` is the optional number the event adds up.
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const EventParams& params) = 0;
    engine::Event<const std::string&, const EventParams&> onEvent;
};

class LocalSocialService final : public ISocialService {
public:
    explicit LocalSocialService(std::shared_ptr<JsonLinesFile> file) : file_(std::move(file)) {}
    void Initialize() override { initialized_ = true; }
    bool IsInitialized() const override { return initialized_; }
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const EventParams& params) override;

private:
    std::shared_ptr<JsonLinesFile> file_;
    bool initialized_ = false;
};

/// The bidding-signal network's plug-in: started with consent values, told publisher signals
/// about every ad the mediation loads or shows.
class IBiddingSignals {
public:
    virtual ~IBiddingSignals() = default;
    /// Starts with the consent values ("gdpr_consent_available", "gdpr_consent"); `done` is
    /// called on the main thread with a status code (0 success) and reason.
    virtual void Initialize(const std::string& accountId, const EventParams& consent,
                            std::function<void(int, std::string)> done) = 0;
    virtual void SetLogLevel(int level) = 0;
    virtual void PutPublisherSignals(const EventParams& signals) = 0;
};

class LocalBiddingSignals final : public IBiddingSignals {
public:
    explicit LocalBiddingSignals(std::shared_ptr<JsonLinesFile> file) : file_(std::move(file)) {}
    void Initialize(const std::string& accountId, const EventParams& consent,
                    std::function<void(int, std::string)> done) override;
    void SetLogLevel(int level) override { logLevel_ = level; }
    void PutPublisherSignals(const EventParams& signals) override;

private:
    std::shared_ptr<JsonLinesFile> file_;
    int logLevel_ = 0;
};

}  // namespace services
