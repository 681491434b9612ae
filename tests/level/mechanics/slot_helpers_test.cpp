// Slots and labels: a label that lands in a slot disappears into it, one displaced by a newcomer
// flies home and shows itself again; the counter shows what remains and leaves at zero.

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/skeleton/skeleton.h"
#include "level/mechanics/drag/slot_helpers.h"
#include "level/mechanics/mechanics_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

// Checks slot labels, an item counter and a bone that follows a target, without any pointer input.
// Each test builds a small level from text, changes the state directly as a drag or a level script
// would, steps the world and then reads the components. The stepping matters: labels and the bone
// respond over later steps, while the counter's text is expected to change at once.
class SlotHelpersTest : public MechanicsTest {};

TEST_F(SlotHelpersTest, ANewcomerSendsTheEarlierLabelHome) {
    Object& level = Build(R"(
name: Shelf
children:
  - name: Slots
    children:
      - {name: Slot, position: [0, 0], SpineArea: {size: [1, 1]}}
  - {name: Apple, position: [-3, 3], SpriteRenderer: {}, DragLabel: {label: apple, areaParent: Slots}}
  - {name: Pear, position: [3, 3], SpriteRenderer: {}, DragLabel: {label: pear, areaParent: Slots}}
)");
    Step();
    auto& slot = Find<SpineArea>(level, "Slot");
    Object& apple = *level.Find("Apple");
    Object& pear = *level.Find("Pear");
    apple.SetPosition({0, 0, 0});  // dropped in, as the drag scripts do
    // A drop has three parts here: the object's position, the slot's current object and its list
    // of contents. The test sets them all by hand before stepping.
    slot.containedObject = Ref<Object>(&apple);
    slot.containedObjects.emplace_back(&apple);
    Step();
    EXPECT_TRUE(apple.GetComponent<DragLabel>()->isInside);
    // The qualified call reads the switch held by the Component base. The apple itself still
    // exists, which is why it can be shown again later.
    EXPECT_FALSE(apple.GetComponent<SpriteRenderer>()->Component::Enabled());  // gone into the slot
    EXPECT_TRUE(slot._IsFull());

    pear.SetPosition({0.1f, 0, 0});
    // Only the current object is replaced; the test leaves the apple in the slot's list. Being
    // displaced is enough to send it home.
    slot.containedObject = Ref<Object>(&pear);
    slot.containedObjects.emplace_back(&pear);
    // The flight takes time, so 20 steps pass before the apple is compared with its starting
    // place, (-3, 3).
    Step(20);
    EXPECT_LT(glm::distance(apple.Position(), Vec3(-3, 3, 0)), 0.01f);  // flew home
    EXPECT_TRUE(apple.GetComponent<SpriteRenderer>()->Component::Enabled());
    EXPECT_FALSE(apple.GetComponent<DragLabel>()->isInside);
}

TEST_F(SlotHelpersTest, TheCounterShowsWhatRemainsAndLeavesAtZero) {
    Object& level = Build(R"(
name: Count
children:
  - {name: Text, TestLabel: {}}
  - {name: Counter, ItemNumberControl: {myChildTextBox: Text, itemNumberDefault: 2, effectDurationTime: 0.1}}
)");
    auto& counter = Find<ItemNumberControl>(level, "Counter");
    auto& text = Find<TestLabel>(level, "Text");
    // No step has run yet, so the text must be filled in as the level is built: remaining first,
    // then the total.
    EXPECT_EQ(text.text, "2/2");
    counter.ReduceItem();
    EXPECT_EQ(text.text, "1/2");
    // The wait gives a counter that leaves too early the time to do so; with one item left it must
    // stay.
    Step(30);
    EXPECT_TRUE(level.Find("Counter")->ActiveSelf());
    counter.ReduceItem();
    EXPECT_EQ(text.text, "0/2");
    // The text reads zero right after the call, but the counter is given 200 steps to finish its
    // effect and switch itself off.
    Step(200);
    EXPECT_FALSE(level.Find("Counter")->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(SlotHelpersTest, AnIkBoneReachesForItsTargetWhileActive) {
    Object& level = Build(R"(
name: Reach
children:
  - {name: Kid, position: [1, -2], SkeletonAnimation: {skeletonData: rigs/people}}
  - {name: Ball, position: [2.5, 0]}
  - {name: Aim, IKSpine: {skeletonAnimation: Kid, ikBoneName: body, target: Ball}}
)");
    Step();
    auto& skeleton = Find<SkeletonAnimation>(level, "Kid");
    ASSERT_TRUE(skeleton.IsValid());
    Bone* body = skeleton.GetSkeleton().FindBone("body");
    // The bone is read through this pointer from here on, so a rig without it must end the test.
    ASSERT_NE(body, nullptr);
    Step(2);
    // The bone rests at 0 although the target is elsewhere, so the component does nothing until it
    // is switched on.
    EXPECT_NEAR(body->x, 0.0f, 1e-4f);
    Find<IKSpine>(level, "Aim").SetIKActive(true);
    Step(2);
    // The bone's position is relative to the kid: (2.5, 0) minus (1, -2) gives (1.5, 2).
    EXPECT_NEAR(body->x, 1.5f, 1e-4f);  // the ball, seen from the kid
    EXPECT_NEAR(body->y, 2.0f, 1e-4f);
    level.Find("Ball")->SetPosition({0, 0, 0});
    // No step runs between moving the ball and switching off, so the bone never gets to follow the
    // new place. Had it followed, x would be -1 and y still 2, which is why x is the value
    // checked. The bone also keeps its last position and does not spring back to 0.
    Find<IKSpine>(level, "Aim").SetIKActive(false);
    Step(2);
    EXPECT_NEAR(body->x, 1.5f, 1e-4f);  // switched off: it no longer follows
}

}  // namespace
