#pragma once
// The description of one sheet of a spreadsheet: its name, the row type its rows are read as,
// and (for requests to the spreadsheet service) its major dimension and field names.

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Qorv::Sheet {

enum class Dimension { Rows = 0, Columns = 1 };

struct RSDSheetDesc {
    std::string _sheetName;
    std::string _targetClass;  // the row type's full name, namespace included
    Dimension _majorDimension = Dimension::Rows;
    std::vector<std::string> _fieldNames;

    const std::string& SheetName() const { return _sheetName; }
    const std::string& TargetClass() const { return _targetClass; }
    Dimension MajorDimension() const { return _majorDimension; }
    const std::vector<std::string>& FieldNames() const { return _fieldNames; }

    static void Describe(engine::Fields<RSDSheetDesc>& f) {
        f.Required("sheetName", &RSDSheetDesc::_sheetName);
        f.Required("targetClass", &RSDSheetDesc::_targetClass);
        f.Optional("majorDimension", &RSDSheetDesc::_majorDimension);
        f.Optional("fieldNames", &RSDSheetDesc::_fieldNames);
    }
};

}  // namespace Qorv::Sheet

template <>
struct engine::EnumNames<Qorv::Sheet::Dimension> {
    static constexpr std::pair<const char*, Qorv::Sheet::Dimension> entries[] = {
        {"Rows", Qorv::Sheet::Dimension::Rows}, {"Columns", Qorv::Sheet::Dimension::Columns}};
};
