/*
 * Runs the consent step as a chain of platform callbacks watched by one coroutine. Run asks for
 * fresh consent information; a good answer leads to loading the form, and the outcome lands in the
 * loaded and failed flags. The coroutine polls those flags until one is set or the time is up,
 * then shows the form if it is needed. A shared alive flag lets the coroutine and the callbacks
 * notice that the handler has been destroyed.
 */
#include "ads/consent/consent_handler.h"

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace Modules::Ads {

ConsentHandler::ConsentHandler(std::shared_ptr<services::IConsentPlatform> platform) : platform_(std::move(platform)) {}

// The flag is shared, so it outlives the handler and tells everyone still holding it that their
// pointer is dead.
ConsentHandler::~ConsentHandler() { *alive_ = false; }

engine::Task<> ConsentHandler::InitAdmobConsent() { return Run(this, alive_); }

// Static, with its own copy of the alive flag in the coroutine frame, so that it can be resumed
// after the handler is gone. After each wait, alive must be tested before self is touched.
engine::Task<> ConsentHandler::Run(ConsentHandler* self, std::shared_ptr<bool> alive) {
    std::weak_ptr<bool> weak = alive;
    self->platform_->RequestConsentInfoUpdate({.tagForUnderAgeOfConsent = false},
                                              [self, weak](std::optional<services::ConsentFormError> error) {
                                                  // Locking alone is not enough: Run's copy can keep
                                                  // the flag in existence after the handler has gone,
                                                  // so its value is tested too.
                                                  if (auto a = weak.lock(); a && *a) self->OnConsentInfoUpdated(error);
                                              });
    // The time-out counts game time in the frame loop, as the wait does.
    const double deadline = engine::Time::GameTime() + TimeOutSeconds;
    bool timedOut = false;
    co_await engine::WaitUntil([self, alive, deadline, &timedOut] {
        if (!*alive) return true;  // the handler went while waiting
        // Flags come before the clock, so an answer that arrives in the very frame of the deadline
        // still counts.
        if (self->isConsentLoaded_ || self->isConsentLoadFailed_) return true;
        // The tiny allowance absorbs rounding in summed frame times: with a deadline of 17, a
        // clock at 16.9999999995 has timed out.
        timedOut = engine::Time::GameTime() + 1e-9 >= deadline;
        return timedOut;
    });
    if (!*alive) co_return;
    if (timedOut) {
        engine::Log::Info("Google Admob Consent Timeout");
        co_return;
    }
    engine::Log::Info("Google Admob Consent Loaded before timeout");
    // The form's answer is not awaited; the task ends as soon as the form has been asked to show.
    if (!self->isConsentLoadFailed_ && self->isConsentLoaded_ && !self->isConsentShowed_ &&
        !self->platform_->CanRequestAds())
        self->ShowConsent();
}

void ConsentHandler::OnConsentInfoUpdated(std::optional<services::ConsentFormError> error) {
    if (error) {
        engine::Log::Error("[UMP] " + error->message);
        isConsentLoadFailed_ = true;
        return;
    }
    std::weak_ptr<bool> weak = alive_;
    platform_->LoadConsentForm(
        [this, weak](std::shared_ptr<services::IConsentForm> form, std::optional<services::ConsentFormError> e) {
            if (auto a = weak.lock(); a && *a) ConsentLoadHandler(std::move(form), std::move(e));
        });
}

void ConsentHandler::ConsentLoadHandler(std::shared_ptr<services::IConsentForm> form,
                                        std::optional<services::ConsentFormError> error) {
    if (error) {
        engine::Log::Error("[UMP] " + error->message);
        OnConsentLoadFailed.Invoke();
        isConsentLoadFailed_ = true;
        return;
    }
    engine::Log::Info("[UMP] Consent Load Completed!");
    consentForm_ = std::move(form);
    // Form and flag are set before the event, so a listener can call ShowConsent straight away.
    isConsentLoaded_ = true;
    OnConsentLoaded.Invoke();
}

void ConsentHandler::ShowConsent() {
    if (!consentForm_) return;
    std::weak_ptr<bool> weak = alive_;
    consentForm_->Show([this, weak](std::optional<services::ConsentFormError> error) {
        if (auto a = weak.lock(); a && *a) ConsentShowHandler(std::move(error));
    });
}

void ConsentHandler::ConsentShowHandler(std::optional<services::ConsentFormError> error) {
    if (error) {
        engine::Log::Error("[UMP] " + error->message);
        OnConsentShowFailed.Invoke();
        return;
    }
    // Set only when the platform reports no error, so after a failed show CanShowConsent can still
    // be true.
    isConsentShowed_ = true;
    OnConsentShowed.Invoke();
}

bool ConsentHandler::CanShowConsent() const {
    return isConsentLoaded_ && !isConsentShowed_ && !platform_->CanRequestAds();
}

}  // namespace Modules::Ads
