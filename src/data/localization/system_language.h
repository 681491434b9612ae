#pragma once
// The system languages, numbered as the platform numbers them, with their names and two-letter
// codes. The enumeration itself is the framework's.

#include <optional>
#include <string_view>

#include "framework/localization/localization.h"

namespace Qorv::Localization {

std::string_view NameOf(SystemLanguage language);
/// The language of an exact member name ("English").
std::optional<SystemLanguage> LanguageNamed(std::string_view name);
/// The language of a two-letter code ("vi"), any case; Unknown for others.
SystemLanguage LanguageOfCode(std::string_view code);

}  // namespace Qorv::Localization
