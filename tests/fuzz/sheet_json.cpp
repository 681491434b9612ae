// Sheet JSON as a sheet server may send it. A text that cannot be read leaves the tables as they
// were; one that can gives tables the catalogue either takes or refuses with a content error.
#include <memory>
#include <string>

#include "data/levels/level_catalogue.h"
#include "data/sheet/rsd_asset.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "fuzz_support.h"
#include "shipped_sheets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetQuiet(true), true);
    (void)quiet;
    Qorv::Sheet::RSDAsset sheets = fuzz::ShippedSheets();
    const std::string before = sheets.CachedJsonData();
    if (!sheets.DeserializeData(fuzz::Text(data, size))) {
        FUZZ_CHECK(sheets.CachedJsonData() == before);
        return 0;
    }
    try {
        auto catalogue = RemoteLevel::LevelCatalogue::Build(sheets, "");
        FUZZ_CHECK(catalogue.LevelRepository != nullptr);
    } catch (const engine::ContentError&) {
        // Two rows of one key: refused with the sheet's name, the game keeps its shipped tables.
    }
    return 0;
}
