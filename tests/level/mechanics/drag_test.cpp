// The drag family played by fingers: the object follows the finger, a drop in the target
// completes (and stops the countdown), a drop elsewhere is a failed attempt that sends it home.

#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/mechanics/drag/drag.h"
#include "level/mechanics/mechanics_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

class DragTest : public MechanicsTest {
protected:
    Object& Start(const std::string& yaml = {}) {
        Object& level = yaml.empty() ? Templates::InstantiateNow("level-tests/mechanics/drag") : Build(yaml);
        Object* key = level.Find("Key");
        Paint(*key, 100, 100);
        this->key = Ref<Object>(key);
        run = level.GetComponent<VisualFlow::Timeline>()->Play();
        Step();
        return level;
    }
    Ref<Object> key;
    Task<> run;
};

TEST_F(DragTest, DragInFollowsTheFingerAndCompletesInTheTarget) {
    Object& level = Start();
    auto& drag = Find<VisualFlow::DragIn>(level, "Drag");
    Stroke({-2, 2}, {0.5f, 0}, 10, /*lift=*/false);
    Step(2);
    EXPECT_LT(glm::distance(Vec2(key->Position()), Vec2(0.5f, 0)), 0.05f);  // on the finger
    ASSERT_TRUE(drag.dragFxTrans);
    EXPECT_TRUE(drag.dragFxTrans->ActiveSelf());
    for (int i = 1; i <= 6; ++i) Move({0.5f + 1.5f * i / 6, -2.0f * i / 6});
    Up({2, -2});
    EXPECT_EQ(Heard("stoptimer"), 1);
    EXPECT_EQ(Heard("interaction"), 0);
    Step(20);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_LT(glm::distance(key->Position(), Vec3(2, -2, 0)), 0.01f);  // snapped onto the door
    EXPECT_FALSE(drag.dragFxTrans->ActiveSelf());
}

TEST_F(DragTest, AMissIsAFailedAttemptAndTheKeyFliesHome) {
    Object& level = Start();
    Stroke({-2, 2}, {0, 0}, 8);
    EXPECT_EQ(Heard("interaction"), 1);
    Step(20);
    EXPECT_LT(glm::distance(key->Position(), Vec3(-2, 2, 0)), 0.01f);
    EXPECT_TRUE(Find<VisualFlow::DragIn>(level, "Drag").IsExecuting());
    // A finger lifting elsewhere, with the key not held, changes nothing.
    Stroke({3, 5}, {3.5f, 5}, 3);
    EXPECT_EQ(Heard("interaction"), 1);
    // The right move still works.
    Stroke({-2, 2}, {2, -2}, 10);
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(DragTest, LockedAxisSlidesOnItsRailAndCompletesOnEntering) {
    Object& level = Start(R"(
name: Rail
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Slot, position: [0, -3], BoxArea: {size: [1, 1]}}
  - {name: Key, use: level-kit/draggable, position: [0, 2]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Slide, DragLockAxis: {selectable: Key, leanDragTranslate: Key, targetArea: Slot, orientation: Vertical}}
      - {name: Done, Probe: {}}
)");
    Stroke({0, 2}, {1.5f, 0}, 8, false);
    Step(2);
    EXPECT_NEAR(key->Position().x, 0.0f, 0.01f);  // x held on the rail
    EXPECT_NEAR(key->Position().y, 0.0f, 0.05f);
    for (int i = 1; i <= 6; ++i) Move({1.5f, -3.0f * i / 6});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");  // done while the finger is still down
    Up({1.5f, -3});
    (void)level;
}

TEST_F(DragTest, ASecondFingerAndAClearedLevelHarmNothing) {
    const auto handlers = Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count();
    Object& level = Start();
    Stroke({-2, 2}, {0, 1}, 5, false, 1);
    Stroke({3, -5}, {3, -4}, 3, true, 2);  // another finger taps and lifts
    EXPECT_EQ(Heard("interaction"), 0);
    Move({0.5f, 0.5f}, 1);
    Step();
    EXPECT_LT(glm::distance(Vec2(key->Position()), Vec2(0.5f, 0.5f)), 0.3f);
    World().Destroy(&level);  // cleared while the key is held
    Step();
    Move({1, 0}, 1);
    PointerQueue::Push(PointerEvent{PointerEvent::Type::Up, 1, {-40, 2400}});
    Step(3);
    EXPECT_EQ(Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count(), handlers);
}

}  // namespace
