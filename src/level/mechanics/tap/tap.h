#pragma once
// Taps: one tap inside an area, one inside any of several, one anywhere. The engine classifies a
// touch as a tap (short and still) at its release; these actions judge where it was. A tap
// elsewhere is simply not accepted: nothing is broadcast for a miss, nor for a hit.
//
// Cancelling the tree ends a run normally: the tap handler is removed and, for the two area taps,
// `endAction` still runs (with the cancelled token, so it ends at its first wait). A fault of
// `endAction` passes to the parent.

#include <vector>

#include "engine/input/finger.h"
#include "level/areas/areas.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

/// Completes at a tap whose release point lies in `target` (the area's active flag is not asked),
/// with a 20 ms vibration.
class TapArea final : public VisualAction, public IPathHint, public IMechanic {
public:
    static void Describe(engine::Fields<TapArea>& f) {
        f.Inherit<VisualAction>();
        f.Optional("target", &TapArea::target);
        f.Optional("endAction", &TapArea::endAction);
    }
    engine::Ref<BaseArea> target;
    engine::Ref<VisualAction> endAction;
    bool complete = false;

    /// One point: the area's centre, taken when the action wakes.
    std::vector<engine::Vec3> Path() const override { return path_; }
    void FingerTapHandler(const engine::Finger& finger);
    void Dispose() override;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    std::vector<engine::Vec3> path_;
};

/// Completes once a tap has landed anywhere but on the screen's controls.
class TapScreen final : public VisualAction, public IMechanic {
public:
    static void Describe(engine::Fields<TapScreen>& f) { f.Inherit<VisualAction>(); }
    bool complete = false;

    void FingerTapHandler(const engine::Finger& finger);
    void Dispose() override;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace VisualFlow

namespace Modules::VisualFlow::Mechanics::Tricky {

/// Completes at a tap inside any of `targets` (the first in the list wins) and shows `starFx` on
/// it; every tap, hit or miss, vibrates 20 ms. Nothing hides the star again.
class TapMultiArea final : public ::VisualFlow::VisualAction, public ::VisualFlow::IMechanic {
public:
    static void Describe(engine::Fields<TapMultiArea>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("targets", &TapMultiArea::targets);
        f.Optional("endAction", &TapMultiArea::endAction);
        f.Optional("starFx", &TapMultiArea::starFx);
    }
    std::vector<engine::Ref<::VisualFlow::BaseArea>> targets;
    engine::Ref<::VisualFlow::VisualAction> endAction;
    engine::Ref<engine::Object> starFx;
    bool complete = false;

    void FingerTapHandler(const engine::Finger& finger);
    void Dispose() override;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace Modules::VisualFlow::Mechanics::Tricky
