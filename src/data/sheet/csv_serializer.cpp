/*
 * Splits CSV text into rows of cells, then fills records through their field tables. ParseCSV
 * knows nothing of types; ReadRecords and ReadObject pair its cells with fields by name, and both
 * pass each match to Store, which converts the cell to the kind the field writes as and reads it
 * into the record. An empty cell leaves the field alone, while one that does not convert throws.
 */
#include "data/sheet/csv_serializer.h"

#include <cctype>
#include <cmath>
#include <map>

#include "data/sheet/converter.h"
#include "engine/core/log.h"

namespace {

struct LenientRead : engine::ReadContext {
    bool Strict() const override { return false; }
};

// Reduces a heading to a loose key: "Shop Id" and "shop_id" both become "shopid".
std::string LettersAndDigits(std::string_view name) {
    std::string key;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Unlike the sheet converters' lists, text parts keep their blanks: "1, 2, x" gives 1, 2 and " x".
// The numbers come out clean because the parsers trim.
engine::Data SplitCell(const std::string& cell) {
    engine::Data list = engine::Data::MakeList();
    std::size_t start = 0;
    for (;;) {
        auto comma = cell.find(',', start);
        std::string part = cell.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::int64_t i = 0;
        double d = 0;
        if (Qorv::Sheet::ParseInvariantInt(part, i))
            list.Push(engine::Data(i));
        else if (Qorv::Sheet::ParseInvariantDouble(part, d))
            list.Push(engine::Data(d));
        else
            list.Push(engine::Data(part));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

/// A cell as the value of a member like `probe`.
engine::Data ConvertCell(const std::string& cell, const engine::Data& probe, const std::string& field) {
    if (probe.IsString()) return engine::Data(cell);
    if (probe.IsList()) return SplitCell(cell);
    if (probe.IsBool()) {
        bool b = false;
        if (!Qorv::Sheet::ParseInvariantBool(cell, b))
            throw engine::ContentError("CSV cell \"" + cell + "\" of " + field + " is not true or false");
        return engine::Data(b);
    }
    if (probe.IsInt()) {
        // Only a cell with a point is rounded: "2.5" gives 2 and "3.5" gives 4. Going through
        // float also limits precision, so "16777217.0" gives 16777216. Text such as "1e3" has no
        // point, fails the whole-number parser and throws.
        if (cell.find('.') != std::string::npos) {
            double d = 0;
            if (!Qorv::Sheet::ParseInvariantDouble(cell, d))
                throw engine::ContentError("CSV cell \"" + cell + "\" of " + field + " is not a number");
            // Read as a float, then to the nearest whole number, halves to even.
            return engine::Data(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(static_cast<float>(d)))));
        }
        std::int64_t i = 0;
        if (!Qorv::Sheet::ParseInvariantInt(cell, i))
            throw engine::ContentError("CSV cell \"" + cell + "\" of " + field + " is not a whole number");
        return engine::Data(i);
    }
    if (probe.IsNumber()) {
        double d = 0;
        if (!Qorv::Sheet::ParseInvariantDouble(cell, d))
            throw engine::ContentError("CSV cell \"" + cell + "\" of " + field + " is not a number");
        return engine::Data(d);
    }
    throw engine::ContentError("CSV cannot fill " + field);
}

// The field's value in `defaults` is written out only to learn its kind. Conversion finishes
// before the field is read, so a cell that throws in ConvertCell leaves the field as it was.
void Store(const engine::FieldInfo& f, void* record, const void* defaults, const std::string& cell) {
    if (cell.empty()) return;
    LenientRead ctx;
    f.Read(record, ConvertCell(cell, f.Write(defaults), f.name), ctx);
}

}  // namespace

std::vector<CSVSerializer::Row> CSVSerializer::ParseCSV(std::string_view text, char separator) {
    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // The two escapes for a quote must be tested before the closing quote, or the first
            // half of "" would end the cell. A backslash before any other character than a quote
            // or n is kept as plain text.
            if ((c == '\\' && i + 1 < text.size() && text[i + 1] == '"') ||
                (c == '"' && i + 1 < text.size() && text[i + 1] == '"')) {
                cell += '"';
                ++i;
            } else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                cell += '\n';
                ++i;
            } else if (c == '"') {
                quoted = false;
                // A quoted cell is stored as soon as it closes, even when empty, and the separator
                // after it is skipped. Otherwise that separator would store a second, empty cell:
                // "a",b would give three cells instead of two.
                row.push_back(std::move(cell));
                cell.clear();
                if (i + 1 < text.size() && text[i + 1] == separator) ++i;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            // An unquoted empty cell at the end of a line is not stored, so "a,b," gives two cells
            // and rows may be shorter than the header. Blank lines, and the second half of a CR LF
            // pair, find nothing collected and add no row.
            if (!cell.empty()) row.push_back(std::move(cell));
            cell.clear();
            if (!row.empty()) rows.push_back(std::move(row));
            row.clear();
        } else if (c == separator) {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '"') {
            quoted = true;
        } else {
            cell += c;
        }
    }
    // Stores the last row when the text does not end with a line break.
    if (!cell.empty()) row.push_back(std::move(cell));
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

void CSVSerializer::ReadRecords(const std::vector<Row>& rows, const engine::TypeInfo& type, const void* defaults,
                                const std::function<void*()>& next) {
    if (rows.empty()) throw engine::ContentError("CSV text has no header row");
    std::map<std::string, std::size_t> header;
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        const std::string& name = rows[0][i];
        if (!header.emplace(name, i).second)
            throw engine::ContentError("CSV header names the column \"" + name + "\" twice");
    }
    // A second pass adds the loose keys. Since emplace never replaces an entry, exact headings win
    // over loose ones, and the leftmost column wins when two loose keys agree.
    for (std::size_t i = 0; i < rows[0].size(); ++i) header.emplace(LettersAndDigits(rows[0][i]), i);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // The pointer is used only until the next call: Deserialize hands out elements of a
        // growing vector, which may move them.
        void* record = next();
        for (const engine::FieldInfo& f : type.Fields()) {
            auto column = header.find(f.name);
            // A field without a column, or whose column lies beyond the end of a short row, keeps
            // the value the record was created with.
            if (column == header.end() || column->second >= rows[r].size()) continue;
            Store(f, record, defaults, rows[r][column->second]);
        }
    }
}

void CSVSerializer::ReadObject(const std::vector<Row>& rows, const engine::TypeInfo& type, void* record) {
    std::map<std::string, std::string> values;
    for (const auto& row : rows) {
        // A line such as "name," parses to a single cell and is skipped here, so its field is
        // reported as missing.
        if (row.size() < 2) continue;
        std::string name = row[0];
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        // When a name occurs more than once, the last row wins.
        values[name] = row[1];
    }
    for (const engine::FieldInfo& f : type.Fields()) {
        auto it = values.find(f.name);
        if (it == values.end()) {
            engine::Log::Info("Miss " + f.name);
            continue;
        }
        // The record serves as its own defaults, so its current value shows the field's kind.
        Store(f, record, record, it->second);
    }
}
