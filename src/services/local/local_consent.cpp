/*
 * Answers the consent service from the stored settings and a form the game draws. The callers'
 * update and load requests are answered after a short delay on unscaled time, and a loaded form
 * passes the player's choice to the static store, from which the ad check reads it back. The form
 * and the pending answers hold the platform weakly, so neither keeps it alive.
 */
#include "services/local/local_consent.h"

#include <string>

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/storage/settings.h"

namespace services {

namespace {
class LocalConsentForm final : public IConsentForm {
public:
    explicit LocalConsentForm(std::weak_ptr<LocalConsentPlatform> platform) : platform_(std::move(platform)) {}
    void Show(std::function<void(std::optional<ConsentFormError>)> dismissed) override {
        auto platform = platform_.lock();
        if (!platform || !platform->Display()) {
            dismissed(ConsentFormError{"no consent form display"});
            return;
        }
        platform->Display()->ShowConsentForm([dismissed](bool accepted) {
            LocalConsentPlatform::StoreAnswer(accepted);
            dismissed(std::nullopt);
        });
    }

private:
    std::weak_ptr<LocalConsentPlatform> platform_;
};
}  // namespace

engine::Task<> LocalConsentPlatform::Later(double seconds, std::function<void()> then) {
    co_await engine::Delay(seconds, {}, engine::TimeKind::Unscaled);
    then();
}

void LocalConsentPlatform::RequestConsentInfoUpdate(const ConsentRequest&,
                                                    std::function<void(std::optional<ConsentFormError>)> updated) {
    // The update is reported as done even if the platform has been destroyed during the wait; only
    // the flag needs a live object.
    std::weak_ptr<LocalConsentPlatform> weak = weak_from_this();
    engine::FreeStanding free;
    Later(settings_.answerSeconds, [weak, updated] {
        if (auto self = weak.lock()) self->updated_ = true;
        updated(std::nullopt);
    }).Forget();
}

void LocalConsentPlatform::LoadConsentForm(
    std::function<void(std::shared_ptr<IConsentForm>, std::optional<ConsentFormError>)> loaded) {
    std::weak_ptr<LocalConsentPlatform> weak = weak_from_this();
    engine::FreeStanding free;
    Later(settings_.answerSeconds, [weak, loaded] {
        if (!weak.lock()) {
            loaded(nullptr, ConsentFormError{"the consent platform is gone"});
            return;
        }
        loaded(std::make_shared<LocalConsentForm>(weak), std::nullopt);
    }).Forget();
}

// Any answer opens this gate, a decline included; what the player chose is told by Answer.
bool LocalConsentPlatform::CanRequestAds() const { return !settings_.formRequired || Answer().has_value(); }

std::optional<bool> LocalConsentPlatform::Answer() {
    // The separate flag tells "never asked" from "declined", which the digits alone could not do
    // once a missing string reads as empty.
    if (engine::Prefs::GetInt(AnsweredKey, 0) == 0) return std::nullopt;
    return engine::Prefs::GetString(PurposeConsentsKey, "").starts_with('1');
}

void LocalConsentPlatform::StoreAnswer(bool accepted) {
    // Accepting stores "1111111111" and declining "0000000000", so Answer need only look at the
    // first digit.
    engine::Prefs::SetString(PurposeConsentsKey, std::string(Purposes, accepted ? '1' : '0'));
    engine::Prefs::SetInt(AnsweredKey, 1);
    engine::Prefs::Save();
}

}  // namespace services
