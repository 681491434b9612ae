// The 2D world: bodies fall and rest, colliders follow their objects, queries respect layers and
// distance, contacts are reported once, and nothing outlives its object (run under ASan).

#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/input/pointer_events.h"
#include "engine/input/selectable.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Counts the callbacks its object receives. It sits beside a collider on either side of a contact,
// so a test can check that both sides are told.
class Counter : public Component, public ContactHandler2D {
public:
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int collisionEnter = 0, collisionExit = 0;
    Vec2 lastNormal{0};
    void OnTriggerEnter2D(Collider2D&) override { ++triggerEnter; }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExit; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisionEnter;
        // A collision without contact points keeps the previous normal.
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    }
    void OnCollisionExit2D(const Collision2D&) override { ++collisionExit; }
};

class Physics2DTest : public EngineTest {
protected:
    // Makes a collider without a Rigidbody2D, which stands still. Tests that need motion add the
    // body themselves.
    Object& Box(const std::string& name, Vec2 at, Vec2 size, int layer = 0) {
        Object& o = World().Create(name);
        o.SetPosition({at, 0});
        o.SetLayer(layer);
        o.AddComponent<BoxCollider2D>().SetSize(size);
        return o;
    }
    // The edge is 40 units long and has no thickness, so its surface lies exactly at y.
    Object& Floor(float y) {
        Object& o = World().Create("Floor");
        o.SetPosition({0, y, 0});
        o.AddComponent<EdgeCollider2D>().SetPoints({{-20, 0}, {20, 0}});
        return o;
    }
    // Counts 60 frames to the second and drops any fraction: 0.5 gives 30 steps.
    void Seconds(float s) { Step(static_cast<int>(s * 60)); }
};

TEST_F(Physics2DTest, ADynamicBoxFallsAndRestsOnTheFloor) {
    Floor(-5);
    Object& crate = Box("Crate", {0, 0}, {1, 1});
    auto& body = crate.AddComponent<Rigidbody2D>();
    Seconds(4);
    // The crate is 1 high, so its centre rests half a unit above the floor: -5 + 0.5.
    EXPECT_NEAR(crate.Position().y, -4.5f, 0.05f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 0.05f);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(Physics2DTest, AConcavePolygonHoldsABallInItsNotch) {
    Object& cup = World().Create("Cup");
    cup.SetPosition({0, -3, 0});
    // A U: floor from y 0 to 0.5, arms up to 3, the notch 2 wide.
    cup.AddComponent<PolygonCollider2D>().SetPath(
        {{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 0.5f}, {-1, 0.5f}, {-1, 3}, {-2, 3}});
    Object& ball = World().Create("Ball");
    // The cup's arms end at y 0 in the world, and the ball starts above them. If the outline were
    // filled to its convex hull, the ball would stop at 0.4 instead of sinking to -2.1.
    ball.SetPosition({0, 2, 0});
    ball.AddComponent<CircleCollider2D>().SetRadius(0.4f);
    ball.AddComponent<Rigidbody2D>();
    Seconds(3);
    EXPECT_NEAR(ball.Position().y, -3 + 0.5f + 0.4f, 0.05f);  // on the notch's floor, not the hull's top
    EXPECT_NEAR(ball.Position().x, 0.0f, 0.05f);
}

TEST_F(Physics2DTest, ABodyAddedAtRunTimeTakesOverTheCollidersThere) {
    Object& crate = Box("Crate", {0, 0}, {1, 1});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(crate.Position().y, 0.0f);  // a collider alone stands still
    auto& body = crate.AddComponent<Rigidbody2D>();
    // Double gravity makes the bound below telling: at 9.81, half a second of fall is about 2.5
    // units, against 1.2 at normal scale.
    body.SetGravityScale(2);
    Seconds(0.5f);
    EXPECT_LT(crate.Position().y, -1.5f);
    EXPECT_EQ(Physics2D::BodyCount(), 1);  // the standing body went
}

TEST_F(Physics2DTest, RaysRespectLayerMaskAndDistance) {
    // The boxes' near faces lie at 2.5, 5.5 and 1.25 on the ray, the distances expected below. The
    // nearest one is on the ignored layer, so the default mask has to look past it.
    Box("Near", {3, 0}, {1, 1}, 0);
    Box("Far", {6, 0}, {1, 1}, 5);
    Box("Ignored", {1.5f, 0}, {0.5f, 0.5f}, kIgnoreRaycastLayer);

    struct Case {
        std::uint32_t mask;
        float distance;
        const char* hit;  // null: nothing
        float at;
    } cases[] = {
        {kDefaultRaycastLayers, kInfiniteDistance, "Near", 2.5f},
        {1u << 5, kInfiniteDistance, "Far", 5.5f},
        {kAllLayers, kInfiniteDistance, "Ignored", 1.25f},
        {kDefaultRaycastLayers, 2.4f, nullptr, 0},
        {kDefaultRaycastLayers, 2.6f, "Near", 2.5f},
        {1u << 7, kInfiniteDistance, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " distance " << c.distance);
        // The direction is 2 long on purpose: distances, both the limit and the result, are in
        // world units and not in multiples of the direction. A limit of 2.4 therefore stops short
        // of the face at 2.5.
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, c.distance, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.object()->Name(), c.hit);
        EXPECT_NEAR(hit.distance, c.at, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    }
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, kInfiniteDistance, kAllLayers);
    // The hits come sorted by distance, though the boxes were made in another order.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object()->Name(), "Ignored");
    EXPECT_EQ(all[2].object()->Name(), "Far");
}

