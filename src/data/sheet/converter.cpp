/*
 * Turns the text of a sheet cell into a value of the kind its row member holds. Both converters
 * look at the probe to choose a parser, and both rely on the list splitter and invariant parsers
 * below, which the CSV reader calls too. They differ on text that does not parse as a number or
 * boolean: one still hands back a value, the other logs a warning and hands back nothing.
 */
#include "data/sheet/converter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"

namespace Qorv::Sheet {

namespace {
// The casts matter because std::isspace is undefined for negative char values, which the bytes of
// non-ASCII text can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Blanks are dropped even inside a part, so "x y, z" gives "xy" and "z". Each comma ends a part
// and the rest forms one more: "a,,b," gives "a", "", "b" and "".
std::vector<std::string> SplitList(const std::string& cell) {
    std::string compact;
    for (char c : cell)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto comma = compact.find(',', start);
        parts.push_back(compact.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

/// The kind of a list's elements cannot be seen from an empty default; parts that look like
/// numbers become numbers, the rest stay texts, and the member's reader takes what fits.
engine::Data ListOf(const std::string& cell) {
    engine::Data list = engine::Data::MakeList();
    // The order of attempts decides the kind: "1,2.5,x" gives the whole number 1, the number 2.5
    // and the text "x". The whole-number parser refuses "2.5" because it would stop at the point.
    for (auto& part : SplitList(cell)) {
        std::int64_t i = 0;
        double d = 0;
        if (ParseInvariantInt(part, i))
            list.Push(engine::Data(i));
        else if (ParseInvariantDouble(part, d))
            list.Push(engine::Data(d));
        else
            list.Push(engine::Data(part));
    }
    return list;
}
}  // namespace

bool ParseInvariantInt(std::string_view text, std::int64_t& out) {
    text = Trim(text);
    // std::from_chars accepts a leading '-' but no '+', so a plus sign is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: the first catches overflow and text without digits, the second
    // catches leftovers such as the "kg" of "12kg".
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseInvariantInt(std::string_view text, int& out) {
    std::int64_t wide = 0;
    // Parsing in 64 bits first lets the range be checked before narrowing: "3000000000" parses but
    // is refused, and `out` stays untouched.
    if (!ParseInvariantInt(text, wide) || wide < INT32_MIN || wide > INT32_MAX) return false;
    out = static_cast<int>(wide);
    return true;
}

bool ParseInvariantDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // std::from_chars ignores the locale, so the decimal mark is a point on every machine; "1e3"
    // gives 1000 and "1,5" is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Only the two words count, in any case; "1" or "yes" returns false and leaves `out` as it was.
bool ParseInvariantBool(std::string_view text, bool& out) {
    std::string s(Trim(text));
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    if (s == "true") {
        out = true;
        return true;
    }
    if (s == "false") {
        out = false;
        return true;
    }
    return false;
}

std::optional<engine::Data> RSDConverterAOT::Convert(const std::string& cell, const engine::Data& probe) const {
    if (cell.empty()) return std::nullopt;
    if (probe.IsString()) return engine::Data(cell);
    if (probe.IsBool()) {
        bool b = false;
        ParseInvariantBool(cell, b);
        return engine::Data(b);
    }
    if (probe.IsInt()) {
        std::int64_t i = 0;
        ParseInvariantInt(cell, i);
        return engine::Data(i);
    }
    if (probe.IsNumber()) {
        double d = 0;
        ParseInvariantDouble(cell, d);
        return engine::Data(d);
    }
    if (probe.IsList()) return ListOf(cell);
    return std::nullopt;
}

std::optional<engine::Data> RSDConverterDefault::Convert(const std::string& cell, const engine::Data& probe) const {
    if (cell.empty()) return std::nullopt;  // the member keeps its default
    if (probe.IsString()) return engine::Data(cell);
    if (probe.IsList()) return ListOf(cell);
    // Stays false when the probe matches none of the kinds below, so such a member ends in the
    // same warning as text that does not parse.
    bool parsed = false;
    engine::Data value;
    if (probe.IsBool()) {
        bool b = false;
        parsed = ParseInvariantBool(cell, b);
        value = engine::Data(b);
    } else if (probe.IsInt()) {
        std::int64_t i = 0;
        parsed = ParseInvariantInt(cell, i);
        value = engine::Data(i);
    } else if (probe.IsNumber()) {
        double d = 0;
        parsed = ParseInvariantDouble(cell, d);
        value = engine::Data(d);
    }
    if (!parsed) {
        engine::Log::Warning("[RSDConverter] ConvertValue : Failed to find converter for '{}'", cell);
        return std::nullopt;
    }
    return value;
}

}  // namespace Qorv::Sheet
