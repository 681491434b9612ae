#pragma once
// What the player sees when a hint runs: a hand that slides from an object to where it belongs, a
// marker that pulses where to tap or scan, sprites that fade in and out, a marker walking a path
// of its own, a skeletal animation, or a whole scripted sub-tree.
//
// The hands move on two clocks: a tween moves the hand while a routine of the hint's own component
// waits as long before the next leg (so the routine stops when the hint's object goes). The runs
// poll their end once per frame with the run's token. Faults and cancellations pass (only
// HintMovePath catches cancellation); a cancelled walker leaves its hand as it was, but always
// takes its finger handlers away.

#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "level/areas/slots.h"
#include "level/flow/graphics.h"
#include "level/flow/timeline.h"
#include "level/hints/hint.h"

/// Walks `hand` from the first child of `pathParent` to the second, again and again.
class ShowDragHint : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<ShowDragHint>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("hand", &ShowDragHint::hand);
        f.Optional("pathParent", &ShowDragHint::pathParent);
        f.Optional("duration", &ShowDragHint::duration);
    }
    /// The world positions of the direct children of `pathParent`, in sibling order.
    std::vector<engine::Vec3> CreateVectorHintPath() const;

    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Object> pathParent;
    std::vector<engine::Vec3> waypoints;
    float duration = 1.5f;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
    virtual engine::Routine MoveObjectThroughWaypoints();
    engine::RoutineHandle moveHand;
};

/// The hand that presses (sprite swap) and drags; it hides while a finger is down.
class SpriteSwapHint final : public ShowDragHint {
public:
    static void Describe(engine::Fields<SpriteSwapHint>& f) {
        f.Inherit<ShowDragHint>();
        f.Optional("handSprite", &SpriteSwapHint::handSprite);
        f.Optional("originalSprite", &SpriteSwapHint::originalSprite);
        f.Optional("swappedSprite", &SpriteSwapHint::swappedSprite);
    }
    engine::Ref<VisualFlow::Graphic> handSprite;
    engine::AssetPath originalSprite;
    engine::AssetPath swappedSprite;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
    engine::Routine MoveObjectThroughWaypoints() override;

private:
    void FingerDown(const engine::Finger&);
    void FingerUp(const engine::Finger&);
    bool isFingerDown = false;
};

/// The hand that traces an erase stroke through every waypoint, one leg each `duration`.
class DeleteHintEffect final : public ShowDragHint {
public:
    static void Describe(engine::Fields<DeleteHintEffect>& f) { f.Inherit<ShowDragHint>(); }
    DeleteHintEffect() { duration = 1.0f; }

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
    engine::Routine MoveObjectThroughWaypoints() override;
};

/// One object, several drop places: the hand points at the first place whose own action has not
/// run yet, and hides once none is left.
class MultiTargetDragHintEffect final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<MultiTargetDragHintEffect>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("hand", &MultiTargetDragHintEffect::hand);
        f.Optional("startPos", &MultiTargetDragHintEffect::startPos);
        f.Optional("targets", &MultiTargetDragHintEffect::targets);
        f.Optional("targetActions", &MultiTargetDragHintEffect::targetActions);
        f.Optional("duration", &MultiTargetDragHintEffect::duration);
    }
    /// Drops the places whose action has completed; the first one left, or null.
    engine::Object* GetTargetPos();

    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Object> startPos;
    std::vector<engine::Ref<engine::Object>> targets;
    std::vector<engine::Ref<VisualFlow::VisualAction>> targetActions;
    float duration = 1.5f;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    engine::Routine MoveHand();
    engine::RoutineHandle moveHand;
};

/// Swap a label into a slot: ends when the object at `startPos` lies in `area`.
class SpineSwapHint final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<SpineSwapHint>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("hand", &SpineSwapHint::hand);
        f.Optional("startPos", &SpineSwapHint::startPos);
        f.Optional("targetPos", &SpineSwapHint::targetPos);
        f.Optional("area", &SpineSwapHint::area);
        f.Optional("duration", &SpineSwapHint::duration);
    }
    bool CheckHintComplete() const;

    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Object> startPos;
    engine::Ref<engine::Object> targetPos;
    engine::Ref<SpineArea> area;
    float duration = 1.5f;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    engine::Routine MoveHand();
    engine::RoutineHandle moveHand;
};

/// Pulses a marker on `target` until the hinted action completes. The pulse tween is left running.
class TapHintEffect final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<TapHintEffect>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("hintGraphic", &TapHintEffect::hintGraphic);
        f.Optional("target", &TapHintEffect::target);
        f.Optional("targetScale", &TapHintEffect::targetScale);
        f.Optional("scaleDuration", &TapHintEffect::scaleDuration);
    }
    engine::Ref<engine::Object> hintGraphic;
    engine::Ref<engine::Object> target;
    float targetScale = 1.1f;
    float scaleDuration = 0.5f;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Pulses a marker on the first target still active, until that one is found (inactive).