TEST_F(Physics2DTest, AZeroDirectionRayFindsTheColliderUnderItsOrigin) {
    Box("Slot", {2, 2}, {1, 1});
    // With no direction the ray becomes a point test: (2.2, 1.9) lies within the slot's 1.5..2.5
    // on both axes, and the distance is 0.
    RaycastHit2D hit = Physics2D::Raycast({2.2f, 1.9f}, {0, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object()->Name(), "Slot");
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({4, 4}, {0, 0}, 5));
    // A ray that starts inside hits at once, too.
    EXPECT_FLOAT_EQ(Physics2D::Raycast({2, 2}, {1, 0}, 5).distance, 0.0f);
}

TEST_F(Physics2DTest, CollidersFollowTheirObjectsForQueries) {
    Object& slot = Box("Slot", {0, 0}, {1, 1});
    // No Step() follows the move: a query must see the new place at once, not after the next
    // frame.
    slot.SetPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), slot.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    slot.SetLocalScale({3, 1, 1});
    // Scaled by 3, the box covers x 3.5..6.5, so 6.4 is inside; at its old width it would end at
    // 5.5.
    EXPECT_TRUE(slot.GetComponent<Collider2D>()->OverlapPoint({6.4f, 0}));
    Rect b = slot.GetComponent<Collider2D>()->Bounds();
    EXPECT_NEAR(b.width, 3.0f, 0.05f);
}

TEST_F(Physics2DTest, SelectablesArePickedByTheirColliderShape) {
    Object& eye = World().Create("Camera");
    eye.SetPosition({0, 0, -5});
    eye.AddComponent<Camera>().FitTo(540, 960);  // 0.02 units a pixel, origin at (270, 480)
    Fingers::Attach();
    Object& plank = Box("Plank", {0, 0}, {4, 0.5f});
    auto& pick = plank.AddComponent<Selectable>();  // its own shape is a unit box
    // Lets go of the selection on Up, so the first tap can't leave the plank selected for the
    // second, which expects a miss.
    pick.deselectOnUp = true;
    using Type = PointerEvent::Type;
    // The selection is read between Down and Up, since Up clears it. Each event gets its own frame
    // to be handled.
    auto tap = [&](Vec2 at) {
        PointerQueue::Push(PointerEvent{Type::Down, 1, at});
        Step();
        bool picked = pick.IsSelected();
        PointerQueue::Push(PointerEvent{Type::Up, 1, at});
        Step();
        return picked;
    };
    EXPECT_TRUE(tap({270 + 90, 480}));   // 1.8 units out: on the plank, off the unit box
    EXPECT_FALSE(tap({270, 480 + 20}));  // 0.4 up: on the unit box, off the plank
}

