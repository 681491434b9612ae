#pragma once
// Cell converters: a sheet cell (the cell's text) turned into the value of a row member. The
// member's type is seen through its field table: `probe` is what the member's default value
// writes as (a bool, a whole number, a number, a text or a list), which is all a cell needs.

#include <optional>

#include "engine/core/data.h"

namespace Qorv::Sheet {

class IRSDConverter {
public:
    virtual ~IRSDConverter() = default;
    /// The value for a member like `probe`, or nothing (the member then takes its default).
    virtual std::optional<engine::Data> Convert(const std::string& cell, const engine::Data& probe) const = 0;
};

/// Without run-time code generation: empty text is nothing; texts pass unchanged (an
/// enumeration takes the member named by the text, ignoring case); numbers and booleans parse
/// in the invariant way, and text that does not parse gives false or 0; a list is the text
/// without blanks, split at each ',' (empty parts kept), each part converted alike.
class RSDConverterAOT final : public IRSDConverter {
public:
    std::optional<engine::Data> Convert(const std::string& cell, const engine::Data& probe) const override;
};

/// Empty text gives the default; a number or boolean that does not parse warns and gives
/// nothing.
class RSDConverterDefault final : public IRSDConverter {
public:
    std::optional<engine::Data> Convert(const std::string& cell, const engine::Data& probe) const override;
};

/// Invariant parsing as the platform does it: blanks around, a sign; false when it does not parse.
bool ParseInvariantInt(std::string_view text, std::int64_t& out);
/// A 32-bit whole number: false also when the number does not fit.
bool ParseInvariantInt(std::string_view text, int& out);
bool ParseInvariantDouble(std::string_view text, double& out);
bool ParseInvariantBool(std::string_view text, bool& out);

}  // namespace Qorv::Sheet
