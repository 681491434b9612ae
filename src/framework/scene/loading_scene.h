#pragma once
// Loading screens, spawned from the pool while a new scene loads: told when loading starts, the
// progress (0 to 1), and when it ends; each then gives itself back to the pool. Every loading
// screen keeps its object across scene loads, so it outlives the scene it was spawned in.

#include "engine/scene/component.h"

namespace Qorv::SceneManagement {

class BaseContext;

class BaseLoadingScene : public engine::Component {
public:
    static void Describe(engine::Fields<BaseLoadingScene>&) {}
    void Awake() override;

    virtual void StartLoading(BaseContext& context) {}
    virtual void EndLoading() {}
    virtual void LoadingProgress(float percentage) = 0;

protected:
    /// Gives the loading screen's object back to the pool service (or destroys it without one).
    void Despawn();
};

/// Shows nothing; one second of game time after loading ends it goes back to the pool.
class NullLoadingScene final : public BaseLoadingScene {
public:
    static void Describe(engine::Fields<NullLoadingScene>& f) {
        f.Inherit<BaseLoadingScene>();
        f.Method("DespawnSelf", &NullLoadingScene::DespawnSelf);
    }
    void LoadingProgress(float) override {}
    void EndLoading() override { Invoke("DespawnSelf", 1.0f); }
    void DespawnSelf() { Despawn(); }
};

}  // namespace Qorv::SceneManagement
