/*
 * Runs the answer-button questions. A button click goes through the answer component's `OnChoose`
 * event to the question's `Choose`, which subscribes while initializing. `Choose` and
 * `OnExecuting` meet in two flags: `running` tells a tap whether the question is open, and
 * `completeTrigger_` ends the wait in `OnExecuting`. Initialization has to come before execution,
 * because it fills `answers` and subscribes to the taps.
 */
#include "level/actions/choices.h"

#include <random>

#include "engine/async/scheduler.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "level/flow/level_services.h"

namespace VisualFlow {
namespace {

constexpr const char* kWrongSound = "SFX_Wrong";

// The sequence lasts 1.2 seconds: 0.1 growing to full size, 1.0 held, 0.1 shrinking back to zero.
// It is not awaited, so the caller goes on at once.
void FlashPopup(engine::Object& popup) {
    using engine::Tweens;
    Tweens::NewSequence(popup)
        .Append(Tweens::Scale(popup, 1.0f, 0.1f).SetEase(engine::Ease::Linear))
        .AppendInterval(1.0f)
        .Append(Tweens::Scale(popup, 0.0f, 0.1f).SetEase(engine::Ease::Linear));
}

// The components of this type on `root` and below whose objects are active themselves, up to
// `root`. The node wakes before its children are placed, so their hierarchy flag is not set yet.
template <class T>
std::vector<T*> ActiveBelow(const engine::Object& root) {
    std::vector<T*> out;
    // Passing true also collects components on inactive objects; the walk below then filters them
    // by each object's own flag. An active answer under a switched-off panel is dropped, while the
    // flag of `root` itself is not looked at.
    for (T* c : root.GetComponentsInChildren<T>(true)) {
        bool active = true;
        for (const engine::Object* o = &c->GetObject(); o && o != &root; o = o->Parent())
            active = active && o->ActiveSelf();
        if (active) out.push_back(c);
    }
    return out;
}

}  // namespace

void Answer::Awake() {
    if (answerBtn) answerBtn->OnClick().Add(this, &Answer::Clicked);
}

void Answer::Clicked() {
    if (!OnChoose.Empty()) OnChoose.Invoke(*this);
}

void AnswerTimeline::Awake() {
    if (answerBtn) answerBtn->OnClick().Add(this, &AnswerTimeline::Clicked);
}

void AnswerTimeline::Clicked() {
    if (!OnChoose.Empty()) OnChoose.Invoke(*this);
}

// ---- MakeChoice, CountsNumber

template <bool Counting>
engine::Task<> ChoiceQuestion<Counting>::OnInitializing() {
    co_await VisualAction::OnInitializing();
    // Starting from an empty list keeps `answers` in step with the answers found by this pass.
    answers.clear();
    for (Answer* a : ActiveBelow<Answer>(GetObject())) {
        answers.emplace_back(a);
        a->OnChoose.Add(this, &ChoiceQuestion::Choose);
    }
}

template <bool Counting>
void ChoiceQuestion<Counting>::Choose(Answer& answer) {
    // The haptic tap comes before the branches, so right, wrong and early taps all give it.
    LevelServices::Vibration().PlayLoopDefault();
    engine::Object* popup = nullptr;
    if (running) {
        if (answer.correct) {
            // Only the flag is set here; the clean-up of the answers happens in `OnExecuting` once
            // its wait sees the flag.
            completeTrigger_ = true;
            return;
        }
        if constexpr (Counting) LevelServices::Audio().PlaySound(kWrongSound);
        popup = wrongAnswerPopup.Get();
    } else {
        popup = noProvePopup.Get();
    }
    FlashPopup(*popup);
}

template <bool Counting>
engine::Task<> ChoiceQuestion<Counting>::OnExecuting(engine::CancellationToken token) {
    running = true;
    co_await engine::WaitUntil([this] { return completeTrigger_; }, token);
    running = false;
    for (const auto& answer : answers) {
        // An answer may be gone by the time the question completes, so each reference is tested
        // before use.
        auto* a = answer.TryGet();
        if (!a) continue;
        // Unsubscribing comes before the shrink, so a tap during those 0.2 seconds no longer
        // reaches `Choose`. The shrink is not awaited, and the action completes while it plays.
        a->OnChoose.Remove(this, &ChoiceQuestion::Choose);
        engine::Tweens::Scale(a->GetObject(), 0.0f, 0.2f).SetEase(engine::Ease::Linear);
    }
}

// The member bodies live in this source file, so both variants are instantiated here for other
// sources to link against.
template class ChoiceQuestion<false>;
template class ChoiceQuestion<true>;

// ---- MakeChoiceTimeLine

engine::Task<> MakeChoiceTimeLine::OnInitializing() {
    co_await VisualAction::OnInitializing();
    answers.clear();
    for (AnswerTimeline* a : ActiveBelow<AnswerTimeline>(GetObject())) {
        answers.emplace_back(a);
        a->OnChoose.Add(this, &MakeChoiceTimeLine::Choose);
    }
}

void MakeChoiceTimeLine::Choose(AnswerTimeline& answer) {
    LevelServices::Vibration().PlayLoopDefault();
    if (!running) {
        // An early tap clears a trigger that was set before the run, so the question still waits
        // once it starts.
        completeTrigger_ = false;
        return;
    }
    // `btnTrue` is tested first and wins when both flags are set; with neither set nothing plays.
    // The tree is started without waiting, and the trigger is left alone, so the question stays
    // open for further taps.
    if (answer.btnTrue)
        choiceTrue->Play().Forget();
    else if (answer.btnFalse)
        choiceFalse->Play().Forget();
}

engine::Task<> MakeChoiceTimeLine::OnExecuting(engine::CancellationToken token) {
    running = true;
    co_await engine::WaitUntil([this] { return completeTrigger_; }, token);
    running = false;
}

float MakeChoiceTimeLine::RandomFloat() const {
    // This return also protects the subtraction below: with an empty list, `size() - 1` would wrap
    // to a huge index.
    if (listNameStrings.empty()) return 0;
    // One generator serves all instances and is seeded once, on the first call that gets this far.
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, so the default list of two values draws index 0 or 1.
    std::uniform_int_distribution<std::size_t> pick(0, listNameStrings.size() - 1);
    return listNameStrings[pick(random)];
}

}  // namespace VisualFlow
