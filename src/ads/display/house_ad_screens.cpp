/*
 * Draws the house's own ads (full screen, banner, MREC) and the consent form from templates. Each
 * screen is built on first use, kept in its slot and afterwards only switched on or off. A
 * full-screen show gets a number from shows_, by which the countdown and the delayed hide tell
 * whether their ad is still the current one. Button callbacks and coroutines hold weak pointers,
 * so the object must be owned by a shared_ptr and may go away while they wait.
 */
#include "ads/display/house_ad_screens.h"

#include "ads/display/screen_parts.h"

#include <algorithm>

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Ads {

using ScreenParts::Build;
using ScreenParts::Child;
using ScreenParts::OnClick;
using ScreenParts::Report;

namespace {

// The house's own games. Each ad shows the next one in turn.
const HousePromo kPromos[] = {
    {"Moon Bakery", "Bake a birthday cake for the moon, one sprinkle at a time.", "ads/promo_bakery.svg"},
    {"Kite Day", "Catch the wind, dodge the crows and fly higher than the hill.", "ads/promo_kite.svg"},
};

const engine::Color kCoral = engine::Color::Rgb(0xF0785A);
const engine::Color kSlate = engine::Color::Rgb(0x9C9BB8);

// Gives null when either the object or the component is missing, so the setters below skip parts
// that a template lacks.
template <class T>
T* Part(const engine::Ref<engine::Object>& root, std::string_view path) {
    auto* o = Child(root, path);
    return o ? o->GetComponent<T>() : nullptr;
}

void SetText(const engine::Ref<engine::Object>& root, std::string_view path, const std::string& text) {
    if (auto* label = Part<engine::Label>(root, path)) label->SetText(text);
}

void SetArt(const engine::Ref<engine::Object>& root, std::string_view path, const std::string& art) {
    if (auto* image = Part<engine::Image>(root, path)) image->SetSprite(art);
}

/// The width of the screen-wide canvas of `root`, in its units.
float CanvasWidth(const engine::Ref<engine::Object>& root) {
    auto* o = root.TryGet();
    auto* canvas = o ? o->GetComponent<engine::Canvas>() : nullptr;
    engine::Rect area = engine::Canvas::ScreenArea();
    // Without a canvas or a known screen area, falls back to the width of a 9:16 screen.
    if (!canvas || area.width <= 0 || area.height <= 0) return 1080;
    engine::Vec2 ref = canvas->referenceResolution;
    // With a reference of 1080 by 1920, an area of 1536 by 2048 gives min(1.42, 1.07), and 1536 /
    // 1.0667 makes the canvas 1440 units wide.
    float scale = std::min(area.width / ref.x, area.height / ref.y);  // the canvas expands to the screen
    return scale > 0 ? area.width / scale : ref.x;
}

}  // namespace

/// The full-screen ad on screen now.
struct HouseAdScreens::FullScreen {
    // The value of shows_ when this ad came up; CountDown stops once it no longer matches.
    std::uint64_t show = 0;
    std::function<void()> closed, clicked;
    bool counting = false;
};

HouseAdScreens::HouseAdScreens() {
    // Reports only the buttons of screens that are showing, so the driver isn't offered one that
    // is hidden. The callback captures a raw `this`, which is why the destructor removes it first.
    controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
        if (FullScreenShowing()) {
            Report(out, "Ad/closeButton", Child(fullScreen_, "Close"));
            Report(out, "Ad/playButton", Child(fullScreen_, "Card/Play"));
        }
        if (BannerShowing()) Report(out, "AdBanner/playButton", Child(banner_, "Bar/Play"));
        if (MrecShowing()) Report(out, "AdMrec/playButton", Child(mrec_, "Box/Play"));
        if (ConsentShowing()) {
            Report(out, "ConsentForm/acceptButton", Child(consent_, "Panel/Accept"));
            Report(out, "ConsentForm/declineButton", Child(consent_, "Panel/Decline"));
        }
    });
}

HouseAdScreens::~HouseAdScreens() {
    engine::DriverHooks::Remove(controlsHook_);
    // TryGet gives null for a screen that was never built or is already gone, so only live ones
    // are destroyed.
    for (auto* slot : {&fullScreen_, &banner_, &mrec_, &consent_})
        if (auto* o = slot->TryGet()) o->GetWorld().Destroy(o);
}

const HousePromo& HouseAdScreens::NextPromo() {
    // The counter is shared by full screen, banner and MREC. With two promos, counts 0, 1, 2 give
    // Moon Bakery, Kite Day, Moon Bakery.
    const auto& promo = kPromos[promo_ % std::size(kPromos)];
    ++promo_;
    return promo;
}

