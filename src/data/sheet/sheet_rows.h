/*
 * Defines plain row structs whose Describe functions bind column names to members, plus the cell
 * names of their enums. BuildRow creates a row, then fills it column by column through these
 * bindings. All fields are optional, so a missing column or blank cell leaves the initializer
 * written here. Renaming a bound string or an enum's cell name breaks the match with existing
 * sheets.
 */
#pragma once
// The row types of the game's sheets. Members are read from the sheet's columns of the same
// name, so the member names are part of the sheet format.

#include <string>

#include "data/sheet/enum_cells.h"
#include "engine/core/fields.h"

namespace Games {

// Coin is 0 here but 1 in GiftType, so numbers cannot be carried from one enum to the other.
enum class ItemType { Coin = 0, Ads = 1 };
enum class GiftType { Eraser = 0, Coin = 1, Hint = 2 };

/// "LevelRepo", "LevelDev", "LevelProduct": a level's id and its template's address.
struct SheetLevelData {
    std::string Id;
    std::string PrefabAddress;
    static void Describe(engine::Fields<SheetLevelData>& f) {
        f.Optional("Id", &SheetLevelData::Id);
        f.Optional("PrefabAddress", &SheetLevelData::PrefabAddress);
    }
};

/// "Eraser", "Pens": a shop item.
struct SheetShopData {
    // For lookups the id is text: Id 3 is found with
    // GetFromSheet<SheetShopData>(std::string("3")). Passing the int 3 selects by position and
    // returns the fourth row.
    int Id = 0;
    std::string PrefabKey;
    std::string IconKey;
    float Price = 0;
    // The type is written with its namespace because the member of the same name hides it inside
    // the struct.
    Games::ItemType ItemType = Games::ItemType::Coin;
    static void Describe(engine::Fields<SheetShopData>& f) {
        f.Optional("Id", &SheetShopData::Id);
        f.Optional("PrefabKey", &SheetShopData::PrefabKey);
        f.Optional("IconKey", &SheetShopData::IconKey);
        f.Optional("Price", &SheetShopData::Price);
        f.Optional("ItemType", &SheetShopData::ItemType);
    }
};

// A row with no GiftType cell counts as Eraser, and one with no Amount gives 0.
struct SheetGiftData {
    int Id = 0;
    int ReceiveLevel = 0;
    Games::GiftType GiftType = Games::GiftType::Eraser;
    int Amount = 0;
    static void Describe(engine::Fields<SheetGiftData>& f) {
        f.Optional("Id", &SheetGiftData::Id);
        f.Optional("ReceiveLevel", &SheetGiftData::ReceiveLevel);
        f.Optional("GiftType", &SheetGiftData::GiftType);
        f.Optional("Amount", &SheetGiftData::Amount);
    }
};

// Id is text here, so rows may be keyed by words as well as numbers.
struct SheetMapConfig {
    std::string Id;
    std::string BackgroundKey;
    std::string StatueKey;
    int Capacity = 0;
    static void Describe(engine::Fields<SheetMapConfig>& f) {
        f.Optional("Id", &SheetMapConfig::Id);
        f.Optional("BackgroundKey", &SheetMapConfig::BackgroundKey);
        f.Optional("StatueKey", &SheetMapConfig::StatueKey);
        f.Optional("Capacity", &SheetMapConfig::Capacity);
    }
};

struct SheetShopPimlo {
    int Id = 0;
    std::string Name;
    std::string Sex;
    static void Describe(engine::Fields<SheetShopPimlo>& f) {
        f.Optional("Id", &SheetShopPimlo::Id);
        f.Optional("Name", &SheetShopPimlo::Name);
        f.Optional("Sex", &SheetShopPimlo::Sex);
    }
};

// Has the same members as SheetLevelData but must remain a separate type: sheets are looked up by
// type, and a table is refused when asked for rows of another type.
struct SheetLevelBonusData {
    std::string Id;
    std::string PrefabAddress;
    static void Describe(engine::Fields<SheetLevelBonusData>& f) {
        f.Optional("Id", &SheetLevelBonusData::Id);
        f.Optional("PrefabAddress", &SheetLevelBonusData::PrefabAddress);
    }
};

struct SheetLevelOrderData {
    std::string Id;
    std::string PrefabAddress;
    static void Describe(engine::Fields<SheetLevelOrderData>& f) {
        f.Optional("Id", &SheetLevelOrderData::Id);
        f.Optional("PrefabAddress", &SheetLevelOrderData::PrefabAddress);
    }
};

}  // namespace Games

// A new enumerator needs an entry in its table as well, or its name has no value to map to.
template <>
struct Qorv::Sheet::EnumCells<Games::ItemType> {
    static constexpr std::pair<const char*, Games::ItemType> entries[] = {{"Coin", Games::ItemType::Coin},
                                                                          {"Ads", Games::ItemType::Ads}};
};
template <>
struct Qorv::Sheet::EnumCells<Games::GiftType> {
    static constexpr std::pair<const char*, Games::GiftType> entries[] = {
        {"Eraser", Games::GiftType::Eraser}, {"Coin", Games::GiftType::Coin}, {"Hint", Games::GiftType::Hint}};
};
// These specializations send both enums through the sheet cell codec instead of the engine's
// general FieldCodec.
template <>
struct engine::FieldCodec<Games::ItemType> : Qorv::Sheet::EnumCellCodec<Games::ItemType> {};
template <>
struct engine::FieldCodec<Games::GiftType> : Qorv::Sheet::EnumCellCodec<Games::GiftType> {};
