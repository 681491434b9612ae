#pragma once
// The remote-configuration service: defaults set by the game, values fetched from outside and
// activated, typed views of one value, and what the last fetch did. Every completion is
// delivered on the main thread. `app` picks the implementation; the local one is
// remote_config/local_remote_config.h.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/task.h"

namespace services {

enum class RemoteFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class RemoteFetchFailure { Invalid = 0, Throttled = 1, Error = 2 };

struct RemoteFetchInfo {
    RemoteFetchStatus status = RemoteFetchStatus::Pending;
    RemoteFetchFailure reason = RemoteFetchFailure::Error;  // meaningful on Failure
    std::string detail;                                     // for logs
};

/// Where a value came from: the fetched and activated values, the defaults, or neither (an
/// unknown key reads as empty text, zero and false).
enum class RemoteValueSource { Static = 0, Default = 1, Remote = 2 };

/// One value as text, converted on demand. Numbers parse in the invariant way; a text that does
/// not parse reads as 0. Booleans are true for "true", "1", "yes", "on", "t" and "y" (any case).
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source) : text_(std::move(text)), source_(source) {}

    double DoubleValue() const;
    std::int64_t LongValue() const;
    const std::string& StringValue() const { return text_; }
    bool BooleanValue() const;
    RemoteValueSource Source() const { return source_; }

private:
    std::string text_;
    RemoteValueSource source_ = RemoteValueSource::Static;
};

using RemoteDefault = std::variant<std::int64_t, double, std::string, bool>;
/// The text a default is kept as: numbers in their shortest invariant form, bools as
/// "true"/"false".
std::string DefaultText(const RemoteDefault& value);

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    /// Replaces the defaults. Completes once they are taken.
    virtual engine::Task<> SetDefaults(std::vector<std::pair<std::string, RemoteDefault>> defaults) = 0;
    /// Fetches the values and activates them. The result tells whether new values were
    /// activated; LastFetchInfo tells why not. Never faults.
    virtual engine::Task<bool> FetchAndActivate() = 0;
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
    virtual RemoteFetchInfo LastFetchInfo() const = 0;
};

}  // namespace services
