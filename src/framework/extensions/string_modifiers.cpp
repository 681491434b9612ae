/*
 * Lower-cases the whole text, then upper-cases its first code point, found with a UTF-8 step so
 * that a letter of several bytes is not split.
 */
#include "framework/extensions/string_modifiers.h"

#include <utf8.h>

namespace Qorv::Strings {

std::string FirstCharUpperModifier::Processing(const std::string& text) {
    std::string lower = StringExtensions::ToLower(text);
    if (lower.empty()) return lower;
    auto it = lower.begin();
    try {
        utf8::next(it, lower.end());
    } catch (const utf8::exception&) {
        // A first byte that is not UTF-8 counts as the first character by itself.
        it = lower.begin() + 1;
    }
    std::string first(lower.begin(), it);
    return StringExtensions::ToUpper(first) + std::string(it, lower.end());
}

}  // namespace Qorv::Strings
