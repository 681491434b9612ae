#pragma once
// The home screen: the game's title, the player's progress and Play, with its own music. It is
// reached through the settings screen's home button; Play goes back to the current level. Beside
// it, the tutorial hand that shows a level's gesture along a path of waypoints.

#include <vector>

#include "engine/core/event.h"
#include "engine/input/finger.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace Games {
class GameContext;
}

class HomeView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<HomeView>& f);
    HomeView() : report_("HomeView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetLevelCountText(const std::string& text);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Label> levelCountText;
    /// World art shown with the screen (the host at the corridor's end).
    engine::Ref<engine::Object> art;

    engine::Event<> OnClickPlayAction;

private:
    void PlayClicked() { OnClickPlayAction.Invoke(); }
    Games::ViewReport report_;
};

namespace Game {

class HomeViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    HomeViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                      Games::GameContext& context);

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    void ClickClickPlayHandler();

    Games::GameContext& context;
    HomeView* homeView = nullptr;
};

}  // namespace Game

/// Moves a hand along the waypoints below `waypoint` to show a gesture; hides it while a finger is
/// down and brings it back 3 s after the last one lifts.
class Tutorial final : public engine::Component {
public:
    static void Describe(engine::Fields<Tutorial>& f);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::Object> waypoint;
    std::vector<engine::Ref<engine::Object>> waypoints;
    engine::Ref<engine::Object> hand;
    float speed = 20;
    float smoothTime = 0.2f;
    int currentWaypointIndex = 1;
    engine::Vec3 currentVelocity{0};
    bool isFinish = false;
    bool isMoving = true;
    bool isTouch = false;
    float delayTimer = 0;
    float restartTimer = 0;

private:
    void FingerDown(const engine::Finger& finger);
    void FingerUp(const engine::Finger& finger);
    void FadeHand(float alpha);
    void ResetHand();
    bool listening_ = false;
};
