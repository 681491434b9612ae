/*
 * Runs the screen shown after a won level: a view that plays the reveal, and a presenter that
 * decides where the buttons lead. The view's click events reach the presenter through listeners
 * added in OnShow and removed in OnHide. A Next press goes through ShowInter, which either calls
 * ProcessNext at once or asks for an interstitial and leaves that call to its closed or failed
 * event, or to a timed watch. ProcessNext then starts a level, plays the door transition or shows
 * the coming-soon dialog. Two counters, reveal_ and press_, let waiting coroutines notice that
 * they are out of date.
 */
#include "game/screens/win/win_view.h"

#include "ads/core/adapters.h"
#include "data/config/config_provider.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/save/save_interfaces.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "framework/dialogs/dialogs.h"
#include "framework/ui/scene_presenter.h"
#include "game/config/remote_keys.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/screens/common/screen_kit.h"
#include "game/screens/gameplay/gameplay_view.h"
#include "game/screens/settings/setting_view.h"
#include "game/screens/transition/level_transition.h"
#include "game/screens/win/confetti_rain.h"

namespace WinViews {
namespace {
constexpr const char* kWinCameraTarget = "WinCameraTarget";
// The mask's resting scale while the screen is hidden; Reveal shrinks it to 1, and Hide puts it
// back so that the next reveal starts wide again.
constexpr float kHiddenMaskScale = 20;
}  // namespace

// The refs are declared optional, and Show, Reveal and Hide skip the step of a ref that is empty.
void WinView::Describe(engine::Fields<WinView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("maskTrans", &WinView::maskTrans);
    f.Optional("buttonGroup", &WinView::buttonGroup);
    f.Optional("fadeGroup", &WinView::fadeGroup);
    f.Optional("cameraTrans", &WinView::cameraTrans);
    f.Optional("nextButton", &WinView::nextButton);
    f.Optional("replayButton", &WinView::replayButton);
    f.Optional("settingButton", &WinView::settingButton);
    f.Optional("txtTitle", &WinView::txtTitle);
    f.Optional("confetti", &WinView::confetti);
    f.Optional("confettiRoot", &WinView::confettiRoot);
}

void WinView::Initialize() {
    BaseView::Initialize();
    report_.Hear(nextButton, "nextButton", this, &WinView::NextClicked);
    report_.Hear(replayButton, "replayButton", this, &WinView::ReplayClicked);
    report_.Hear(settingButton, "settingButton", this, &WinView::SettingClicked);
    report_.AddText(txtTitle.TryGet());
    // The camera stands in the world, outside the screen's template.
    if (!cameraTrans)
        if (auto* camera = engine::Camera::Main()) cameraTrans = engine::Ref<engine::Object>(&camera->GetObject());
    if (auto* mask = maskTrans.TryGet()) mask->SetLocalScale(engine::Vec3(kHiddenMaskScale));
}

void WinView::Show() {
    // Both groups go transparent and stop taking input before the base view shows, so the buttons
    // can't be seen or pressed until Reveal reaches them.
    for (auto* group : {buttonGroup.TryGet(), fadeGroup.TryGet()})
        if (group) {
            group->SetAlpha(0);
            group->SetInteractable(false);
        }
    BaseView::Show();
    report_.Shown();
    Reveal().Forget();
}

engine::Task<> WinView::Reveal() {
    // This run's number. Hide and a later Reveal both raise reveal_, so a run that wakes from an
    // await with an old number stops instead of touching a screen that was closed or reopened.
    const std::uint64_t reveal = ++reveal_;
    engine::Ref<WinView> self(this);
    if (auto* camera = cameraTrans.TryGet()) {
        // The first root object with the tag gives the camera its goal: a target at (4, 10) sends
        // it to (4, 7, -5). With no such object the camera stays where it is.
        for (auto& root : GetObject().GetWorld().Roots()) {
            engine::Object* target = root->CompareTag(kWinCameraTarget) ? root.get() : nullptr;
            if (!target) continue;
            engine::Vec3 p = target->Position();
            engine::Tweens::Move(*camera, engine::Vec3(p.x, p.y - 3, -5), 0.5f).SetEase(engine::Ease::OutCirc);
            break;
        }
    }
    GetObject().SetActive(true);
    if (auto* c = confetti.TryGet()) c->Play();
    RainConfetti();
    if (auto* mask = maskTrans.TryGet()) co_await engine::Tweens::Scale(*mask, 1.0f, 0.4f).AwaitEnd();
    // The order matters: self has to be tested first, because the view may be gone after the await
    // and the other two tests read its members.
    if (!self || reveal != reveal_ || !IsShowing()) co_return;
    if (auto* g = fadeGroup.TryGet()) {
        // Input is switched on before the fade, so the group reacts while it is still appearing.
        g->SetInteractable(true);
        co_await engine::Tweens::Fade(*g, 1.0f, 1.0f).SetEase(engine::Ease::OutQuart).AwaitEnd();
    }
    if (!self || reveal != reveal_ || !IsShowing()) co_return;
    if (auto* g = buttonGroup.TryGet()) {
        g->SetInteractable(true);
        co_await engine::Tweens::Fade(*g, 1.0f, 0.5f).SetEase(engine::Ease::OutQuart).AwaitEnd();
    }
}

void WinView::RainConfetti() {
    engine::Object* root = confettiRoot.TryGet();
    if (!root) return;
    // The rain component is added once and then reused, since Rain restarts its clock; adding one
    // per win would pile up graphics on the same element.
    auto* rain = root->GetComponent<ConfettiRain>();
    (rain ? *rain : root->AddComponent<ConfettiRain>()).Rain();
}

void WinView::Hide() {
    // Outdates a Reveal that is still waiting, so it does not go on to fade in the groups of a
    // hidden screen.
    ++reveal_;
    BaseView::Hide();
    report_.Hidden();
    GetObject().SetActive(false);
    if (auto* camera = cameraTrans.TryGet()) {
        // The slide is stopped before the position is reset; a tween still running would pull the
        // camera away again. The mask below follows the same order.
        engine::Tweens::Kill(*camera);
        camera->SetPosition(engine::Vec3(0, 0, -5));
    }
    if (auto* mask = maskTrans.TryGet()) {
        engine::Tweens::Kill(*mask);
        mask->SetLocalScale(engine::Vec3(kHiddenMaskScale));
    }
}

void WinView::SetTitle(const std::string& text) {
    if (auto* label = txtTitle.TryGet()) label->SetText(text);
}

}  // namespace WinViews

