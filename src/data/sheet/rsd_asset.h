#pragma once
// RSDAsset: a spreadsheet's tables baked into a data asset. Its sheet JSON (sheet name ->
// array of row objects) is read once at start-up into tables of typed rows by id; code then asks
// for a sheet's rows as objects of a row type, or for one row by its id. The asset can also pull
// fresh JSON from the spreadsheet web service; the start-up does not.
//
// The asset file (YAML or JSON) holds serverURL, spreadsheetId, idLookupFileName, sheets
// (descriptions) and the baked JSON, either inline as cachedJsonData or in cachedJsonFile
// (relative to the asset).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "data/sheet/serializer.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {
class Component;
class HeldAsset;
}  // namespace engine

namespace Qorv::Sheet {

class RSDAsset {
public:
    std::string _serverURL;
    std::string _spreadsheetId;
    std::string _idLookupFileName = "SheetIds";
    std::vector<RSDSheetDesc> _sheets;
    std::string _cachedJsonData;

    static void Describe(engine::Fields<RSDAsset>& f);
    /// Reads an asset file by content address ("data/GameSheets").
    static std::shared_ptr<RSDAsset> LoadFromContent(const std::string& address);
    /// The game's reader: the strict one with the ahead-of-time converter.
    static std::shared_ptr<IRSDSerializer> GameReader();
    /// The asset at `address`, kept by `parent` and read with the game's reader, as
    /// LoadFromContent and Init would give it. Read here, or taken from a read ahead (ReadAhead)
    /// that is in by now.
    static std::shared_ptr<RSDAsset> LoadRead(const std::string& address, engine::Ref<engine::Component> parent);
    /// Starts reading the asset at `address` with its baked JSON on a worker, for LoadRead to take.
    static engine::HeldAsset ReadAhead(const std::string& address);

    const std::string& CachedJsonData() const { return _cachedJsonData; }
    const std::vector<RSDSheetDesc>& SheetDescriptions() const { return _sheets; }

    /// Keeps the parent (which runs the asset's web requests) and the serializer, then reads the
    /// baked JSON. Without a serializer the lenient reader is used.
    bool Init(engine::Ref<engine::Component> parent, std::shared_ptr<IRSDSerializer> serializer);
    /// Reads `json` and replaces the tables; false (and the tables as they were) on failure.
    bool DeserializeData(const std::string& json);

    template <class T>
    std::vector<T> GetSheet(const std::string& sheetName) const;
    template <class T>
    std::vector<T> GetSheet() const;
    template <class T>
    std::vector<std::vector<T>> GetAllSheets() const;
    template <class T>
    std::optional<T> GetFromSheet(int index) const;
    template <class T>
    std::optional<T> GetFromSheet(const std::string& id) const;
    template <class T>
    std::optional<T> GetFromSheet(const std::string& sheetName, const std::string& id) const;
    template <class T>
    std::vector<std::string> GetFieldNames() const;

    using PullCallback = std::function<void(bool)>;
    bool PullData(PullCallback callback);
    bool PullData(bool cache, bool deserialize, PullCallback callback);
    bool PullDataAndCache(PullCallback callback);
    /// The whole-spreadsheet address of the descriptions' request data.
    std::string RequestURL() const;
    /// "Eraser:Rows,Pens:Rows": each description's sheet name and major dimension.
    std::string RequestData() const;

    bool HasData() const { return loaded_; }

private:
    const SheetTable* Table(const std::string& sheetName) const { return Table(sheetName, true); }
    const SheetTable* Table(const std::string& sheetName, bool) const;
    std::optional<std::string> SheetOf(std::type_index type) const;
    template <class T>
    static bool Holds(const SheetTable& t) {
        return t.type && t.type->type == std::type_index(typeid(T));
    }

