/*
 * Runs the timed level's screen: an introduction, a countdown with a filling dial, and a time-out
 * panel offering more time or a replay. The view's routines do the movement; the presenter owns
 * the clock. A run's length is startTime, the number still to show is currentTime, and the handles
 * of the countdown routine and the dial tween have to be paused and cleared together. kPauseLevel
 * ties the halves: the introduction sends true, the play click sends false, and the presenter's
 * own listener halts or resumes the clock. SetClockStartTime has to come before StartTimer.
 */
#include "game/screens/hard/hard_level_view.h"

#include "ads/core/adapters.h"
#include "data/config/config_provider.h"
#include "data/player/game_data.h"
#include "engine/core/broadcaster.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/config/remote_keys.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/screens/common/screen_kit.h"
#include "level/flow/messages.h"

namespace {

using Games::ScreenKit::PlaySound;
using Games::ScreenKit::StopSound;
namespace Sounds = Games::Sounds;
constexpr const char* kHardLevelMessage = "HardLevelMessage";
constexpr const char* kAdNetworkError = "AdNetworkError";
constexpr const char* kRewardMoreTime = "GetMoreTime";
// The in-level screen asks for its skip video with the same id, so RewardedHandler here can
// recognise that reward too.
constexpr const char* kRewardSkip = "Skip";
constexpr const char* kPlacementHardLevel = "HardLevel";

// A null object is ignored, so callers can pass an optional widget without testing it.
void ScaleTo(engine::Object* o, float to, float seconds, engine::Ease ease) {
    if (o) engine::Tweens::Scale(*o, to, seconds).SetEase(ease);
}

}  // namespace

// ---- the view

void HardLevelView::Describe(engine::Fields<HardLevelView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("smallTitle", &HardLevelView::smallTitle);
    f.Optional("smallTitleStartPosition", &HardLevelView::smallTitleStartPosition);
    f.Optional("centerIconGroup", &HardLevelView::centerIconGroup);
    f.Optional("centerIcon", &HardLevelView::centerIcon);
    f.Optional("centerTitle", &HardLevelView::centerTitle);
    f.Optional("lightingFx", &HardLevelView::lightingFx);
    f.Optional("background", &HardLevelView::background);
    f.Optional("clockGroup", &HardLevelView::clockGroup);
    f.Optional("clockText", &HardLevelView::clockText);
    f.Optional("clockwise", &HardLevelView::clockwise);
    f.Optional("messageGroup", &HardLevelView::messageGroup);
    f.Optional("messageBoard", &HardLevelView::messageBoard);
    f.Optional("deathGod", &HardLevelView::deathGod);
    f.Optional("messageText", &HardLevelView::messageText);
    f.Optional("playButton", &HardLevelView::playButton);
    f.Optional("timeoutGroup", &HardLevelView::timeoutGroup);
    f.Optional("timeoutPanel", &HardLevelView::timeoutPanel);
    f.Optional("timeoutGroupStartLocalPosition", &HardLevelView::timeoutGroupStartLocalPosition);
    f.Optional("getMoreTimeButton", &HardLevelView::getMoreTimeButton);
    f.Optional("replayButton", &HardLevelView::replayButton);
    f.Optional("timeoutWarning", &HardLevelView::timeoutWarning);
    f.Optional("additionalTimeText", &HardLevelView::additionalTimeText);
    f.Optional("wrongFX", &HardLevelView::wrongFX);
}

void HardLevelView::Initialize() {
    BaseView::Initialize();
    report_.Hear(playButton, "playButton", this, &HardLevelView::PlayClicked);
    report_.Hear(getMoreTimeButton, "getMoreTimeButton", this, &HardLevelView::MoreTimeClicked);
    report_.Hear(replayButton, "replayButton", this, &HardLevelView::ReplayClicked);
    report_.AddText(clockText.TryGet());
    report_.AddText(messageText.TryGet());
    // The panel, the message and the wrong mark start switched off; the routines below switch them
    // on when needed.
    SetTimeOutGroupActive(false);
    SetMessageActive(false);
    if (auto* o = wrongFX.TryGet()) o->SetActive(false);
}

void HardLevelView::Show() {
    BaseView::Show();
    GetObject().SetActive(true);
    report_.Shown();
    // The introduction moves widgets from their laid-out places: lay them out first.
    engine::Canvas::ForceUpdateCanvases();
    StartRoutine(Introduction());
}

