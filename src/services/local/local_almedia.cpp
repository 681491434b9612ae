/*
 * Imitates an account-linking service whose first status and errors come after a short delay.
 * Initialize works out the status, StartLinking needs it to be Eligible, and a confirmed link
 * moves it to Linked, which ShowRewardHub needs. One screen_ flag covers both screens, so a second
 * cannot open over the first. The link is kept in Prefs, where the next Initialize finds it.
 */
#include "services/local/local_almedia.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/storage/settings.h"

namespace services {

engine::Task<> LocalAlmedia::Later(std::weak_ptr<LocalAlmedia> weak, std::function<void(LocalAlmedia&)> then) {
    co_await engine::Delay(AnswerSeconds, {}, engine::TimeKind::Unscaled);
    if (auto self = weak.lock()) then(*self);
}

void LocalAlmedia::Initialize(const AlmediaConfig& config) {
    config_ = config;
    engine::FreeStanding free;
    Later(weak_from_this(), [](LocalAlmedia& self) {
        AlmediaStatus status;
        // Disabled wins over a stored link: the preference is not even read then.
        if (self.config_.DisabledFeatures.count(AlmediaFeature::Linking))
            status.kind = AlmediaStatus::Kind::Disabled;
        else if (engine::Prefs::GetInt(LinkedKey) == 1)
            status = {AlmediaStatus::Kind::Linked, true, "", ""};
        else
            status.kind = AlmediaStatus::Kind::Eligible;
        self.OnLog.Invoke(AlmediaLogLevel::Info, "initialised");
        self.SetStatus(status);
    }).Forget();
}

void LocalAlmedia::SetStatus(AlmediaStatus status) {
    status_ = std::move(status);
    OnStatusChanged.Invoke(status_);
}

void LocalAlmedia::Fail(int code, const std::string& message) {
    // Errors go through the same delay, so OnErrorOccurred is not raised inside the call that
    // failed.
    engine::FreeStanding free;
    Later(weak_from_this(), [code, message](LocalAlmedia& self) {
        self.OnErrorOccurred.Invoke({code, message});
    }).Forget();
}

void LocalAlmedia::StartLinking(AlmediaPlacementType placement) {
    if (screen_) return Fail(3, "a screen is already showing");
    if (status_.kind != AlmediaStatus::Kind::Eligible) return Fail(1, "linking is not available");
    screen_ = true;
    OnScreenPresented.Invoke(AlmediaScreen::Link);
    // With no display to ask, the link screen counts as cancelled at once.
    if (!display_) return Answered(false);
    std::weak_ptr<LocalAlmedia> weak = weak_from_this();
    display_->ShowLinkScreen(placement, [weak](bool linked) {
        if (auto self = weak.lock()) self->Answered(linked);
    });
}

void LocalAlmedia::Answered(bool linked) {
    if (!screen_) return;
    // Cleared before the events so that their handlers can open another screen. An answer that
    // arrives with no screen open is dropped above.
    screen_ = false;
    OnScreenDismissed.Invoke(AlmediaScreen::Link, linked ? "linked" : "cancelled");
    if (!linked) return;
    engine::Prefs::SetInt(LinkedKey, 1);
    engine::Prefs::Save();
    SetStatus({AlmediaStatus::Kind::Linked, true, "", ""});
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The completion value is the current time as text, in whole seconds since the clock's epoch.
    OnLinkCompleted.Invoke(fmt::format("{}", std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

void LocalAlmedia::ShowRewardHub() {
    if (screen_) return Fail(3, "a screen is already showing");
    if (status_.kind != AlmediaStatus::Kind::Linked || !status_.CanShowRewardHub)
        return Fail(2, "the reward hub needs a linked account");
    screen_ = true;
    OnScreenPresented.Invoke(AlmediaScreen::RewardHub);
    std::weak_ptr<LocalAlmedia> weak = weak_from_this();
    // Serves both the display and the case without one, where it runs at once. A close with no
    // screen open does nothing.
    auto closed = [weak] {
        auto self = weak.lock();
        if (!self || !self->screen_) return;
        self->screen_ = false;
        self->OnScreenDismissed.Invoke(AlmediaScreen::RewardHub, "closed");
    };
    if (!display_) return closed();
    display_->ShowRewardHub(config_.AccountId, closed);
}

}  // namespace services
