#pragma once
// The local consent platform. By default no consent is needed: ads may be requested and the
// form, though it loads, has nothing to ask. With `formRequired` set (a setting) ads may not be
// requested until the player has answered a real accept-or-decline form; the answer is kept in
// the stored settings under the consent framework's keys and asked for only once. Answers
// arrive on the main thread, from the frame loop.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/async/task.h"
#include "services/consent_service.h"

namespace services {

/// Draws the consent form. Implemented by the game's screens; `answered` gets true for accept.
class IConsentFormDisplay {
public:
    virtual ~IConsentFormDisplay() = default;
    virtual void ShowConsentForm(std::function<void(bool accepted)> answered) = 0;
};

struct LocalConsentSettings {
    bool formRequired = false;
    double answerSeconds = 0.2;  // how long the platform takes to answer an update or a load
};

class LocalConsentPlatform final : public IConsentPlatform, public std::enable_shared_from_this<LocalConsentPlatform> {
public:
    /// The stored answer: one digit per purpose, "1" consented.
    static constexpr std::string_view PurposeConsentsKey = kPurposeConsentsKey;
    static constexpr std::string_view AnsweredKey = "consent_answered";
    static constexpr int Purposes = 10;

    explicit LocalConsentPlatform(LocalConsentSettings settings = {}) : settings_(settings) {}
    void SetDisplay(std::shared_ptr<IConsentFormDisplay> display) { display_ = std::move(display); }

    void RequestConsentInfoUpdate(const ConsentRequest& request,
                                  std::function<void(std::optional<ConsentFormError>)> updated) override;
    void LoadConsentForm(
        std::function<void(std::shared_ptr<IConsentForm>, std::optional<ConsentFormError>)> loaded) override;
    bool CanRequestAds() const override;
    /// The stored answer, if the player gave one.
    static std::optional<bool> Answer();
    static void StoreAnswer(bool accepted);

    IConsentFormDisplay* Display() const { return display_.get(); }

private:
    static engine::Task<> Later(double seconds, std::function<void()> then);

    LocalConsentSettings settings_;
    std::shared_ptr<IConsentFormDisplay> display_;
    bool updated_ = false;
};

}  // namespace services
