#pragma once
// Writes C++ declarations of the ids of a spreadsheet's sheets, for code that names rows while
// the sheets are authored: an enumeration with one member per id, valued
// sheet position * 10000 + row position, or a holder of text constants equal to their names.

#include <string>
#include <utility>
#include <vector>

namespace Qorv::Sheet {

using SheetIdList = std::vector<std::pair<std::string, std::vector<std::string>>>;  // sheet -> ids

class SheetDataIdGenerator {
public:
    static std::string GenerateEnum(const std::string& className, const SheetIdList& sheets);
    static std::string GenerateConstants(const std::string& className, const SheetIdList& sheets);
};

class SheetDataIdGeneratorCode {
public:
    /// An empty class name or a missing id list is an std::invalid_argument.
    SheetDataIdGeneratorCode(std::string generatedClassName, const std::vector<std::string>* ids);
    const std::string& ClassName() const { return className_; }
    const std::vector<std::string>& Ids() const { return ids_; }

private:
    std::string className_;
    std::vector<std::string> ids_;
};

}  // namespace Qorv::Sheet
