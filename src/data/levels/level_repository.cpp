/*
 * Builds tables from sheet rows and level lists from a sheet or CSV text, all in constructors; the
 * look-ups afterwards only read. The level and shop tables refuse a repeated key with an
 * engine::ContentError, while the gift table accepts a repeated level. Both level repositories
 * fill their list through LevelList::Append, which needs a filled level database first.
 */
#include "data/levels/level_repository.h"

#include "data/levels/level_rows.h"
#include "data/sheet/csv_serializer.h"
#include "engine/core/log.h"

namespace RemoteLevel {

SheetLevelDatabase::SheetLevelDatabase(const std::vector<Games::SheetLevelData>& rows) {
    for (const auto& row : rows)
        if (!rows_.emplace(row.PrefabAddress, row).second)
            throw engine::ContentError("LevelRepo has two rows of the address \"" + row.PrefabAddress + "\"");
}

std::optional<Games::SheetLevelData> SheetLevelDatabase::Get(const std::string& prefabAddress) const {
    auto it = rows_.find(prefabAddress);
    if (it == rows_.end()) {
        engine::Log::Error("Level prefab does not exist " + prefabAddress);
        return std::nullopt;
    }
    return it->second;
}

void LevelList::Append(const ILevelDatabase& database, const std::string& address) {
    auto row = database.Get(address);
    if (!row) return;  // logged by the database; the next level takes this order
    // The id comes from the database row, not from the list. If the second of three addresses is
    // unknown, the first and third levels get orders 1 and 2.
    levels_.emplace_back(row->Id, address, static_cast<int>(levels_.size()) + 1);
}

RemoteLevelRepository::RemoteLevelRepository(const ILevelDatabase& database, const std::string& csv) {
    for (const auto& record : CSVSerializer::Deserialize<RemoteLevelData>(csv)) Append(database, record.PrefabAddress);
}

SheetLevelRepository::SheetLevelRepository(const ILevelDatabase& database,
                                           const std::vector<Games::SheetLevelData>& rows) {
    for (const auto& row : rows) Append(database, row.PrefabAddress);
}

SheetShopDatabase::SheetShopDatabase(const std::vector<Games::SheetShopData>& rows) {
    for (const auto& row : rows)
        if (!rows_.emplace(row.Id, row).second)
            throw engine::ContentError("a shop sheet has two rows of the id " + std::to_string(row.Id));
}

std::optional<Games::SheetShopData> SheetShopDatabase::Get(int id) const {
    auto it = rows_.find(id);
    if (it == rows_.end()) {
        engine::Log::Error("Shop item does not exist {}", id);
        return std::nullopt;
    }
    return it->second;
}

// Rows are numbered from 1. When two rows name the same level the later index wins: rows for
// levels 5, 9 and 5 map level 5 to index 3 and level 9 to index 2.
SheetGiftDatabase::SheetGiftDatabase(const std::vector<Games::SheetGiftData>& rows) {
    int k = 0;
    for (const auto& row : rows) {
        byIndex_[++k] = row;
        indexByLevel_[row.ReceiveLevel] = k;
    }
}

int SheetGiftDatabase::GetGiftIndexByReceiveLevel(int receiveLevel) const {
    auto it = indexByLevel_.find(receiveLevel);
    return it == indexByLevel_.end() ? 2 : it->second;
}

// A level without a gift of its own gets the second row, through the default index 2; with fewer
// than two rows that index is absent, so the call logs and returns nothing.
std::optional<Games::SheetGiftData> SheetGiftDatabase::Get(int receiveLevel) const {
    int index = GetGiftIndexByReceiveLevel(receiveLevel);
    auto it = byIndex_.find(index);
    if (it == byIndex_.end()) {
        engine::Log::Error("data not exist {}", index);
        return std::nullopt;
    }
    return it->second;
}

}  // namespace RemoteLevel
