#pragma once
// The localization contract the framework's screens speak. The service itself (texts from the
// localization sheet) lives in the data layer and is registered in the ServiceLocator under
// ILocalizationService by the composition root.

#include <string>
#include <string_view>
#include <vector>

namespace Qorv::Localization {

/// The languages the game knows, by the engine's naming.
enum class SystemLanguage { English, Vietnamese, Japanese, Korean, Russian, Hindi, Unknown };

/// The language's name as messages write it ("English").
std::string_view ToString(SystemLanguage language);

/// An object that shows localized text: told the language when it registers and at every change.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    virtual void OnLocalizing(SystemLanguage language) = 0;
};

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    /// Appends the listener (duplicates allowed) and at once calls its OnLocalizing.
    virtual void Register(ILocalizable* localizable) = 0;
    /// Removes the listener; one that is not registered is ignored.
    virtual void Unregister(ILocalizable* localizable) = 0;
    /// The identifier's text in the current language; always a text, never a failure.
    virtual std::string GetLocalizedString(const std::string& id) = 0;
    /// The identifier's text used as a format text with `args`.
    virtual std::string GetLocalizedString(const std::string& id, const std::vector<std::string>& args) = 0;
};

}  // namespace Qorv::Localization
