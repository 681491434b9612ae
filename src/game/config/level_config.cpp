#include "game/config/level_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

#include "engine/core/log.h"

namespace Games {
namespace {

// A 32-bit integer with optional blanks around it and an optional sign, as the invariant culture
// reads one.
bool ParseInt(const std::string& text, int& out) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin == end) return false;
    if (text[begin] == '+') ++begin;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    if (ec != std::errc() || ptr != text.data() + end || value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

void LevelConfig::ParseConfig(const std::string& config) {
    levels.clear();
    int max = 0;
    std::size_t start = 0;
    while (start <= config.size()) {
        std::size_t comma = config.find(',', start);
        if (comma == std::string::npos) comma = config.size();
        std::string part = config.substr(start, comma - start);
        start = comma + 1;
        if (part.empty()) continue;
        int value = 0;
        if (!ParseInt(part, value)) {
            engine::Log::Error("[level] level set \"{}\": \"{}\" is not a level order, left out", config, part);
            continue;
        }
        levels.insert(part);
        max = std::max(max, value);
    }
    MaxLevel = max;
}

}  // namespace Games
