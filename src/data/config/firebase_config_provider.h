#pragma once
// The configuration provider over the remote-configuration service: registers the blueprint's
// defaults (after the cache has put the last fetched values in), fetches and activates, and after
// a good fetch writes every blueprint key's current value into the blueprint and the cache.

#include <memory>

#include "data/config/config_provider.h"
#include "services/remote_config_service.h"

namespace Tavo::Configs::Firebase {

/// One key's value as the service gave it when GetValue was called.
class FirebaseConfigValue final : public IConfigValue {
public:
    explicit FirebaseConfigValue(services::RemoteConfigValue value) : value_(std::move(value)) {}
    float Float() const override { return static_cast<float>(value_.DoubleValue()); }
    /// The 64-bit value narrowed: only its low 32 bits are kept.
    int Int() const override;
    std::string String() const override { return value_.StringValue(); }
    bool Boolean() const override { return value_.BooleanValue(); }

private:
    services::RemoteConfigValue value_;
};

class FirebaseConfigProvider : public IConfigProvider {
public:
    FirebaseConfigProvider(services::IRemoteConfigService& service, std::shared_ptr<IConfigCache> cache);

    std::shared_ptr<IConfigValue> GetValue(const std::string& key) const override;
    engine::Task<> SetDefaultValues(std::shared_ptr<IConfigBlueprint> blueprint) override;
    engine::Task<> Fetch() override;
    const std::shared_ptr<IConfigBlueprint>& Blueprint() const { return blueprint_; }

protected:
    /// What a finished fetch does, by the service's last-fetch information.
    virtual void HandleFetchStatus(const services::RemoteFetchInfo& info);
    void UpdateBlueprint();
    static ConfigFetchError MapFailure(services::RemoteFetchFailure reason);

private:
    static engine::Task<> FetchTask(FirebaseConfigProvider* self, std::shared_ptr<bool> alive);

    services::IRemoteConfigService& service_;
    std::shared_ptr<IConfigCache> cache_;
    std::shared_ptr<IConfigBlueprint> blueprint_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~FirebaseConfigProvider() override { *alive_ = false; }
};

}  // namespace Tavo::Configs::Firebase