class ScanHintEffect final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<ScanHintEffect>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("hintGraphic", &ScanHintEffect::hintGraphic);
        f.Optional("targets", &ScanHintEffect::targets);
        f.Optional("targetScale", &ScanHintEffect::targetScale);
        f.Optional("scaleDuration", &ScanHintEffect::scaleDuration);
    }
    engine::Object* GetTargetPosition() const;

    engine::Ref<engine::Object> hintGraphic;
    std::vector<engine::Ref<engine::Object>> targets;
    float targetScale = 1.1f;
    float scaleDuration = 0.5f;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// The fade settings the fading hints share.
struct HintFade {
    float startAlpha = 0;
    float endAlpha = 1;
    engine::Ease ease = engine::Ease::Unset;
    float duration = 1;
    /// Sets the start alpha and starts the endless yoyo fade on `graphic`.
    engine::Tween Start(VisualFlow::Graphic& graphic) const;
};

/// Fades `uiEffect` in and out for as long as its tween lives (it has no end of its own).
class ShowEffectHint final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<ShowEffectHint>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("uiEffect", &ShowEffectHint::uiEffect);
        f.Optional("startAlpha", &ShowEffectHint::startAlpha);
        f.Optional("endAlpha", &ShowEffectHint::endAlpha);
        f.Optional("ease", &ShowEffectHint::ease);
        f.Optional("duration", &ShowEffectHint::duration);
    }
    engine::Ref<VisualFlow::Graphic> uiEffect;
    float startAlpha = 0;
    float endAlpha = 1;
    engine::Ease ease = engine::Ease::Unset;
    float duration = 1;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// The same fade as a plain action (no hinted action): holds its parent for as long as it lives.
class HintFadeSpire final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<HintFadeSpire>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("uiEffect", &HintFadeSpire::uiEffect);
        f.Optional("startAlpha", &HintFadeSpire::startAlpha);
        f.Optional("endAlpha", &HintFadeSpire::endAlpha);
        f.Optional("ease", &HintFadeSpire::ease);
        f.Optional("duration", &HintFadeSpire::duration);
    }
    engine::Ref<VisualFlow::Graphic> uiEffect;
    float startAlpha = 0;
    float endAlpha = 1;
    engine::Ease ease = engine::Ease::Unset;
    float duration = 1;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Starts the fade on several pictures and ends at once. `OnChild` fades the picture on the first
/// child of each one's object instead of the picture itself.
template <bool OnChild>
class MultiFadeHint : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<MultiFadeHint>& f) {
        f.template Inherit<VisualFlow::BaseHint>();
        f.Optional("uiEffects", &MultiFadeHint::uiEffects);
        f.Optional("startAlpha", &MultiFadeHint::startAlpha);
        f.Optional("endAlpha", &MultiFadeHint::endAlpha);
        f.Optional("ease", &MultiFadeHint::ease);
        f.Optional("duration", &MultiFadeHint::duration);
    }
    std::vector<engine::Ref<VisualFlow::Graphic>> uiEffects;
    float startAlpha = 0;
    float endAlpha = 1;
    engine::Ease ease = engine::Ease::Unset;
    float duration = 1;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class ShowLegacyAnimHint final : public MultiFadeHint<true> {
public:
    static void Describe(engine::Fields<ShowLegacyAnimHint>& f) { f.Inherit<MultiFadeHint<true>>(); }
};

class ShowMultipleHintEffect final : public MultiFadeHint<false> {
public:
    static void Describe(engine::Fields<ShowMultipleHintEffect>& f) { f.Inherit<MultiFadeHint<false>>(); }
};

/// A sprite marker walks the path of its own `point` objects until the hinted action completes,
/// hiding while a finger is down. Cleans up however the run ends; a cancellation ends it quietly.
class HintMovePath final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<HintMovePath>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("point", &HintMovePath::point);
        f.Optional("hintGraphic", &HintMovePath::hintGraphic);
        f.Optional("moveDuration", &HintMovePath::moveDuration);
    }
    void Dispose() override;

    std::vector<engine::Ref<engine::Object>> point;
    engine::Ref<SpirteHintGraphic> hintGraphic;
    std::vector<engine::Vec3> path;
    float moveDuration = 1;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnEnter(engine::CancellationToken token) override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void FingerDown(const engine::Finger&);
    void FingerUp(const engine::Finger&);
    void RemoveHandlers();
};

/// Shows `hintObject` playing a skeletal animation until the hinted action completes.
class ShowHintSpine final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<ShowHintSpine>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("hintObject", &ShowHintSpine::hintObject);
        f.Optional("skeletonAnimation", &ShowHintSpine::skeletonAnimation);
        f.Optional("animation", &ShowHintSpine::animation);
        f.Optional("loop", &ShowHintSpine::loop);
        f.Optional("track", &ShowHintSpine::track);
    }
    engine::Ref<engine::Object> hintObject;
    engine::Ref<VisualFlow::Skeletal::SkeletonAnimation> skeletonAnimation;
    std::string animation;
    bool loop = false;
    int track = 0;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Runs a scripted sub-tree as the hint, on that timeline's own token.
class HintPoint final : public VisualFlow::BaseHint {
public:
    static void Describe(engine::Fields<HintPoint>& f) {
        f.Inherit<VisualFlow::BaseHint>();
        f.Optional("timeline", &HintPoint::timeline);
    }
    engine::Ref<VisualFlow::Timeline> timeline;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};