void HardLevelView::Hide() {
    BaseView::Hide();
    GetObject().SetActive(false);
    report_.Hidden();
}

// Plays the opening with the level paused. After 2.8 + 0.6 = 3.4 s it either lets the level run at
// once or, the first time ever, shows the rule and waits for the play button.
engine::Routine HardLevelView::Introduction() {
    // TimeoutWarningFX leaves its object switched on, so one left from an earlier run is put away
    // here.
    SetVisibilityWarningFX(false);
    // Stays in force until ClickPlayHandler sends false.
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, true);
    const std::string message = Games::ScreenKit::Text(kHardLevelMessage);
    if (auto* g = clockGroup.TryGet()) g->GetObject().SetLocalScale(engine::Vec3(0));
    // Only TypeMessage scales the play button up again, so it remains invisible on later shows,
    // where no press is needed.
    if (auto* b = playButton.TryGet()) b->GetObject().SetLocalScale(engine::Vec3(0));
    if (auto* title = smallTitle.TryGet()) {
        // The laid-out place is stored on the first run only. A later run may find the title still
        // at its start position or on the way, and would take that for the target.
        if (!hasTitleTarget_) smallTitleTarget_ = title->LocalPosition();
        hasTitleTarget_ = true;
        title->SetLocalPosition(smallTitleStartPosition);
    }
    if (auto* g = centerIconGroup.TryGet()) g->SetAlpha(1);
    // Missing widgets become null entries, which the loops below skip.
    engine::Object* parts[] = {centerIcon ? &centerIcon->GetObject() : nullptr,
                               centerTitle ? &centerTitle->GetObject() : nullptr, lightingFx.TryGet()};
    for (auto* o : parts)
        if (o) o->SetLocalScale(engine::Vec3(0));
    auto* context = Games::GameContext::Current();
    if (auto* bg = background.TryGet()) {
        // The laid-out alpha is remembered before it is cleared, so the fade ends at the designed
        // value and not at full opacity.
        float own = bg->color.a;
        bg->color.a = 0;
        engine::Tweens::Fade(*bg, own, 1.0f).SetEase(engine::Ease::Linear);
    }
    if (context) PlaySound(*context, Sounds::kDemonSmile);
    for (auto* o : parts) ScaleTo(o, 0.8f, 2.0f, engine::Ease::OutBack);
    // Leaves the icon 0.8 s at rest after its 2 s of growing.
    co_yield engine::wait::Seconds(2.8);
    if (context) PlaySound(*context, Sounds::kSwipe);
    if (auto* title = smallTitle.TryGet())
        engine::Tweens::LocalMove(*title, smallTitleTarget_, 1.0f).SetEase(engine::Ease::OutQuint);
    if (auto* g = centerIconGroup.TryGet()) engine::Tweens::Fade(*g, 0.0f, 0.2f).SetEase(engine::Ease::Linear);
    if (auto* g = clockGroup.TryGet()) ScaleTo(&g->GetObject(), 1, 0.6f, engine::Ease::OutBack);
    co_yield engine::wait::Seconds(0.6);
    if (!Games::GameData::IsFirstTimeShowHardLevel()) {
        // Raises the same event as a real press, so ClickPlayHandler resumes the level on both
        // paths.
        OnClickPlay.Invoke();
        co_return;
    }
    // Cleared before the message plays, so the rule counts as shown even if the screen closes in
    // the middle of it.
    Games::GameData::SetIsFirstTimeShowHardLevel(false);
    // The rule, once: the board fades in, the host pops up, the text types itself.
    SetMessageActive(true);
    if (auto* board = messageBoard.TryGet()) board->color = engine::Color{1, 1, 1, 0};
    if (auto* text = messageText.TryGet()) text->SetText("");
    if (auto* g = messageGroup.TryGet()) {
        g->SetAlpha(0);
        engine::Tweens::Fade(*g, 1.0f, 0.2f).SetEase(engine::Ease::Linear);
    }
    if (auto* god = deathGod.TryGet()) {
        god->SetLocalScale(engine::Vec3(0));
        // Delayed by 0.2 s so that it follows the group's fade. It ends at 0.2 + 0.6 = 0.8 s, just
        // when the board begins to fade in.
        engine::Tweens::Scale(*god, 1.0f, 0.6f).SetEase(engine::Ease::OutBack).SetDelay(0.2f);
    }
    if (auto* board = messageBoard.TryGet())
        engine::Tweens::Fade(*board, 1.0f, 0.2f).SetEase(engine::Ease::InQuart).SetDelay(0.8f);
    // Typing begins straight away, alongside the delayed tweens above.
    co_yield engine::wait::Run(TypeMessage(message));
}

