// The rest of the drag family by fingers: several targets with their own reactions, pulling an
// item out of a holder into the world, and dragging something out of an area.

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "level/areas/areas.h"
#include "level/mechanics/drag/drag.h"
#include "level/mechanics/mechanics_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

class DragFamilyTest : public MechanicsTest {
protected:
    // Builds the level, paints Key and Item where the level has them, and plays the timeline,
    // which has to sit on the root object. The Step lets the first action get ready before a
    // finger comes.
    Object& Start(const std::string& yaml) {
        Object& level = Build(yaml);
        for (const char* name : {"Key", "Item"})
            if (Object* o = level.FindDeep(name)) Paint(*o, 100, 100);
        run = level.GetComponent<VisualFlow::Timeline>()->Play();
        Step();
        return level;
    }
    // Kept as a member so that the task outlives Start and lasts through the test.
    Task<> run;
};

TEST_F(DragFamilyTest, MultiTargetRunsTheReactionOfTheFirstAreaThatHoldsTheObject) {
    Object& level = Start(R"(
name: BinsLevel
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Key, use: level-kit/draggable, position: [-3, 3]}
  - name: Bins
    children:
      - {name: Left, position: [0, -2], BoxArea: {size: [3, 3]}, Probe: {frames: 30}}
      - {name: Right, position: [1, -2], BoxArea: {size: [3, 3]}, Probe: {}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Drag, DragInMultiTarget: {selectable: Key, leanDragTranslate: Key, targetAreas: [Bins/Left, Bins/Right], backToStartPosAfterRelease: true}}
      - {name: Done, Probe: {}}
)");
    auto& drag = Find<DragInMultiTarget>(level, "Drag");
    // Left covers x from -1.5 to 1.5 and Right from -0.5 to 2.5, both with y from -3.5 to -0.5; x
    // = -3 misses them, and the miss is reported as one interaction.
    Stroke({-3, 3}, {-3, -3}, 6);  // nowhere: a miss, and home again
    EXPECT_EQ(Heard("interaction"), 1);
    Step(20);
    EXPECT_LT(glm::distance(level.Find("Key")->Position(), Vec3(-3, 3, 0)), 0.01f);
    Stroke({-3, 3}, {0.8f, -2}, 8);  // inside both: the earlier one wins
    EXPECT_EQ(Heard("stoptimer"), 1);
    EXPECT_EQ(drag.insideArea.Get(), &Find<VisualFlow::BoxArea>(level, "Left"));
    EXPECT_TRUE(drag.isExecutingTargetAction);
    Step(40);
    // Done comes first: the drag ends without waiting for Left's reaction of 30 frames. Right
    // leaves no mark, so its reaction did not run.
    EXPECT_EQ(TrailText(), "Done+,Left+");
}

TEST_F(DragFamilyTest, DragToWorldOccupiesTheAreaOrPopsTheItemBack) {
    Object& level = Start(R"(
name: ShelfLevel
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Spot, position: [2, -2], BoxArea: {size: [2, 2]}}
  - name: Logic
    Sequence: {}
    children:
      - name: Pull
        position: [-2, 2]
        components:
          CircleCollider2D: {isTrigger: true, radius: 0.8}
          Selectable: {}
          Draggable: {}
          DragToWorld: {targetTransform: Pull/Item, selectable: Pull, headerGraphic: Pull/Header, targetArea: Spot}
        children:
          - {name: Item, SpriteRenderer: {}}
          - {name: Header, SpriteRenderer: {}, SpriteHeader: {spriteRenderer: Pull/Header}}
      - {name: Done, Probe: {}}
)");
    Object& item = *level.FindDeep("Item");
    Step(30);
    EXPECT_NEAR(item.LocalScale().x, 1.0f, 0.01f);  // popped in at the start
    // The last argument leaves the finger down, so the middle of the drag can be seen. Spot covers
    // x from 1 to 3 and y from -3 to -1, so letting go at (0, 0) is refused.
    Stroke({-2, 2}, {0, 0}, 6, false);
    EXPECT_FALSE(item.ActiveSelf());  // the header is dragged in its place
    Up({0, 0});
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_LT(glm::distance(level.FindDeep("Pull")->Position(), Vec3(-2, 2, 0)), 0.01f);
    EXPECT_EQ(Heard("interaction"), 0);  // a refused pull reports nothing
    // The second pull lifts inside Spot, so the action completes, Done runs and the area is no
    // longer active.
    Stroke({-2, 2}, {2, -2}, 8);
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_FALSE(Find<VisualFlow::BoxArea>(level, "Spot").Active());  // occupied
}

TEST_F(DragFamilyTest, DragOutCompletesOnceTheObjectLeavesItsArea) {
    Object& level = Start(R"(
name: CageLevel
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Cage, position: [0, 0], BoxArea: {size: [3, 3]}}
  - {name: Key, use: level-kit/draggable, position: [0, 0]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Free, DragOut: {selectable: Key, leanDragTranslate: Key, escapeArea: Cage, checkTargetOnFingerUp: true}}
      - {name: Done, Probe: {}}
)");
    // Cage reaches to x = 1.5, so at (3, 0) the key is already out; with checkTargetOnFingerUp
    // that does not count until the finger lifts.
    Stroke({0, 0}, {3, 0}, 6, false);
    Step(2);
    EXPECT_EQ(TrailText(), "");  // judged at the release
    Up({3, 0});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    (void)level;
}

}  // namespace
