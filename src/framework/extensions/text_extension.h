#pragma once
// Texts: case changes that are right for every letter (not only ASCII), tags, cached number
// texts, dates and times. Date-times are UTC time points; texts that show a local time say so.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using DateTime = std::chrono::system_clock::time_point;
using TimeSpan = std::chrono::system_clock::duration;

struct StringExtensions {
    static bool IsNotNullOrEmpty(std::string_view text) { return !text.empty(); }
    static bool IsNotEmpty(std::string_view text) { return !text.empty(); }
    /// Lower-cased, then the first letter of each word upper-cased.
    static std::string ToTitleCase(std::string_view text);
    /// Removes what lies between each start and end tag (shortest matches), keeping the tags.
    static std::string RemoveBetween(std::string_view text, std::string_view startTag, std::string_view endTag);
    /// The inverse of DateTimeExtension::ToUniversalBinaryString; bad text gives the current time.
    static DateTime ToBinaryUniversalDateTime(std::string_view text);

    /// Case changes by Unicode's simple mappings (UTF-8 in and out).
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

struct DateTimeExtension {
    /// "yyyy-MM-dd HH:mm:sszzz" in local time with its offset: 2024-03-05 07:08:09+07:00.
    static std::string ToISO8601(DateTime time);
    /// Midnight (UTC) of the first day of the week that holds `time`; Sunday is 0.
    static DateTime StartOfWeek(DateTime time, int firstDayOfWeek);
    /// "1d 2h 3m 4s " with the parts that are not zero, or "0 seconds".
    static std::string ToReadableString(TimeSpan span);
    /// 100-ns ticks since 0001-01-01 in the low 62 bits, bit 62 set to mark UTC, as decimal text.
    static std::string ToUniversalBinaryString(DateTime time);
};

namespace TessivoGames {

/// Number texts built once and kept, so showing a number while playing allocates nothing.
struct StringNumber {
    static const std::string& IntToText(int n);
    static const std::string& ToText(int n) { return IntToText(n); }
    static const std::string& ToIntText(float n);
    /// One decimal of precision written with two: 12.34 gives 12.30; clamped to 0.00 .. 100.00.
    static const std::string& PercentageToText(float percentage);
    /// "00" to "59", clamped.
    static const std::string& IntToTimeText(int n);
    /// "2m 5s".
    static std::string SecondsToMinuteText(int seconds);
    /// "MM:SS", clamped to 00:00 .. 59:59.
    static std::string SecondToDigitalClockText(float seconds);
};

}  // namespace TessivoGames
