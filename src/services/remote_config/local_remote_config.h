#pragma once
// The local remote-configuration service: fetches one flat JSON object from a file or an
// http(s) address (`--config`), activates its members as the values, and keeps the active values
// in the data folder between runs, so a value once fetched holds until the next good fetch.
//
// A fetch fails with Error when the source cannot be reached or answers with an error status,
// and with Invalid when the answer is not a JSON object; either leaves the active values as
// they were. A fetch within `minimumInterval` seconds of the last good one fails with Throttled.

#include <map>
#include <memory>
#include <string>

#include "engine/storage/file_system.h"
#include "services/remote_config_service.h"

namespace services {

struct LocalRemoteConfigOptions {
    std::string source;          // a file path, "file://PATH", or an http(s) address
    std::string activeFile;      // where the active values are kept; empty: the data folder's
    double fetchTimeout = 10.0;  // seconds
    double minimumInterval = 0;  // seconds between fetches
};

class LocalRemoteConfig final : public IRemoteConfigService {
public:
    explicit LocalRemoteConfig(LocalRemoteConfigOptions options,
                               engine::FileSystem& fs = engine::DiskFileSystem::Instance());
    ~LocalRemoteConfig() override;

    engine::Task<> SetDefaults(std::vector<std::pair<std::string, RemoteDefault>> defaults) override;
    engine::Task<bool> FetchAndActivate() override;
    RemoteConfigValue GetValue(const std::string& key) const override;
    RemoteFetchInfo LastFetchInfo() const override;

    /// Parses a flat JSON object into texts; false for anything else.
    static bool ParseValues(const std::string& text, std::map<std::string, std::string>& out, std::string& error);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace services
