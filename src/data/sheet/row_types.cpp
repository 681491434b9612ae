/*
 * Keeps the process-wide table of row types, so that a sheet row's type can be found by its full
 * name or by its C++ type. Both lookups first make sure the game's own types are registered, so
 * callers need no set-up step.
 */
#include "data/sheet/row_types.h"

#include <deque>

#include "data/config/sheet_config.h"
#include "data/levels/level_rows.h"
#include "data/localization/localization_data.h"
#include "data/sheet/sheet_rows.h"

namespace Qorv::Sheet {

namespace {
// The table is built on first use, so Add also works from the initialisers of other static
// objects.
std::deque<RowType>& Table() {  // a deque: pointers to its rows stay valid as it grows
    static std::deque<RowType> table;
    return table;
}
}  // namespace

void RowTypes::Add(RowType type) {
    // The first registration of a name wins; a later one with the same name is dropped without
    // notice.
    for (auto& t : Table())
        if (t.fullName == type.fullName) return;
    Table().push_back(std::move(type));
}

const RowType* RowTypes::Find(std::string_view fullName) {
    RegisterGameRowTypes();
    for (auto& t : Table())
        if (t.fullName == fullName) return &t;
    return nullptr;
}

const RowType* RowTypes::Find(std::type_index type) {
    RegisterGameRowTypes();
    // If one C++ type is registered under two names, the earlier entry is returned.
    for (auto& t : Table())
        if (t.type == type) return &t;
    return nullptr;
}

void RegisterGameRowTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call that comes back here during them returns at once
    // instead of starting over.
    done = true;
    // These texts are lookup keys compared exactly, case included, with dots instead of "::".
    // Changing one makes lookups by the old name return null.
    RowTypes::Register<Games::SheetLevelData>("Games.SheetLevelData");
    RowTypes::Register<Games::SheetShopData>("Games.SheetShopData");
    RowTypes::Register<Games::SheetGiftData>("Games.SheetGiftData");
    RowTypes::Register<Games::SheetMapConfig>("Games.SheetMapConfig");
    RowTypes::Register<Games::SheetShopPimlo>("Games.SheetShopPimlo");
    RowTypes::Register<Games::SheetLevelBonusData>("Games.SheetLevelBonusData");
    RowTypes::Register<Games::SheetLevelOrderData>("Games.SheetLevelOrderData");
    RowTypes::Register<Qorv::Localization::LocalizationData>("Qorv.Localization.LocalizationData");
    RowTypes::Register<Qorv::RemoteConfig::GoogleSheetConfigData>("Qorv.RemoteConfig.GoogleSheetConfigData");
    RowTypes::Register<RemoteLevel::SheetContainerData>("RemoteLevel.SheetContainerData");
    RowTypes::Register<RemoteLevel::SheetContainerOrderData>("RemoteLevel.SheetContainerOrderData");
}

}  // namespace Qorv::Sheet
