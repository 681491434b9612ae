/*
 * Times the end of pooled objects and wraps the pool manager in spawning and despawning shortcuts.
 * AutoDestroyPool reacts to the manager's shared events: a despawn of its object starts a timer
 * and a spawn kills it. ParticleAutoDestruct counts in Update instead and needs no events. Timers
 * and repeated spawning run on the main routine runner, not on the component concerned.
 */
#include "framework/pools/pool_helpers.h"

#include "engine/render/particle_system.h"

#include "engine/scene/time.h"
#include "framework/services/service_locator.h"

namespace Qorv::Pooling {

// Listens from Awake to OnDestroy, not only while enabled, because the spawn that must stop the
// timer concerns an object that was inactive in the pool. The events are shared by all pooled
// objects, hence the identity test in both handlers.
void AutoDestroyPool::Awake() {
    PoolManager::OnSpawnEvent().Add(this, &AutoDestroyPool::OnSpawned);
    PoolManager::OnDespawnEvent().Add(this, &AutoDestroyPool::OnDespawned);
}

void AutoDestroyPool::OnDestroy() {
    PoolManager::OnSpawnEvent().Remove(this, &AutoDestroyPool::OnSpawned);
    PoolManager::OnDespawnEvent().Remove(this, &AutoDestroyPool::OnDespawned);
    if (timerCor) engine::RoutineRunner::Main().Kill(timerCor);
}

// Static and given a Ref, so the routine never touches the component; a target gone by the time it
// wakes is skipped.
engine::Routine AutoDestroyPool::AbandonLater(engine::Ref<engine::Object> target, float seconds) {
    co_yield engine::wait::Seconds(seconds);
    if (auto* o = target.TryGet()) PoolManager::AbandonObject(o);
}

// With a liveTime of 5, an object given back at second 20 is abandoned at about second 25, unless
// OnSpawned comes first. The value is read at each despawn.
void AutoDestroyPool::OnDespawned(engine::Object* o) {
    if (o != &GetObject()) return;
    // The timer lives on the scheduler: the object is inactive while it waits in the pool.
    timerCor = engine::RoutineRunner::Main().Start(AbandonLater(ObjectRef(), liveTime), {}, nullptr, true);
}

void AutoDestroyPool::OnSpawned(engine::Object* o) {
    if (o != &GetObject()) return;
    if (timerCor && engine::RoutineRunner::Main().IsRunning(timerCor)) engine::RoutineRunner::Main().Kill(timerCor);
}

}  // namespace Qorv::Pooling

void ParticleAutoDestruct::Update() {
    _counter += _unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (_duration <= _counter) {
        // With a duration of 1 and frames of 0.4 seconds, the third update reaches 1.2 and gets
        // here. The reset lets a reused object count from zero.
        _counter = 0;
        if (auto* pool = Qorv::Services::ServiceLocator::GetService<Qorv::Pools::IPoolService>())
            pool->Despawn(&GetObject());
        else
            GetObject().GetWorld().Destroy(&GetObject());
    }
}

engine::Object* PoolFactory::Spawn(const Template& prefab, Object* parent) {
    Object* o = Spawn(prefab);
    if (o && parent) {
        o->SetParent(parent, true);
        o->SetLocalPosition(engine::Vec3(0));
        o->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    return o;
}

// The spawn call takes a placeholder position; the local values set afterwards decide where the
// copy ends up relative to its parent.
engine::Object* PoolFactory::SpawnLocal(const Template& prefab, Object* parent, engine::Vec3 localPosition,
                                        engine::Quat rotation) {
    Object* o = Qorv::Pooling::PoolManager::SpawnObject(prefab, parent, engine::Vec3(0), rotation);
    if (o) {
        o->SetLocalPosition(localPosition);
        o->SetLocalRotation(rotation);
    }
    return o;
}

void PoolFactory::DespawnAllChildren(Object* parent) {
    if (!parent || !parent->IsAlive()) return;
    auto children = parent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Despawn(it->get());
}

// Moves first, so whatever the despawn sets off finds the object at its new position.
void PoolFactory::DespawnMovingAway(Object* object, engine::Vec3 position) {
    if (!object || !object->IsAlive()) return;
    object->SetPosition(position);
    Despawn(object);
}

namespace {
// Parameters are taken by value because the routine outlives the call that started it; references
// would dangle after the first wait.
engine::Routine SpawnSeveral(Qorv::Pools::ObjectTemplate prefab, engine::Vec3 position, engine::Quat rotation,
                             int amount, float period, std::function<void(engine::Object*, int)> spawned,
                             std::function<void()> ended) {
    for (int index = 0; index < amount;) {
        engine::Object* o = Qorv::Pooling::PoolManager::SpawnObject(prefab, position, rotation);
        if (spawned) spawned(o, index);
        // For an amount of 3 and a period of 2, copies come at 0, 2 and 4 seconds with indexes 0,
        // 1 and 2, and `ended` follows the last at once. An amount of 0 never enters the loop, so
        // `ended` is not called either.
        if (++index == amount) {
            if (ended) ended();
            co_return;
        }
        co_yield engine::wait::Seconds(period);
    }
}
}  // namespace

engine::RoutineHandle PoolFactory::ContinuousSpawn(const Template& prefab, engine::Vec3 position, engine::Quat rotation,
                                                   int amount, float period,
                                                   std::function<void(Object*, int)> spawnedCallback,
                                                   std::function<void()> endCallback) {
    return engine::RoutineRunner::Main().Start(
        SpawnSeveral(prefab, position, rotation, amount, period, std::move(spawnedCallback), std::move(endCallback)),
        {}, nullptr, true);
}

// Systems of 1.5 and 3 seconds give 3. With none found the duration is 0, and the next Update
// gives the object back.
void ParticleAutoDestruct::CalculateDuration() {
    float longest = 0;
    for (auto* system : GetObject().GetComponentsInChildren<engine::ParticleSystem>())
        longest = std::max(longest, system->duration);
    _duration = longest;
}
