#pragma once
// What a screen or label that shows localized text implements, and the service it registers
// with. (Declared here until the framework's own declarations land; then this header includes
// theirs.)

#include <string>
#include <vector>

#include "data/localization/system_language.h"

namespace Qorv::Localization {

class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    /// At registration and at every change of language.
    virtual void OnLocalizing(SystemLanguage language) = 0;
};

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    virtual SystemLanguage CurrentLanguage() const = 0;
    /// Appends the listener and calls it at once with the current language.
    virtual void Register(ILocalizable* listener) = 0;
    virtual void Unregister(ILocalizable* listener) = 0;
    /// Stores the language and calls every listener, in registration order.
    virtual void SetLanguage(SystemLanguage language) = 0;
    virtual bool SupportLanguage(SystemLanguage language) const = 0;
    virtual void ApplyCurrentLanguage() = 0;
    virtual std::string GetLocalizedString(const std::string& id) const = 0;
    /// The text used as a format string ("{0} {1}") with `arguments`.
    virtual std::string GetLocalizedString(const std::string& id, const std::vector<std::string>& arguments) const = 0;
    virtual void ClearListeners() = 0;
};

}  // namespace Qorv::Localization
