#pragma once
// The older configuration reader over a sheet data asset (rows of Id and Value), and the older
// start-up step with its own default table. The game's start-up creates neither; they stay for
// tools and older content.

#include <memory>
#include <string>

#include "data/config/config_provider.h"
#include "engine/async/cancellation.h"
#include "engine/core/fields.h"

namespace Qorv::Sheet {
class RSDAsset;
}

namespace Qorv::RemoteConfig {

struct GoogleSheetConfigData {
    std::string Id;
    std::string Value;
    static void Describe(engine::Fields<GoogleSheetConfigData>& f) {
        f.Optional("Id", &GoogleSheetConfigData::Id);
        f.Optional("Value", &GoogleSheetConfigData::Value);
    }
};

/// A value as text; the numeric and boolean views parse it the invariant way and throw
/// std::invalid_argument on a malformed text.
class GoogleSheetConfigValue {
public:
    GoogleSheetConfigValue(std::string key, std::string text) : key_(std::move(key)), text_(std::move(text)) {}
    const std::string& Key() const { return key_; }
    float Float() const;
    double Double() const;
    int Int() const;
    std::int64_t Long() const;
    bool Boolean() const;
    const std::string& String() const { return text_; }

private:
    std::string key_, text_;
};

class IConfig {
public:
    virtual ~IConfig() = default;
    /// None when no row has that id.
    virtual std::optional<GoogleSheetConfigValue> GetValue(const std::string& key) const = 0;
    /// Faults when the pull failed.
    virtual engine::Task<> Fetch(engine::CancellationToken token = {}) = 0;
};

class GoogleSheetConfigRepository final : public IConfig {
public:
    explicit GoogleSheetConfigRepository(Sheet::RSDAsset& asset) : asset_(asset) {}
    std::optional<GoogleSheetConfigValue> GetValue(const std::string& key) const override;
    engine::Task<> Fetch(engine::CancellationToken token = {}) override;

private:
    Sheet::RSDAsset& asset_;
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual std::optional<GoogleSheetConfigValue> GetValue(const std::string& key) const = 0;
    virtual engine::Task<> Fetch(engine::CancellationToken token = {}) = 0;
};

class SimpleRemoteConfig final : public IRemoteConfig {
public:
    explicit SimpleRemoteConfig(IConfig& config) : config_(config) {}
    std::optional<GoogleSheetConfigValue> GetValue(const std::string& key) const override {
        return config_.GetValue(key);
    }
    engine::Task<> Fetch(engine::CancellationToken token = {}) override { return config_.Fetch(token); }

private:
    IConfig& config_;
};

}  // namespace Qorv::RemoteConfig

namespace Configs {

/// The older start-up step: its own defaults, then a fetch that logs the main values.
class ConfigInitStep {
public:
    ConfigInitStep(Tavo::Configs::IConfigProvider& provider, std::string clientVersion)
        : provider_(provider), clientVersion_(std::move(clientVersion)) {}
    /// 0 in the editor, 1 otherwise.
    static float ExpectedDuration(bool inEditor) { return inEditor ? 0.0f : 1.0f; }
    engine::Task<> Initialize(engine::CancellationSource source);
    std::shared_ptr<Tavo::Configs::ConfigBlueprint> Defaults() const;

private:
    void OnFetched();
    Tavo::Configs::IConfigProvider& provider_;
    std::string clientVersion_;
};

}  // namespace Configs
