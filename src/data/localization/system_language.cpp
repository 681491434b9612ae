/*
 * Converts between a system language, its name and its two-letter code through one table. The
 * position in the table is the number of the language, so NameOf indexes it directly, while the
 * other two scan it and cast the position back. An entry inserted or moved without the same change
 * in the enumeration would shift every language after it.
 */
#include "data/localization/system_language.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Qorv::Localization {

namespace {
// Name and two-letter code, in the order of the numbers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 43> kLanguages{{
    {"Afrikaans", "af"},  {"Arabic", "ar"},          {"Basque", "eu"},
    {"Belarusian", "be"}, {"Bulgarian", "bg"},       {"Catalan", "ca"},
    {"Chinese", "zh"},    {"Czech", "cs"},           {"Danish", "da"},
    {"Dutch", "nl"},      {"English", "en"},         {"Estonian", "et"},
    {"Faroese", "fo"},    {"Finnish", "fi"},         {"French", "fr"},
    {"German", "de"},     {"Greek", "el"},           {"Hebrew", "he"},
    {"Hungarian", "hu"},  {"Icelandic", "is"},       {"Indonesian", "id"},
    {"Italian", "it"},    {"Japanese", "ja"},        {"Korean", "ko"},
    {"Latvian", "lv"},    {"Lithuanian", "lt"},      {"Norwegian", "no"},
    {"Polish", "pl"},     {"Portuguese", "pt"},      {"Romanian", "ro"},
    {"Russian", "ru"},    {"SerboCroatian", "sh"},   {"Slovak", "sk"},
    {"Slovenian", "sl"},  {"Spanish", "es"},         {"Swedish", "sv"},
    {"Thai", "th"},       {"Turkish", "tr"},         {"Ukrainian", "uk"},
    {"Vietnamese", "vi"}, {"ChineseSimplified", ""}, {"ChineseTraditional", ""},
    {"Unknown", ""},
}};
}  // namespace

// A negative number becomes a huge index in the cast, so it too fails the range check and answers
// "Unknown".
std::string_view NameOf(SystemLanguage language) {
    auto i = static_cast<std::size_t>(language);
    return i < kLanguages.size() ? kLanguages[i].first : "Unknown";
}

// The match is case-sensitive: "english" finds nothing, whereas "Unknown" finds the Unknown
// member.
std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].first == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

// Reads only the first two characters, so "pt-BR" becomes "pt" and gives Portuguese.
SystemLanguage LanguageOfCode(std::string_view code) {
    std::string lower;
    for (char c : code.substr(0, 2)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Shorter input stops here. An empty code would otherwise match the first entry that has no
    // code, ChineseSimplified.
    if (lower.size() != 2) return SystemLanguage::Unknown;
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].second == lower) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

}  // namespace Qorv::Localization
