/*
 * Puts the remote-configuration service behind the provider interface. SetDefaultValues belongs
 * before Fetch: it keeps the blueprint that a successful fetch later refreshes and caches, and
 * without one a successful fetch still raises its event but stores nothing. GetValue asks the
 * service on each call and does not read the blueprint.
 */
#include "data/config/firebase_config_provider.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Tavo::Configs::Firebase {

// For example, 4294967301 (2^32 + 5) becomes 5, while -1 stays -1 because its low 32 bits are all
// ones.
int FirebaseConfigValue::Int() const {
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value_.LongValue())));
}

FirebaseConfigProvider::FirebaseConfigProvider(services::IRemoteConfigService& service,
                                               std::shared_ptr<IConfigCache> cache)
    : service_(service), cache_(std::move(cache)) {}

std::shared_ptr<IConfigValue> FirebaseConfigProvider::GetValue(const std::string& key) const {
    return std::make_shared<FirebaseConfigValue>(service_.GetValue(key));
}

namespace {
services::RemoteDefault Unbox(const ConfigBoxed& v) {
    if (auto* i = std::get_if<int>(&v)) return static_cast<std::int64_t>(*i);
    if (auto* f = std::get_if<float>(&v)) return static_cast<double>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return std::get<std::string>(v);
}
}  // namespace

engine::Task<> FirebaseConfigProvider::SetDefaultValues(std::shared_ptr<IConfigBlueprint> blueprint) {
    // Loading has to precede the export below, or the service would be given the built-in defaults
    // instead of the last cached values. It writes into the caller's own blueprint, which is
    // shared and not copied.
    if (cache_) cache_->Load(*blueprint);
    blueprint_ = blueprint;
    std::vector<std::pair<std::string, services::RemoteDefault>> defaults;
    for (auto& [key, value] : blueprint->Export()) defaults.emplace_back(key, Unbox(value));
    return service_.SetDefaults(std::move(defaults));
}

engine::Task<> FirebaseConfigProvider::Fetch() { return FetchTask(this, alive_); }

// Static, with its own share of the alive flag, because the provider can be destroyed while the
// fetch is awaited. After the wait self may dangle, so the flag is tested before self is used
// again.
engine::Task<> FirebaseConfigProvider::FetchTask(FirebaseConfigProvider* self, std::shared_ptr<bool> alive) {
    services::IRemoteConfigService& service = self->service_;
    co_await service.FetchAndActivate();
    if (!*alive) co_return;
    try {
        self->HandleFetchStatus(service.LastFetchInfo());
    } catch (const std::out_of_range& e) {
        engine::Log::Exception(e);
    }
}

ConfigFetchError FirebaseConfigProvider::MapFailure(services::RemoteFetchFailure reason) {
    switch (reason) {
        case services::RemoteFetchFailure::Invalid:
            return ConfigFetchError::Invalid;
        case services::RemoteFetchFailure::Throttled:
            return ConfigFetchError::Throttle;
        case services::RemoteFetchFailure::Error:
            return ConfigFetchError::Error;
    }
    return ConfigFetchError::Unidentified;
}

void FirebaseConfigProvider::HandleFetchStatus(const services::RemoteFetchInfo& info) {
    switch (info.status) {
        case services::RemoteFetchStatus::Success:
            // Blueprint and cache are refreshed before the event, so listeners already find the
            // new values there.
            UpdateBlueprint();
            OnFetchSuccess.Invoke();
            break;
        case services::RemoteFetchStatus::Failure:
            OnFetchError.Invoke(MapFailure(info.reason));
            break;
        // Neither event is raised for a fetch that is still pending.
        case services::RemoteFetchStatus::Pending:
            break;
    }
}

void FirebaseConfigProvider::UpdateBlueprint() {
    if (!blueprint_) return;
    IConfigBlueprint& b = *blueprint_;
    // The table a key sits in picks the getter, so a value is read in the type of its default.
    for (const auto& k : b.IntKeys()) b.SetInt(k, GetValue(k)->Int());
    for (const auto& k : b.FloatKeys()) b.SetFloat(k, GetValue(k)->Float());
    for (const auto& k : b.StringKeys()) b.SetString(k, GetValue(k)->String());
    for (const auto& k : b.BoolKeys()) b.SetBool(k, GetValue(k)->Boolean());
    if (cache_) cache_->Cache(b);
}

}  // namespace Tavo::Configs::Firebase
