#pragma once
// Scene transitions, spawned from the pool: played when a scene is left (exit) or entered
// (enter), reporting when they are done. The context waits for an exit transition's IsDone
// before it loads; it never waits for an enter transition. Each gives itself back to the pool
// once done. Setting IsDone from false to true runs EndTransition first.

#include "engine/scene/component.h"

namespace Qorv::SceneManagement {

class BaseSceneTransition : public engine::Component {
public:
    static void Describe(engine::Fields<BaseSceneTransition>&) {}

    bool IsDone() const { return _isDone; }
    float Progress() const { return progress_; }

    /// Not done, and kept across scene loads.
    virtual void StartTransition();

protected:
    void SetIsDone(bool done);
    void SetProgress(float progress) { progress_ = progress; }
    virtual void EndTransition() {}
    /// Gives the transition's object back to the pool service (or destroys it without one).
    void Despawn();

private:
    bool _isDone = false;
    float progress_ = 0;
};

/// Done the moment it starts, and back in the pool in the same frame.
class NullSceneTransition final : public BaseSceneTransition {
public:
    static void Describe(engine::Fields<NullSceneTransition>& f) { f.Inherit<BaseSceneTransition>(); }
    void StartTransition() override { SetIsDone(true); }

protected:
    void EndTransition() override { Despawn(); }
};

}  // namespace Qorv::SceneManagement

namespace SceneTransitions {

/// Starts a transition placed in a scene on its first frame.
class AutoPlayTransition final : public engine::Component {
public:
    engine::Ref<Qorv::SceneManagement::BaseSceneTransition> transition;
    static void Describe(engine::Fields<AutoPlayTransition>& f) {
        f.Optional("transition", &AutoPlayTransition::transition);
    }
    void Start() override {
        if (auto* t = transition.TryGet()) t->StartTransition();
    }
};

}  // namespace SceneTransitions
