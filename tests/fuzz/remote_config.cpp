// Remote configuration as a server may send it: the JSON object, each value read as every kind,
// each value as a level set and as the level list. The catalogue a list gives is always
// playable: orders 1 to N, each a level of the content.
#include <map>
#include <memory>
#include <string>

#include "data/levels/level_catalogue.h"
#include "engine/core/log.h"
#include "fuzz_support.h"
#include "game/config/level_config.h"
#include "services/remote_config/local_remote_config.h"
#include "shipped_sheets.h"

namespace {

void ReadAsLevelSet(const std::string& text) {
    Games::LevelConfig set;
    set.ParseConfig(text);
    for (const std::string& order : set.levels) FUZZ_CHECK(!order.empty());
    FUZZ_CHECK(set.MaxLevel >= 0);
}

void ReadAsLevelList(const std::string& text) {
    auto catalogue = RemoteLevel::LevelCatalogue::Build(fuzz::ShippedSheets(), text);
    const RemoteLevel::ILevelRepository& levels = *catalogue.LevelRepository;
    FUZZ_CHECK(levels.LevelNumber() > 0);
    int expected = 1;
    for (const auto& level : levels.GetAll()) {
        FUZZ_CHECK(level.Order() == expected++);
        FUZZ_CHECK(catalogue.LevelDatabase->Get(level.PrefabAddress()).has_value());
    }
    FUZZ_CHECK(levels.First() && levels.First()->Order() == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            std::map<std::string, std::string> values;
            std::string error;
            if (!services::LocalRemoteConfig::ParseValues(text, values, error)) {
                FUZZ_CHECK(!error.empty());
                break;
            }
            for (const auto& [key, value] : values) {
                services::RemoteConfigValue v(value, services::RemoteValueSource::Remote);
                (void)v.DoubleValue();
                (void)v.LongValue();
                (void)v.BooleanValue();
                ReadAsLevelSet(value);
                if (key == "level_prod") ReadAsLevelList(value);
            }
            break;
        }
        case 1:
            ReadAsLevelSet(text);
            break;
        default:
            ReadAsLevelList(text);
            break;
    }
    return 0;
}
