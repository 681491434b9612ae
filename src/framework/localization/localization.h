#pragma once
// The localization contract the framework's screens speak. The service itself (texts from the
// localization sheet, the current language and its changes) lives in the data layer and is
// registered in the ServiceLocator under ILocalizationService by the composition root.

#include <string>
#include <vector>

namespace Qorv::Localization {

/// The system languages, numbered as the platform numbers them.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// An object that shows localized text: told the language when it registers and at every change.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void OnLocalizing(SystemLanguage language) = 0;
};

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    virtual SystemLanguage CurrentLanguage() const = 0;
    /// Appends the listener (duplicates allowed) and calls it at once with the current language.
    virtual void Register(ILocalizable* listener) = 0;
    /// Removes the listener; one that is not registered is ignored.
    virtual void Unregister(ILocalizable* listener) = 0;
    /// Stores the language and calls every listener, in registration order.
    virtual void SetLanguage(SystemLanguage language) = 0;
    virtual bool SupportLanguage(SystemLanguage language) const = 0;
    virtual void ApplyCurrentLanguage() = 0;
    /// The identifier's text in the current language; always a text, never a failure.
    virtual std::string GetLocalizedString(const std::string& id) const = 0;
    /// The text used as a format string ("{0} {1}") with `arguments`.
    virtual std::string GetLocalizedString(const std::string& id, const std::vector<std::string>& arguments) const = 0;
    virtual void ClearListeners() = 0;
};

}  // namespace Qorv::Localization