TEST_F(Physics2DTest, CircleCastsFindTheFirstColliderTheDiscTouches) {
    Box("Wall", {5, 0}, {1, 4});
    // The wall's left face is at 4.5, so a disc of radius 0.5 touches it when its centre has gone
    // 4.0. A ray from the same start would go 4.5.
    RaycastHit2D hit = Physics2D::CircleCast({0, 1.5f}, 0.5f, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    // The disc's lowest point is at y 2.5, and the wall's top is at 2.
    EXPECT_FALSE(Physics2D::CircleCast({0, 3}, 0.5f, {1, 0}, 10));  // passes above
    EXPECT_FALSE(Physics2D::CircleCast({0, 1.5f}, 0.5f, {1, 0}, 3.9f));
    // The disc already reaches x 4.7, past the face, so it hits without moving.
    EXPECT_FLOAT_EQ(Physics2D::CircleCast({4.2f, 0}, 0.5f, {1, 0}, 2).distance, 0.0f);
}

TEST_F(Physics2DTest, TriggersAndCollisionsEnterAndExitOnce) {
    Object& gate = Box("Gate", {0, -2}, {4, 0.5f});
    // The gate lies between the ball and the floor. As a trigger it reports the ball but doesn't
    // stop it, so one fall gives both an enter and an exit.
    gate.GetComponent<Collider2D>()->SetIsTrigger(true);
    auto& gateCount = gate.AddComponent<Counter>();
    Object& floor = Floor(-6);
    auto& floorCount = floor.AddComponent<Counter>();

    Object& ball = World().Create("Ball");
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    ball.AddComponent<Rigidbody2D>();
    auto& ballCount = ball.AddComponent<Counter>();
    Seconds(3);

    EXPECT_EQ(gateCount.triggerEnter, 1);
    EXPECT_EQ(gateCount.triggerExit, 1);
    EXPECT_GT(gateCount.triggerStay, 0);
    EXPECT_EQ(ballCount.triggerEnter, 1);
    EXPECT_EQ(ballCount.triggerExit, 1);
    EXPECT_EQ(floorCount.collisionEnter, 1);
    EXPECT_EQ(ballCount.collisionEnter, 1);
    // Each side gets the normal from its own point of view; here it points from the floor towards
    // the ball.
    EXPECT_GT(ballCount.lastNormal.y, 0.9f);  // the floor pushes the ball up
    EXPECT_EQ(floorCount.collisionExit, 0);

    World().Destroy(&ball);
    // The exit is looked for after the next step. ballCount went with its object, so only the
    // floor's counter is read from here on.
    Step();
    EXPECT_EQ(floorCount.collisionExit, 1);  // a collider that goes ends its contacts
}

TEST_F(Physics2DTest, AKinematicBodyMovedByItsObjectSensesTriggers) {
    Object& zone = Box("Zone", {0, 0}, {1, 1});
    zone.GetComponent<Collider2D>()->SetIsTrigger(true);
    auto& zoneCount = zone.AddComponent<Counter>();
    Object& item = Box("Item", {-3, 0}, {0.5f, 0.5f});
    item.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Kinematic);
    auto& itemCount = item.AddComponent<Counter>();
    // The item goes from -3 to 3 in steps of 0.1. The shapes overlap while its centre is within
    // 0.75 of the zone's, so no step can jump over the zone.
    for (int i = 0; i <= 60; ++i) {
        item.SetPosition({-3 + i * 0.1f, 0, 0});  // dragged across
        Step();
    }
    EXPECT_EQ(zoneCount.triggerEnter, 1);
    EXPECT_EQ(zoneCount.triggerExit, 1);
    EXPECT_EQ(itemCount.triggerEnter, 1);
    EXPECT_EQ(itemCount.triggerExit, 1);
    // A jump straight into the zone is a second entry.
    item.SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(zoneCount.triggerEnter, 2);
    World().Destroy(&item);
    Step();
    // Destroying the item inside the zone must still give the zone its exit.
    EXPECT_EQ(zoneCount.triggerExit, 2);
}

