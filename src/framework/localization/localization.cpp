/*
 * Gives the English names of a few languages; any other value, French for one, ends as "Unknown".
 * The views point at string literals, so they stay valid for the whole run.
 */
#include "framework/localization/localization.h"

namespace Qorv::Localization {

std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Vietnamese:
            return "Vietnamese";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Hindi:
            return "Hindi";
        case SystemLanguage::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Qorv::Localization
