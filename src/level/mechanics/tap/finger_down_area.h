#pragma once
// FingerDownArea: waits for a finger to come down inside `target`. A finger down anywhere else,
// a button of the screen included, is a failed attempt ("interaction") and the wait goes on; the
// one inside vibrates 20 ms and ends it. Then `endAction` runs, also after a cancellation (with
// the cancelled token), and a fault of it passes on; a cancelled run otherwise ends normally.

#include <vector>

#include "engine/input/finger.h"
#include "level/areas/areas.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/mechanic.h"

class FingerDownArea final : public VisualFlow::VisualAction,
                             public VisualFlow::IPathHint,
                             public VisualFlow::IMechanic {
public:
    static void Describe(engine::Fields<FingerDownArea>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("target", &FingerDownArea::target);
        f.Optional("endAction", &FingerDownArea::endAction);
    }
    engine::Ref<VisualFlow::BaseArea> target;
    engine::Ref<VisualFlow::VisualAction> endAction;
    bool complete = false;

    /// One point: the area's centre, taken when the action wakes.
    std::vector<engine::Vec3> Path() const override { return path_; }
    void FingerDownHandler(const engine::Finger& finger);
    void Dispose() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    std::vector<engine::Vec3> path_;
};
