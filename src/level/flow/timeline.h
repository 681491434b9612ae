#pragma once
// Timeline roots one action tree: the level root carries one, which the level cycle plays when
// the level starts and cancels when it clears the level away; sub-trees (answer reactions, hint
// points, text on skeleton events) carry their own. TimelineReset roots the replay sub-tree.
//
// The token source lives as long as the component and is never replaced: Cancel is final, and
// every later Play runs the tree with the same cancelled token (nodes that ignore cancellation
// still start). Playing while a run is under way starts a second run beside it.

#include "engine/async/cancellation.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

class Timeline final : public engine::Component {
public:
    static void Describe(engine::Fields<Timeline>& f) {
        f.Optional("startingAction", &Timeline::startingAction);
        f.Method("Play", &Timeline::Play);
        f.Method("Cancel", &Timeline::Cancel);
    }

    /// Runs the starting action with this timeline's token; its fault or cancellation passes.
    engine::Task<> Play();
    void Cancel() { tokenSource.Cancel(); }
    engine::CancellationToken Token() const { return tokenSource.Token(); }

    engine::Ref<VisualAction> startingAction;

private:
    engine::CancellationSource tokenSource;
};

class TimelineReset final : public engine::Component {
public:
    static void Describe(engine::Fields<TimelineReset>& f) {
        f.Optional("startingActions", &TimelineReset::startingActions);
        f.Method("PlayResets", &TimelineReset::PlayResets);
        f.Method("Cancel", &TimelineReset::Cancel);
    }

    /// Logs "timeline reset + " with the starting action's object name, then runs it.
    engine::Task<> PlayResets();
    void Cancel() { tokenSource.Cancel(); }

    engine::Ref<VisualAction> startingActions;

private:
    engine::CancellationSource tokenSource;
};

}  // namespace VisualFlow
