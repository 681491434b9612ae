/*
 * Builds the look-up tables first, since the level list takes each level's row from LevelDatabase,
 * then tries the remote list and falls back to the product sheet. Errors from the sheets pass to
 * the caller, while an engine::ContentError from reading the remote list is caught and logged.
 * FromRemoteList tells the caller which source was used.
 */
#include "data/levels/level_catalogue.h"

#include <algorithm>

#include "data/sheet/rsd_asset.h"
#include "engine/core/log.h"

namespace RemoteLevel {

namespace {
constexpr const char* kLevelRepo = "LevelRepo";
constexpr const char* kLevelProduct = "LevelProduct";
constexpr const char* kEraser = "Eraser";
constexpr const char* kPens = "Pens";
}  // namespace

LevelCatalogue LevelCatalogue::Build(const Qorv::Sheet::RSDAsset& sheets, const std::string& levelProd) {
    LevelCatalogue c;
    c.LevelDatabase = std::make_unique<SheetLevelDatabase>(sheets.GetSheet<Games::SheetLevelData>(kLevelRepo));
    c.EraserShopDatabase = std::make_unique<SheetShopDatabase>(sheets.GetSheet<Games::SheetShopData>(kEraser));
    c.PenShopDatabase = std::make_unique<SheetShopDatabase>(sheets.GetSheet<Games::SheetShopData>(kPens));
    c.ShopData = sheets.GetSheet<Games::SheetShopData>(kEraser);
    if (!levelProd.empty()) {
        std::string csv = levelProd;
        // The list comes with blanks between rows, while the CSV text needs a line for each:
        // "Id,PrefabAddress 1,L_004" becomes two lines. A blank inside a field would split that
        // row as well.
        std::replace(csv.begin(), csv.end(), ' ', '\n');
        try {
            auto remote = std::make_unique<RemoteLevelRepository>(*c.LevelDatabase, csv);
            if (remote->LevelNumber() > 0) {
                c.LevelRepository = std::move(remote);
                c.FromRemoteList = true;
                return c;
            }
            engine::Log::Error("[level] the remote level list names no level; the {} sheet is used", kLevelProduct);
        } catch (const engine::ContentError& e) {
            engine::Log::Error("[level] the remote level list cannot be read ({}); the {} sheet is used", e.what(),
                               kLevelProduct);
        }
    }
    c.LevelRepository =
        std::make_unique<SheetLevelRepository>(*c.LevelDatabase, sheets.GetSheet<Games::SheetLevelData>(kLevelProduct));
    return c;
}

}  // namespace RemoteLevel
