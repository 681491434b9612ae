// The 3D tests: rays along a finger hit boxes and spheres in order, and triggers report each
// entry and exit once.

#include <gtest/gtest.h>

#include "engine/physics/physics3d.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Counts entries and exits for its own object; one is put on each side of a pair.
class Watcher : public Component, public TriggerHandler3D {
public:
    int enter = 0, exit = 0;
    void OnTriggerEnter(Collider3D&) override { ++enter; }
    void OnTriggerExit(Collider3D&) override { ++exit; }
};

class Physics3DTest : public EngineTest {};

TEST_F(Physics3DTest, RaysReturnEveryHitNearestFirstWithinDistanceAndMask) {
    Object& box = World().Create("Box");
    box.SetPosition({0, 0, 2});
    box.AddComponent<BoxCollider>().size = {2, 2, 2};
    Object& ball = World().Create("Ball");
    ball.SetPosition({0, 0, 8});
    ball.SetLocalScale({2, 2, 2});
    ball.AddComponent<SphereCollider>().radius = 0.5f;  // radius 1 in the world
    Object& other = World().Create("Other");
    other.SetLayer(4);
    other.SetPosition({0, 0, 5});
    other.AddComponent<BoxCollider>();

    Ray ray{{0, 0, -5}, {0, 0, 1}};
    // The ray starts at z -5. The box's near face is at z 1, so distance 6; the ball's is at z 7,
    // so distance 12. The box on layer 4 stands between them and is masked out.
    auto hits = Physics::RaycastAll(ray, 50, ~(1u << 4));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetObject().Name(), "Box");
    EXPECT_NEAR(hits[0].distance, 6.0f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 12.0f, 1e-4f);
    // A length of 10 ends at z 5, short of the ball.
    EXPECT_EQ(Physics::RaycastAll(ray, 10, ~(1u << 4)).size(), 1u);
    EXPECT_EQ(Physics::RaycastAll(ray, 50, kAllLayers).size(), 3u);
    EXPECT_TRUE(Physics::RaycastAll({{3, 0, -5}, {0, 0, 1}}, 50, kAllLayers).empty());
    // A turned box is hit where it stands turned.
    box.SetEulerAngles({0, 0, 45});
    // Turned by 45 degrees, the box reaches x 1.41 at y 0, so a ray at 1.2 hits it. Unturned, it
    // would end at 1, as does the ball.
    EXPECT_TRUE(Physics::RaycastAll({{1.2f, 0, -5}, {0, 0, 1}}, 50, 1u).size() == 1);
}

TEST_F(Physics3DTest, TriggersEnterAndExitOnce) {
    Object& zone = World().Create("Zone");
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    auto& zoneWatch = zone.AddComponent<Watcher>();
    Object& item = World().Create("Item");
    item.SetPosition({-5, 0, 0});
    item.AddComponent<SphereCollider>();
    auto& itemWatch = item.AddComponent<Watcher>();

    // Neither object has a rigid body: moving the collider's object is enough. The item crosses
    // the zone from -5 to 5 in steps of 0.1.
    for (int i = 0; i <= 100; ++i) {
        item.SetPosition({-5 + i * 0.1f, 0, 0});
        Step();
    }
    EXPECT_EQ(zoneWatch.enter, 1);
    EXPECT_EQ(zoneWatch.exit, 1);
    EXPECT_EQ(itemWatch.enter, 1);
    EXPECT_EQ(itemWatch.exit, 1);

    item.SetPosition({0, 0, 0});
    // Three frames inside the zone must still count as one entry.
    Step(3);
    EXPECT_EQ(zoneWatch.enter, 2);
    item.SetActive(false);  // leaving by being switched off counts
    // No Step() comes between, so the exit must be reported during SetActive() itself.
    EXPECT_EQ(zoneWatch.exit, 2);
}

}  // namespace
