/*
 * Each static call finds the manager in the scene through Required and forwards to the lower-case
 * instance method that does the work. Warming builds a pool under the template's key in
 * prefabLookup; spawning takes an item from it, or instantiates a loose object when there is no
 * pool or the item is dead. Pooled copies that are out are recorded in instanceLookup, and giving
 * an object back consults that table to choose between its pool and destruction. Those records
 * hold raw pointers to pools owned by prefabLookup, so the two tables have to be cleared together.
 */
#include "framework/pools/pool_manager.h"

#include <fmt/format.h>

namespace Qorv::Pooling {

// The event is a function-local static, built on first use and shared class-wide. Reset and Awake
// leave its listeners alone.
engine::Event<engine::Object*>& PoolManager::OnWarmingEvent() {
    static engine::Event<engine::Object*> event;
    return event;
}
engine::Event<engine::Object*>& PoolManager::OnSpawnEvent() {
    static engine::Event<engine::Object*> event;
    return event;
}
engine::Event<engine::Object*>& PoolManager::OnDespawnEvent() {
    static engine::Event<engine::Object*> event;
    return event;
}

void PoolManager::Awake() {
    SingletonMonoBehaviour::Awake();
    prefabLookup.clear();
    instanceLookup.clear();
}

// Throws instead of returning null, so the static forwards can use the result unchecked.
PoolManager& PoolManager::Required() {
    auto* manager = Instance();
    if (!manager) throw engine::MissingReference("there is no PoolManager in the scene");
    return *manager;
}

void PoolManager::WarmPool(const Pools::ObjectTemplate& prefab, int size) { Required().warmPool(prefab, size); }
void PoolManager::WarmPool(const Pools::ObjectTemplate& prefab, int size,
                           std::function<engine::Ref<engine::Object>()> factory) {
    Required().warmPool(prefab, size, std::move(factory));
}
engine::Object* PoolManager::SpawnObject(const Pools::ObjectTemplate& prefab) {
    return Required().spawnObject(prefab, nullptr, engine::Vec3(0), engine::Quat(1, 0, 0, 0));
}
engine::Object* PoolManager::SpawnObject(const Pools::ObjectTemplate& prefab, engine::Vec3 position,
                                         engine::Quat rotation) {
    return Required().spawnObject(prefab, nullptr, position, rotation);
}
engine::Object* PoolManager::SpawnObject(const Pools::ObjectTemplate& prefab, engine::Object* parent,
                                         engine::Vec3 position, engine::Quat rotation) {
    return Required().spawnObject(prefab, parent, position, rotation);
}
void PoolManager::ReleaseObject(engine::Object* copy) { Required().releaseObject(copy); }
void PoolManager::AbandonObject(engine::Object* copy) { Required().abandonObject(copy); }
void PoolManager::ResetPool() { Required().Reset(); }

// The result points into the vector, so adding another pool can invalidate it; don't hold it
// across a warmPool call.
PoolManager::Entry* PoolManager::FindPool(const std::string& key) {
    for (auto& [k, e] : prefabLookup)
        if (k == key) return &e;
    return nullptr;
}

// The Pool itself is on the heap, so this pointer survives growth of the vector and ends with
// Reset or Awake.
const Pool* PoolManager::PoolOf(const Pools::ObjectTemplate& prefab) const {
    for (auto& [k, e] : prefabLookup)
        if (k == prefab.Key()) return e.pool.get();
    return nullptr;
}

engine::Ref<engine::Object> PoolManager::InstantiatePrefab(const Pools::ObjectTemplate& prefab) {
    // Each copy wakes once while active, then waits in the pool inactive; the original is left active.
    prefab.SetActive(true);
    engine::Object& copy = prefab.Instantiate();
    // Listeners see the copy before it is moved under root and deactivated. The reference is still
    // used afterwards.
    OnWarmingEvent().Invoke(&copy);
    if (auto* parent = root.TryGet()) copy.SetParent(parent, true);
    copy.SetActive(false);
    return engine::Ref<engine::Object>(copy);
}

void PoolManager::warmPool(const Pools::ObjectTemplate& prefab, int size) {
    // The template is captured by value, so the factory doesn't depend on the caller's reference.
    // It also captures this, which is sound because the manager owns the pool.
    warmPool(prefab, size, [this, prefab] { return InstantiatePrefab(prefab); });
}

void PoolManager::warmPool(const Pools::ObjectTemplate& prefab, int size,
                           std::function<engine::Ref<engine::Object>()> factory) {
    if (FindPool(prefab.Key())) return;  // an existing pool never grows here
    prefab.SetActive(false);
    Entry entry;
    entry.name = prefab.Name();
    // The first lambda gives the pool an identity for each item, null once the object is
    // destroyed; the second falls back to fixed text because a dead reference has no name to read.
    entry.pool = std::make_unique<Pool>(
        std::move(factory), size,
        [](const engine::Ref<engine::Object>& r) -> const engine::Object* { return r.TryGet() ? r.TryGet() : nullptr; },
        [](const engine::Ref<engine::Object>& r) { return r ? r->Name() : std::string("a destroyed object"); });
    // Stored only after the pool is built, so an exception from its constructor leaves no
    // half-made entry.
    prefabLookup.emplace_back(prefab.Key(), std::move(entry));
}

engine::Object* PoolManager::spawnObject(const Pools::ObjectTemplate& prefab) {
    return spawnObject(prefab, nullptr, engine::Vec3(0), engine::Quat(1, 0, 0, 0));
}

engine::Object* PoolManager::spawnObject(const Pools::ObjectTemplate& prefab, engine::Object* parent,
                                         engine::Vec3 position, engine::Quat rotation, bool autoWarmPool,
                                         int warmAmount) {
    Entry* entry = FindPool(prefab.Key());
    if (!entry && autoWarmPool) {
        warmPool(prefab, warmAmount);
        entry = FindPool(prefab.Key());
    }
    if (entry) {
        engine::Ref<engine::Object> item = entry->pool->GetItem();
        if (auto* copy = item.TryGet()) {
            // The parent is not applied here: a pooled copy stays under `root`.
            copy->SetPosition(position);
            copy->SetRotation(rotation);
            copy->SetActive(true);
            // Recorded before the event, so a listener that gives the copy back at once finds it
            // tracked. Assignment also overwrites a stale record left under the same address.
            instanceLookup[copy] = Out{item, entry->pool.get()};
            OnSpawnEvent().Invoke(copy);
            return copy;
        }
    }
    // This object gets the requested parent but no record in instanceLookup, so releaseObject will
    // destroy it. The template may have been left inactive by warmPool, hence the explicit
    // activation.
    engine::Object& copy = prefab.Instantiate(parent, position, rotation);
    copy.SetActive(true);
    OnSpawnEvent().Invoke(&copy);
    return &copy;
}

void PoolManager::releaseObject(engine::Object* copy) {
    if (!copy) return;
    auto it = instanceLookup.find(copy);
    // The second test catches a reused address: the record's reference no longer resolves to this
    // object, so the stale record is dropped and the object is treated as untracked, without a
    // despawn event.
    if (it == instanceLookup.end() || it->second.copy.TryGet() != copy) {
        if (it != instanceLookup.end()) instanceLookup.erase(it);
        copy->GetWorld().Destroy(copy);
        return;
    }
    // Copied out because erase invalidates the iterator. The record is gone before listeners run,
    // and the copy is still active while they do.
    Out out = it->second;
    instanceLookup.erase(it);
    out.pool->ReleaseItem(out.copy);
    OnDespawnEvent().Invoke(copy);
    if (auto* live = out.copy.TryGet()) {  // a listener may have destroyed it
        live->SetActive(false);
        live->SetParent(root.TryGet(), true);
    }
}

void PoolManager::abandonObject(engine::Object* copy) {
    if (!copy) return;
    auto it = instanceLookup.find(copy);
    if (it != instanceLookup.end()) {
        // The item goes back to the pool while its reference still resolves; the object is
        // destroyed afterwards. No despawn event is raised on this path.
        it->second.pool->ReleaseItem(it->second.copy);
        instanceLookup.erase(it);
    }
    copy->GetWorld().Destroy(copy);
}

void PoolManager::Reset() {
    // Copies still out lose their records, so releasing one later destroys it. Templates must be
    // warmed again before they have a pool.
    prefabLookup.clear();
    instanceLookup.clear();
}

void PoolManager::PrintStatus() {
    for (auto& [key, e] : prefabLookup)
        engine::Log::Info(fmt::format("Object Pool for Prefab: {} In Use: {} Total {}", e.name,
                                      e.pool->CountUsedItems(), e.pool->Count()));
}

}  // namespace Qorv::Pooling
