#pragma once
// LevelPlayer: the component on every level template's root that starts and stops the level's
// logic, the tree under `timeline`.

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "level/flow/timeline.h"

namespace Games {

class LevelPlayer final : public engine::Component {
public:
    static void Describe(engine::Fields<LevelPlayer>& f) {
        f.Optional("timeline", &LevelPlayer::timeline);
        f.Method("StartPlay", &LevelPlayer::StartPlay);
        f.Method("Cancel", &LevelPlayer::Cancel);
    }

    /// Runs the level's logic to its end (usually its level-end action) or its cancellation.
    engine::Task<> Play();
    void StartPlay() { Play().Forget(); }
    /// Stops the logic for good: the timeline cannot run again.
    void Cancel() {
        if (timeline) timeline->Cancel();
    }

    /// The logic has been started and has not yet run out or been cancelled.
    bool IsPlaying() const { return playing_; }

    engine::Ref<VisualFlow::Timeline> timeline;

private:
    bool playing_ = false;
};

}  // namespace Games
