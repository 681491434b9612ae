#pragma once
// Localized texts by id: every sheet of the localization asset loaded into one table per
// language. A missing language falls back to English (and is logged); a missing id or an empty
// text answers a marker text that then shows on screen, so a lookup never fails.

#include <map>
#include <string>
#include <vector>

#include "data/localization/localizable.h"

namespace Qorv::Sheet {
class RSDAsset;
}

namespace Qorv::Localization {

class LocalizationService final : public ILocalizationService {
public:
    /// Ids must be unique across all sheets of the asset: a second one is a ContentError.
    explicit LocalizationService(const Sheet::RSDAsset& asset);

    SystemLanguage CurrentLanguage() const override { return currentLanguage_; }
    void Register(ILocalizable* listener) override;
    void Unregister(ILocalizable* listener) override;
    void SetLanguage(SystemLanguage language) override;
    bool SupportLanguage(SystemLanguage language) const override { return lookup_.count(language) != 0; }
    void ApplyCurrentLanguage() override { SetLanguage(currentLanguage_); }
    std::string GetLocalizedString(const std::string& id) const override;
    std::string GetLocalizedString(const std::string& id, const std::vector<std::string>& arguments) const override;
    void ClearListeners() override { listeners_.clear(); }

    /// With an explicit language and no further fallback.
    std::string GetLocalizedString(const std::string& id, SystemLanguage language) const;
    std::string GetLocalizedString(const std::string& id, SystemLanguage language,
                                   const std::vector<std::string>& arguments) const;

private:
    SystemLanguage currentLanguage_ = SystemLanguage::English;
    std::vector<ILocalizable*> listeners_;
    std::map<SystemLanguage, std::map<std::string, std::string>> lookup_;
};

/// Answers nothing: every text is "".
class NullLocalizationService final : public ILocalizationService {
public:
    SystemLanguage CurrentLanguage() const override { return SystemLanguage::English; }
    void Register(ILocalizable*) override {}
    void Unregister(ILocalizable*) override {}
    void SetLanguage(SystemLanguage) override {}
    bool SupportLanguage(SystemLanguage) const override { return false; }
    void ApplyCurrentLanguage() override {}
    std::string GetLocalizedString(const std::string&) const override { return ""; }
    std::string GetLocalizedString(const std::string&, const std::vector<std::string>&) const override { return ""; }
    void ClearListeners() override {}
};

/// "{0} of {1}" with .NET-style placeholders ({n}, {n:format}, {{ and }}); a placeholder with no
/// argument stays as written.
std::string FormatComposite(const std::string& format, const std::vector<std::string>& arguments);

/// Texts through the registered service (the composition root registers it).
struct LocalizeExtensions {
    static void Use(const ILocalizationService* service);
    static const ILocalizationService* Service();
    static std::string Localize(const std::string& id);
    static std::string Localize(const std::string& id, const std::vector<std::string>& arguments);
};

}  // namespace Qorv::Localization
