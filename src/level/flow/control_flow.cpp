/*
 * Runs the nodes of an action tree as coroutines, each awaiting its children's Execute and
 * deciding which faults stop at it. Structural nodes work on the child list gathered at
 * initialisation, the others on referenced actions. Most pass their token down, so cancellation
 * reaches the leaves; Loop hands out a token of its own instead. The condition waits poll first
 * and then run an optional follow-up action.
 */
#include "level/flow/control_flow.h"

#include <algorithm>

#include "engine/async/combinators.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace VisualFlow {

engine::Task<> StructuralNode::OnInitializing() {
    co_await VisualAction::OnInitializing();
    actions = GetAllChildActions();
}

// ---- Sequence

engine::Task<> Sequence::OnExecuting(engine::CancellationToken token) {
    try {
        for (const auto& action : actions) {
            co_await action->Execute(token);
            // A child such as WaitMs absorbs cancellation and ends normally; without this check
            // the next child would start on a cancelled token.
            token.ThrowIfCancelled();
        }
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

// ---- Parallel

engine::Task<> Parallel::OnExecuting(engine::CancellationToken token) {
    std::vector<engine::Task<>> runs;
    runs.reserve(actions.size());
    for (const auto& action : actions) runs.push_back(action->Execute(token));
    try {
        co_await engine::WhenAll(std::move(runs), token);
    } catch (const engine::OperationCanceled&) {
    }
}

// ---- WaitAny

engine::Task<> WaitAny::OnExecuting(engine::CancellationToken token) {
    std::vector<engine::Task<>> runs;
    runs.reserve(actions.size());
    for (const auto& action : actions) runs.push_back(action->Execute(token));
    try {
        // WhenAny gets no token, so cancellation is noticed through the children alone. The runs
        // that lose are not cancelled here.
        co_await engine::WhenAny(std::move(runs));
    } catch (const engine::OperationCanceled& e) {
        engine::Log::Error(std::string("WaitAny Exception: ") + e.what());
    }
}

// ---- Wait

engine::Task<> Wait::OnExecuting(engine::CancellationToken token) {
    // waitAction is left out because it is started below; as a child it would otherwise run twice.
    for (const auto& action : actions)
        if (!(action == waitAction)) action->Execute(token).Forget();
    try {
        co_await waitAction->Execute(token);
    } catch (const engine::OperationCanceled& e) {
        engine::Log::Error(std::string("Wait Exception: ") + e.what());
    }
}

// ---- WaitDelete

engine::Task<> WaitDelete::OnExecuting(engine::CancellationToken token) {
    for (const auto& action : actions) {
        if (action == waitAction) continue;
        co_await action->Execute(token);
        // Reached only when the child ended without a fault, so a failing child is never listed.
        actionsName.push_back(action->Name());
    }
    try {
        co_await waitAction->Execute(token);
    } catch (const engine::OperationCanceled& e) {
        engine::Log::Error(std::string("Wait Exception: ") + e.what());
    }
}

// ---- WaitMs

engine::Task<> WaitMs::OnExecuting(engine::CancellationToken token) {
    auto delay = engine::DelayMs(ms, token);  // a negative value throws here, and passes
    try {
        co_await std::move(delay);
    } catch (const engine::OperationCanceled&) {
    }
}

// ---- references

engine::Task<> ExecuteAction::OnExecuting(engine::CancellationToken token) { co_await executeAction->Execute(token); }

engine::Task<> CheckActionComplete::OnExecuting(engine::CancellationToken token) {
    // The inequality works as an exclusive or: completed with not_ false runs the action,
    // completed with not_ true skips it, and not completed with not_ true runs it.
    if (completedAction->Completed() != not_) co_await executedAction->Execute(token);
}

engine::Task<> CompleteAction::OnExecuting(engine::CancellationToken) {
    if (auto* multi = dynamic_cast<IMultiFrameAction*>(action.TryGet())) multi->SetCompleteTrigger(true);
    co_return;
}

// ---- Loop

void Loop::SetFinish(bool finished) {
    // The flag is set before the cancel because an iteration may absorb the cancellation and
    // return to the loop's test, which must then see it.
    isFinished = finished;
    if (finished && tokenSource) tokenSource->Cancel();
}

void Loop::OnEnable() { isFinished = false; }

void Loop::OnDisable() {
    isFinished = true;
    if (tokenSource) tokenSource->Cancel();
}

engine::Task<> Loop::OnExecuting(engine::CancellationToken) {
    // The local pointer keeps this run's source alive even if a later run replaces tokenSource.
    auto source = std::make_shared<engine::CancellationSource>();
    tokenSource = source;
    try {
        while (!isFinished) {
            auto iteration = loopAction->Execute(source->Token());
            // Read before the move below, while the task is still held here: a task already done
            // never gave up the frame.
            const bool waited = !iteration.IsDone();
            co_await std::move(iteration);
            // An iteration that never waited would spin the frame forever: give the frame back.
            if (!waited && !isFinished) co_await engine::NextFrame(source->Token());
        }
    } catch (const engine::OperationCanceled&) {
        // Also stops work that the iteration started on this token and left running.
        source->Cancel();
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

// ---- condition waits

engine::Task<> WaitCondition::OnExecuting(engine::CancellationToken token) {
    // The trigger is tested first, so once it is set the condition is no longer asked.
    co_await engine::WaitUntil([this] { return completeTrigger_ || condition->Check(); }, token);
    if (action.IsSet()) co_await action->Execute(token);
}

}  // namespace VisualFlow

namespace Modules::VisualFlow::ControlFlow::Scripts {

engine::Task<> WaitAllCondition::OnExecuting(engine::CancellationToken token) {
    // all_of stops at the first condition that fails, so later ones are not checked in that poll.
    // This matters for conditions that gather state inside Check, such as PickTwoCondition.
    co_await engine::WaitUntil(
        [this] { return std::all_of(conditions.begin(), conditions.end(), [](auto& c) { return c->Check(); }); },
        token);
    if (action.IsSet()) co_await action->Execute(token);
}

engine::Task<> WaitAnyCondition::OnExecuting(engine::CancellationToken token) {
    // any_of stops at the first condition that holds; those after it are not checked in that poll.
    co_await engine::WaitUntil(
        [this] { return std::any_of(conditions.begin(), conditions.end(), [](auto& c) { return c->Check(); }); },
        token);
    if (action.IsSet()) co_await action->Execute(token);
}

}  // namespace Modules::VisualFlow::ControlFlow::Scripts
