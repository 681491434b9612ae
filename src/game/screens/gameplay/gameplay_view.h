#pragma once
// The in-level screen: the level plate, the settings button, the task bubble whose lines take
// turns, the hint and skip buttons, the rewards-link button and a cover that fades away as a
// level starts. The level's
// mechanics announce failed tries; the first brings the hint button ("showhint"), the second the
// skip button ("showskip"). A press asks for a rewarded video; its reward is the hint ("hint")
// or the skip ("skip"). Once a hint has been shown the hint button stays away for the level.
//
// The hint lines run as scheduler routines of this view alone: replacing them never stops anyone
// else's routine.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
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
namespace Tavo::Games {
class IDisposable;
}
namespace Tavo::Ads::Adapters {
struct AdReward;
struct AdError;
}  // namespace Tavo::Ads::Adapters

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

    /// The cover turns opaque at once (fast fade in) or fades away over 1 s.
    void FadeIn();
    void FadeOut();
    void DisableUIInteract(bool value);
    void SetLevelCurrent(const std::string& level);
    void SetHintText(const std::string& text);
    void SetHintPopupVisibility(bool visible);
    engine::Task<> ShowHintButton();
    engine::Task<> ShowSkipButton();
    engine::Task<> HideHintButton();
    engine::Task<> HideSkipButton();
    bool HintButtonVisible() const;
    bool SkipButtonVisible() const;
    const std::vector<std::string>& HintTexts() const { return hintTexts; }
    void SetAlmediaLinkButtonVisibility(bool visible);
    /// Linked shows the still face; not linked the face that pulses until it is linked.
    void SetAlmediaLinkButtonLinked(bool linked);
    bool IsAlmediaLinkButtonVisible() const;
    /// The coach mark at the rewards-link button.
    void ShowAlmediaRewardsHint(const std::string& message);
    bool AlmediaPulseRunning() const { return almediaPulse.IsActive(); }

    engine::Ref<engine::Label> hintText;
    engine::Ref<engine::Label> levelTextCurrent;
    engine::Ref<engine::Button> hintButton, settingButton, skipButton, almediaLinkButton;
    engine::Ref<engine::Image> bgImage;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
    engine::Ref<engine::Object> hintPopup;
    float hintTextDelayTime = 2;
    /// The coach mark's pointing hand.
    engine::AssetPath almediaHintHand;
    engine::Ref<engine::Object> almediaEligibleContent, almediaLinkedContent;
    /// The not-linked face's running pulse; empty while none runs.
    engine::Tween almediaPulse;

    engine::Event<> OnClickHint, OnClickSetting, OnClickSkip, OnClickAlmediaLink;

private:
    engine::Task<> ShowButton(engine::Ref<engine::Button> button);
    engine::Task<> HideButton(engine::Ref<engine::Button> button);
    engine::Routine HintCycle();
    engine::Routine HintLines();
    void StopHintRoutines();
    void HintClicked() { OnClickHint.Invoke(); }
    void SettingClicked() { OnClickSetting.Invoke(); }
    void SkipClicked() { OnClickSkip.Invoke(); }
    void AlmediaLinkClicked() { OnClickAlmediaLink.Invoke(); }

    std::vector<std::string> hintTexts;
    std::vector<engine::RoutineHandle> hintRoutines_;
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
    void CorrectOptionHandler();
    void ShowHintButton();
    void ShowSkipButton();
    engine::Task<> ShowHintButtonTask();
    engine::Task<> ShowSkipButtonTask();
    void ClickHintHandler();
    void ClickSkipHandler();
    void SettingHandler();
    void RestoreAdsHandler();
    void RefreshAlmediaLinkButton();
    void TryShowAlmediaRewardsHint();
    void AlmediaLinkClickHandler();
    void ForceShowAlmediaLinkHandler() { AlmediaLinkClickHandler(); }
    static void ResumeLevelAfterAlmediaPopup();
    void RewardedHandler(const Tavo::Ads::Adapters::AdReward& reward);
    void RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward& reward, const Tavo::Ads::Adapters::AdError& error);
    /// Shows the rewarded video for `rewardId`, or the notice when none is ready. Without an ad
    /// set-up the press is the reward.
    void AskForVideo(const char* rewardId);
    void Grant(const std::string& rewardId);
    void SetLabel(int order);

    GameContext& context;
    GameplayView* gameplayView = nullptr;
    bool isDisplayedHint = false;
    std::shared_ptr<Tavo::Games::IDisposable> levelStartSubscription;
    bool videoListeners_ = false;
};

}  // namespace Games
