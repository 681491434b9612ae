#pragma once
// Records of the level lists: a row of the remote CSV level list, and the rows of the level
// containers' sheets and lists.

#include <string>

#include "engine/core/fields.h"

namespace RemoteLevel {

/// A data row of the CSV level list "Id,PrefabAddress"; only the address is used.
struct RemoteLevelData {
    std::string Id;
    std::string PrefabAddress;
    static void Describe(engine::Fields<RemoteLevelData>& f) {
        f.Optional("Id", &RemoteLevelData::Id);
        f.Optional("PrefabAddress", &RemoteLevelData::PrefabAddress);
    }
};

/// A container and its comma-separated level ids.
struct SheetContainerData {
    std::string Id;
    std::string LevelId;
    static void Describe(engine::Fields<SheetContainerData>& f) {
        f.Optional("Id", &SheetContainerData::Id);
        f.Optional("LevelId", &SheetContainerData::LevelId);
    }
};

struct SheetContainerOrderData {
    std::string Id;
    std::string ContainerId;
    static void Describe(engine::Fields<SheetContainerOrderData>& f) {
        f.Optional("Id", &SheetContainerOrderData::Id);
        f.Optional("ContainerId", &SheetContainerOrderData::ContainerId);
    }
};

struct RemoteContainerData {
    std::string ContainerId;
    std::string LevelId;
    static void Describe(engine::Fields<RemoteContainerData>& f) {
        f.Optional("ContainerId", &RemoteContainerData::ContainerId);
        f.Optional("LevelId", &RemoteContainerData::LevelId);
    }
};

}  // namespace RemoteLevel
