#pragma once
// The settings screen: a panel with three switches (sound effects, music, vibration), a close and
// a home button. Each switch takes effect and is saved at once. Close lets the held level go
// again; Home clears the level away for the home screen. Opened from the in-level screen (which
// holds the level first) and from the win screen.

#include "engine/core/event.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

namespace Games {

class GameContext;

/// Gives a switch its on and off picture.
class SpriteSwapToggle final : public engine::Component {
public:
    static void Describe(engine::Fields<SpriteSwapToggle>& f);
    void Awake() override;
    void ValueChangeHandler(bool value);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> graphicImage;
    engine::AssetPath onSprite, offSprite;
    engine::Ref<engine::Image> icon;
    engine::AssetPath onIcon, offIcon;
};

class SettingView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<SettingView>& f);
    SettingView() : report_("SettingView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetSoundToggle(bool value);
    void SetMusicToggle(bool value);
    void SetVibrationToggle(bool value);

    engine::Ref<engine::Toggle> soundToggle, musicToggle, vibrationToggle;
    engine::Ref<engine::Button> closeButton, homeButton;
    engine::Ref<engine::Object> settingPanel;

    engine::Event<bool> OnToggleSound, OnToggleMusic, OnToggleVibration;
    engine::Event<> OnClickClose, OnClickHomeButton;

private:
    void SetToggle(engine::Ref<engine::Toggle>& toggle, bool value);
    void SoundChanged(bool v) { OnToggleSound.Invoke(v); }
    void MusicChanged(bool v) { OnToggleMusic.Invoke(v); }
    void VibrationChanged(bool v) { OnToggleVibration.Invoke(v); }
    void CloseClicked() { OnClickClose.Invoke(); }
    void HomeClicked() { OnClickHomeButton.Invoke(); }
    ViewReport report_;
};

class SettingViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    SettingViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, GameContext& context);

    SettingView* View() const { return settingView; }
    /// Raised by no one here; other screens may listen.
    engine::Event<bool> OnToggleMenu;

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    void ToggleSoundHandler(bool value);
    void ToggleMusicHandler(bool value);
    void ToggleVibrationHandler(bool value);
    void CloseHandler();
    void ClickHomeButtonHandler();

    GameContext& context;
    SettingView* settingView = nullptr;
};

}  // namespace Games
