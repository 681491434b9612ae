#pragma once
// LevelConfig: a set of level orders written as comma-separated text in remote configuration
// ("5,35,65"). Orders are kept as the text they were written with, so "05" never matches "5";
// callers ask with the order as plain decimal text.

#include <set>
#include <string>

namespace Games {

class LevelConfig {
public:
    /// Replaces the set with the parts of `config`. Empty parts are dropped; a part that is not a
    /// 32-bit integer is logged and left out, so one bad remote value (which is cached for later
    /// launches) cannot stop the start-up.
    void ParseConfig(const std::string& config);
    bool HasLevel(const std::string& levelId) const { return levels.count(levelId) != 0; }
    bool HasLevel(int order) const { return HasLevel(std::to_string(order)); }

    /// The largest order parsed; 0 when none (or all are negative).
    int MaxLevel = 0;
    std::set<std::string> levels;
};

}  // namespace Games