// Reveals the text piece by piece and then brings in the play button. An empty text skips the
// loop, but the button still comes. The text is taken by value, so the coroutine has its own copy
// across the waits.
engine::Routine HardLevelView::TypeMessage(std::string text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        // One character at a time, whole UTF-8 sequences.
        std::size_t len = 1;
        // The lead byte gives the length of the sequence: 0xC3 starts two bytes, 0xE2 three, 0xF0
        // four. Cutting inside one would hand the label broken text. The cast matters, since a
        // signed char above 0x7F would be negative and fail every test.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        // At the end of the text substr takes only what is left, so a cut-off last sequence does
        // not read past it.
        shown += text.substr(i, len);
        i += len;
        if (auto* label = messageText.TryGet()) label->SetText(shown);
        co_yield engine::wait::Seconds(0.01);
    }
    co_yield engine::wait::Seconds(0.2);
    if (auto* b = playButton.TryGet()) ScaleTo(&b->GetObject(), 1, 0.6f, engine::Ease::OutBack);
}

// Drops the time-out panel in, then pops up its two buttons at 0.4 s and 0.5 s; all is at rest
// after 0.7 s.
engine::Routine HardLevelView::TimeoutAppearFromTopEffect() {
    SetTimeOutGroupActive(true);
    // The panel has just been switched on, so its layout is brought up to date before its position
    // is read as the target of the move.
    engine::Canvas::ForceUpdateCanvases();
    for (auto* b : {getMoreTimeButton.TryGet(), replayButton.TryGet()})
        if (b) b->GetObject().SetLocalScale(engine::Vec3(0));
    if (auto* panel = timeoutPanel.TryGet()) {
        engine::Vec3 target = panel->LocalPosition();
        panel->SetLocalPosition(timeoutGroupStartLocalPosition);
        engine::Tweens::LocalMove(*panel, target, 0.4f).SetEase(engine::Ease::OutBack);
    }
    co_yield engine::wait::Seconds(0.4);
    if (auto* b = getMoreTimeButton.TryGet()) ScaleTo(&b->GetObject(), 1, 0.2f, engine::Ease::OutBack);
    co_yield engine::wait::Seconds(0.1);
    if (auto* b = replayButton.TryGet()) ScaleTo(&b->GetObject(), 1, 0.2f, engine::Ease::OutBack);
}

// One flash: half a second up, half a second down. That is the length of a countdown tick, and
// Countdown starts a new flash on each tick under the warning time.
engine::Routine HardLevelView::TimeoutWarningFX() {
    SetVisibilityWarningFX(true);
    if (auto* w = timeoutWarning.TryGet()) engine::Tweens::Fade(*w, 1.0f, 0.5f);
    if (auto* g = clockGroup.TryGet()) ScaleTo(&g->GetObject(), 1.2f, 0.5f, engine::Ease::OutQuad);
    co_yield engine::wait::Seconds(0.5);
    if (auto* w = timeoutWarning.TryGet()) engine::Tweens::Fade(*w, 0.0f, 0.5f);
    if (auto* g = clockGroup.TryGet()) ScaleTo(&g->GetObject(), 1.0f, 0.5f, engine::Ease::OutQuad);
    co_yield engine::wait::Seconds(0.5);
}

// Grows the mark in 0.4 s, holds it for 0.2 s and shrinks it in 0.2 s, then switches it off.
engine::Routine HardLevelView::WrongFX() {
    engine::Object* fx = wrongFX.TryGet();
    if (!fx) co_return;
    fx->SetActive(true);
    fx->SetLocalScale(engine::Vec3(0));
    ScaleTo(fx, 1.1f, 0.4f, engine::Ease::OutQuart);
    co_yield engine::wait::Seconds(0.6);
    ScaleTo(fx, 0, 0.2f, engine::Ease::OutQuart);
    co_yield engine::wait::Seconds(0.2);
    if (auto* again = wrongFX.TryGet()) again->SetActive(false);
}

