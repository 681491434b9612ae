/*
 * Changes letter case, empties text between tags, converts and formats dates, and serves number
 * texts. The case changes go through MapLetters, which decodes UTF-8 one code point at a time and
 * encodes what the mapping returns. The two binary date methods share the tick constants and must
 * change together, as one reads what the other writes. Plain numbers, percentages and two-digit
 * texts are references into tables built at the first request, while the minute and clock texts
 * are new strings.
 */
#include "framework/extensions/text_extension.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cwctype>
#include <locale>

#include <fmt/format.h>
#include <utf8.h>

namespace {

// The locale is looked up once and kept for the whole run, so the facet reference stays valid
// after the call.
const std::ctype<wchar_t>& Letters() {
    // Unicode's case tables come with the C.UTF-8 locale; without it only ASCII changes.
    static const std::locale locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            try {
                return std::locale(name);
            } catch (const std::exception&) {
            }
        }
        return std::locale::classic();
    }();
    return std::use_facet<std::ctype<wchar_t>>(locale);
}

template <class F>
std::string MapLetters(std::string_view text, F&& map) {
    std::string out;
    out.reserve(text.size());
    auto it = text.begin();
    while (it != text.end()) {
        char32_t cp;
        try {
            cp = utf8::next(it, text.end());
        } catch (const utf8::exception&) {
            // A failed step leaves the iterator where it was, so one byte is copied and decoding
            // resumes at the next.
            out.push_back(*it++);  // not UTF-8: kept byte for byte
            continue;
        }
        utf8::append(map(cp), std::back_inserter(out));
    }
    return out;
}

char32_t Upper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    return static_cast<char32_t>(Letters().toupper(static_cast<wchar_t>(c)));
}
char32_t Lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return static_cast<char32_t>(Letters().tolower(static_cast<wchar_t>(c)));
}
// Digits count too, which matters for word starts in ToTitleCase: in "3d" the 3 takes the start
// and the d stays small.
bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return Letters().is(std::ctype_base::alnum, static_cast<wchar_t>(c));
}

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kDaysFromYearOneTo1970 = 719'162;
constexpr std::int64_t kTicksTo1970 = kDaysFromYearOneTo1970 * 86'400 * kTicksPerSecond;
constexpr std::uint64_t kUtcFlag = 1ULL << 62;
constexpr std::uint64_t kTickMask = kUtcFlag - 1;

}  // namespace

std::string StringExtensions::ToUpper(std::string_view text) { return MapLetters(text, Upper); }
std::string StringExtensions::ToLower(std::string_view text) { return MapLetters(text, Lower); }

std::string StringExtensions::ToTitleCase(std::string_view text) {
    bool wordStart = true;
    return MapLetters(text, [&](char32_t c) {
        char32_t lower = Lower(c);
        char32_t out = wordStart && IsLetter(c) ? Upper(lower) : lower;
        // An apostrophe does not start a word, so "DON'T" gives "Don't" and not "Don'T".
        wordStart = !IsLetter(c) && c != '\'';
        return out;
    });
}

std::string StringExtensions::RemoveBetween(std::string_view text, std::string_view startTag, std::string_view endTag) {
    // An empty tag matches anywhere; with both empty, `limit` would never shrink and the loop
    // would not end.
    if (startTag.empty() || endTag.empty()) return std::string(text);
    // From the end towards the start: each end tag with the nearest start tag before it.
    std::string out(text);
    std::size_t limit = out.size();
    while (limit >= endTag.size() + startTag.size()) {
        // Only an end tag lying wholly before `limit` counts. With [ and ] as tags, "a[b]c[d]"
        // first loses d, then `limit` is 5 and the search finds the pair around b, giving
        // "a[]c[]".
        auto end = out.rfind(endTag, limit - endTag.size());
        if (end == std::string::npos || end < startTag.size()) break;
        auto start = out.rfind(startTag, end - startTag.size());
        if (start == std::string::npos) break;
        out.erase(start + startTag.size(), end - start - startTag.size());
        limit = start;
    }
    return out;
}

DateTime StringExtensions::ToBinaryUniversalDateTime(std::string_view text) {
    std::int64_t value = 0;
    try {
        std::size_t used = 0;
        std::string s(text);
        value = std::stoll(s, &used);
        // stoll stops quietly at the first character it can't use, so "12x" is caught by comparing
        // the length used.
        if (s.empty() || used != s.size()) return std::chrono::system_clock::now();
    } catch (const std::exception&) {
        return std::chrono::system_clock::now();
    }
    // The mask drops the top two bits, the UTC mark among them. 5233041986427387904 leaves
    // 621355968000000000 ticks, which is exactly 1970-01-01 and so 0 here.
    std::int64_t ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTickMask) - kTicksTo1970;
    return DateTime(
        std::chrono::duration_cast<TimeSpan>(std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks)));
}

