#pragma once
// The start-up consent step: refresh the player's consent information, load the consent form,
// wait at most five seconds of game time for it, and show it when ads may not be requested yet.
// The step never waits for the player's answer. The platform's late answers still set the flags
// and raise the events, but nothing shows the form after the step has ended.

#include <memory>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "services/consent_service.h"

namespace Modules::Ads {

class ConsentHandler {
public:
    static constexpr double TimeOutSeconds = 5.0;

    explicit ConsentHandler(std::shared_ptr<services::IConsentPlatform> platform);
    ~ConsentHandler();
    ConsentHandler(const ConsentHandler&) = delete;
    ConsentHandler& operator=(const ConsentHandler&) = delete;

    bool IsConsentShowed() const { return isConsentShowed_; }
    bool IsConsentLoaded() const { return isConsentLoaded_; }
    bool IsConsentLoadFailed() const { return isConsentLoadFailed_; }
    std::shared_ptr<services::IConsentForm> ConsentForm() const { return consentForm_; }

    engine::Event<> OnConsentLoaded;
    engine::Event<> OnConsentLoadFailed;
    engine::Event<> OnConsentShowed;
    engine::Event<> OnConsentShowFailed;

    /// Ends when the step is over; at the latest after TimeOutSeconds.
    engine::Task<> InitAdmobConsent();
    void ShowConsent();
    bool CanShowConsent() const;

private:
    static engine::Task<> Run(ConsentHandler* self, std::shared_ptr<bool> alive);
    void OnConsentInfoUpdated(std::optional<services::ConsentFormError> error);
    void ConsentLoadHandler(std::shared_ptr<services::IConsentForm> form,
                            std::optional<services::ConsentFormError> error);
    void ConsentShowHandler(std::optional<services::ConsentFormError> error);

    std::shared_ptr<services::IConsentPlatform> platform_;
    bool isConsentShowed_ = false;
    bool isConsentLoaded_ = false;
    bool isConsentLoadFailed_ = false;
    std::shared_ptr<services::IConsentForm> consentForm_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers after we go land nowhere
};

}  // namespace Modules::Ads
