#pragma once
// A row of a localization sheet: a text id and its text in each of the eleven languages. The
// language columns are named exactly as the system languages.

#include <string>

#include "engine/core/fields.h"

namespace Qorv::Localization {

struct LocalizationData {
    std::string Id, English, Vietnamese, French, Spanish, German, Japanese, Portuguese, Italian, Dutch, Korean, Russian;

    std::string ToString() const { return "Id: " + Id + ", English: " + English + ", Vietnamese: " + Vietnamese; }

    static void Describe(engine::Fields<LocalizationData>& f) {
        f.Optional("Id", &LocalizationData::Id);
        f.Optional("English", &LocalizationData::English);
        f.Optional("Vietnamese", &LocalizationData::Vietnamese);
        f.Optional("French", &LocalizationData::French);
        f.Optional("Spanish", &LocalizationData::Spanish);
        f.Optional("German", &LocalizationData::German);
        f.Optional("Japanese", &LocalizationData::Japanese);
        f.Optional("Portuguese", &LocalizationData::Portuguese);
        f.Optional("Italian", &LocalizationData::Italian);
        f.Optional("Dutch", &LocalizationData::Dutch);
        f.Optional("Korean", &LocalizationData::Korean);
        f.Optional("Russian", &LocalizationData::Russian);
    }
};

}  // namespace Qorv::Localization
