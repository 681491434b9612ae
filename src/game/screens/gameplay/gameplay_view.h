#pragma once
// The in-level screen: the level label, the task bubble and the hint and skip buttons over the
// level being played. The level's mechanics announce failed tries; the first brings the hint
// button ("showhint"), the second the skip button ("showskip"). A press asks for the hint or
// the skip ("hint", "skip"); once a hint has been shown the hint button stays away for the level.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
namespace Tavo::Games {
class IDisposable;
}

namespace Games {

class GameContext;
class LevelStarted;

class GameplayView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<GameplayView>& f);
    GameplayView() : report_("GameplayView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;

    void SetLevelText(const std::string& text);
    void SetHintText(const std::string& text);
    void SetHintButtonVisible(bool visible);
    void SetSkipButtonVisible(bool visible);
    bool HintButtonVisible() const;
    /// The cover over the level fades away as a level starts.
    void FadeOut();

    engine::Ref<engine::Label> hintText;
    engine::Ref<engine::Label> levelTextCurrent;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Object> hintPopup;

    engine::Event<> OnClickHint;
    engine::Event<> OnClickSkip;

private:
    void HintClicked() { OnClickHint.Invoke(); }
    void SkipClicked() { OnClickSkip.Invoke(); }
    ViewReport report_;
};

class GameplayViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    GameplayViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                          GameContext& context);
    ~GameplayViewPresenter() override;

    GameplayView* View() const { return gameplayView; }
    bool IsDisplayedHint() const { return isDisplayedHint; }

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    engine::Task<> LevelStartedHandler(LevelStarted started);
    void LevelCompleteHandler();
    void PlayAgainHandler();
    void HintHandler();
    void ShowHintButton();
    void ShowSkipButton();
    void ClickHintHandler();
    void ClickSkipHandler();

    GameContext& context;
    GameplayView* gameplayView = nullptr;
    bool isDisplayedHint = false;
    std::shared_ptr<Tavo::Games::IDisposable> levelStartSubscription;
};

}  // namespace Games
