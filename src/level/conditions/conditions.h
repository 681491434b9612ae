#pragma once
// The conditions of a level's logic: one test each, polled once per frame by the waiting nodes and
// asked by mechanics. A condition has no timer of its own; the ones that keep state say so. A
// missing reference makes Check fail, and the polling node's run with it.

#include <string>
#include <vector>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "level/areas/areas.h"
#include "level/flow/skeleton_runtime.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

class AlwaysTrue final : public VisualCondition {
public:
    bool Check() override { return true; }
};

class AlwaysFalse final : public VisualCondition {
public:
    bool Check() override { return false; }
};

class Invert final : public VisualCondition {
public:
    static void Describe(engine::Fields<Invert>& f) { f.Optional("condition", &Invert::condition); }
    bool Check() override { return !condition->Check(); }
    engine::Ref<VisualCondition> condition;
};

class IsAreaIntersect final : public VisualCondition {
public:
    static void Describe(engine::Fields<IsAreaIntersect>& f) {
        f.Optional("area1", &IsAreaIntersect::area1);
        f.Optional("area2", &IsAreaIntersect::area2);
    }
    bool Check() override { return area1->Intersect(*area2); }
    engine::Ref<BaseArea> area1;
    engine::Ref<BaseArea> area2;
};

/// Every object's own active flag is set (an empty list: true).
class IsGameObjectActive final : public VisualCondition {
public:
    static void Describe(engine::Fields<IsGameObjectActive>& f) {
        f.Optional("gameObjects", &IsGameObjectActive::gameObjects);
    }
    bool Check() override;
    std::vector<engine::Ref<engine::Object>> gameObjects;
};

}  // namespace VisualFlow

/// No object's own active flag is set (an empty list: true).
class IsAllDeactive final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsAllDeactive>& f) { f.Optional("gameObjects", &IsAllDeactive::gameObjects); }
    bool Check() override;
    std::vector<engine::Ref<engine::Object>> gameObjects;
};

/// Every action has completed (an empty list: true).
class IsActionsComplete final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsActionsComplete>& f) {
        f.Optional("visualAction", &IsActionsComplete::visualAction);
    }
    bool Check() override;
    std::vector<engine::Ref<VisualFlow::VisualAction>> visualAction;
};

/// The animation on the skeleton's first track is `correctString` (none counts as "").
class IsCorrectAnim final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsCorrectAnim>& f) {
        f.Optional("skeletonAnimation", &IsCorrectAnim::skeletonAnimation);
        f.Optional("correctString", &IsCorrectAnim::correctString);
    }
    bool Check() override;
    engine::Ref<VisualFlow::Skeletal::SkeletonAnimation> skeletonAnimation;
    std::string correctString;
};

/// The last finger event anywhere was a finger lifting. False until the first one.
class IsFingerUp final : public VisualFlow::VisualCondition {
public:
    bool Check() override { return isFingerUp; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void FingerDown(const engine::Finger&) { isFingerUp = false; }
    void FingerUp(const engine::Finger&) { isFingerUp = true; }
    bool isFingerUp = false;
};

/// True once an object named like `targetObject` has stayed in this object's trigger for more
/// than 0.75 s in total. The time is never reset.
class IsCollisionStay final : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<IsCollisionStay>& f) {
        f.Optional("targetObject", &IsCollisionStay::targetObject);
        f.Optional("collisionTime", &IsCollisionStay::collisionTime);
    }
    bool Check() override { return collisionTime > 0.75f; }
    /// The physics step's report of a collider staying in this object's trigger, with the step's
    /// time.
    void OnTriggerStay2D(const engine::Object& other, float stepSeconds);

    engine::Ref<engine::Object> targetObject;
    float collisionTime = 0;
};

/// The pick-two puzzle: the verdict is taken at the check that sees exactly two completed
/// candidates, and repeated afterwards. `Negate` turns "only the right ones" into "a wrong one".
template <bool Negate>
class PickTwoCondition : public VisualFlow::VisualCondition {
public:
    static void Describe(engine::Fields<PickTwoCondition>& f) {
        f.Optional("correctAction", &PickTwoCondition::correctAction);
        f.Optional("visualAction", &PickTwoCondition::visualAction);
        f.Optional("deletedItems", &PickTwoCondition::deletedItems);
    }
    bool Check() override;

    std::vector<engine::Ref<VisualFlow::VisualAction>> correctAction;
    std::vector<engine::Ref<VisualFlow::VisualAction>> visualAction;
    std::vector<engine::Ref<VisualFlow::VisualAction>> deletedItems;

private:
    bool isDeleteAllCorrect = false;
};

class IsOnlyCorrectActionComplete final : public PickTwoCondition<false> {
public:
    static void Describe(engine::Fields<IsOnlyCorrectActionComplete>& f) { f.Inherit<PickTwoCondition<false>>(); }
};

class IsDeleteFalseAction final : public PickTwoCondition<true> {
public:
    static void Describe(engine::Fields<IsDeleteFalseAction>& f) { f.Inherit<PickTwoCondition<true>>(); }
};