void HardLevelView::SetClockText(const std::string& text) {
    if (auto* label = clockText.TryGet()) label->SetText(text);
}
void HardLevelView::SetPlayButtonActive(bool active) {
    if (auto* b = playButton.TryGet()) b->GetObject().SetActive(active);
}
void HardLevelView::SetMessageActive(bool active) {
    if (auto* g = messageGroup.TryGet()) g->GetObject().SetActive(active);
}
void HardLevelView::SetClockwise(float fill) {
    if (auto* image = clockwise.TryGet()) image->SetFillAmount(fill);
}
void HardLevelView::SetTimeOutGroupActive(bool active) {
    if (auto* o = timeoutGroup.TryGet()) o->SetActive(active);
}
void HardLevelView::SetVisibilityWarningFX(bool visible) {
    if (auto* w = timeoutWarning.TryGet()) w->GetObject().SetActive(visible);
}
void HardLevelView::SetAdditionalTimeText(int seconds) {
    // Gives for example "+30s" for 30.
    if (auto* label = additionalTimeText.TryGet()) label->SetText("+" + std::to_string(seconds) + "s");
}

// ---- the presenter

HardLevelViewPresenter::HardLevelViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                               Games::GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

HardLevelViewPresenter::~HardLevelViewPresenter() {
    // The countdown runs on the main runner and uses this presenter's members, so it must not go
    // on after the presenter is gone.
    if (countdownCoroutine) engine::RoutineRunner::Main().Kill(countdownCoroutine);
    using engine::Broadcaster;
    Broadcaster::RemoveListener(Games::Messages::kLevelLose, this, &HardLevelViewPresenter::LevelLoseHandler);
    Broadcaster::RemoveListener(VisualFlow::Messages::kPauseLevel, this, &HardLevelViewPresenter::StopTimerHandler);
    Broadcaster::RemoveListener(VisualFlow::Messages::kStopTimer, this, &HardLevelViewPresenter::StopTimerHandler);
    Broadcaster::RemoveListener(VisualFlow::Messages::kCorrectOption, this,
                                &HardLevelViewPresenter::CorrectOptionHandler);
}

// These listeners stay on from here until the destructor, also while the screen is hidden. Their
// handlers therefore have to cope with a hidden screen and with no running timer.
void HardLevelViewPresenter::AddViews() {
    hardLevelView = AddView<HardLevelView>();
    if (hardLevelView) hardLevelView->Hide();
    using engine::Broadcaster;
    Broadcaster::AddListener(Games::Messages::kLevelLose, this, &HardLevelViewPresenter::LevelLoseHandler);
    Broadcaster::AddListener(VisualFlow::Messages::kPauseLevel, this, &HardLevelViewPresenter::StopTimerHandler);
    Broadcaster::AddListener(VisualFlow::Messages::kStopTimer, this, &HardLevelViewPresenter::StopTimerHandler);
    Broadcaster::AddListener(VisualFlow::Messages::kCorrectOption, this, &HardLevelViewPresenter::CorrectOptionHandler);
}

void HardLevelViewPresenter::OnShow() {
    if (auto* ads = Games::ScreenKit::Ads(context)) {
        ads->RewardVideo()->OnRewarded.Add(this, &HardLevelViewPresenter::RewardedHandler);
        ads->RewardVideo()->OnShowFailed.Add(this, &HardLevelViewPresenter::RewardShowFailHandler);
        // Records that the listeners were added, so OnHide removes them only then.
        adListeners_ = true;
    }
    if (hardLevelView) {
        hardLevelView->OnClickPlay.Add(this, &HardLevelViewPresenter::ClickPlayHandler);
        hardLevelView->OnClickGetMoreTime.Add(this, &HardLevelViewPresenter::ClickGetMoreTimeHandler);
        hardLevelView->OnClickReplay.Add(this, &HardLevelViewPresenter::ClickReplayHandler);
        // A panel left open by an earlier time-out must not greet the player on the next show.
        hardLevelView->SetTimeOutGroupActive(false);
        hardLevelView->SetAdditionalTimeText(
            context.Config()->GetValue(Games::ConfigKeys::kHardLevelAdditionalTime)->Int());
    }
}

