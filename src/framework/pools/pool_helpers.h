#pragma once
// Small pool components and the static shortcuts of PoolFactory.
//
// AutoDestroyPool: a pooled copy that stays given back for `liveTime` seconds leaves its pool and
// is destroyed. ParticleAutoDestruct: gives its object back to the pool service after `_duration`
// seconds, counted on game time or real time.

#include <functional>

#include "engine/async/routine.h"
#include "engine/scene/component.h"
#include "framework/pools/pool_manager.h"

namespace Qorv::Pooling {

class AutoDestroyPool final : public engine::Component {
public:
    float liveTime = 5;
    static void Describe(engine::Fields<AutoDestroyPool>& f) { f.Optional("liveTime", &AutoDestroyPool::liveTime); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSpawned(engine::Object* o);
    void OnDespawned(engine::Object* o);
    static engine::Routine AbandonLater(engine::Ref<engine::Object> target, float seconds);
    engine::RoutineHandle timerCor;
};

}  // namespace Qorv::Pooling

class ParticleAutoDestruct final : public engine::Component {
public:
    float _duration = 1;
    bool _unscaledTime = false;
    static void Describe(engine::Fields<ParticleAutoDestruct>& f) {
        f.Optional("_duration", &ParticleAutoDestruct::_duration);
        f.Optional("_unscaledTime", &ParticleAutoDestruct::_unscaledTime);
    }
    void Update() override;
    void OnDisable() override { _counter = 0; }
    /// The longest cycle among the active particle systems below it becomes its duration.
    void CalculateDuration();

private:
    float _counter = 0;
};

/// Shortcuts over the pool manager; nothing in the game calls them.
class PoolFactory {
public:
    using Object = engine::Object;
    using Template = Qorv::Pools::ObjectTemplate;

    static void WarmPool(const Template& prefab, int size) { Qorv::Pooling::PoolManager::WarmPool(prefab, size); }
    static void ResetPool() { Qorv::Pooling::PoolManager::ResetPool(); }
    static Object* Spawn(const Template& prefab) { return Qorv::Pooling::PoolManager::SpawnObject(prefab); }
    static Object* Spawn(const Template& prefab, engine::Vec3 position, engine::Quat rotation) {
        return Qorv::Pooling::PoolManager::SpawnObject(prefab, position, rotation);
    }
    static Object* Spawn(const Template& prefab, Object* parent, engine::Vec3 position, engine::Quat rotation) {
        return Qorv::Pooling::PoolManager::SpawnObject(prefab, parent, position, rotation);
    }
    /// Spawns, then moves the copy under `parent` at its local origin.
    static Object* Spawn(const Template& prefab, Object* parent);
    static Object* SpawnLocal(const Template& prefab, Object* parent, engine::Vec3 localPosition,
                              engine::Quat rotation);
    template <class T>
    static T* Spawn(const Template& prefab) {
        Object* o = Spawn(prefab);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static void Despawn(Object* object) {
        if (object && object->IsAlive()) Qorv::Pooling::PoolManager::ReleaseObject(object);
    }
    /// The delayed forms do nothing.
    static void Despawn(Object*, float) {}
    /// Gives back every child, from the last to the first.
    static void DespawnAllChildren(Object* parent);
    static void DespawnMovingAway(Object* object, engine::Vec3 position);
    /// Spawns `amount` copies, `period` seconds apart, on the routine scheduler. An amount below
    /// one spawns nothing.
    static engine::RoutineHandle ContinuousSpawn(const Template& prefab, engine::Vec3 position, engine::Quat rotation,
                                                 int amount, float period,
                                                 std::function<void(Object*, int)> spawnedCallback = {},
                                                 std::function<void()> endCallback = {});
    /// Always empty.
    static const Qorv::Pooling::Pool* GetPool(const Template&) { return nullptr; }
};
