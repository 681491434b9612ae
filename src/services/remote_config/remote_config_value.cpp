/*
 * Converts a remote value's text to a number or a bool on demand, and a typed default to text. The
 * numeric readers trim blanks, drop one leading plus and require the whole remaining text to
 * parse, falling back to 0. Parsing uses std::from_chars, so the locale plays no part.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "services/remote_config_service.h"

namespace services {

namespace {
// The result is a view into the caller's text and must not outlive it. The cast is needed because
// std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
// std::from_chars takes no leading plus, hence the strip. It does accept "inf" and "nan", which
// the finite check turns away. `out` may be written even when the result is false: "12abc" stores
// 12 and fails, so callers must test the result.
bool ParseDouble(std::string_view s, double& out) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}
}  // namespace

double RemoteConfigValue::DoubleValue() const {
    double v = 0;
    return ParseDouble(text_, v) ? v : 0.0;
}

// Tries a whole integer first, because a double cannot hold every 64-bit value exactly. "3.9"
// stops at the point, goes through ParseDouble and is cut to 3; "1e3" gives 1000.
std::int64_t RemoteConfigValue::LongValue() const {
    std::string_view s = Trim(text_);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (!s.empty() && ec == std::errc() && end == s.data() + s.size()) return v;
    double d = 0;
    // The bound lies just under 2^63, about 9.223e18, beyond which the cast would be undefined.
    // "9300000000000000000" overflows the integer parse, fails this test too and reads as 0.
    if (ParseDouble(text_, d) && std::abs(d) < 9.2e18) return static_cast<std::int64_t>(d);
    return 0;
}

// Compares words, not numbers: " TRUE " is true, while "2" is false.
bool RemoteConfigValue::BooleanValue() const {
    std::string s(Trim(text_));
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s == "true" || s == "1" || s == "yes" || s == "on" || s == "t" || s == "y";
}

std::string DefaultText(const RemoteDefault& value) {
    if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) return fmt::format("{}", *d);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return std::get<std::string>(value);
}

}  // namespace services
