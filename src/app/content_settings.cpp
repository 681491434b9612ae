/*
 * Reads one named block of settings.json, parsing the file afresh on each call, and picks values
 * out of it by type. A missing file, block or key and a value of another type all end as null data
 * or empty text, so callers need no error path of their own.
 */
#include "app/content_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "framework/network/internet_monitor.h"

namespace app {

engine::Data ReadContentSettings(const std::string& contentDir, const char* name) {
    std::ifstream in(std::filesystem::path(contentDir) / "settings.json");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    try {
        engine::Data all = engine::ParseJson(text.str(), "settings.json");
        // The pointer leads into `all`, which ends with this scope, so the block is returned by
        // value.
        if (const engine::Data* block = all.IsMap() ? all.Find(name) : nullptr) return *block;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[app] settings.json: ") + e.what());
    }
    return {};
}

std::string SettingText(const engine::Data& block, const char* key) {
    const engine::Data* d = block.IsMap() ? block.Find(key) : nullptr;
    return d && d->IsString() ? d->AsString() : std::string();
}

std::vector<std::string> PingDomains(const std::string& contentDir) {
    engine::Data network = ReadContentSettings(contentDir, "network");
    const engine::Data* list = network.IsMap() ? network.Find("ping_domains") : nullptr;
    std::vector<std::string> domains;
    if (list && list->IsList())
        for (const engine::Data& d : list->AsList())
            if (d.IsString() && !d.AsString().empty()) domains.push_back(d.AsString());
    // Entries that are empty or not text were skipped above, so a list such as ["", 5] also ends
    // in the monitor's own addresses.
    if (domains.empty()) domains = Tavo::Network::Monitors::UnityInternetMonitor::PingDomains();
    return domains;
}

}  // namespace app