TEST_F(Physics2DTest, TouchingIsTheOverlapOfTheShapesWhereTheyStand) {
    Object& a = Box("A", {0, 0}, {1, 1});
    // The boxes overlap by 0.1: A ends at x 0.5 and B begins at 0.4. Neither has a Rigidbody2D.
    Object& b = Box("B", {0.9f, 0}, {1, 1});
    auto* ca = a.GetComponent<Collider2D>();
    auto* cb = b.GetComponent<Collider2D>();
    Step();
    EXPECT_TRUE(ca->IsTouching(*cb));
    b.SetPosition({3, 0, 0});
    Step();
    EXPECT_FALSE(ca->IsTouching(*cb));
}

TEST_F(Physics2DTest, AFixedJointHoldsABodyUntilItsTargetGoes) {
    Object& anchor = Box("Anchor", {0, 0}, {1, 1});
    auto& anchorBody = anchor.AddComponent<Rigidbody2D>();
    // A kinematic anchor isn't pulled down by gravity, so the dynamic lamp hangs from something
    // that stays put.
    anchorBody.SetBodyType(BodyType2D::Kinematic);
    Object& lamp = Box("Lamp", {0, -1}, {0.5f, 0.5f});
    lamp.AddComponent<Rigidbody2D>();
    auto& joint = lamp.AddComponent<FixedJoint2D>();
    joint.Connect(&anchorBody);
    Seconds(1);
    EXPECT_NEAR(lamp.Position().y, -1.0f, 0.02f);
    EXPECT_EQ(Physics2D::JointCount(), 1);

    // The joint is on the lamp and outlives its target. It has to let go by itself, after which
    // the lamp falls freely from -1.
    World().Destroy(&anchor);
    Seconds(0.5f);
    EXPECT_FALSE(joint.IsConnected());
    EXPECT_LT(lamp.Position().y, -1.5f);
}

TEST_F(Physics2DTest, AJointSetUpBeforeItsBodiesConnectsOnceTheyAreAwake) {
    Object& anchor = World().Create("Anchor");
    Object& lamp = Box("Lamp", {0, -1}, {0.5f, 0.5f});
    auto& joint = lamp.AddComponent<FixedJoint2D>();  // before either body, as a template may list it
    auto& anchorBody = anchor.AddComponent<Rigidbody2D>();
    anchorBody.SetBodyType(BodyType2D::Static);
    // Sets the field instead of calling Connect(), as the lamp has no body yet. The joint has to
    // make the connection later, once both bodies are there.
    joint.connectedBody = &anchorBody;
    lamp.AddComponent<Rigidbody2D>();
    Seconds(1);
    // The height alone would not tell when the joint connected, so both are checked: an
    // unconnected lamp would have fallen well below -1 in a second.
    EXPECT_TRUE(joint.IsConnected());
    EXPECT_NEAR(lamp.Position().y, -1.0f, 0.02f);
}

TEST_F(Physics2DTest, DestroyedObjectsLeaveNoBodiesOrJointsBehind) {
    Floor(-3);
    for (int i = 0; i < 5; ++i) {
        Object& parent = Box("Crate", {static_cast<float>(i), 0}, {0.5f, 0.5f});
        parent.AddComponent<Rigidbody2D>();
        Object& child = World().Create("Lid", &parent);
        child.SetLocalPosition({0, 0.4f, 0});
        // The lid has a collider but no body of its own, so it belongs to its parent's body. That
        // is why five crates with lids count as five bodies, not ten.
        child.AddComponent<CircleCollider2D>();
        parent.AddComponent<FixedJoint2D>().Connect(nullptr);
    }
    Seconds(0.5f);
    EXPECT_EQ(Physics2D::BodyCount(), 6);  // five crates and the floor's standing body
    // Walks a copy of the root list, so destroying objects can't disturb the loop, and the shared
    // pointers keep each object alive until it ends. Lids go with their parents.
    for (auto& root : std::vector<std::shared_ptr<Object>>(World().Roots())) World().Destroy(root.get());
    Step();
    EXPECT_EQ(Physics2D::BodyCount(), 0);
    EXPECT_EQ(Physics2D::JointCount(), 0);
}

}  // namespace
