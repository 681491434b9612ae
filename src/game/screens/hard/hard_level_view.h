#pragma once
// The hard-level screen: on a level listed in "hard_level" the player plays against a clock. The
// screen opens over the level with its introduction (the host's logo, the small title, the clock),
// explains the rule once in a typed-out message, and starts the level and the countdown with Play.
// When the clock runs out the level is held and a panel offers more time (a rewarded video) or a
// replay. The screen goes away with its level: a win, a skip, home, or any other start.

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine
namespace Games {
class GameContext;
}
namespace Tavo::Ads::Adapters {
struct AdReward;
struct AdError;
}  // namespace Tavo::Ads::Adapters

class HardLevelView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<HardLevelView>& f);
    HardLevelView() : report_("HardLevelView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;

    void SetClockText(const std::string& text);
    void SetPlayButtonActive(bool active);
    void SetMessageActive(bool active);
    void SetClockwise(float fill);
    void SetTimeOutGroupActive(bool active);
    void SetVisibilityWarningFX(bool visible);
    void SetAdditionalTimeText(int seconds);
    engine::Routine TimeoutAppearFromTopEffect();
    engine::Routine TimeoutWarningFX();
    engine::Routine WrongFX();

    engine::Ref<engine::Object> smallTitle;
    engine::Vec3 smallTitleStartPosition{0, 400, 0};
    engine::Ref<engine::CanvasGroup> centerIconGroup;
    engine::Ref<engine::Image> centerIcon;
    engine::Ref<engine::Label> centerTitle;
    engine::Ref<engine::Object> lightingFx;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::CanvasGroup> clockGroup;
    engine::Ref<engine::Label> clockText;
    engine::Ref<engine::Image> clockwise;
    engine::Ref<engine::CanvasGroup> messageGroup;
    engine::Ref<engine::Image> messageBoard;
    engine::Ref<engine::Object> deathGod;
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Object> timeoutGroup, timeoutPanel;
    engine::Vec3 timeoutGroupStartLocalPosition{0, 1400, 0};
    engine::Ref<engine::Button> getMoreTimeButton, replayButton;
    engine::Ref<engine::Image> timeoutWarning;
    engine::Ref<engine::Label> additionalTimeText;
    engine::Ref<engine::Object> wrongFX;

    engine::Event<> OnClickPlay, OnClickGetMoreTime, OnClickReplay;

private:
    engine::Routine Introduction();
    engine::Routine TypeMessage(std::string text);
    void PlayClicked() { OnClickPlay.Invoke(); }
    void MoreTimeClicked() { OnClickGetMoreTime.Invoke(); }
    void ReplayClicked() { OnClickReplay.Invoke(); }
    Games::ViewReport report_;
    engine::Vec3 smallTitleTarget_{0};
    bool hasTitleTarget_ = false;
};

class HardLevelViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    HardLevelViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                           Games::GameContext& context);
    ~HardLevelViewPresenter() override;

    void SetClockStartTime(int time);
    void StartTimer();
    void FinishTimer();
    void StopTimerHandler(bool isPaused);
    HardLevelView* View() const { return hardLevelView; }
    int CurrentTime() const { return currentTime; }
    bool Counting() const { return static_cast<bool>(countdownCoroutine); }

protected:
    void AddViews() override;
    void AddChildren() override {}
    void OnShow() override;
    void OnHide() override;

private:
    engine::Routine Countdown();
    void TimeOut();
    void ClickPlayHandler();
    void ClickGetMoreTimeHandler();
    void ClickReplayHandler();
    void RewardedHandler(const Tavo::Ads::Adapters::AdReward& reward);
    void RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward& reward, const Tavo::Ads::Adapters::AdError& error);
    void LevelLoseHandler();
    void CorrectOptionHandler() { FinishTimer(); }
    void GrantMoreTime();

    Games::GameContext& context;
    HardLevelView* hardLevelView = nullptr;
    int startTime = 30;
    int currentTime = 0;
    engine::RoutineHandle countdownCoroutine;
    engine::Tween countdownTweener;
    bool adListeners_ = false;
};