void HardLevelViewPresenter::OnHide() {
    // The countdown is not tied to the view's visibility; without this it would run on and time
    // out behind a hidden screen.
    FinishTimer();
    if (auto* ads = Games::ScreenKit::Ads(context); ads && adListeners_) {
        ads->RewardVideo()->OnRewarded.Remove(this, &HardLevelViewPresenter::RewardedHandler);
        ads->RewardVideo()->OnShowFailed.Remove(this, &HardLevelViewPresenter::RewardShowFailHandler);
    }
    adListeners_ = false;
    if (hardLevelView) {
        hardLevelView->OnClickPlay.Remove(this, &HardLevelViewPresenter::ClickPlayHandler);
        hardLevelView->OnClickGetMoreTime.Remove(this, &HardLevelViewPresenter::ClickGetMoreTimeHandler);
        hardLevelView->OnClickReplay.Remove(this, &HardLevelViewPresenter::ClickReplayHandler);
    }
}

// Sets the length of the next run and shows it on the clock, but starts nothing. The length is
// stored even when there is no view.
void HardLevelViewPresenter::SetClockStartTime(int time) {
    startTime = time;
    if (!hardLevelView) return;
    hardLevelView->SetClockwise(0);
    hardLevelView->SetClockText(std::to_string(time));
}

void HardLevelViewPresenter::StartTimer() {
    // Ends a run already in progress, so two countdowns never share currentTime.
    FinishTimer();
    currentTime = startTime;
    countdownCoroutine = engine::RoutineRunner::Main().Start(Countdown(), {}, nullptr, true);
}

// Ends the run completely: sound, routine and dial tween. It may be called when nothing is
// running, as both handles are tested first.
void HardLevelViewPresenter::FinishTimer() {
    Games::ScreenKit::StopSound(context, Games::Sounds::kClockCountdown);
    if (countdownCoroutine) engine::RoutineRunner::Main().Kill(countdownCoroutine);
    // Emptied handles tell StopTimerHandler that there is nothing to pause or resume.
    countdownCoroutine = {};
    if (countdownTweener) countdownTweener.Kill();
    countdownTweener = {};
}

// Shows the remaining number once a second while a tween fills the dial from 0 to 1 over startTime
// seconds. With a start of 60 the dial stands at half after 30 s.
engine::Routine HardLevelViewPresenter::Countdown() {
    if (hardLevelView && hardLevelView->clockwise) {
        engine::Image& fill = *hardLevelView->clockwise;
        fill.SetFillAmount(0);
        // The tween's two callbacks can be called after the image is gone; this reference lets
        // them notice and do nothing.
        engine::Ref<engine::Image> keep(&fill);
        countdownTweener = engine::Tweens::To(
                               fill, [keep] { return keep ? keep->fillAmount : 0.0f; },
                               [keep](float v) {
                                   if (keep) keep->SetFillAmount(v);
                               },
                               1.0f, static_cast<float>(startTime))
                               .SetEase(engine::Ease::Linear)
                               .SetTimeScale(1);
    }
    // Read once, so a changed setting takes effect from the next run.
    const int warning = context.Config()->GetValue(Games::ConfigKeys::kHardLevelWarningTime)->Int();
    for (;;) {
        // Zero is still shown as a number; only the pass after it gets here. A start of 2 shows 2,
        // 1, 0 and then times out.
        if (currentTime < 0) {
            TimeOut();
            co_return;
        }
        if (hardLevelView) hardLevelView->SetClockText(std::to_string(currentTime));
        --currentTime;
        // The comparison comes after the decrement, so the shown number is one higher. With a
        // warning time of 10 the sound starts while 11 is on the clock, and the first flash comes
        // with 10.
        if (currentTime == warning) Games::ScreenKit::PlaySound(context, Games::Sounds::kClockCountdown);
        if (currentTime < warning && hardLevelView)
            engine::RoutineRunner::Main().Start(hardLevelView->TimeoutWarningFX(), {}, nullptr, true);
        co_yield engine::wait::Seconds(1);
    }
}

// Ends the run from inside the countdown: pauses the level, swaps the ticking for the time-out
// sound and brings in the panel.
void HardLevelViewPresenter::TimeOut() {
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, true);
    Games::ScreenKit::PlaySound(context, Games::Sounds::kTimeOut);
    // The routine that calls this is ending: only the tween and the sound go here.
    Games::ScreenKit::StopSound(context, Games::Sounds::kClockCountdown);
    if (countdownTweener) countdownTweener.Kill();
    countdownTweener = {};
    // Cleared so that a later resume message does not find the handle of a routine that has ended.
    countdownCoroutine = {};
    if (hardLevelView)
        engine::RoutineRunner::Main().Start(hardLevelView->TimeoutAppearFromTopEffect(), {}, nullptr, true);
}

