#pragma once
// The control-flow nodes that give an action tree its shape. Structural nodes run the first
// action of each direct child object that was active when the node woke (collected once); the
// others run actions named by reference, which may sit anywhere in the tree.
//
// What each node does when a child fails or the run is cancelled:
//
//   node            child's fault                    cancellation
//   Sequence        logged, rest skipped, ends       logged, ends normally (also the check after
//                   normally                         each child)
//   Parallel        passes (others keep running)     absorbed silently (others keep running)
//   WaitAny         passes                           first child cancelled: "WaitAny Exception: "
//   Wait            only waitAction's passes         waitAction cancelled: "Wait Exception: "
//   WaitDelete      passes                           passes while the children run; during
//                                                    waitAction: "Wait Exception: "
//   WaitMs          -                                absorbed silently
//   ExecuteAction,  passes                           passes
//   CheckActionComplete, WaitCondition and the condition waits
//   Loop            logged, ends normally            its own token is cancelled, ends normally;
//                                                    the parent's token is not used at all
//
// "Ends normally" means the node's exit step runs (Completed true, onExit invoked); "passes"
// means its run ends with the same fault and the exit step is skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

/// Base of the nodes whose children are their child objects.
class StructuralNode : public VisualAction, public IControlFlow {
public:
    static void Describe(engine::Fields<StructuralNode>& f) { f.Inherit<VisualAction>(); }
    const std::vector<engine::Ref<VisualAction>>& Actions() const { return actions; }

protected:
    engine::Task<> OnInitializing() override;
    std::vector<engine::Ref<VisualAction>> actions;
};

