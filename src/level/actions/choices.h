#pragma once
// Questions: the player taps one of several answer buttons. MakeChoice and CountsNumber complete
// when a right answer is tapped while they run (a wrong one flashes a popup; CountsNumber also
// plays "SFX_Wrong"); a tap before the question runs flashes the other popup. MakeChoiceTimeLine
// plays a reaction tree for each true or false answer, and completes when something sets its
// trigger (normally a CompleteAction in a reaction tree). Every tap gives a light haptic tap.
//
// A cancelled question leaves its handlers subscribed and `running` set; the cancellation passes.

#include <vector>

#include "engine/core/event.h"
#include "level/flow/graphics.h"
#include "level/flow/timeline.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

class Answer final : public engine::Component {
public:
    static void Describe(engine::Fields<Answer>& f) {
        f.Optional("answerBtn", &Answer::answerBtn);
        f.Optional("correct", &Answer::correct);
    }
    bool IsCorrect() const { return correct; }
    void Awake() override;

    engine::Ref<Button> answerBtn;
    bool correct = false;
    engine::Event<Answer&> OnChoose;

private:
    void Clicked();
};

class AnswerTimeline final : public engine::Component {
public:
    static void Describe(engine::Fields<AnswerTimeline>& f) {
        f.Optional("answerBtn", &AnswerTimeline::answerBtn);
        f.Optional("btnTrue", &AnswerTimeline::btnTrue);
        f.Optional("btnFalse", &AnswerTimeline::btnFalse);
    }
    bool IsTrue() const { return btnTrue; }
    bool IsFalse() const { return btnFalse; }
    void Awake() override;

    engine::Ref<Button> answerBtn;
    bool btnTrue = false;
    bool btnFalse = false;
    engine::Event<AnswerTimeline&> OnChoose;

private:
    void Clicked();
};

/// The question shared by MakeChoice and CountsNumber; `Counting` adds the wrong-answer sound.
template <bool Counting>
class ChoiceQuestion : public VisualAction, public IMultiFrameAction {
public:
    static void Describe(engine::Fields<ChoiceQuestion>& f) {
        f.template Inherit<VisualAction>();
        f.Optional("wrongAnswerPopup", &ChoiceQuestion::wrongAnswerPopup);
        f.Optional("noProvePopup", &ChoiceQuestion::noProvePopup);
        f.Method("SetCompleteTrigger", &ChoiceQuestion::SetCompleteTrigger);
    }
    bool CompleteTrigger() const override { return completeTrigger_; }
    void SetCompleteTrigger(bool value) override { completeTrigger_ = value; }
    const std::vector<engine::Ref<Answer>>& Answers() const { return answers; }
    bool Running() const { return running; }

    engine::Ref<engine::Object> wrongAnswerPopup;
    engine::Ref<engine::Object> noProvePopup;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void Choose(Answer& answer);
    std::vector<engine::Ref<Answer>> answers;
    bool running = false;
    bool completeTrigger_ = false;
};

class MakeChoice final : public ChoiceQuestion<false> {
public:
    static void Describe(engine::Fields<MakeChoice>& f) { f.Inherit<ChoiceQuestion<false>>(); }
};

class CountsNumber final : public ChoiceQuestion<true> {
public:
    static void Describe(engine::Fields<CountsNumber>& f) { f.Inherit<ChoiceQuestion<true>>(); }
};

class MakeChoiceTimeLine final : public VisualAction, public IMultiFrameAction {
public:
    static void Describe(engine::Fields<MakeChoiceTimeLine>& f) {
        f.Inherit<VisualAction>();
        f.Optional("choiceTrue", &MakeChoiceTimeLine::choiceTrue);
        f.Optional("choiceFalse", &MakeChoiceTimeLine::choiceFalse);
        f.Optional("listNameStrings", &MakeChoiceTimeLine::listNameStrings);
        f.Method("SetCompleteTrigger", &MakeChoiceTimeLine::SetCompleteTrigger);
    }
    bool CompleteTrigger() const override { return completeTrigger_; }
    void SetCompleteTrigger(bool value) override { completeTrigger_ = value; }
    /// One of `listNameStrings`, chosen uniformly.
    float RandomFloat() const;

    engine::Ref<Timeline> choiceTrue;
    engine::Ref<Timeline> choiceFalse;
    std::vector<float> listNameStrings{2.0f, -2.0f};

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void Choose(AnswerTimeline& answer);
    std::vector<engine::Ref<AnswerTimeline>> answers;
    bool running = false;
    bool completeTrigger_ = false;
};

}  // namespace VisualFlow

/// Marks the buttons of the counting levels.
class CountBtn final : public engine::Component {};
