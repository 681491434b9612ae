#pragma once
// The win screen: the picture's pay-off is over, the player is told so and goes on with Next,
// which plays the level the progress now points at. Past the last level the screen says more
// levels are coming and Next starts again from level 1.

#include <string>

#include "engine/core/event.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class Label;
class ParticleSystem;
}  // namespace engine

namespace Games {

class GameContext;

class WinView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<WinView>& f);
    WinView() : report_("WinView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetTitle(const std::string& text);

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::ParticleSystem> confetti;

    engine::Event<> OnClickNext;

private:
    void NextClicked() { OnClickNext.Invoke(); }
    ViewReport report_;
};

class WinViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    WinViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform, GameContext& context);

    /// The last level is behind the player: Next starts again from level 1.
    void ShowComingSoonDialog();
    bool ComingSoon() const { return comingSoon; }

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    void ClickNextHandler();

    GameContext& context;
    WinView* winView = nullptr;
    bool comingSoon = false;
};

}  // namespace Games
