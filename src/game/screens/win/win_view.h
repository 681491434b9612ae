#pragma once
// The win screen follows every won level: a short reveal over the finished picture (the frame
// closes in, the camera slides to the level's win spot, the buttons fade in), confetti, and
// Next, Replay and Settings. Next is where the interstitial may come: it waits for the ad to close
// or fail, then starts the next level, directly or through the door corridor. Past the last level
// the coming-soon notice restarts the game at level 1.
//
// One Next at a time: a press while an ad or a transition is under way does nothing, and a show
// that the interstitial's cooldown would swallow is not asked for.

#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class ParticleSystem;
}  // namespace engine
namespace Tavo::Ads::Adapters {
struct AdPlacement;
struct AdError;
}  // namespace Tavo::Ads::Adapters

namespace WinViews {

class WinView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<WinView>& f);
    WinView() : report_("WinView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetTitle(const std::string& text);

    engine::Ref<engine::Object> maskTrans;
    engine::Ref<engine::CanvasGroup> buttonGroup, fadeGroup;
    engine::Ref<engine::Object> cameraTrans;
    engine::Ref<engine::Button> nextButton, replayButton, settingButton;
    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::ParticleSystem> confetti;
    /// Where the screen's own confetti falls (a stretched element); its rain is added at the first win.
    engine::Ref<engine::Object> confettiRoot;

    engine::Event<> OnClickNext, OnClickReplay, OnClickSetting;

private:
    engine::Task<> Reveal();
    void RainConfetti();
    void NextClicked() { OnClickNext.Invoke(); }
    void ReplayClicked() { OnClickReplay.Invoke(); }
    void SettingClicked() { OnClickSetting.Invoke(); }
    Games::ViewReport report_;
    std::uint64_t reveal_ = 0;
};

}  // namespace WinViews

namespace Games {

class GameContext;

class WinViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    WinViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, GameContext& context);

    /// Says the last level is behind the player; its OK starts again from level 1.
    void ShowComingSoonDialog();
    WinViews::WinView* View() const { return winView; }

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    void ClickNextHandler();
    void ReplayClickHandler();
    void SettingHandler();
    void ShowMrec();
    void ShowInter();
    void ProcessNext();
    void InterstitialClosedHandler(const Tavo::Ads::Adapters::AdPlacement& placement);
    void InterstitialShowFailedHandler(const Tavo::Ads::Adapters::AdError& error);
    void InterstitialShownHandler(const Tavo::Ads::Adapters::AdPlacement& placement);
    engine::Task<> WatchInterstitial(std::uint64_t press);
    engine::Task<> GoToLevelTransition();
    engine::Task<> Replay();

    GameContext& context;
    WinViews::WinView* winView = nullptr;
    bool busy_ = false;        // a Next is under way (ad or transition)
    bool adShown_ = false;     // the interstitial of this press came up
    std::uint64_t press_ = 0;  // grows with each Next that asked for an ad
    bool adListeners_ = false;
};

}  // namespace Games
