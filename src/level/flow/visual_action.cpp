/*
 * Takes an action through entering, executing and exiting, awaiting each phase before the next
 * starts. Two flags record whether it is executing or completed, and an event marks each end of
 * the run.
 */
#include "level/flow/visual_action.h"

#include "engine/scene/object.h"

namespace VisualFlow {

engine::Task<> VisualAction::Execute(engine::CancellationToken token) {
    co_await OnEnter(token);
    co_await OnExecuting(token);
    co_await OnExit(token);
}

void VisualAction::MarkEntered() {
    // The flags change before the event, so listeners see the new state. OnReset comes through
    // here too and raises onEnter again.
    completed_ = false;
    executing_ = true;
    onEnter.Invoke();
}

engine::Task<> VisualAction::OnInitializing() { co_return; }

engine::Task<> VisualAction::OnEnter(engine::CancellationToken) {
    MarkEntered();
    co_return;
}

engine::Task<> VisualAction::OnExit(engine::CancellationToken) {
    completed_ = true;
    executing_ = false;
    onExit.Invoke();
    co_return;
}

engine::Task<> VisualAction::OnReset(engine::CancellationToken) {
    MarkEntered();
    co_return;
}

void VisualAction::Dispose() {
    onEnter.RemoveAllListeners();
    onExit.RemoveAllListeners();
}

// Nothing awaits the initialization, and Execute does not check for it.
void VisualAction::Awake() { OnInitializing().Forget(); }

void VisualAction::OnDestroy() { Dispose(); }

std::vector<engine::Ref<VisualAction>> VisualAction::GetAllChildActions() const {
    std::vector<engine::Ref<VisualAction>> list;
    const engine::Object& self = GetObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        const engine::Object* child = self.Child(i);
        // Only direct children count, in child order, with at most one action from each.
        if (!child->ActiveSelf()) continue;
        if (auto* action = child->GetComponent<VisualAction>()) list.emplace_back(action);
    }
    return list;
}

}  // namespace VisualFlow