/// Runs its children one after another. Catches and logs every fault and cancellation, then ends
/// normally; after each child it checks the token, so a cancelled tree unwinds with one entry per
/// sequence. The first child starts even on a cancelled token.
class Sequence final : public StructuralNode {
public:
    static void Describe(engine::Fields<Sequence>& f) { f.Inherit<StructuralNode>(); }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Starts all children, then waits for all; the first fault passes, a cancellation (of a child
/// or of the token) ends it normally. Children left running go on until they notice the token.
class Parallel final : public StructuralNode {
public:
    static void Describe(engine::Fields<Parallel>& f) { f.Inherit<StructuralNode>(); }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Starts all children and ends with the first one to end. With no children it fails at once.
class WaitAny final : public StructuralNode {
public:
    static void Describe(engine::Fields<WaitAny>& f) { f.Inherit<StructuralNode>(); }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Starts every child but `waitAction` without watching it, then waits for `waitAction`.
class Wait final : public StructuralNode {
public:
    static void Describe(engine::Fields<Wait>& f) {
        f.Inherit<StructuralNode>();
        f.Optional("waitAction", &Wait::waitAction);
    }
    engine::Ref<VisualAction> waitAction;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Runs every child but `waitAction` one after another, noting the names of those that ended,
/// then waits for `waitAction`.
class WaitDelete final : public StructuralNode {
public:
    static void Describe(engine::Fields<WaitDelete>& f) {
        f.Inherit<StructuralNode>();
        f.Optional("waitAction", &WaitDelete::waitAction);
    }
    engine::Ref<VisualAction> waitAction;
    std::vector<std::string> actionsName;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Waits `ms` milliseconds of game time (held while the time scale is 0). A negative value is an
/// argument fault, which passes.
class WaitMs final : public VisualAction, public IControlFlow {
public:
    static void Describe(engine::Fields<WaitMs>& f) {
        f.Inherit<VisualAction>();
        f.Optional("ms", &WaitMs::ms);
    }
    int ms = 0;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Runs an action named by reference.
class ExecuteAction final : public VisualAction, public IControlFlow {
public:
    static void Describe(engine::Fields<ExecuteAction>& f) {
        f.Inherit<VisualAction>();
        f.Optional("executeAction", &ExecuteAction::executeAction);
    }
    engine::Ref<VisualAction> executeAction;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Runs `executedAction` when `completedAction` has completed (with `not`: when it has not).
class CheckActionComplete final : public VisualAction, public IControlFlow {
public:
    static void Describe(engine::Fields<CheckActionComplete>& f) {
        f.Inherit<VisualAction>();
        f.Optional("completedAction", &CheckActionComplete::completedAction);
        f.Optional("executedAction", &CheckActionComplete::executedAction);
        f.Optional("not", &CheckActionComplete::not_);
    }
    engine::Ref<VisualAction> completedAction;
    engine::Ref<VisualAction> executedAction;
    bool not_ = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Sets the trigger of a multi-frame action; does nothing for any other kind.
class CompleteAction final : public VisualAction, public IControlFlow {
public:
    static void Describe(engine::Fields<CompleteAction>& f) {
        f.Inherit<VisualAction>();
        f.Optional("action", &CompleteAction::action);
    }
    engine::Ref<VisualAction> action;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Runs `loopAction` again and again until finished. It runs on a token of its own, made anew for
/// each run, so cancelling the tree does not stop it: SetFinish(true) or disabling the component
/// does (the iteration under way is cancelled). An iteration that ended without waiting is
/// followed by one frame's pause, so a loop never holds the frame.
class Loop final : public VisualAction, public IControlFlow {
public:
    static void Describe(engine::Fields<Loop>& f) {
        f.Inherit<VisualAction>();
        f.Optional("loopAction", &Loop::loopAction);
        f.Optional("isFinished", &Loop::isFinished);
        f.Method("SetFinish", &Loop::SetFinish);
    }

    void SetFinish(bool finished);
    bool IsFinished() const { return isFinished; }

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<VisualAction> loopAction;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    bool isFinished = false;
    std::shared_ptr<engine::CancellationSource> tokenSource;
};

/// Polls its condition once per frame until it holds or its trigger is set, then runs `action`
/// when there is one. Once set, the trigger stays set.
class WaitCondition final : public VisualAction, public IControlFlow, public IMultiFrameAction {
public:
    static void Describe(engine::Fields<WaitCondition>& f) {
        f.Inherit<VisualAction>();
        f.Optional("condition", &WaitCondition::condition);
        f.Optional("action", &WaitCondition::action);
        f.Method("SetCompleteTrigger", &WaitCondition::SetCompleteTrigger);
    }
    bool CompleteTrigger() const override { return completeTrigger_; }
    void SetCompleteTrigger(bool value) override { completeTrigger_ = value; }

    engine::Ref<VisualCondition> condition;
    engine::Ref<VisualAction> action;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    bool completeTrigger_ = false;
};

}  // namespace VisualFlow

namespace Modules::VisualFlow::ControlFlow::Scripts {

/// Polls until every condition holds (an empty list holds at the first poll), then runs `action`.
class WaitAllCondition final : public ::VisualFlow::VisualAction, public ::VisualFlow::IControlFlow {
public:
    static void Describe(engine::Fields<WaitAllCondition>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("conditions", &WaitAllCondition::conditions);
        f.Optional("action", &WaitAllCondition::action);
    }
    std::vector<engine::Ref<::VisualFlow::VisualCondition>> conditions;
    engine::Ref<::VisualFlow::VisualAction> action;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Polls until some condition holds (an empty list never does), then runs `action`.
class WaitAnyCondition final : public ::VisualFlow::VisualAction, public ::VisualFlow::IControlFlow {
public:
    static void Describe(engine::Fields<WaitAnyCondition>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("conditions", &WaitAnyCondition::conditions);
        f.Optional("action", &WaitAnyCondition::action);
    }
    std::vector<engine::Ref<::VisualFlow::VisualCondition>> conditions;
    engine::Ref<::VisualFlow::VisualAction> action;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace Modules::VisualFlow::ControlFlow::Scripts
