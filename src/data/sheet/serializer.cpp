/*
 * Converts sheet JSON into tables of type-erased rows. The two serializers differ in their JSON
 * parser and in how they treat a repeated id, then share ReadSheets, which matches sheets to
 * descriptions and calls BuildRow for each row object. BuildRow walks the row type's field table,
 * passes cell text through the converter and hands back the row with its id. Structural faults end
 * the whole read by exception, while a cell that cannot be read costs only its own field.
 */
#include "data/sheet/serializer.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Qorv::Sheet {

namespace {

// Matches "Id", "ID", "id" and "iD" but not "ItemId". The casts are needed because std::tolower is
// undefined for negative char values.
bool IsIdName(const std::string& name) {
    return name.size() == 2 && std::tolower(static_cast<unsigned char>(name[0])) == 'i' &&
           std::tolower(static_cast<unsigned char>(name[1])) == 'd';
}

// Cells are read with this context by both serializers; the strict one is strict about repeated
// ids, not about single cells.
struct LenientRead : engine::ReadContext {
    bool Strict() const override { return false; }
};

/// The text of a cell as the spreadsheet wrote it.
std::string CellText(const engine::Data& cell) {
    // A nested list or object reaches the converter as its JSON text.
    if (cell.IsScalar()) return cell.AsString();
    return cell.ToJson();
}

// Copies the parsed tree recursively into the engine's own data type, so that both parsers can
// feed the same ReadSheets. Members are appended in the order of the text, which ordered_json
// preserves.
engine::Data FromJson(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::ordered_json::value_t::object: {
            engine::Data map = engine::Data::MakeMap();
            for (auto it = j.begin(); it != j.end(); ++it) map.AsMap().emplace_back(it.key(), FromJson(it.value()));
            return map;
        }
        case nlohmann::ordered_json::value_t::array: {
            engine::Data list = engine::Data::MakeList();
            for (const auto& item : j) list.Push(FromJson(item));
            return list;
        }
        case nlohmann::ordered_json::value_t::string:
            return engine::Data(j.get<std::string>());
        case nlohmann::ordered_json::value_t::boolean:
            return engine::Data(j.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer:
            return engine::Data(j.get<std::int64_t>());
        case nlohmann::ordered_json::value_t::number_unsigned:
            return engine::Data(static_cast<std::int64_t>(j.get<std::uint64_t>()));
        case nlohmann::ordered_json::value_t::number_float:
            return engine::Data(j.get<double>());
        // JSON null ends up here and becomes an empty value.
        default:
            return engine::Data();
    }
}

}  // namespace

namespace detail {

std::shared_ptr<void> BuildRow(const engine::Data& object, const RowType& type, const IRSDConverter& converter,
                               std::string& id, bool logIdErrors) {
    std::shared_ptr<void> row = type.make();
    // An untouched second instance. It gives the converter the field's default value and restores
    // a field whose read failed.
    std::shared_ptr<void> defaults = type.make();
    id.clear();
    LenientRead ctx;
    struct NoRemap : engine::CloneContext {
        engine::Referable* Map(engine::Referable* original) override { return original; }
    } clone;
    for (const engine::FieldInfo& f : type.info->Fields()) {
        const engine::Data* cell = object.Find(f.name);
        // A missing or null cell leaves the member as the row type's constructor set it.
        if (!cell || cell->IsNull()) continue;
        std::optional<engine::Data> value = converter.Convert(CellText(*cell), f.Write(defaults.get()));
        bool stored = false;
        if (value) {
            try {
                f.Read(row.get(), *value, ctx);
                stored = true;
            } catch (const engine::ContentError& e) {
                if (logIdErrors && IsIdName(f.name))
                    engine::Log::Error("Cannot parse Id of data type {}: {}", type.fullName, e.what());
            }
        }
        // A failed read may have changed the field already, so the default is copied over it.
        if (!stored) f.Copy(defaults.get(), row.get(), clone);
        // The id is taken from the stored member, not from the cell, so it has the form the member
        // writes: an int member holding 7 gives "7". If the read failed, id stays empty and
        // ReadSheets uses the row's position.
        if (IsIdName(f.name) && stored) id = f.Write(row.get()).AsString();
    }
    return row;
}

SheetData ReadSheets(const std::vector<RSDSheetDesc>& sheets, const engine::Data& root, const IRSDConverter& converter,
                     bool strictIds) {
    if (!root.IsMap()) root.Fail("sheet data must be a JSON object of sheets");
    SheetData data;
    for (const auto& [name, rows] : root.AsMap()) {
        auto desc =
            std::find_if(sheets.begin(), sheets.end(), [&](const RSDSheetDesc& d) { return d._sheetName == name; });
        // Sheets in the JSON that have no description are ignored, and a described sheet missing
        // from the JSON simply gets no table.
        if (desc == sheets.end()) continue;
        const RowType* type = RowTypes::Find(desc->_targetClass);
        if (!type) continue;  // reported when the asset resolved its descriptions
        if (!rows.IsList()) rows.Fail("sheet \"" + name + "\" must be an array of rows");
        SheetTable& table = data[name];
        table.type = type;
        const auto& list = rows.AsList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].IsMap()) list[i].Fail("a row of sheet \"" + name + "\" must be an object");
            std::string id;
            auto row = BuildRow(list[i], *type, converter, id, !strictIds);
            // Positions count from 0, so a third row without an id becomes "2". It shares one key
            // space with written ids and would clash with a row whose id is "2".
            if (id.empty()) id = std::to_string(i);
            if (table.index.count(id)) {
                if (strictIds) list[i].Fail("Sheet " + name + " has already contained id " + id);
                engine::Log::Error("Duplicated Id. Sheet " + name + " has already contained id " + id);
                continue;
            }
            // The index stores the place in `rows`, not `i`, because skipped duplicates make them
            // differ: with ids a, a, b the lenient reader has i = 2 for b but stores it at 1.
            table.index[id] = table.rows.size();
            table.rows.emplace_back(id, std::move(row));
        }
    }
    return data;
}

}  // namespace detail

RSDSerializerDefaultMini::RSDSerializerDefaultMini(std::shared_ptr<IRSDConverter> converter)
    : converter_(std::move(converter)) {
    // Deserialize dereferences converter_ unchecked, so the constructor makes sure that there is
    // one.
    if (!converter_) {
        engine::Log::Info("[RSDSerializerDefaultMini] Creating default converter 'RSDConverterDefault' ...");
        converter_ = std::make_shared<RSDConverterDefault>();
    }
}

SheetData RSDSerializerDefaultMini::Deserialize(const std::vector<RSDSheetDesc>& sheets, const std::string& json) {
    return detail::ReadSheets(sheets, engine::ParseJson(json, "sheet data"), *converter_, true);
}

RSDSerializerDefaultLit::RSDSerializerDefaultLit(std::shared_ptr<IRSDConverter> converter)
    : converter_(converter ? std::move(converter) : std::make_shared<RSDConverterDefault>()) {}

SheetData RSDSerializerDefaultLit::Deserialize(const std::vector<RSDSheetDesc>& sheets, const std::string& json) {
    // The last argument turns off the parser's exceptions; bad text gives a discarded value
    // instead. It is rethrown as ContentError, the type that RSDAsset::DeserializeData catches.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded()) throw engine::ContentError("sheet data is not JSON");
    return detail::ReadSheets(sheets, FromJson(parsed), *converter_, false);
}

}  // namespace Qorv::Sheet
