#pragma once
// Comma-separated text with a header row, read into records matched by field name. Fields are
// those of the record's field table. Quoting: a double quote starts a quoted cell, in which
// separators and line breaks are plain text, \" and "" are one double quote and \n is a line
// feed. Bad data (a header naming a column twice, no header, a cell that does not convert) is an
// engine::ContentError.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

class CSVSerializer {
public:
    using Row = std::vector<std::string>;

    static std::vector<Row> ParseCSV(std::string_view text, char separator = ',');

    template <class T>
    static std::vector<T> Deserialize(std::string_view text) {
        auto rows = ParseCSV(text, ',');
        std::vector<T> out;
        const T defaults{};
        ReadRecords(rows, engine::TypeInfoOf<T>(), &defaults, [&]() -> void* { return &out.emplace_back(); });
        return out;
    }

    /// Two-column rows (name, value) for one record; a field that no row names logs "Miss ".
    template <class T>
    static T DeserializeObject(std::string_view text) {
        T record{};
        ReadObject(ParseCSV(text, ','), engine::TypeInfoOf<T>(), &record);
        return record;
    }

private:
    static void ReadRecords(const std::vector<Row>& rows, const engine::TypeInfo& type, const void* defaults,
                            const std::function<void*()>& next);
    static void ReadObject(const std::vector<Row>& rows, const engine::TypeInfo& type, void* record);
};
