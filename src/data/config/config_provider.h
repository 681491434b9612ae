#pragma once
// Typed remote-configuration values by key, with in-app defaults (a blueprint) and a cache of
// the last fetched values in the stored settings. A key's value is the fetched and activated
// value when the source defines it, else the cached value, else the in-app default.

#include <memory>
#include <string>

#include "data/config/config_blueprint.h"
#include "engine/async/task.h"
#include "engine/core/event.h"

namespace Tavo::Configs {

enum class ConfigFetchError { Unidentified = -1, Error = 0, Throttle = 1, Invalid = 2 };
std::string_view ToString(ConfigFetchError error);

class IConfigValue {
public:
    virtual ~IConfigValue() = default;
    virtual float Float() const = 0;
    virtual int Int() const = 0;
    virtual std::string String() const = 0;
    virtual bool Boolean() const = 0;
};

class IConfigCache {
public:
    virtual ~IConfigCache() = default;
    /// Stores every value of the blueprint.
    virtual void Cache(const IConfigBlueprint& blueprint) = 0;
    /// Replaces every value by the stored one, where one exists.
    virtual void Load(IConfigBlueprint& blueprint) = 0;
};

/// The cache in the stored settings, each key under its own name; bools as the int 1 or 0.
class PlayPrefCache final : public IConfigCache {
public:
    void Cache(const IConfigBlueprint& blueprint) override;
    void Load(IConfigBlueprint& blueprint) override;
};

class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;
    engine::Event<> OnFetchSuccess;
    engine::Event<ConfigFetchError> OnFetchError;
    virtual std::shared_ptr<IConfigValue> GetValue(const std::string& key) const = 0;
    virtual engine::Task<> SetDefaultValues(std::shared_ptr<IConfigBlueprint> blueprint) = 0;
    virtual engine::Task<> Fetch() = 0;
};

}  // namespace Tavo::Configs
