#pragma once
// The start-up's level step: the sheet tables and the level catalogue, from the remote level
// list when there is one and it yields levels, else from the "LevelProduct" sheet. A remote
// value is cached between runs, so a bad one must never keep the game from starting: a list
// that cannot be read, or that names no level of "LevelRepo", is logged and the sheet used.

#include <memory>
#include <string>
#include <vector>

#include "data/levels/level_repository.h"

namespace Qorv::Sheet {
class RSDAsset;
}

namespace RemoteLevel {

struct LevelCatalogue {
    std::unique_ptr<SheetLevelDatabase> LevelDatabase;
    std::unique_ptr<SheetShopDatabase> EraserShopDatabase;
    std::unique_ptr<SheetShopDatabase> PenShopDatabase;
    std::vector<Games::SheetShopData> ShopData;  // the rows of "Eraser"
    std::unique_ptr<ILevelRepository> LevelRepository;
    bool FromRemoteList = false;

    /// `levelProd` is the remote list with its rows separated by blanks; "" uses the sheet.
    /// Bad sheets (two rows of one key) are an engine::ContentError.
    static LevelCatalogue Build(const Qorv::Sheet::RSDAsset& sheets, const std::string& levelProd);
};

}  // namespace RemoteLevel
