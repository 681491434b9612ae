#pragma once
// The building blocks of a level's logic. A level is a tree of actions placed on the objects of
// its template; a parent runs a child with Execute(token), which enters, does the child's own
// work and exits. Conditions are one test each, asked by the waiting nodes and the mechanics.
//
// Faults and cancellations are never caught here: they end the run where they are raised (the
// exit step is skipped, so Completed stays false and IsExecuting true) and travel up to the first
// control-flow node that handles them. Because Execute and every step are member coroutines, a
// run belongs to its component: destroying the level ends every pending wait as cancelled while
// the objects still stand, so a level can be cleared away at any frame.

#include <vector>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace VisualFlow {

class VisualAction : public engine::Component {
public:
    static void Describe(engine::Fields<VisualAction>& f) {
        f.Optional("onEnter", &VisualAction::onEnter);
        f.Optional("onExit", &VisualAction::onExit);
    }

    /// Runs the action once: enter, work, exit. A run whose steps all finish at once has
    /// completed when this returns. There is no guard against re-entry: a second call while a run
    /// is under way starts an overlapping run that writes the same flags.
    engine::Task<> Execute(engine::CancellationToken token);

    /// True from the end of a normal run until the next enter.
    bool Completed() const { return completed_; }
    /// True from an enter until the next normal exit (a failed run leaves it set).
    bool IsExecuting() const { return executing_; }

    /// Drops the listeners that code added to the enter and exit lists.
    virtual void Dispose();

    void Awake() override;
    void OnDestroy() override;

    engine::EventList onEnter;
    engine::EventList onExit;

protected:
    /// Started once, when the component first wakes; nobody waits for it.
    virtual engine::Task<> OnInitializing();
    virtual engine::Task<> OnEnter(engine::CancellationToken token);
    virtual engine::Task<> OnExit(engine::CancellationToken token);
    /// What the base enter does; kept for scripts that want to rewind an action's flags.
    virtual engine::Task<> OnReset(engine::CancellationToken token);
    /// The action's own work; its task completing is the action's completion.
    virtual engine::Task<> OnExecuting(engine::CancellationToken token) = 0;

    /// The first action of each direct child object that is active now, in sibling order.
    std::vector<engine::Ref<VisualAction>> GetAllChildActions() const;

private:
    void MarkEntered();
    bool completed_ = false;
    bool executing_ = false;
};

/// One test, evaluated on demand by waiting nodes and mechanics.
class VisualCondition : public engine::Component {
public:
    virtual bool Check() = 0;
};

/// An action that finishes on an outside trigger.
class IMultiFrameAction {
public:
    virtual ~IMultiFrameAction() = default;
    virtual bool CompleteTrigger() const = 0;
    virtual void SetCompleteTrigger(bool value) = 0;
};

/// The world points where the player has to act, offered by a mechanic to the path hints.
class IPathHint {
public:
    virtual ~IPathHint() = default;
    virtual std::vector<engine::Vec3> Path() const = 0;
};

/// Marks the nodes that shape a tree; nothing asks for it.
class IControlFlow {
public:
    virtual ~IControlFlow() = default;
};

}  // namespace VisualFlow

namespace Hint {

/// The path contract of the older erase mechanics.
class IPathHintable {
public:
    virtual ~IPathHintable() = default;
    virtual std::vector<engine::Vec3> Path() const = 0;
};

}  // namespace Hint
