#pragma once
// Sheet readers: the sheet JSON (sheet name -> array of row objects keyed by column name) into
// tables of row objects by id, each sheet read as the row type its description names. Rows are
// filled by member name (exact case) through the row type's field table; the row id comes from
// the member named "id" in any case, else from the row's position.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/sheet/converter.h"
#include "data/sheet/row_types.h"
#include "data/sheet/sheet_desc.h"

namespace Qorv::Sheet {

struct SheetTable {
    const RowType* type = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<const void>>> rows;  // id, row; in sheet order
    std::map<std::string, std::size_t> index;                               // id -> position
};
using SheetData = std::map<std::string, SheetTable>;

class IRSDSerializer {
public:
    virtual ~IRSDSerializer() = default;
    /// Throws engine::ContentError when the text is not sheet JSON.
    virtual SheetData Deserialize(const std::vector<RSDSheetDesc>& sheets, const std::string& json) = 0;
};

/// The game's reader. A second row with an id already taken is an error of the whole text.
class RSDSerializerDefaultMini final : public IRSDSerializer {
public:
    explicit RSDSerializerDefaultMini(std::shared_ptr<IRSDConverter> converter = nullptr);
    SheetData Deserialize(const std::vector<RSDSheetDesc>& sheets, const std::string& json) override;

private:
    std::shared_ptr<IRSDConverter> converter_;
};

/// The lenient reader over a second JSON parser: a duplicated id is logged and the first row kept.
class RSDSerializerDefaultLit final : public IRSDSerializer {
public:
    explicit RSDSerializerDefaultLit(std::shared_ptr<IRSDConverter> converter = nullptr);
    SheetData Deserialize(const std::vector<RSDSheetDesc>& sheets, const std::string& json) override;

private:
    std::shared_ptr<IRSDConverter> converter_;
};

namespace detail {
/// Fills a new row of `type` from one row object; `id` gets the id member's text, if any.
std::shared_ptr<void> BuildRow(const engine::Data& object, const RowType& type, const IRSDConverter& converter,
                               std::string& id, bool logIdErrors);
/// Both readers' walk over a parsed root; `strictIds` makes a duplicated id an error.
SheetData ReadSheets(const std::vector<RSDSheetDesc>& sheets, const engine::Data& root, const IRSDConverter& converter,
                     bool strictIds);
}  // namespace detail

}  // namespace Qorv::Sheet
