/*
 * Drives the in-level screen with a view that plays tweens and hint routines and a presenter that
 * decides when. A button press reaches the presenter as a view event, may pass through a rewarded
 * video, and ends in Grant, which broadcasts the hint or skip message; the presenter hears the
 * hint message itself and hides the button. OnShow attaches the listeners and OnHide has to detach
 * the same set. The flag isDisplayedHint keeps the hint button away until a level start or a
 * replay clears it.
 */
#include "game/screens/gameplay/gameplay_view.h"

#include <fmt/format.h>

#include "ads/almedia/almedia_link_service.h"
#include "ads/almedia/almedia_rewards_hint.h"
#include "ads/core/adapters.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/disposable.h"
#include "framework/events/async_message_bus.h"
#include "framework/ui/scene_presenter.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/screens/common/screen_kit.h"
#include "game/screens/settings/setting_view.h"
#include "game/screens/win/win_view.h"
#include "level/flow/messages.h"

namespace Games {
namespace {

constexpr const char* kLevelLabelId = "Level";
constexpr const char* kAdNetworkError = "AdNetworkError";
// The reward ids travel with the video request and come back in RewardedHandler, where Grant
// compares them by content.
constexpr const char* kRewardHint = "Hint";
constexpr const char* kRewardSkip = "Skip";
constexpr const char* kPlacementGameplay = "Gameplay";
constexpr const char* kAlmediaRewardsHintText = "You can always check your Freecash progress here!";
// The button faces' three moves: in, the waiting wobble, out.
constexpr int kShowMs = 2000;
// Has to outlast the 0.3 s shrink in HideButton, or the button would be switched off in mid-move.
constexpr int kHideMs = 833;

}  // namespace

// ---- the view

void GameplayView::Describe(engine::Fields<GameplayView>& f) {
    // The fields are optional, so the methods below test their references with TryGet before using
    // them.
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("hintText", &GameplayView::hintText);
    f.Optional("levelTextCurrent", &GameplayView::levelTextCurrent);
    f.Optional("hintButton", &GameplayView::hintButton);
    f.Optional("settingButton", &GameplayView::settingButton);
    f.Optional("skipButton", &GameplayView::skipButton);
    f.Optional("bgImage", &GameplayView::bgImage);
    f.Optional("canvasGroups", &GameplayView::canvasGroups);
    f.Optional("hintPopup", &GameplayView::hintPopup);
    f.Optional("hintTextDelayTime", &GameplayView::hintTextDelayTime);
    f.Optional("almediaLinkButton", &GameplayView::almediaLinkButton);
    f.Optional("almediaHintHand", &GameplayView::almediaHintHand);
    f.Optional("almediaEligibleContent", &GameplayView::almediaEligibleContent);
    f.Optional("almediaLinkedContent", &GameplayView::almediaLinkedContent);
}

void GameplayView::Initialize() {
    BaseView::Initialize();
    report_.Hear(hintButton, "hintButton", this, &GameplayView::HintClicked);
    report_.Hear(settingButton, "settingButton", this, &GameplayView::SettingClicked);
    report_.Hear(skipButton, "skipButton", this, &GameplayView::SkipClicked);
    report_.Hear(almediaLinkButton, "almediaLinkButton", this, &GameplayView::AlmediaLinkClicked);
    report_.AddText(levelTextCurrent.TryGet());
    report_.AddText(hintText.TryGet());
    engine::Broadcaster::AddListener(VisualFlow::Messages::kDisableUiInteract, this, &GameplayView::DisableUIInteract);
    // These three start switched off. The hint and skip buttons come in through ShowButton, the
    // link button through SetAlmediaLinkButtonVisibility; the settings button is left alone.
    for (auto* b : {hintButton.TryGet(), skipButton.TryGet(), almediaLinkButton.TryGet()})
        if (b) b->GetObject().SetActive(false);
}

void GameplayView::Show() {
    BaseView::Show();
    report_.Shown();
}

void GameplayView::Hide() {
    BaseView::Hide();
    report_.Hidden();
    // The hint routines run on the main runner, not on this object, so hiding the view has to end
    // them explicitly.
    StopHintRoutines();
    // The next show starts covered, until the next level start fades the cover away.
    FadeIn();
}

// Goes from clear to opaque in 0.05 s. AddViews hides the view right after adding it, so the cover
// is already closed before the first level start.
void GameplayView::FadeIn() {
    if (auto* cover = bgImage.TryGet()) {
        cover->color.a = 0;
        // An older fade still running would write the same alpha and pull against the new one.
        engine::Tweens::Kill(*cover);
        engine::Tweens::Fade(*cover, 1.0f, 0.05f);
    }
}

void GameplayView::FadeOut() {
    if (auto* cover = bgImage.TryGet()) {
        engine::Tweens::Kill(*cover);
        // Starts from fully opaque even if the closing fade was cut short, so the reveal always
        // takes its whole second.
        cover->color.a = 1;
        engine::Tweens::Fade(*cover, 0.0f, 1.0f);
    }
}

// The value goes straight to the canvas groups: true makes them catch touches, false lets touches
// pass through. To have the buttons working, pass true.
void GameplayView::DisableUIInteract(bool value) {
    for (auto& group : canvasGroups)
        if (auto* g = group.TryGet()) g->SetBlocksRaycasts(value);
}

void GameplayView::SetLevelCurrent(const std::string& level) {
    if (auto* label = levelTextCurrent.TryGet()) label->SetText(ScreenKit::Text(kLevelLabelId) + " " + level);
}

void GameplayView::SetHintPopupVisibility(bool visible) {
    if (auto* popup = hintPopup.TryGet()) popup->SetActive(visible);
}

// Stops the cycle as well as the pass over the lines it started, since both handles are kept in
// the same list.
void GameplayView::StopHintRoutines() {
    for (auto handle : hintRoutines_) engine::RoutineRunner::Main().Kill(handle);
    hintRoutines_.clear();
}

// Splits the text at line breaks and starts a new cycle over the parts. "a\nb" gives two lines; an
// empty text still gives one empty line, so the list is never empty here.
void GameplayView::SetHintText(const std::string& text) {
    // Comes before the list is touched, because the old cycle reads hintTexts for its timing and
    // its lines.
    StopHintRoutines();
    hintTexts.clear();
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find('\n', from);
        hintTexts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    // A killed pass may leave the bubble open, so it is closed before the first new line is set.
    if (auto* popup = hintPopup.TryGet()) popup->SetLocalScale(engine::Vec3(0));
    // The predicate built on this reference turns false once the view is gone, and the routines
    // use this view's members.
    engine::Ref<GameplayView> self(this);
    hintRoutines_.push_back(
        engine::RoutineRunner::Main().Start(HintCycle(), [self] { return bool(self); }, nullptr, true));
}

// Plays the lines over and over until it is killed. Each round starts HintLines as a routine of
// its own and then waits before the next.
engine::Routine GameplayView::HintCycle() {
    for (;;) {
        engine::Ref<GameplayView> self(this);
        // Drops the handles of finished passes; without this the list would grow by one every
        // round.
        std::erase_if(hintRoutines_,
                      [](engine::RoutineHandle h) { return !engine::RoutineRunner::Main().IsRunning(h); });
        hintRoutines_.push_back(
            engine::RoutineRunner::Main().Start(HintLines(), [self] { return bool(self); }, nullptr, true));
        // The wait grows with the number of lines. One line and the default delay put rounds 3 + 2
        // = 5 s apart, while the line itself takes 0.5 + 4.2 + 0.1 = 4.8 s.
        co_yield engine::wait::Seconds(3.0 * static_cast<double>(hintTexts.size()));
        co_yield engine::wait::Seconds(hintTextDelayTime);
    }
}

engine::Routine GameplayView::HintLines() {
    // The loop holds a reference into the list across its waits, so it walks its own copy rather
    // than the member.
    const std::vector<std::string> lines = hintTexts;
    for (const std::string& line : lines) {
        // The text changes while the bubble is still closed; half a second later the bubble opens
        // with the new line in it.
        if (auto* label = hintText.TryGet()) label->SetText(line);
        co_yield engine::wait::Seconds(0.5);
        if (auto* popup = hintPopup.TryGet()) engine::Tweens::Scale(*popup, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
        co_yield engine::wait::Seconds(4.2);
        if (auto* popup = hintPopup.TryGet()) engine::Tweens::Scale(*popup, 0.0f, 0.1f).SetEase(engine::Ease::OutBack);
        co_yield engine::wait::Seconds(0.1);
    }
}

// Takes a reference instead of a pointer because the button can disappear during the wait; it is
// looked up again afterwards. A missing button ends the task at once.
engine::Task<> GameplayView::ShowButton(engine::Ref<engine::Button> button) {
    engine::Button* b = button.TryGet();
    if (!b) co_return;
    engine::Object& o = b->GetObject();
    // Ends an earlier wobble or a shrink in progress, which would otherwise fight the entrance
    // over the scale.
    engine::Tweens::Kill(o);
    o.SetActive(true);
    // In with a bounce, then a slow wobble that asks to be pressed.
    o.SetLocalScale(engine::Vec3(0));
    o.SetLocalEulerAngles(engine::Vec3(0));
    engine::Tweens::Scale(o, 1.0f, 0.45f).SetEase(engine::Ease::OutBack);
    co_await engine::DelayMs(kShowMs);
    // HideButton may have switched the button off during the 2 s wait, and a hidden button gets no
    // wobble.
    if (engine::Button* still = button.TryGet(); still && still->GetObject().ActiveSelf()) {
        engine::Object& obj = still->GetObject();
        obj.SetLocalScale(engine::Vec3(1));
        // Swings between 1 and 1.06 without end; the Kill in HideButton or in the next ShowButton
        // is what stops it.
        engine::Tweens::Scale(obj, 1.06f, 0.7f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

engine::Task<> GameplayView::HideButton(engine::Ref<engine::Button> button) {
    engine::Button* b = button.TryGet();
    // A button that is already off finishes the task without any wait, so callers may await a hide
    // whether or not the button is up.
    if (!b || !b->GetObject().ActiveSelf()) co_return;
    engine::Object& o = b->GetObject();
    // The wobble has no end of its own and would keep writing the scale during the shrink.
    engine::Tweens::Kill(o);
    engine::Tweens::Scale(o, 0.0f, 0.3f).SetEase(engine::Ease::InBack);
    co_await engine::DelayMs(kHideMs);
    if (engine::Button* still = button.TryGet()) still->GetObject().SetActive(false);
}

engine::Task<> GameplayView::ShowHintButton() { return ShowButton(hintButton); }
engine::Task<> GameplayView::ShowSkipButton() { return ShowButton(skipButton); }
engine::Task<> GameplayView::HideHintButton() { return HideButton(hintButton); }
engine::Task<> GameplayView::HideSkipButton() { return HideButton(skipButton); }

bool GameplayView::HintButtonVisible() const {
    auto* b = hintButton.TryGet();
    // Checks the whole parent chain, so an active button inside a hidden parent counts as not
    // visible.
    return b && b->GetObject().ActiveInHierarchy();
}

bool GameplayView::SkipButtonVisible() const {
    auto* b = skipButton.TryGet();
    return b && b->GetObject().ActiveInHierarchy();
}

void GameplayView::SetAlmediaLinkButtonVisibility(bool visible) {
    if (auto* b = almediaLinkButton.TryGet()) b->GetObject().SetActive(visible);
}

bool GameplayView::IsAlmediaLinkButtonVisible() const {
    auto* b = almediaLinkButton.TryGet();
    return b && b->GetObject().ActiveInHierarchy();
}

// Swaps the two faces and keeps the pulse in step with them. Repeated calls with false leave a
// running pulse alone, which matters because the presenter refreshes the button on many occasions.
void GameplayView::SetAlmediaLinkButtonLinked(bool linked) {
    engine::Object* eligible = almediaEligibleContent.TryGet();
    if (eligible) eligible->SetActive(!linked);
    if (auto* linkedFace = almediaLinkedContent.TryGet()) linkedFace->SetActive(linked);
    if (linked) {
        if (almediaPulse.IsActive()) {
            // Puts the face back to its starting scale before the tween goes. The next pulse
            // multiplies the current scale: killed at 1.03, the face would later peak at 1.03 *
            // 1.06 = 1.09 instead of 1.06.
            almediaPulse.Rewind();
            almediaPulse.Kill();
        }
        almediaPulse = {};
    } else if (!almediaPulse.IsActive() && eligible) {
        // The pulse is bound to the face: it dies with it.
        almediaPulse = engine::Tweens::Scale(*eligible, eligible->LocalScale() * 1.06f, 0.7f)
                           .SetEase(engine::Ease::InOutSine)
                           .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void GameplayView::ShowAlmediaRewardsHint(const std::string& message) {
    if (auto* b = almediaLinkButton.TryGet())
        AlmediaLink::AlmediaRewardsHint::Show(*b, message, hintText.TryGet(), almediaHintHand.address);
}

// ---- the presenter

GameplayViewPresenter::GameplayViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                             GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

GameplayViewPresenter::~GameplayViewPresenter() {
    // The subscribed lambda holds this presenter's address, so the subscription must end with it.
    // After OnHide the pointer is already empty.
    if (levelStartSubscription) levelStartSubscription->Dispose();
}

void GameplayViewPresenter::AddViews() {
    gameplayView = AddView<GameplayView>();
    if (gameplayView) gameplayView->Hide();
}

// Attaches everything the screen listens to while it is up. Each listener added here needs its
// counterpart in OnHide, or the next show would add it a second time.
void GameplayViewPresenter::OnShow() {
    using engine::Broadcaster;
    Broadcaster::AddListener(Messages::kLevelWin, this, &GameplayViewPresenter::LevelCompleteHandler);
    Broadcaster::AddListener(VisualFlow::Messages::kCorrectOption, this, &GameplayViewPresenter::CorrectOptionHandler);
    Broadcaster::AddListener(Messages::kPlayAgain, this, &GameplayViewPresenter::PlayAgainHandler);
    Broadcaster::AddListener(Messages::kHint, this, &GameplayViewPresenter::HintHandler);
    Broadcaster::AddListener(Messages::kShowHint, this, &GameplayViewPresenter::ShowHintButton);
    Broadcaster::AddListener(Messages::kShowSkip, this, &GameplayViewPresenter::ShowSkipButton);
    Broadcaster::AddListener(Messages::kCheatForceShowAlmediaLink, this,
                             &GameplayViewPresenter::ForceShowAlmediaLinkHandler);
    Broadcaster::AddListener(Messages::kRestoreAds, this, &GameplayViewPresenter::RestoreAdsHandler);
    if (auto* link = context.AlmediaLink()) {
        link->OnStatusChanged.Add(this, &GameplayViewPresenter::RefreshAlmediaLinkButton);
        link->OnClaimPopupClosed.Add(this, &GameplayViewPresenter::TryShowAlmediaRewardsHint);
    }
    if (auto* subscriber = context.EventSubscriber())
        levelStartSubscription = subscriber->Subscribe<LevelStarted>(
            [this](LevelStarted started, engine::CancellationToken) { return LevelStartedHandler(started); });
    if (gameplayView) {
        gameplayView->OnClickHint.Add(this, &GameplayViewPresenter::ClickHintHandler);
        gameplayView->OnClickSetting.Add(this, &GameplayViewPresenter::SettingHandler);
        gameplayView->OnClickSkip.Add(this, &GameplayViewPresenter::ClickSkipHandler);
        gameplayView->OnClickAlmediaLink.Add(this, &GameplayViewPresenter::AlmediaLinkClickHandler);
    }
    if (auto* ads = ScreenKit::Ads(context)) {
        ads->RewardVideo()->OnRewarded.Add(this, &GameplayViewPresenter::RewardedHandler);
        ads->RewardVideo()->OnShowFailed.Add(this, &GameplayViewPresenter::RewardShowFailHandler);
        ads->Banner()->Show();
        // Remembers that the video listeners went in, so OnHide takes them off only in that case.
        videoListeners_ = true;
    }
    // Status changes are not heard while the screen is hidden, so the button is brought up to date
    // on each show.
    RefreshAlmediaLinkButton();
}

void GameplayViewPresenter::OnHide() {
    using engine::Broadcaster;
    Broadcaster::RemoveListener(Messages::kLevelWin, this, &GameplayViewPresenter::LevelCompleteHandler);
    Broadcaster::RemoveListener(VisualFlow::Messages::kCorrectOption, this,
                                &GameplayViewPresenter::CorrectOptionHandler);
    Broadcaster::RemoveListener(Messages::kPlayAgain, this, &GameplayViewPresenter::PlayAgainHandler);
    Broadcaster::RemoveListener(Messages::kHint, this, &GameplayViewPresenter::HintHandler);
    Broadcaster::RemoveListener(Messages::kShowHint, this, &GameplayViewPresenter::ShowHintButton);
    Broadcaster::RemoveListener(Messages::kShowSkip, this, &GameplayViewPresenter::ShowSkipButton);
    Broadcaster::RemoveListener(Messages::kCheatForceShowAlmediaLink, this,
                                &GameplayViewPresenter::ForceShowAlmediaLinkHandler);
    Broadcaster::RemoveListener(Messages::kRestoreAds, this, &GameplayViewPresenter::RestoreAdsHandler);
    if (auto* link = context.AlmediaLink()) {
        link->OnStatusChanged.Remove(this, &GameplayViewPresenter::RefreshAlmediaLinkButton);
        link->OnClaimPopupClosed.Remove(this, &GameplayViewPresenter::TryShowAlmediaRewardsHint);
    }
    // Dispose ends the delivery of level starts; the reset then leaves nothing for the destructor
    // to dispose again.
    if (levelStartSubscription) levelStartSubscription->Dispose();
    levelStartSubscription.reset();
    if (gameplayView) {
        gameplayView->OnClickHint.Remove(this, &GameplayViewPresenter::ClickHintHandler);
        gameplayView->OnClickSetting.Remove(this, &GameplayViewPresenter::SettingHandler);
        gameplayView->OnClickSkip.Remove(this, &GameplayViewPresenter::ClickSkipHandler);
        gameplayView->OnClickAlmediaLink.Remove(this, &GameplayViewPresenter::AlmediaLinkClickHandler);
    }
    if (auto* ads = ScreenKit::Ads(context); ads && videoListeners_) {
        ads->RewardVideo()->OnRewarded.Remove(this, &GameplayViewPresenter::RewardedHandler);
        ads->RewardVideo()->OnShowFailed.Remove(this, &GameplayViewPresenter::RewardShowFailHandler);
        ads->Banner()->Hide();
    }
    videoListeners_ = false;
}

void GameplayViewPresenter::SetLabel(int order) {
    // A negative order is shown as 0; other values appear unchanged.
    if (gameplayView) gameplayView->SetLevelCurrent(std::to_string(order < 0 ? 0 : order));
}

// Prepares the screen for a new level: touches, label, link button, cover, hint lines. The message
// is taken by value, so the coroutine keeps its own copy across the wait.
engine::Task<> GameplayViewPresenter::LevelStartedHandler(LevelStarted started) {
    isDisplayedHint = false;
    if (!gameplayView) co_return;
    // Whatever held the screen open to the level before (a level action's "disableUIinteract"),
    // a new level starts with the screen's buttons taking touches.
    gameplayView->DisableUIInteract(true);
    SetLabel(started.LevelOrder());
    RefreshAlmediaLinkButton();
    gameplayView->FadeOut();
    gameplayView->SetHintPopupVisibility(true);
    // If no level has this order, the previous hint lines stay as they are.
    if (const auto* level = context.LevelRepository()->GetByOrder(started.LevelOrder()))
        gameplayView->SetHintText(ScreenKit::Text(level->Id()));
    // Not awaited, so the skip button shrinks at the same time as the hint button instead of after
    // it.
    gameplayView->HideSkipButton().Forget();
    // Waits 833 ms if the hint button was up and not at all otherwise; the coach mark comes after
    // that.
    co_await gameplayView->HideHintButton();
    TryShowAlmediaRewardsHint();
}

void GameplayViewPresenter::LevelCompleteHandler() {
    if (!gameplayView) return;
    gameplayView->DisableUIInteract(true);
    // The win message carries no order, so the label is read from the player's data.
    SetLabel(context.GetGameData().CurrentLevelOrder);
    RefreshAlmediaLinkButton();
    gameplayView->HideHintButton().Forget();
    gameplayView->HideSkipButton().Forget();
}

// The level session starts the same level again and its start sets the label.
void GameplayViewPresenter::PlayAgainHandler() { isDisplayedHint = false; }

void GameplayViewPresenter::HintHandler() {
    // Runs for the hint that Grant broadcasts as well as for one sent from elsewhere, so the flag
    // is set here and not in Grant.
    isDisplayedHint = true;
    if (gameplayView) gameplayView->HideHintButton().Forget();
}

void GameplayViewPresenter::CorrectOptionHandler() {
    // Set although no hint was given: a ShowHintButtonTask still waiting for its hide then finds
    // the flag and does not bring the button back after the answer.
    isDisplayedHint = true;
    if (!gameplayView) return;
    gameplayView->SetHintPopupVisibility(false);
    gameplayView->HideSkipButton().Forget();
    gameplayView->HideHintButton().Forget();
}

// Broadcast listeners return nothing, so the tasks are started here and left to run on their own.
void GameplayViewPresenter::ShowHintButton() { ShowHintButtonTask().Forget(); }
void GameplayViewPresenter::ShowSkipButton() { ShowSkipButtonTask().Forget(); }

engine::Task<> GameplayViewPresenter::ShowHintButtonTask() {
    if (!gameplayView) co_return;
    // Hiding first lets a button that is already up make its entrance again.
    co_await gameplayView->HideHintButton();
    // The flag is tested after the wait, because a hint or a correct answer can arrive while the
    // button is shrinking.
    if (!isDisplayedHint && gameplayView) co_await gameplayView->ShowHintButton();
}

engine::Task<> GameplayViewPresenter::ShowSkipButtonTask() {
    if (!gameplayView) co_return;
    co_await gameplayView->HideSkipButton();
    if (gameplayView) co_await gameplayView->ShowSkipButton();
}

void GameplayViewPresenter::ClickHintHandler() {
    // The button stays active while it shrinks, so a late press can still arrive after the hint
    // was given.
    if (isDisplayedHint) return;
    AskForVideo(kRewardHint);
}

void GameplayViewPresenter::ClickSkipHandler() { AskForVideo(kRewardSkip); }

void GameplayViewPresenter::AskForVideo(const char* rewardId) {
    auto* ads = ScreenKit::Ads(context);
    if (!ads) {
        // Takes the same path as a watched video, so the messages that follow are identical.
        Grant(rewardId);
        return;
    }
    auto video = ads->RewardVideo();
    if (!video->IsReady()) {
        ScreenKit::ShowNotice(context, kAdNetworkError);
        return;
    }
    video->Show(Tavo::Ads::Adapters::AdReward(rewardId), Tavo::Ads::Adapters::AdPlacement(kPlacementGameplay));
}

void GameplayViewPresenter::RewardedHandler(const Tavo::Ads::Adapters::AdReward& reward) { Grant(reward.RewardId); }

// Turns a reward id into its message. Ids of other screens, such as the hard level's
// "GetMoreTime", match neither branch and are ignored.
void GameplayViewPresenter::Grant(const std::string& rewardId) {
    if (rewardId == kRewardHint) {
        engine::Broadcaster::Broadcast(Messages::kHint);
    } else if (rewardId == kRewardSkip) {
        engine::Broadcaster::Broadcast(Messages::kSkip);
        // The hint button needs no such line, as HintHandler hides it when the hint message comes
        // round.
        if (gameplayView) gameplayView->HideSkipButton().Forget();
    }
}

void GameplayViewPresenter::RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward&,
                                                  const Tavo::Ads::Adapters::AdError&) {
    ScreenKit::ShowNotice(context, kAdNetworkError);
}

void GameplayViewPresenter::SettingHandler() {
    // The level and its sound are paused before the settings open on top of them.
    engine::Broadcaster::Broadcast(Messages::kPauseLevelSound);
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, true);
    if (auto* settings = ScenePresenter().GetViewPresenter<SettingViewPresenter>()) settings->Show();
}

void GameplayViewPresenter::RestoreAdsHandler() {
    if (auto* ads = ScreenKit::Ads(context)) ads->Banner()->Show();
}

// ---- the rewards link

void GameplayViewPresenter::RefreshAlmediaLinkButton() {
    auto* link = context.AlmediaLink();
    if (!gameplayView || !link) return;
    // The service decides both: the linked face shows when the reward hub can open, and the button
    // itself depends on the current level order.
    gameplayView->SetAlmediaLinkButtonLinked(link->CanShowRewardHub());
    gameplayView->SetAlmediaLinkButtonVisibility(link->ShouldShowEntryPoint(context.GetGameData().CurrentLevelOrder));
}

// A linked player gets the hub, anyone else the link popup.
void GameplayViewPresenter::AlmediaLinkClickHandler() {
    auto* link = context.AlmediaLink();
    if (!link) return;
    if (link->CanShowRewardHub()) {
        // The hub is the rewards service's own screen; the service holds the level while it is up.
        link->ShowRewardHub();
        return;
    }
    // The pause goes out only if the popup really opened; its callback sends the matching resume,
    // and without a popup nobody would send it.
    if (link->TryShowLinkPopup(services::AlmediaPlacementType::Banner, &ResumeLevelAfterAlmediaPopup)) {
        engine::Broadcaster::Broadcast(Messages::kPauseLevelSound);
        engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, true);
    }
}

// Static, so it can be handed over as a plain function and needs no presenter when the popup calls
// it. It undoes exactly the two pause messages of the click.
void GameplayViewPresenter::ResumeLevelAfterAlmediaPopup() {
    engine::Broadcaster::Broadcast(Messages::kResumeLevelSound);
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, false);
}

void GameplayViewPresenter::TryShowAlmediaRewardsHint() {
    auto* link = context.AlmediaLink();
    if (!gameplayView || !link || !link->ShouldShowRewardsHint()) return;
    // The coach mark must not appear while the win screen is showing.
    if (auto* win = ScenePresenter().GetViewPresenter<WinViewPresenter>(); win && win->IsShowing()) return;
    // Refreshed first so that the visibility test below sees the current state and not that of an
    // earlier level.
    RefreshAlmediaLinkButton();
    if (!gameplayView->IsAlmediaLinkButtonVisible()) return;
    // Marked only after every check has passed, so a blocked attempt does not use the hint up.
    link->MarkRewardsHintShown();
    gameplayView->ShowAlmediaRewardsHint(kAlmediaRewardsHintText);
}

}  // namespace Games
