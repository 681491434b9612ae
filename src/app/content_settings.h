#pragma once
// content/settings.json: the settings the shipped content brings (the ads' keys and units, the
// addresses the reachability monitor probes), one block per concern.

#include <string>
#include <vector>

#include "engine/core/data.h"

namespace app {

/// The block `name` of the content folder's settings.json; null when the file or the block is
/// missing. A broken file is logged and counts as missing.
engine::Data ReadContentSettings(const std::string& contentDir, const char* name);

/// The text `key` of a block, or empty.
std::string SettingText(const engine::Data& block, const char* key);

/// The addresses the reachability monitor probes: "network" / "ping_domains", or the monitor's
/// own when the block gives none.
std::vector<std::string> PingDomains(const std::string& contentDir);

}  // namespace app
