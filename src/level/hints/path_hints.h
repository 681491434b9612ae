#pragma once
// The text hint and the two path hints. A path hint walks a marker along the world points its
// hinted action offers (IPathHint, or IPathHintable for the older erase mechanics), again and
// again, until that action has completed; the marker hides while a finger is down. The points are
// read when the hint runs: a mechanic may only know them once the level has started, so while the
// path is empty no marker shows, and the walk starts once it is there.
//
// However the run ends (completion, cancellation, fault), the finger handlers go, the marker
// hides and the walk's tweens are killed; then a fault or cancellation passes on.

#include <string>
#include <vector>

#include "level/flow/graphics.h"
#include "level/hints/hint.h"

namespace VisualFlow {

/// Shows the localized `hintTextId` in the hint's notification dialog, unless it is already
/// showing; does not wait for it to close.
class ShowTextHint final : public BaseHint {
public:
    static void Describe(engine::Fields<ShowTextHint>& f) {
        f.Inherit<BaseHint>();
        f.Optional("hintTextId", &ShowTextHint::hintTextId);
    }
    std::string hintTextId;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class ShowHintPath final : public BaseHint {
public:
    static void Describe(engine::Fields<ShowHintPath>& f) {
        f.Inherit<BaseHint>();
        f.Optional("hintGraphic", &ShowHintPath::hintGraphic);
        f.Optional("moveDuration", &ShowHintPath::moveDuration);
    }
    /// The hinted action's points now (none when it offers no path).
    std::vector<engine::Vec3> CurrentPath() const;

    engine::Ref<BaseHintGraphic> hintGraphic;
    float moveDuration = 1;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnEnter(engine::CancellationToken token) override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void FingerDown(const engine::Finger&);
    void FingerUp(const engine::Finger&);
};

}  // namespace VisualFlow

namespace Hint {

/// The path hint of the older erase mechanics: a sprite walks the path and fades out after each
/// walk.
class ShowHintPathOldMechanic final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<ShowHintPathOldMechanic>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("hintedAction", &ShowHintPathOldMechanic::hintedAction);
        f.Optional("renderer", &ShowHintPathOldMechanic::renderer);
        f.Optional("moveDuration", &ShowHintPathOldMechanic::moveDuration);
        f.Optional("fadeDuration", &ShowHintPathOldMechanic::fadeDuration);
    }
    bool HintedActionComplete() const { return hintedAction->Completed(); }
    std::vector<engine::Vec3> CurrentPath() const;

    engine::Ref<VisualFlow::VisualAction> hintedAction;
    engine::Ref<VisualFlow::Graphic> renderer;
    float moveDuration = 1;
    float fadeDuration = 0.3f;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnEnter(engine::CancellationToken token) override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void FingerDown(const engine::Finger&);
    void FingerUp(const engine::Finger&);
};

}  // namespace Hint
