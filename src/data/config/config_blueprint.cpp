/*
 * Exports the typed default tables as one list, names fetch errors, and copies a blueprint to and
 * from the stored settings. Storing and loading both walk the blueprint's own key lists, so the
 * blueprint decides which settings are touched, and its four tables decide how each one is read.
 */
#include <set>
#include <stdexcept>

#include "data/config/config_provider.h"
#include "engine/storage/settings.h"

namespace Tavo::Configs {

void ConfigBlueprint::Missing(const std::string& key) { throw std::out_of_range("no config key \"" + key + "\""); }

std::vector<std::pair<std::string, ConfigBoxed>> ConfigBlueprint::Export() const {
    std::vector<std::pair<std::string, ConfigBoxed>> out;
    // One set spans the four tables because a setter looks for an existing key only in its own
    // table. A key set once as int and once as string passes both setters and is caught here.
    std::set<std::string> seen;
    auto add = [&](const std::string& key, ConfigBoxed value) {
        if (!seen.insert(key).second) throw std::logic_error("config key \"" + key + "\" is in two tables");
        out.emplace_back(key, std::move(value));
    };
    for (const auto& [k, v] : ints_) add(k, v);
    for (const auto& [k, v] : floats_) add(k, v);
    for (const auto& [k, v] : strings_) add(k, v);
    for (const auto& [k, v] : bools_) add(k, v);
    return out;
}

std::string_view ToString(ConfigFetchError error) {
    switch (error) {
        case ConfigFetchError::Unidentified:
            return "Unidentified";
        case ConfigFetchError::Error:
            return "Error";
        case ConfigFetchError::Throttle:
            return "Throttle";
        case ConfigFetchError::Invalid:
            return "Invalid";
    }
    return "Unidentified";
}

void PlayPrefCache::Cache(const IConfigBlueprint& b) {
    for (const auto& k : b.IntKeys()) engine::Prefs::SetInt(k, b.GetInt(k));
    for (const auto& k : b.FloatKeys()) engine::Prefs::SetFloat(k, b.GetFloat(k));
    for (const auto& k : b.StringKeys()) engine::Prefs::SetString(k, b.GetString(k));
    for (const auto& k : b.BoolKeys()) engine::Prefs::SetInt(k, b.GetBool(k) ? 1 : 0);
}

// A key with no stored value keeps what the blueprint already holds, so a first run leaves the
// defaults as they are.
void PlayPrefCache::Load(IConfigBlueprint& b) {
    // The key lists are copies: the loop writes into the tables.
    for (const auto& k : b.IntKeys())
        if (engine::Prefs::HasKey(k)) b.SetInt(k, engine::Prefs::GetInt(k, b.GetInt(k)));
    for (const auto& k : b.FloatKeys())
        if (engine::Prefs::HasKey(k)) b.SetFloat(k, engine::Prefs::GetFloat(k, b.GetFloat(k)));
    for (const auto& k : b.StringKeys())
        if (engine::Prefs::HasKey(k)) b.SetString(k, engine::Prefs::GetString(k, b.GetString(k)));
    // Only a stored 1 reads as true; 0 or 2 gives false.
    for (const auto& k : b.BoolKeys())
        if (engine::Prefs::HasKey(k)) b.SetBool(k, engine::Prefs::GetInt(k, b.GetBool(k) ? 1 : 0) == 1);
}

}  // namespace Tavo::Configs