// ---- full screen

engine::Object* HouseAdScreens::CloseButton() const {
    return FullScreenShowing() ? Child(fullScreen_, "Close") : nullptr;
}

void HouseAdScreens::ShowFullScreen(const services::HouseAd& ad, std::function<void()> closed,
                                    std::function<void()> clicked) {
    // The earlier ad's closed callback runs here, before the new ad is set up. Its delayed hide
    // carries the old show number, so the raised shows_ keeps it from hiding the new card.
    if (showing_) CloseFullScreen();  // one at a time; the source never asks for two
    // Read before Build fills the slot: the click handlers are attached once per built screen, or
    // each further show would add another set.
    const bool fresh = !fullScreen_;
    auto& root = Build(fullScreen_, "ads/full_screen", "HouseAd");
    if (fresh) {
        std::weak_ptr<HouseAdScreens> weak = weak_from_this();
        OnClick(fullScreen_, "Close", [weak] {
            // The card stays visible until the end of the frame after closing, so a second tap can
            // still arrive; showing_ is empty by then and the tap does nothing.
            if (auto self = weak.lock(); self && self->showing_) self->CloseFullScreen();
        });
        OnClick(fullScreen_, "Card/Play", [weak] {
            // Reports the click and leaves the ad open.
            if (auto self = weak.lock(); self && self->showing_ && self->showing_->clicked) self->showing_->clicked();
        });
    }
    const auto& promo = NextPromo();
    SetText(fullScreen_, "Card/Title", promo.title);
    SetArt(fullScreen_, "Card/Window/Art", promo.art);
    const bool rewarded = ad.format == "RewardedVideo";
    const bool appOpen = ad.format == "AppOpen";
    SetText(fullScreen_, "Card/Line", appOpen ? "Welcome back! Your door is waiting, right after this." : promo.line);
    SetText(fullScreen_, "Card/Play/Face/Text", "Play free");
    if (auto* gift = Child(fullScreen_, "Card/Gift")) gift->SetActive(rewarded);
    SetText(fullScreen_, "Card/Note", rewarded ? fmt::format("Your reward comes in {} s", ad.countdownSeconds) : "");

    showing_ = std::make_shared<FullScreen>();
    showing_->show = ++shows_;
    showing_->closed = std::move(closed);
    showing_->clicked = std::move(clicked);
    root.SetActive(true);
    // A rewarded ad with a countdown of 0 takes the other branch and shows the close icon at once.
    if (rewarded && ad.countdownSeconds > 0) {
        showing_->counting = true;
        SetCount(ad.countdownSeconds);
        engine::FreeStanding free;
        CountDown(weak_from_this(), showing_->show, ad.countdownSeconds).Forget();
    } else {
        SetCount(0);
    }
}

void HouseAdScreens::SetCount(int secondsLeft) {
    auto* count = Child(fullScreen_, "Close/Count");
    auto* icon = Child(fullScreen_, "Close/Face/Icon");
    if (count) count->SetActive(secondsLeft > 0);
    if (icon) icon->SetActive(secondsLeft <= 0);
    if (secondsLeft > 0) SetText(fullScreen_, "Close/Count", std::to_string(secondsLeft));
    // Slate while the video still pays nothing on close, coral once it may close with the reward.
    if (auto* face = Part<engine::Image>(fullScreen_, "Close/Face")) face->SetColor(secondsLeft > 0 ? kSlate : kCoral);
}

engine::Task<> HouseAdScreens::CountDown(std::weak_ptr<HouseAdScreens> weak, std::uint64_t show, int seconds) {
    // ShowFullScreen has already drawn the starting number. With 3 seconds, this sets 2, 1 and 0
    // after one, two and three waits, and the 0 brings the close icon and the new note.
    for (int left = seconds; left > 0; --left) {
        // Unscaled time keeps the count going while game time is slowed or paused.
        co_await engine::Delay(1.0, {}, engine::TimeKind::Unscaled);
        // Locked after each wait, not across it, so a running countdown doesn't keep the screens
        // alive. The number check stops it from writing on a later ad once its own was closed.
        auto self = weak.lock();
        if (!self || !self->showing_ || self->showing_->show != show) co_return;
        self->SetCount(left - 1);
        if (left - 1 == 0) {
            self->showing_->counting = false;
            SetText(self->fullScreen_, "Card/Note", "Reward earned! Close to collect it.");
        }
    }
}