std::string DateTimeExtension::ToISO8601(DateTime time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    long offset = local.tm_gmtoff / 60;
    char sign = offset < 0 ? '-' : '+';
    // The sign is kept apart so that hours and minutes both print without one: -210 minutes gives
    // "-03:30".
    offset = std::labs(offset);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, sign, offset / 60, offset % 60);
}

DateTime DateTimeExtension::StartOfWeek(DateTime time, int firstDayOfWeek) {
    auto day = std::chrono::floor<std::chrono::days>(time);
    int weekday = static_cast<int>(std::chrono::weekday(std::chrono::sys_days(day)).c_encoding());
    // The remainder of a negative number is negative in C++, hence the added 7. With Monday (1)
    // first, a Sunday (0) gives -1, then 6 days back.
    int back = ((weekday - firstDayOfWeek) % 7 + 7) % 7;
    return std::chrono::sys_days(day) - std::chrono::days(back);
}

std::string DateTimeExtension::ToReadableString(TimeSpan span) {
    using namespace std::chrono;
    auto total = duration_cast<seconds>(span).count();
    auto magnitude = total < 0 ? -total : total;
    // The sign goes on each part, so -3661 seconds gives "-1h -1m -1s ". Fractions of a second
    // were cut off above, so 900 ms reads "0 seconds".
    long long sign = total < 0 ? -1 : 1;
    const long long parts[] = {magnitude / 86400, magnitude / 3600 % 24, magnitude / 60 % 60, magnitude % 60};
    const char* units[] = {"d ", "h ", "m ", "s "};
    std::string out;
    for (int i = 0; i < 4; ++i)
        if (parts[i] > 0) out += fmt::format("{}{}", sign * parts[i], units[i]);
    return out.empty() ? "0 seconds" : out;
}

std::string DateTimeExtension::ToUniversalBinaryString(DateTime time) {
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                     time.time_since_epoch())
                     .count() +
                 kTicksTo1970;
    std::uint64_t encoded = (static_cast<std::uint64_t>(ticks) & kTickMask) | kUtcFlag;
    return std::to_string(static_cast<std::int64_t>(encoded));
}

namespace TessivoGames {
namespace {
struct Tables {
    std::vector<std::string> oneDigit, twoDigit, percentage;
    Tables() {
        oneDigit.reserve(200'000);
        for (int i = 0; i < 200'000; ++i) oneDigit.push_back(std::to_string(i));
        for (int i = 0; i < 60; ++i) twoDigit.push_back(fmt::format("{:02}", i));
        // The index is the number of tenths: entry 123 is "12.30", and entry 1000, the last, is
        // "100.00".
        for (int i = 0; i <= 1000; ++i) percentage.push_back(fmt::format("{:.2f}", static_cast<float>(i) * 0.1f));
    }
};
const Tables& Get() {
    static const Tables tables;
    return tables;
}
}  // namespace

const std::string& StringNumber::IntToText(int n) {
    const auto& t = Get().oneDigit;
    return t[static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(t.size()) - 1))];
}

const std::string& StringNumber::ToIntText(float n) {
    // Positive infinity takes the table's last text, "199999"; negative infinity and NaN take "0".
    if (!std::isfinite(n)) return IntToText(n > 0 ? 1 << 30 : 0);
    // Clamped before the cast, because converting a float beyond int's range is undefined.
    return IntToText(static_cast<int>(std::clamp(std::trunc(n), -1.0f, 1e9f)));
}

const std::string& StringNumber::PercentageToText(float percentage) {
    const auto& t = Get().percentage;
    // Rounding to hundredths first keeps values just under a tenth from dropping one: 12.299
    // becomes 12.3, then 123 tenths, "12.30". 12.34 gives 123.4 tenths, and the cast cuts that to
    // the same entry.
    double rounded = std::nearbyint(static_cast<double>(percentage) * 100.0) / 100.0;
    float tenths = static_cast<float>(rounded) * 10.0f;
    if (!std::isfinite(tenths) || tenths < 0) return t.front();
    if (tenths > 1000) return t.back();
    return t[static_cast<std::size_t>(static_cast<int>(tenths))];
}

const std::string& StringNumber::IntToTimeText(int n) {
    const auto& t = Get().twoDigit;
    return t[static_cast<std::size_t>(std::clamp(n, 0, 59))];
}

std::string StringNumber::SecondsToMinuteText(int seconds) {
    return fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

std::string StringNumber::SecondToDigitalClockText(float seconds) {
    // Fractions are floored later, so 125.9 shows "02:05"; NaN and the infinities show "00:00".
    float s = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 3599.0f) : 0.0f;
    int minutes = static_cast<int>(std::floor(s / 60));
    int rest = static_cast<int>(std::floor(std::fmod(s, 60.0f)));
    return IntToTimeText(minutes) + ":" + IntToTimeText(rest);
}

}  // namespace TessivoGames
