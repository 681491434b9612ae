#pragma once
// PoolManager: the singleton component that keeps one pool of inactive copies per preloaded
// template, and InternalPoolService, the IPoolService over it. Copies move between three states:
// in the pool (inactive, under `root`), out (active, tracked), and gone. Untracked copies are
// destroyed when given back. The class-wide events hear every new pooled copy, every spawn and
// every return of a tracked copy.

#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/world.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/pool_service.h"
#include "framework/util/singleton.h"

namespace Qorv::Pooling {

using Pool = ObjectPool<engine::Ref<engine::Object>, const engine::Object*>;

class PoolManager final : public Util::SingletonMonoBehaviour<PoolManager> {
public:
    static void Describe(engine::Fields<PoolManager>& f) { f.Optional("root", &PoolManager::root); }

    /// Parent of every pooled copy while it is in the pool; may be empty.
    engine::Ref<engine::Object> root;

    static engine::Event<engine::Object*>& OnWarmingEvent();
    static engine::Event<engine::Object*>& OnSpawnEvent();
    static engine::Event<engine::Object*>& OnDespawnEvent();

    void Awake() override;

    // Class-wide forwards on Instance (null-reference error without a manager).
    static void WarmPool(const Pools::ObjectTemplate& prefab, int size);
    static void WarmPool(const Pools::ObjectTemplate& prefab, int size,
                         std::function<engine::Ref<engine::Object>()> factory);
    static engine::Object* SpawnObject(const Pools::ObjectTemplate& prefab);
    static engine::Object* SpawnObject(const Pools::ObjectTemplate& prefab, engine::Vec3 position,
                                       engine::Quat rotation);
    static engine::Object* SpawnObject(const Pools::ObjectTemplate& prefab, engine::Object* parent,
                                       engine::Vec3 position, engine::Quat rotation);
    static void ReleaseObject(engine::Object* copy);
    static void AbandonObject(engine::Object* copy);
    static void ResetPool();

    void warmPool(const Pools::ObjectTemplate& prefab, int size);
    void warmPool(const Pools::ObjectTemplate& prefab, int size, std::function<engine::Ref<engine::Object>()> factory);
    engine::Object* spawnObject(const Pools::ObjectTemplate& prefab);
    engine::Object* spawnObject(const Pools::ObjectTemplate& prefab, engine::Object* parent, engine::Vec3 position,
                                engine::Quat rotation, bool autoWarmPool = false, int warmAmount = 5);
    void releaseObject(engine::Object* copy);
    void abandonObject(engine::Object* copy);
    void Reset();
    /// Logs "Object Pool for Prefab: {0} In Use: {1} Total {2}" for each pool.
    void PrintStatus();
    /// The pool of a template, or null (tests).
    const Pool* PoolOf(const Pools::ObjectTemplate& prefab) const;

private:
    static PoolManager& Required();
    engine::Ref<engine::Object> InstantiatePrefab(const Pools::ObjectTemplate& prefab);

    struct Entry {
        std::string name;
        std::unique_ptr<Pool> pool;
    };
    std::vector<std::pair<std::string, Entry>> prefabLookup;  // insertion order, for PrintStatus
    struct Out {
        engine::Ref<engine::Object> copy;
        Pool* pool = nullptr;
    };
    std::map<const engine::Object*, Out> instanceLookup;
    Entry* FindPool(const std::string& key);
};

class InternalPoolService final : public Pools::IPoolService {
public:
    using Pools::IPoolService::Spawn;
    void Preload(const Pools::ObjectTemplate& prefab, int amount) override { PoolManager::WarmPool(prefab, amount); }
    engine::Object* Spawn(const Pools::ObjectTemplate& prefab) override { return PoolManager::SpawnObject(prefab); }
    engine::Object* Spawn(const Pools::ObjectTemplate& prefab, engine::Vec3 position, engine::Quat rotation) override {
        return PoolManager::SpawnObject(prefab, position, rotation);
    }
    void Despawn(engine::Object* object) override { PoolManager::ReleaseObject(object); }
    void Reset() override { PoolManager::ResetPool(); }
};

}  // namespace Qorv::Pooling
