/*
 * Turns the settings panel's switches and buttons into stored player settings and screen changes.
 * The view hears its widgets through report_ and raises them again as events; the presenter takes
 * these, writes the value into GameData, applies it to the audio or vibration service and saves.
 * When the screen is shown, values go the other way, from GameData into the switches and their
 * pictures. Close and Home hide this screen before they broadcast to the level.
 */
#include "game/screens/settings/setting_view.h"

#include "data/player/game_data.h"
#include "data/save/save_interfaces.h"
#include "engine/core/broadcaster.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_service.h"
#include "framework/devices/vibration.h"
#include "framework/ui/scene_presenter.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/screens/gameplay/gameplay_view.h"
#include "game/screens/home/home_view.h"
#include "game/screens/win/win_view.h"
#include "level/flow/messages.h"

namespace Games {
namespace {
// The panel pops in from nothing to this scale; its template draws it at its own size there.
constexpr float kShownScale = 1.2f;
}  // namespace

// ---- the switch picture

void SpriteSwapToggle::Describe(engine::Fields<SpriteSwapToggle>& f) {
    f.Optional("toggle", &SpriteSwapToggle::toggle);
    f.Optional("graphicImage", &SpriteSwapToggle::graphicImage);
    f.Optional("onSprite", &SpriteSwapToggle::onSprite);
    f.Optional("offSprite", &SpriteSwapToggle::offSprite);
    f.Optional("icon", &SpriteSwapToggle::icon);
    f.Optional("onIcon", &SpriteSwapToggle::onIcon);
    f.Optional("offIcon", &SpriteSwapToggle::offIcon);
}

void SpriteSwapToggle::Awake() {
    // Without a switch to listen to, the picture changes just when ValueChangeHandler is called
    // directly, as SettingView::SetToggle does.
    if (auto* t = toggle.TryGet()) t->valueChanged.Add(this, &SpriteSwapToggle::ValueChangeHandler);
}

void SpriteSwapToggle::ValueChangeHandler(bool value) {
    if (auto* image = graphicImage.TryGet()) image->SetSprite((value ? onSprite : offSprite).address);
}

// ---- the view

void SettingView::Describe(engine::Fields<SettingView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("soundToggle", &SettingView::soundToggle);
    f.Optional("musicToggle", &SettingView::musicToggle);
    f.Optional("vibrationToggle", &SettingView::vibrationToggle);
    f.Optional("closeButton", &SettingView::closeButton);
    f.Optional("homeButton", &SettingView::homeButton);
    f.Optional("settingPanel", &SettingView::settingPanel);
}

void SettingView::Initialize() {
    BaseView::Initialize();
    report_.Hear(soundToggle, "soundToggle", this, &SettingView::SoundChanged);
    report_.Hear(musicToggle, "musicToggle", this, &SettingView::MusicChanged);
    report_.Hear(vibrationToggle, "vibrationToggle", this, &SettingView::VibrationChanged);
    report_.Hear(closeButton, "closeButton", this, &SettingView::CloseClicked);
    report_.Hear(homeButton, "homeButton", this, &SettingView::HomeClicked);
}

void SettingView::Show() {
    BaseView::Show();
    report_.Shown();
    if (auto* panel = settingPanel.TryGet()) {
        // Ends a tween still running on the panel, so that two of them don't drive its scale at
        // once.
        engine::Tweens::Kill(*panel);
        // Grows from whatever scale the panel has now, which is 0 after Hide. OutBack overshoots
        // 1.2 a little and settles back on it within the half second.
        engine::Tweens::Scale(*panel, kShownScale, 0.5f).SetEase(engine::Ease::OutBack);
    }
}

void SettingView::Hide() {
    BaseView::Hide();
    report_.Hidden();
    if (auto* panel = settingPanel.TryGet()) {
        // The pop-in must be stopped before the scale is set: closed within half a second of
        // opening, it would otherwise go on growing the panel from under the 0.
        engine::Tweens::Kill(*panel);
        panel->SetLocalScale(engine::Vec3(0));
    }
}

// Sets the switch and then its picture by a direct call, so the picture fits the value even if
// SetIsOn reports no change. The SpriteSwapToggle is looked for on the switch's own object; a
// switch without one just keeps its picture.
void SettingView::SetToggle(engine::Ref<engine::Toggle>& ref, bool value) {
    engine::Toggle* toggle = ref.TryGet();
    if (!toggle) return;
    toggle->SetIsOn(value);
    if (auto* swap = toggle->GetObject().GetComponent<SpriteSwapToggle>()) swap->ValueChangeHandler(value);
}

void SettingView::SetSoundToggle(bool value) { SetToggle(soundToggle, value); }
void SettingView::SetMusicToggle(bool value) { SetToggle(musicToggle, value); }
void SettingView::SetVibrationToggle(bool value) { SetToggle(vibrationToggle, value); }

// ---- the presenter

SettingViewPresenter::SettingViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                           GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

void SettingViewPresenter::AddViews() {
    settingView = AddView<SettingView>();
    if (!settingView) return;
    // Hiding at once also puts the panel at scale 0, so that the first Show pops in from nothing.
    settingView->Hide();
    // Close is subscribed once here and stays so; the other events are added in OnShow and removed
    // in OnHide.
    settingView->OnClickClose.Add(this, &SettingViewPresenter::CloseHandler);
}

// Each Add here needs its matching Remove in OnHide, or subscriptions would be left over when the
// screen goes. The stored settings are read again at each show, so the switches follow changes
// made elsewhere in the meantime.
void SettingViewPresenter::OnShow() {
    if (!settingView) return;
    settingView->OnToggleSound.Add(this, &SettingViewPresenter::ToggleSoundHandler);
    settingView->OnToggleMusic.Add(this, &SettingViewPresenter::ToggleMusicHandler);
    settingView->OnToggleVibration.Add(this, &SettingViewPresenter::ToggleVibrationHandler);
    const GameData& data = context.GetGameData();
    settingView->SetMusicToggle(data.Music);
    settingView->SetSoundToggle(data.Sound);
    settingView->SetVibrationToggle(data.Vibration);
    settingView->OnClickHomeButton.Add(this, &SettingViewPresenter::ClickHomeButtonHandler);
}

void SettingViewPresenter::OnHide() {
    if (!settingView) return;
    settingView->OnToggleSound.Remove(this, &SettingViewPresenter::ToggleSoundHandler);
    settingView->OnToggleMusic.Remove(this, &SettingViewPresenter::ToggleMusicHandler);
    settingView->OnToggleVibration.Remove(this, &SettingViewPresenter::ToggleVibrationHandler);
    settingView->OnClickHomeButton.Remove(this, &SettingViewPresenter::ClickHomeButtonHandler);
}

void SettingViewPresenter::ToggleSoundHandler(bool value) {
    context.GetGameData().Sound = value;
    // The switch knows two volumes, 100 and 0. GameData is written first and saved afterwards in
    // either case, so the choice is kept even when there is no audio service to apply it to.
    if (auto* audio = context.GetAudioService()) audio->SetSoundVol(value ? 100.0f : 0.0f);
    context.SaveManager()->Save();
}

void SettingViewPresenter::ToggleMusicHandler(bool value) {
    context.GetGameData().Music = value;
    if (auto* audio = context.GetAudioService()) audio->SetMusicVol(value ? 100.0f : 0.0f);
    context.SaveManager()->Save();
}

void SettingViewPresenter::ToggleVibrationHandler(bool value) {
    context.GetGameData().Vibration = value;
    if (auto* vibration = context.GetVibrationService()) vibration->SetEnable(value);
    context.SaveManager()->Save();
}

void SettingViewPresenter::CloseHandler() {
    Hide();
    engine::Broadcaster::Broadcast(Messages::kResumeLevelSound);
    // The false lifts the pause that the in-level screen set.
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, false);
}

// The level is cleared and not resumed, so neither of CloseHandler's messages is sent. Settings
// can be opened over the level or over the win screen, so both are hidden before home is shown; a
// presenter that isn't there is skipped.
void SettingViewPresenter::ClickHomeButtonHandler() {
    Hide();
    engine::Broadcaster::Broadcast(Messages::kClearLevel);
    auto& screens = ScenePresenter();
    if (auto* gameplay = screens.GetViewPresenter<GameplayViewPresenter>()) gameplay->Hide();
    if (auto* win = screens.GetViewPresenter<WinViewPresenter>()) win->Hide();
    if (auto* home = screens.GetViewPresenter<Game::HomeViewPresenter>()) home->Show();
}

}  // namespace Games
