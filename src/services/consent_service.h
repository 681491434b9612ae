#pragma once
// The consent platform of the second ad network: it refreshes what it knows of the player's
// consent, loads a form, shows it, and says whether ads may be requested. It keeps the player's
// answer itself. Every answer arrives on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The stored setting where the consent platform leaves the player's purposes, one digit each.
inline constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";

struct ConsentFormError {
    std::string message;
};

/// A loaded form. Show answers once the player has dismissed it, or with the reason it failed.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    virtual void Show(std::function<void(std::optional<ConsentFormError>)> dismissed) = 0;
};

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
};

class IConsentPlatform {
public:
    virtual ~IConsentPlatform() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequest& request,
                                          std::function<void(std::optional<ConsentFormError>)> updated) = 0;
    virtual void LoadConsentForm(
        std::function<void(std::shared_ptr<IConsentForm>, std::optional<ConsentFormError>)> loaded) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace services
