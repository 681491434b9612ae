/*
 * Fills a container list by looking up each listed id in a container database and splitting that
 * row's level text into single level ids. Both repositories share ContainerList::Append and differ
 * in where the ids come from, order-sheet rows or CSV records, and in the room they reserve.
 */
#include "data/levels/level_container.h"

#include "data/sheet/csv_serializer.h"
#include "engine/core/log.h"

namespace RemoteLevel {

// emplace does not overwrite, so the first of two rows with the same id stays.
SheetContainerDatabase::SheetContainerDatabase(const std::vector<SheetContainerData>& rows) {
    for (const auto& row : rows) rows_.emplace(row.Id, row);
}

std::optional<SheetContainerData> SheetContainerDatabase::Get(const std::string& containerId) const {
    auto it = rows_.find(containerId);
    if (it == rows_.end()) {
        engine::Log::Error("Container does not exist " + containerId);
        return std::nullopt;
    }
    return it->second;
}

// An unknown id is skipped and uses up no order: if the second of three ids is missing, the third
// gets order 2.
void ContainerList::Append(const IContainerDatabase& database, const std::string& containerId) {
    auto row = database.Get(containerId);
    if (!row) return;
    std::vector<std::string> levels;
    std::size_t start = 0;
    // Splits at each comma: "a,b" gives "a" and "b", "a," gives "a" and an empty id, and an empty
    // text gives one empty id.
    for (;;) {
        auto comma = row->LevelId.find(',', start);
        levels.push_back(row->LevelId.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    int count = static_cast<int>(levels.size());
    containers_.emplace_back(row->Id, static_cast<int>(containers_.size()) + 1, row->LevelId, count, std::move(levels));
}

SheetContainerRepository::SheetContainerRepository(const IContainerDatabase& database,
                                                   const std::vector<SheetContainerOrderData>& rows)
    : ContainerList(200) {
    for (const auto& row : rows) Append(database, row.ContainerId);
}

RemoteContainerRepository::RemoteContainerRepository(const IContainerDatabase& database, const std::string& csv)
    : ContainerList(50) {
    for (const auto& record : CSVSerializer::Deserialize<RemoteContainerData>(csv))
        Append(database, record.ContainerId);
}

}  // namespace RemoteLevel
