#include "data/levels/level_container.h"

#include <algorithm>

#include "data/sheet/csv_serializer.h"
#include "engine/core/log.h"

namespace RemoteLevel {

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

const LevelContainer* ContainerList::GetById(const std::string& id) const {
    for (const auto& c : containers_)
        if (c.ContainerId() == id) return &c;
    return nullptr;
}

const LevelContainer* ContainerList::GetByOrder(int order) const {
    for (const auto& c : containers_)
        if (c.Order() == order) return &c;
    return nullptr;
}

const LevelContainer* ContainerList::GetNextContainer(const std::string& id) const {
    const LevelContainer* c = GetById(id);
    return c ? GetNextContainer(c->Order()) : nullptr;
}
const LevelContainer* ContainerList::GetNextContainer(int order) const {
    return GetByOrder(std::clamp(order + 1, 0, ContainerNumber()));
}
const LevelContainer* ContainerList::GetPreviousContainer(const std::string& id) const {
    const LevelContainer* c = GetById(id);
    return c ? GetPreviousContainer(c->Order()) : nullptr;
}
const LevelContainer* ContainerList::GetPreviousContainer(int order) const {
    return GetByOrder(std::clamp(order - 1, 0, ContainerNumber()));
}

void ContainerList::Append(const IContainerDatabase& database, const std::string& containerId) {
    auto row = database.Get(containerId);
    if (!row) return;
    std::vector<std::string> levels;
    std::size_t start = 0;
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
