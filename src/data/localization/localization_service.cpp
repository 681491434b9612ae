/*
 * Turns the sheet rows into one id-to-text map per language, answers look-ups from those maps and
 * tells registered listeners about language changes. The maps are filled in the constructor and
 * not written afterwards, so a switch of language only changes which map is read. Look-ups without
 * a language choose one and pass on to the overload that takes it; those with arguments end in
 * FormatComposite. LocalizeExtensions forwards to the service last given to Use.
 */
#include "data/localization/localization_service.h"

#include <algorithm>
#include <cctype>

#include "data/localization/localization_data.h"
#include "data/sheet/rsd_asset.h"
#include "engine/core/log.h"

namespace Qorv::Localization {

namespace {
using Column = std::string LocalizationData::*;
// The language columns, in declaration order.
const std::vector<std::pair<SystemLanguage, Column>>& Columns() {
    // The constructor makes a table for each language listed here, and SupportLanguage and the
    // fallbacks test those tables. A further language needs a field in LocalizationData, its line
    // in Describe and an entry here.
    static const std::vector<std::pair<SystemLanguage, Column>> columns = {
        {SystemLanguage::English, &LocalizationData::English},
        {SystemLanguage::Vietnamese, &LocalizationData::Vietnamese},
        {SystemLanguage::French, &LocalizationData::French},
        {SystemLanguage::Spanish, &LocalizationData::Spanish},
        {SystemLanguage::German, &LocalizationData::German},
        {SystemLanguage::Japanese, &LocalizationData::Japanese},
        {SystemLanguage::Portuguese, &LocalizationData::Portuguese},
        {SystemLanguage::Italian, &LocalizationData::Italian},
        {SystemLanguage::Dutch, &LocalizationData::Dutch},
        {SystemLanguage::Korean, &LocalizationData::Korean},
        {SystemLanguage::Russian, &LocalizationData::Russian},
    };
    return columns;
}

std::string Name(SystemLanguage language) { return std::string(NameOf(language)); }

// Returns a reference to the pointer itself, so that Use can assign through it. Until then it is
// null and Localize answers an empty string.
const ILocalizationService*& Registered() {
    static const ILocalizationService* service = nullptr;
    return service;
}
}  // namespace

LocalizationService::LocalizationService(const Sheet::RSDAsset& asset) {
    auto sheets = asset.GetAllSheets<LocalizationData>();
    for (const auto& [language, column] : Columns()) {
        // Indexing creates the table even when the asset has no rows, so every language of Columns
        // counts as supported.
        auto& table = lookup_[language];
        for (const auto& sheet : sheets) {
            for (const auto& row : sheet) {
                // emplace keeps an existing entry and reports false, which catches a repeated id
                // within one sheet as well as across two.
                if (!table.emplace(row.Id, row.*column).second)
                    throw engine::ContentError("localization id \"" + row.Id + "\" appears twice");
            }
        }
    }
}

void LocalizationService::Register(ILocalizable* listener) {
    listeners_.push_back(listener);
    listener->OnLocalizing(currentLanguage_);
}

// Removes every entry of this listener, so one registered twice needs a single call; an unknown
// one changes nothing.
void LocalizationService::Unregister(ILocalizable* listener) { std::erase(listeners_, listener); }

void LocalizationService::SetLanguage(SystemLanguage language) {
    // Set before the listeners are called, because they may look up texts by the current language
    // in their callback.
    currentLanguage_ = language;
    auto snapshot = listeners_;  // a listener may unregister itself
    // The copy keeps the loop valid while listeners_ changes, and the search skips a listener that
    // an earlier one removed: with A, B and C, if A unregisters B, C is called next.
    for (auto* l : snapshot)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->OnLocalizing(language);
}

std::string LocalizationService::GetLocalizedString(const std::string& id) const {
    if (!lookup_.count(currentLanguage_)) {
        engine::Log::Error("Localization sheet does not contain language " + Name(currentLanguage_));
        return GetLocalizedString(id, SystemLanguage::English);
    }
    return GetLocalizedString(id, currentLanguage_);
}

std::string LocalizationService::GetLocalizedString(const std::string& id, SystemLanguage language) const {
    auto table = lookup_.find(language);
    if (table == lookup_.end()) {
        engine::Log::Error("Localization sheet does not contain language " + Name(language));
        return "No Support " + Name(language);
    }
    auto text = table->second.find(id);
    if (text == table->second.end()) return "Missing " + id + " " + Name(language);
    if (text->second.empty()) return "Missing Text " + id + " " + Name(language);
    return text->second;
}

std::string LocalizationService::GetLocalizedString(const std::string& id,
                                                    const std::vector<std::string>& arguments) const {
    if (!lookup_.count(currentLanguage_)) {
        engine::Log::Error("Localization sheet does not contain language " + Name(currentLanguage_));
        return GetLocalizedString(id, SystemLanguage::English, arguments);
    }
    return GetLocalizedString(id, currentLanguage_, arguments);
}

std::string LocalizationService::GetLocalizedString(const std::string& id, SystemLanguage language,
                                                    const std::vector<std::string>& arguments) const {
    auto table = lookup_.find(language);
    if (table == lookup_.end()) {
        engine::Log::Error("Localization sheet does not contain language " + Name(language));
        return "Not Support " + Name(language);
    }
    auto text = table->second.find(id);
    if (text == table->second.end()) return "Id Missing " + id + " " + Name(language);
    if (text->second.empty()) return id + " Missing " + Name(language);
    // Only a found, non-empty text is formatted; the markers above go out as they are.
    return FormatComposite(text->second, arguments);
}

// Works in one pass and does not scan inserted arguments again, so an argument holding "{1}"
// appears literally. With the arguments 3 and 10, "{0} of {1}" gives "3 of 10".
std::string FormatComposite(const std::string& format, const std::vector<std::string>& arguments) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and inserts no
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            auto close = format.find('}', i);
            if (close != std::string::npos) {
                std::string inside = format.substr(i + 1, close - i - 1);
                // What follows a comma or colon is dropped: "{0:N2}" inserts argument 0 unchanged.
                std::string number = inside.substr(0, inside.find_first_of(",:"));
                // An index too long for any argument list is left as text, not read.
                bool digits =
                    !number.empty() && number.size() < 10 &&
                    std::all_of(number.begin(), number.end(), [](unsigned char d) { return std::isdigit(d); });
                if (digits) {
                    std::size_t n = std::stoul(number);
                    if (n < arguments.size()) {
                        out += arguments[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        // A rejected placeholder also ends here: with two arguments, "{5}" is copied character by
        // character.
        out += c;
    }
    return out;
}

void LocalizeExtensions::Use(const ILocalizationService* service) { Registered() = service; }
const ILocalizationService* LocalizeExtensions::Service() { return Registered(); }
std::string LocalizeExtensions::Localize(const std::string& id) {
    return Registered() ? Registered()->GetLocalizedString(id) : "";
}
std::string LocalizeExtensions::Localize(const std::string& id, const std::vector<std::string>& arguments) {
    return Registered() ? Registered()->GetLocalizedString(id, arguments) : "";
}

}  // namespace Qorv::Localization