// Serves both kPauseLevel and kStopTimer. Pauses are not counted: a single false sets the dial
// moving again, however many times true came before.
void HardLevelViewPresenter::StopTimerHandler(bool isPaused) {
    if (isPaused) {
        if (countdownTweener) {
            Games::ScreenKit::StopSound(context, Games::Sounds::kClockCountdown);
            // A time scale of 0 freezes the dial where it is and keeps its progress, which a Kill
            // would lose.
            countdownTweener.SetTimeScale(0);
        }
        // The routine is held along with the tween; halting just one would let the number and the
        // dial drift apart.
        if (countdownCoroutine) engine::RoutineRunner::Main().Pause(countdownCoroutine);
    } else {
        if (countdownTweener) {
            Games::ScreenKit::PlaySound(context, Games::Sounds::kClockCountdown);
            countdownTweener.SetTimeScale(1);
        }
        if (countdownCoroutine) engine::RoutineRunner::Main().Resume(countdownCoroutine);
    }
}

void HardLevelViewPresenter::ClickPlayHandler() {
    // Reaches this presenter's own StopTimerHandler as well, so a countdown that is already there
    // resumes with the level.
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, false);
    if (hardLevelView) hardLevelView->SetMessageActive(false);
}

void HardLevelViewPresenter::ClickGetMoreTimeHandler() {
    auto* ads = Games::ScreenKit::Ads(context);
    // With no ad set-up the press itself earns the time.
    if (!ads) {
        GrantMoreTime();
        return;
    }
    if (!ads->RewardVideo()->IsReady()) {
        // The time-out panel stays open, so the player can try again or choose the replay.
        Games::ScreenKit::ShowNotice(context, kAdNetworkError);
        return;
    }
    ads->RewardVideo()->Show(Tavo::Ads::Adapters::AdReward(kRewardMoreTime),
                             Tavo::Ads::Adapters::AdPlacement(kPlacementHardLevel));
}

// Starts a fresh run of the additional time alone: with 30 configured the clock shows 30 and the
// dial fills again from empty.
void HardLevelViewPresenter::GrantMoreTime() {
    SetClockStartTime(context.Config()->GetValue(Games::ConfigKeys::kHardLevelAdditionalTime)->Int());
    if (hardLevelView) hardLevelView->SetTimeOutGroupActive(false);
    // Sent before StartTimer. TimeOut has emptied the old handles, so the message wakes the level
    // without touching a timer, and the new countdown starts in a running level.
    engine::Broadcaster::Broadcast(VisualFlow::Messages::kPauseLevel, false);
    StartTimer();
}

// The rewarded event is shared with other screens, so the id is checked. A skip earned on the
// in-level screen closes this one, and unknown ids do nothing.
void HardLevelViewPresenter::RewardedHandler(const Tavo::Ads::Adapters::AdReward& reward) {
    if (reward.RewardId == kRewardMoreTime)
        GrantMoreTime();
    else if (reward.RewardId == kRewardSkip)
        Hide();
}

void HardLevelViewPresenter::RewardShowFailHandler(const Tavo::Ads::Adapters::AdReward&,
                                                   const Tavo::Ads::Adapters::AdError&) {
    Games::ScreenKit::ShowNotice(context, kAdNetworkError);
}

// Sends the replay message last, so its listeners run after this screen was told to hide and its
// panel is off.
void HardLevelViewPresenter::ClickReplayHandler() {
    Hide();
    if (hardLevelView) hardLevelView->SetTimeOutGroupActive(false);
    engine::Broadcaster::Broadcast(Games::Messages::kPlayAgain);
}

void HardLevelViewPresenter::LevelLoseHandler() {
    // The listener lives as long as the presenter, so losing an ordinary level arrives here too
    // and must not play the mark.
    if (!IsShowing()) return;
    Games::ScreenKit::PlaySound(context, Games::Sounds::kFalse);
    if (hardLevelView) engine::RoutineRunner::Main().Start(hardLevelView->WrongFX(), {}, nullptr, true);
}