void HouseAdScreens::CloseFullScreen() {
    // Taken out before the callback runs: `closed` may show the next ad at once, and that ad's
    // state must not be cleared here afterwards.
    auto showing = std::move(showing_);
    showing_.reset();
    // The card goes at the end of the frame: the tap on its close button must still land on the
    // ad for everything that hears the same finger, not on the level below it.
    if (fullScreen_) {
        engine::FreeStanding free;
        HideAtEndOfFrame(weak_from_this(), shows_).Forget();
    }
    if (showing && showing->closed) showing->closed();
}

engine::Task<> HouseAdScreens::HideAtEndOfFrame(std::weak_ptr<HouseAdScreens> weak, std::uint64_t show) {
    co_await engine::EndOfFrame();
    auto self = weak.lock();
    // The number also covers an ad that opened and closed within this same frame; that one has its
    // own hide pending.
    if (!self || self->shows_ != show || self->showing_) co_return;  // another ad came up meanwhile
    if (auto* o = self->fullScreen_.TryGet()) o->SetActive(false);
}

// ---- banner and MREC

void HouseAdScreens::SetBannerVisible(bool visible, bool top) {
    // Hiding a banner that was never shown builds nothing.
    if (!visible && !banner_) return;
    auto& root = Build(banner_, "ads/banner", "HouseBanner");
    // A new promo comes only on the step from hidden to visible. Calling again while it shows can
    // move the bar but keeps its promo.
    if (visible && !root.ActiveSelf()) {
        const auto& promo = NextPromo();
        SetText(banner_, "Bar/Title", promo.title);
        SetArt(banner_, "Bar/Window/Art", promo.art);
    }
    if (auto* rect = Part<engine::RectTransform>(banner_, "Bar")) {
        // Anchors from 0 to 1 across stretch the bar over the full width. With anchor and pivot
        // both at 1 it hangs from the top edge, with both at 0 it stands on the bottom one.
        rect->anchorMin = {0, top ? 1.0f : 0.0f};
        rect->anchorMax = {1, top ? 1.0f : 0.0f};
        rect->pivot = {0.5f, top ? 1.0f : 0.0f};
    }
    root.SetActive(visible);
}

void HouseAdScreens::SetMrecVisible(bool visible, float x, float y) {
    if (!visible && !mrec_) return;
    auto& root = Build(mrec_, "ads/mrec", "HouseMrec");
    if (visible && !root.ActiveSelf()) {
        const auto& promo = NextPromo();
        SetText(mrec_, "Box/Title", promo.title);
        SetArt(mrec_, "Box/Window/Art", promo.art);
    }
    // x, y: the rectangle's top left in density-independent units, ScreenWidthDp of them across
    // the window. The canvas is 1080 units wide on a 9:16 screen and wider on a squarer one.
    float unit = CanvasWidth(mrec_) / ScreenWidthDp;
    if (auto* rect = Part<engine::RectTransform>(mrec_, "Box")) {
        // y counts downwards from the top but canvas y grows upwards, hence the minus. At 4 canvas
        // units per density-independent one, x = 10 lands at 40 and the card is scaled by 4/3.
        rect->SetAnchoredPosition({x * unit, -y * unit});
        // The card is drawn for three canvas units a density-independent one.
        rect->GetObject().SetLocalScale({unit / 3, unit / 3, 1});
    }
    root.SetActive(visible);
}

// ---- consent

void HouseAdScreens::ShowConsentForm(std::function<void(bool accepted)> answered) {
    const bool fresh = !consent_;
    auto& root = Build(consent_, "ads/consent", "ConsentForm");
    if (fresh) {
        // Wired once per built form; both buttons lead to Answer.
        ScreenParts::OnAnswer(consent_, "Panel/Accept", "Panel/Decline", weak_from_this(), &HouseAdScreens::Answer);
    }
    // One answer is pending at a time: a call while the form is open puts its callback in place of
    // the earlier one.
    consentAnswer_ = std::move(answered);
    root.SetActive(true);
}

void HouseAdScreens::Answer(bool accepted) {
    // A second tap finds no callback and is ignored, so each request is answered at most once.
    if (!consentAnswer_) return;
    auto answered = std::move(consentAnswer_);
    // A moved-from std::function may still hold something, so it is emptied explicitly. Clearing
    // it and hiding the form before the call lets `answered` open the form again without this
    // method undoing that.
    consentAnswer_ = nullptr;
    if (auto* o = consent_.TryGet()) o->SetActive(false);
    answered(accepted);
}

}  // namespace Ads
