#pragma once
// The hint contract. A hint is an action of the level's tree that points at the action it
// explains and runs until that action has completed. Held as a hint, its Completed reads the
// hinted action's flag; held as a plain action, it reads its own run flag (the conditions and
// CheckActionComplete see that one).
//
// Hint graphics are the markers that walk a path: a skeleton's renderer, or a plain sprite object.

#include "engine/core/math.h"
#include "engine/input/fingers.h"
#include "level/flow/skeleton_runtime.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

class BaseHint : public VisualAction {
public:
    static void Describe(engine::Fields<BaseHint>& f) {
        f.Inherit<VisualAction>();
        f.Optional("hintedAction", &BaseHint::hintedAction);
    }
    const engine::Ref<VisualAction>& HintedAction() const { return hintedAction; }
    /// The hinted action has completed (hides VisualAction::Completed on purpose).
    bool Completed() const { return hintedAction->Completed(); }

    engine::Ref<VisualAction> hintedAction;
};

class BaseHintGraphic : public engine::Component {
public:
    virtual void SetActive(bool active) = 0;
    virtual void SetColor(engine::Color color) = 0;
};

/// A skeleton shown as the marker. Shown by SetActive (the object stays active); while the
/// component is disabled (a finger is down) the renderer stays off too.
class SpineHintGraphic final : public BaseHintGraphic {
public:
    static void Describe(engine::Fields<SpineHintGraphic>& f) {
        f.Optional("skeletonAnimation", &SpineHintGraphic::skeletonAnimation);
    }
    void SetActive(bool active) override;
    void SetColor(engine::Color color) override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Show(); }

    engine::Ref<Skeletal::SkeletonAnimation> skeletonAnimation;

private:
    void Show();
    bool shown_ = false;
};

}  // namespace VisualFlow

/// A plain marker object (the name is spelled so in the level templates).
class SpirteHintGraphic final : public engine::Component {
public:
    /// Shows or hides its own object.
    void SetActive(bool active);
    /// Hides its own object; the colour is not used.
    void SetColor(engine::Color color);
};