    SheetData cachedData_;
    std::vector<std::pair<std::type_index, std::string>> sheetTypeLookup_;
    engine::Ref<engine::Component> parent_;
    std::shared_ptr<IRSDSerializer> serializer_;
    bool loaded_ = false;
};

template <class T>
std::vector<T> RSDAsset::GetSheet(const std::string& sheetName) const {
    std::vector<T> rows;
    if (!loaded_) return rows;
    auto it = cachedData_.find(sheetName);
    if (it == cachedData_.end()) {
        engine::Log::Error("[RSDAsset] GetSheet : Cannot to find '{}' in cached data ...", sheetName);
        return rows;
    }
    if (!Holds<T>(it->second)) {
        engine::Log::Error("[RSDAsset] GetSheet : '{}' does not hold rows of {}", sheetName, engine::TypeNameOf<T>());
        return rows;
    }
    rows.reserve(it->second.rows.size());
    for (const auto& [id, row] : it->second.rows) rows.push_back(*static_cast<const T*>(row.get()));
    return rows;
}

template <class T>
std::vector<T> RSDAsset::GetSheet() const {
    auto sheet = SheetOf(typeid(T));
    if (!sheet) {
        engine::Log::Error("[RSDAsset] GetSheet : no type '{}' in cached data ...", engine::TypeNameOf<T>());
        return {};
    }
    return GetSheet<T>(*sheet);
}

template <class T>
std::vector<std::vector<T>> RSDAsset::GetAllSheets() const {
    std::vector<std::vector<T>> all;
    for (const auto& d : _sheets) all.push_back(GetSheet<T>(d._sheetName));
    return all;
}

template <class T>
std::optional<T> RSDAsset::GetFromSheet(int index) const {
    auto rows = GetSheet<T>();
    if (index < 0 || index >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(index)];
}

template <class T>
std::optional<T> RSDAsset::GetFromSheet(const std::string& id) const {
    auto sheet = SheetOf(typeid(T));
    if (!sheet || !loaded_) return std::nullopt;
    auto it = cachedData_.find(*sheet);
    if (it == cachedData_.end() || !Holds<T>(it->second)) {
        engine::Log::Warning("[RSDAsset] GetFromSheet : Cannot to find '{}' in cached data ...{}", *sheet,
                             engine::TypeNameOf<T>());
        return std::nullopt;
    }
    auto row = it->second.index.find(id);
    if (row == it->second.index.end()) {
        engine::Log::Warning("[RSDAsset] GetFromSheet : Cannot to find '{}' in 'sheet' ...{}", id,
                             engine::TypeNameOf<T>());
        return std::nullopt;
    }
    return *static_cast<const T*>(it->second.rows[row->second].second.get());
}

template <class T>
std::optional<T> RSDAsset::GetFromSheet(const std::string& sheetName, const std::string& id) const {
    if (!loaded_) return std::nullopt;
    auto it = cachedData_.find(sheetName);
    if (it == cachedData_.end() || !Holds<T>(it->second)) {
        engine::Log::Warning("[RSDAsset] GetFromSheet : Cannot to find '{}' in cached data ...", sheetName);
        return std::nullopt;
    }
    auto row = it->second.index.find(id);
    if (row == it->second.index.end()) {
        engine::Log::Warning("[RSDAsset] GetFromSheet : Cannot to find '{}' in 'sheet' ...", id);
        return std::nullopt;
    }
    return *static_cast<const T*>(it->second.rows[row->second].second.get());
}

template <class T>
std::vector<std::string> RSDAsset::GetFieldNames() const {
    const RowType* type = RowTypes::Find(typeid(T));
    if (!type) return {};
    for (const auto& d : _sheets)
        if (d._targetClass == type->fullName) return d._fieldNames;
    return {};
}

/// The first element that satisfies the predicate, or none.
struct IListExtensionRSD {
    template <class T, class P>
    static std::optional<T> Find(const std::vector<T>& list, P predicate) {
        for (const auto& item : list)
            if (predicate(item)) return item;
        return std::nullopt;
    }
};

}  // namespace Qorv::Sheet