namespace Games {
namespace {

using Tavo::Ads::Adapters::AdPlacement;
constexpr const char* kPlacementLevelComplete = "LevelComplete";
constexpr const char* kPlacementWin = "Win";
constexpr const char* kComingSoonTitle = "ComingSoonTitle";
constexpr const char* kComingSoonText = "ComingSoonText";
// An asked-for interstitial that neither shows nor fails within this much real time was dropped
// by its chain: Next goes on without it.
constexpr double kSwallowedShowSeconds = 1.5;

}  // namespace

WinViewPresenter::WinViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                   GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

void WinViewPresenter::AddViews() {
    winView = AddView<WinViews::WinView>();
    // Brings the new view to its resting state, inactive and with the mask wide, before the first
    // Show.
    if (winView) winView->Hide();
}

void WinViewPresenter::OnShow() {
    // The one place where busy_ is cleared: after a Next or Replay the buttons stay dead until the
    // screen is shown again.
    busy_ = false;
    if (winView) {
        winView->OnClickNext.Add(this, &WinViewPresenter::ClickNextHandler);
        winView->OnClickReplay.Add(this, &WinViewPresenter::ReplayClickHandler);
        winView->OnClickSetting.Add(this, &WinViewPresenter::SettingHandler);
    }
    if (auto* ads = ScreenKit::Ads(context)) {
        auto inter = ads->Interstitial();
        inter->OnShowFailed.Add(this, &WinViewPresenter::InterstitialShowFailedHandler);
        inter->OnClosed.Add(this, &WinViewPresenter::InterstitialClosedHandler);
        inter->OnShowSucceeded.Add(this, &WinViewPresenter::InterstitialShownHandler);
        // Remembers that the ad listeners were added, so OnHide removes them only after an OnShow
        // that found the ads service.
        adListeners_ = true;
    }
    engine::Broadcaster::AddListener(Messages::kRestoreAds, this, &WinViewPresenter::ShowMrec);
    ScreenKit::PlaySound(context, Sounds::kWin);
    ShowMrec();
}

void WinViewPresenter::OnHide() {
    if (winView) {
        winView->OnClickNext.Remove(this, &WinViewPresenter::ClickNextHandler);
        winView->OnClickReplay.Remove(this, &WinViewPresenter::ReplayClickHandler);
        winView->OnClickSetting.Remove(this, &WinViewPresenter::SettingHandler);
    }
    if (auto* ads = ScreenKit::Ads(context); ads && adListeners_) {
        auto inter = ads->Interstitial();
        inter->OnShowFailed.Remove(this, &WinViewPresenter::InterstitialShowFailedHandler);
        inter->OnClosed.Remove(this, &WinViewPresenter::InterstitialClosedHandler);
        inter->OnShowSucceeded.Remove(this, &WinViewPresenter::InterstitialShownHandler);
        ads->Mrec()->Hide();
    }
    adListeners_ = false;
    engine::Broadcaster::RemoveListener(Messages::kRestoreAds, this, &WinViewPresenter::ShowMrec);
}

void WinViewPresenter::ShowMrec() {
    if (auto* ads = ScreenKit::Ads(context)) ads->Mrec()->Show(AdPlacement(kPlacementWin));
}

void WinViewPresenter::ClickNextHandler() {
    if (busy_) return;
    ShowInter();
}

void WinViewPresenter::ShowInter() {
    GameData& data = context.GetGameData();
    const int won = data.LastCompletedLevelOrder;
    auto* ads = ScreenKit::Ads(context);
    const bool ready = ads && ads->Interstitial()->IsReady();
    bool showAds;
    // Levels in the config ask for an ad whenever one is ready and off cooldown. Other levels must
    // also lie past MaxLevel and have CanShowInter set: with MaxLevel 6, an unlisted level 5 gets
    // no ad, while level 7 may get one.
    if (context.ShowAdLevelConfig.HasLevel(won))
        // The chain drops every show while its cooldown runs; asking then would leave Next dead.
        showAds = ready && !data.IsAdCoolDowning;
    else
        showAds = ready && won > context.ShowAdLevelConfig.MaxLevel && !data.IsAdCoolDowning && data.CanShowInter;
    auto yes = [](bool b) { return b ? "True" : "False"; };
    engine::Log::Error(std::string("--- (NEXT) Interstitial Ad Cooldown: ") + yes(data.IsAdCoolDowning));
    engine::Log::Error(std::string("--- (NEXT) Ad Available Interstitial: ") + yes(ready));
    engine::Log::Error(std::string("--- (NEXT) showAds: ") + yes(showAds));
    // Set before either path runs, because the closed and failed handlers ignore events while
    // busy_ is false, and Show might report back before it returns.
    busy_ = true;
    if (!showAds) {
        ProcessNext();
        return;
    }
    adShown_ = false;
    // Ties the watch to this press. If Show fails at once, ProcessNext has already raised press_,
    // say from 1 to 2, and a watch started with 1 does nothing.
    const std::uint64_t press = ++press_;
    ads->Interstitial()->Show(AdPlacement(kPlacementLevelComplete));
    if (busy_ && !adShown_) WatchInterstitial(press).Forget();
}

void WinViewPresenter::InterstitialShownHandler(const AdPlacement& placement) {
    if (placement.location == kPlacementLevelComplete) adShown_ = true;
}

engine::Task<> WinViewPresenter::WatchInterstitial(std::uint64_t press) {
    // Unscaled time keeps the wait at its real length even if the game's time scale is changed or
    // zero.
    co_await engine::Delay(kSwallowedShowSeconds, {}, engine::TimeKind::Unscaled);
    if (busy_ && press == press_ && !adShown_ && IsShowing()) {
        engine::Log::Warning("[win] the interstitial did not come up; going on");
        ProcessNext();
    }
}

void WinViewPresenter::InterstitialClosedHandler(const AdPlacement& placement) {
    // Interstitials asked for under another placement raise the same event, so the location is
    // compared before Next goes on.
    if (placement.location == kPlacementLevelComplete && busy_) ProcessNext();
}

void WinViewPresenter::InterstitialShowFailedHandler(const Tavo::Ads::Adapters::AdError& error) {
    if (error.Placement.location == kPlacementLevelComplete && busy_) ProcessNext();
}

void WinViewPresenter::ProcessNext() {
    ++press_;  // a late watch of this press finds nothing to do
    GameData& data = context.GetGameData();
    // With the transition enabled, GoToLevelTransition takes over completely, including the level
    // message and the final Hide.
    if (context.Config()->GetValue(ConfigKeys::kLevelTransitionEnabled)->Boolean()) {
        GoToLevelTransition().Forget();
        return;
    }
    // With LevelNumber() at 50, a win of level 49 plays on and a win of level 50 brings the
    // notice.
    if (data.LastCompletedLevelOrder < context.LevelRepository()->LevelNumber())
        engine::Broadcaster::Broadcast(Messages::kPlayLevel, data.CurrentLevelOrder);
    else
        ShowComingSoonDialog();
    Hide();
}

engine::Task<> WinViewPresenter::GoToLevelTransition() {
    GameData& data = context.GetGameData();
    const int won = data.LastCompletedLevelOrder;
    if (auto* ads = ScreenKit::Ads(context)) {
        ads->Mrec()->Hide();
        ads->Banner()->Show();
    }
    auto* transition = ScenePresenter().GetViewPresenter<LevelDoorMap::LevelTransitionPresenter>();
    if (transition) {
        transition->Show();
        try {
            // After the last level the corridor is given the current order and the one before it.
            // Otherwise it gets the level before the win, the win and the current order, plus a
            // flag for the very first win: won = 1 passes 0, 1, the current order and true.
            if (won >= context.LevelRepository()->LevelNumber())
                co_await transition->PlayLastLevelSequence(data.CurrentLevelOrder - 1, data.CurrentLevelOrder);
            else
                co_await transition->PlayNextLevelSequence(won - 1, won, data.CurrentLevelOrder, won == 1);
        } catch (const engine::OperationCanceled&) {
            // A cancelled transition ends the whole step: no level is started and nothing below
            // runs. Other exceptions are only logged, so a broken animation does not keep the
            // player from the next level.
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[win] the door corridor failed: ") + e.what());
        }
    }
    if (won >= context.LevelRepository()->LevelNumber())
        ShowComingSoonDialog();
    else
        engine::Broadcaster::Broadcast(Messages::kPlayLevel, data.CurrentLevelOrder);
    // The corridor is hidden only after the level or the notice has been asked for, so it stays up
    // during that request.
    if (transition) transition->Hide();
    Hide();
}

void WinViewPresenter::ShowComingSoonDialog() {
    auto* dialogs = context.DialogManager();
    Qorv::UI::NotificationOkDialog* dialog = nullptr;
    // Without a dialog manager, or when the dialog is refused, nothing is shown and no restart is
    // arranged.
    if (!dialogs || !dialogs->TryShowModalDialogOnce(Framework::DialogId::ComingSoon, dialog) || !dialog) return;
    dialog->SetTitleText(ScreenKit::Text(kComingSoonTitle));
    dialog->SetContentText(ScreenKit::Text(kComingSoonText));
    // The restart hangs on the dialog's hiding and captures this presenter, which must therefore
    // outlive the dialog. The callers in this class hide the win screen right after opening the
    // notice, so the action must not count on the screen being visible.
    dialog->AddOnHideAction([this] {
        // Cover first: level 1 may start from the cache at once, and its start fades the cover away.
        if (auto* gameplay = ScenePresenter().GetViewPresenter<GameplayViewPresenter>())
            if (auto* view = gameplay->View()) view->FadeIn();
        // Progress is set back before the message goes out, so its listeners already find the new
        // value.
        context.GetGameData().SetTopLevel(1);
        Hide();
        engine::Broadcaster::Broadcast(Messages::kPlayLevel, 1);
    });
}

void WinViewPresenter::ReplayClickHandler() {
    if (busy_) return;
    // Blocks a second Replay as well as a Next during the frame that Replay waits.
    busy_ = true;
    Replay().Forget();
}

engine::Task<> WinViewPresenter::Replay() {
    engine::Broadcaster::Broadcast(Messages::kPlayAgain);
    // The replay message goes out first and the screen stays up until the end of the frame, so the
    // level's listeners act before the screen leaves.
    co_await engine::EndOfFrame();
    Hide();
}

void WinViewPresenter::SettingHandler() {
    if (auto* settings = ScenePresenter().GetViewPresenter<SettingViewPresenter>()) settings->Show();
}

}  // namespace Games
