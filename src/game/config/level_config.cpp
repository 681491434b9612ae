/*
 * Splits the text at commas in one pass, collecting the valid parts and their maximum.
 */
#include "game/config/level_config.h"

#include <algorithm>

#include "data/sheet/converter.h"
#include "engine/core/log.h"

namespace Games {

void LevelConfig::ParseConfig(const std::string& config) {
    levels.clear();
    int max = 0;
    std::size_t start = 0;
    // The last part ends at size(), which moves start one past it and stops the loop: "5,35" gives
    // start 0, 2, then 5.
    while (start <= config.size()) {
        std::size_t comma = config.find(',', start);
        if (comma == std::string::npos) comma = config.size();
        std::string part = config.substr(start, comma - start);
        start = comma + 1;
        if (part.empty()) continue;
        int value = 0;
        if (!Qorv::Sheet::ParseInvariantInt(part, value)) {
            engine::Log::Error("[level] level set \"{}\": \"{}\" is not a level order, left out", config, part);
            continue;
        }
        levels.insert(part);
        max = std::max(max, value);
    }
    MaxLevel = max;
}

}  // namespace Games
