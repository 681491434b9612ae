/*
 * Checks how copies of a template are spawned, returned and destroyed, through the manager's
 * static calls, the spawning helper and the service. The fixture provides one manager with a root
 * object, a template named Coin and counters fed by the spawn and despawn events. A template is
 * pooled only after WarmPool; before that, a spawn makes a plain copy that its return destroys.
 * The static calls work on a shared manager, so the fixture forgets the singleton both before and
 * after each test.
 */
#include "framework/pools/pool_manager.h"

#include <gtest/gtest.h>

#include "framework/pools/pool_helpers.h"
#include "framework/services/service_locator.h"
#include "support/engine_fixture.h"

using namespace Qorv::Pooling;
using Qorv::Pools::ObjectTemplate;

namespace {

class PoolTest : public testing_support::EngineTest {
protected:
    PoolTest() {
        UnitySingleton();
        auto& host = World().Create("Pools");
        manager = &host.AddComponent<PoolManager>();
        manager->root = engine::Ref<engine::Object>(World().Create("PoolRoot"));
        original = &World().Create("Coin");
        // The handlers capture this while the events are static, so the destructor has to remove
        // them or a later spawn would call into a dead fixture.
        spawned = PoolManager::OnSpawnEvent().Add([this](engine::Object*) { ++spawns; });
        despawned = PoolManager::OnDespawnEvent().Add([this](engine::Object*) { ++despawns; });
    }
    ~PoolTest() override {
        PoolManager::OnSpawnEvent().Remove(spawned);
        PoolManager::OnDespawnEvent().Remove(despawned);
        UnitySingleton();
    }
    static void UnitySingleton() { Qorv::Util::UnitySingleton<PoolManager>::Forget(); }

    PoolManager* manager = nullptr;
    engine::Object* original = nullptr;
    int spawns = 0, despawns = 0;
    engine::Connection spawned, despawned;
};

TEST_F(PoolTest, AnUnpooledTemplateMakesFreshCopiesThatAreDestroyedOnReturn) {
    auto& parent = World().Create("Parent");
    engine::Object* a = PoolManager::SpawnObject(ObjectTemplate(*original), &parent, engine::Vec3(1, 2, 0), {});
    engine::Object* b = PoolManager::SpawnObject(ObjectTemplate(*original));
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Parent(), &parent);
    EXPECT_EQ(a->Name(), "Coin");
    EXPECT_EQ(spawns, 2);
    // The reference turns false once the object is destroyed, so it can be tested after the raw
    // pointer has become invalid.
    engine::Ref<engine::Object> ra(a);
    PoolManager::ReleaseObject(a);
    Step();
    EXPECT_FALSE(ra);
    // Returning an untracked copy raises no despawn event, although spawning it was counted.
    EXPECT_EQ(despawns, 0);
}

TEST_F(PoolTest, PreloadedCopiesAreHandedOutRoundRobinAndTheGrowthIsReported) {
    ObjectTemplate coin(*original);
    PoolManager::WarmPool(coin, 2);
    PoolManager::WarmPool(coin, 10);  // a second warm-up changes nothing
    const Pool* pool = manager->PoolOf(coin);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->Count(), 2);
    engine::Object* p1 = pool->Containers()[0].Item().TryGet();
    engine::Object* p2 = pool->Containers()[1].Item().TryGet();
    EXPECT_FALSE(p1->ActiveSelf());
    EXPECT_EQ(p1->Parent(), manager->root.TryGet());

    auto& elsewhere = World().Create("Elsewhere");
    engine::Object* first = PoolManager::SpawnObject(coin, &elsewhere, engine::Vec3(3, 0, 0), {});
    EXPECT_EQ(first, p2);                                // the scan starts after index 0
    EXPECT_EQ(first->Parent(), manager->root.TryGet());  // a pooled copy stays under the root
    EXPECT_TRUE(first->ActiveSelf());
    // With two containers the scan tries index 1 first and then wraps to index 0, so p2 is
    // followed by p1.
    EXPECT_EQ(PoolManager::SpawnObject(coin), p1);
    PoolManager::ReleaseObject(p2);
    EXPECT_EQ(despawns, 1);
    EXPECT_FALSE(p2->ActiveSelf());
    // p1 is still in use, so the copy just returned is the one free container.
    EXPECT_EQ(PoolManager::SpawnObject(coin), p2);
    // Both copies are taken, so each of these two spawns grows the pool by one: 2 + 2 gives the
    // total of 4 reported below.
    PoolManager::SpawnObject(coin);
    PoolManager::SpawnObject(coin);
    manager->PrintStatus();
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Object Pool for Prefab: Coin In Use: 4 Total 4"), 1);

    // After a reset the copies are untracked: giving one back destroys it.
    engine::Ref<engine::Object> kept(p1);
    PoolManager::ResetPool();
    PoolManager::ReleaseObject(p1);
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(PoolTest, AutoDestroyPoolAbandonsACopyLeftInThePool) {
    original->AddComponent<AutoDestroyPool>().liveTime = 0.5f;
    ObjectTemplate coin(*original);
    PoolManager::WarmPool(coin, 1);
    engine::Object* copy = PoolManager::SpawnObject(coin);
    engine::Ref<engine::Object> ref(copy);
    PoolManager::ReleaseObject(copy);
    // The copy outlives the first 20 frames and is gone after 40; its half second ends in between,
    // even though it was already back in the pool.
    Step(20);
    EXPECT_TRUE(ref);
    Step(20);
    EXPECT_FALSE(ref);
    // The container still holds the destroyed copy: the next spawn makes a fresh untracked one.
    engine::Object* fresh = PoolManager::SpawnObject(coin);
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(PoolTest, ContinuousSpawnStopsAtItsAmountAndSpawnsNothingBelowOne) {
    std::vector<int> indexes;
    bool ended = false;
    PoolFactory::ContinuousSpawn(
        ObjectTemplate(*original), engine::Vec3(0), {}, 3, 0.1f, [&](engine::Object*, int i) { indexes.push_back(i); },
        [&] { ended = true; });
    Step(30);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(ended);
    // With zero or a negative amount the callback is not called, and the returned handle is no
    // longer running.
    for (int amount : {0, -2}) {
        int count = 0;
        auto h = PoolFactory::ContinuousSpawn(ObjectTemplate(*original), engine::Vec3(0), {}, amount, 0.1f,
                                              [&](engine::Object*, int) { ++count; });
        Step(5);
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(engine::RoutineRunner::Main().IsRunning(h));
    }
}

TEST_F(PoolTest, TheServiceSpawnsComponentsAndFailsWithoutAManager) {
    original->AddComponent<AutoDestroyPool>();
    InternalPoolService service;
    EXPECT_NE(service.Spawn<AutoDestroyPool>(ObjectTemplate(*original)), nullptr);
    // The copy has no PoolManager component, so the typed spawn returns null instead of throwing.
    EXPECT_EQ(service.Spawn<PoolManager>(ObjectTemplate(*original)), nullptr);
    // Destroyed immediately rather than at the end of a frame, because the next line needs the
    // manager to be gone already.
    World().DestroyImmediate(&manager->GetObject());
    EXPECT_THROW(service.Spawn(ObjectTemplate(*original)), engine::MissingReference);
}

}  // namespace
