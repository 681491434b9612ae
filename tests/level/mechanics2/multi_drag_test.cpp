// Labels dropped into slots found by a ray under them, the counter and the story gate, and the
// watchers that judge a drag some other component performs.

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "level/areas/slots.h"
#include "level/mechanics/multidrag/multi_drag.h"
#include "level/mechanics/story/story_box.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;
using engine::Vec2;
using namespace Modules::VisualFlow::Mechanics::Drag::Scripts;

namespace {

// Drives drag and drop from both sides: MultiDragTest plays components that put a label into a
// slot themselves, WatcherTest plays components that only judge a crate moved by its own
// DragTranslate. Both build a level from YAML with the component under test spliced in, play it,
// then carry the object with a finger. Results are read from the areas' contents, the item
// counter, the components' enabled state and the trail the Probe objects leave. A level has to be
// played before the first gesture, and objects are looked up by the names used in the YAML.
class MultiDragTest : public TouchTest {
protected:
    /// Slots on layer 8 (the ray looks only there, so it does not find the label's own handle).
    engine::Object& Slots(const std::string& drag) {
        // The text in `drag` lands inside a flow mapping after the name, so it must be one
        // "Component: {...}" entry without an outer brace of its own.
        return Build(R"(
name: Shelf
components: {Timeline: {startingAction: Drag}}
children:
  - {name: SlotA, layer: 8, position: [-2, 3], BoxCollider2D: {size: [2, 2], isTrigger: true}, SpineArea: {size: [2, 2]}}
  - {name: SlotB, layer: 8, position: [2, 3], BoxCollider2D: {size: [2, 2], isTrigger: true}, SpineArea: {size: [2, 2]}}
  - {name: Story, StoryBoxControl: {}}
  - name: Count
    components:
      ItemNumberControl: {itemNumberDefault: 2}
  - name: Label
    use: level-kit/draggable
    position: [0, -3]
    components:
      DragLabel: {label: apple}
  - {name: Drag, )" + drag +
                     R"(}
)");
    }
    // Performs a whole gesture and lifts the finger. The 0.3 second hold gives the label time to
    // arrive under the finger before the release is judged. The label need not rest exactly at
    // `to` afterwards, so callers read its position again before the next Drop.
    void Drop(Vec2 from, Vec2 to) {
        Down(from);
        for (int i = 1; i <= 10; ++i) Move(from + (to - from) * (i / 10.0f));
        Hold(to, 0.3f);
        Up(to);
    }
    engine::Object& Label(engine::Object& level) { return *level.Find("Label"); }
};

TEST_F(MultiDragTest, ALabelDropsIntoTheSlotUnderItAndTheRunGoesOn) {
    // The mask 256 is 1 << 8, which selects layer 8 alone, the layer of both slots.
    engine::Object& level = Slots(
        "DragMultiTarget: {selectable: Label, leanDragTranslate: Label, collider: Label, layerMask: 256, "
        "backToStartPos: true}");
    Play(level);
    auto& slotA = Find<SpineArea>(level, "SlotA");
    auto& collider = Find<engine::Collider2D>(level, "Label");

    Drop({0, -3}, {-2, 3});
    EXPECT_EQ(slotA.containedObject, &Label(level));
    EXPECT_FALSE(Find<engine::SpriteRenderer>(level, "Label").engine::Component::Enabled());
    EXPECT_FALSE(collider.Enabled());  // a moment's pause before it can be taken again
    Step(20);
    EXPECT_TRUE(collider.Enabled());
    EXPECT_FALSE(Find<DragMultiTarget>(level, "Drag").Completed());

    const engine::Vec3 at = Label(level).Position();
    // SlotA covers x from -3 to -1 and y from 2 to 4, so this point is still inside it. The
    // collider stays enabled and the list keeps one entry, which shows that a repeated drop is not
    // registered as a new one.
    Drop({at.x, at.y}, {-2.2f, 2.8f});  // the same slot again: no new pause
    EXPECT_TRUE(collider.Enabled());
    EXPECT_EQ(slotA.containedObjects.size(), 1u);

    const engine::Vec3 now = Label(level).Position();
    Drop({now.x, now.y}, {0, 6});  // beside every slot: it flies home, its picture shown again
    Step(20);
    EXPECT_LT(glm::distance(Vec2(Label(level).Position()), Vec2(0, -3)), 0.01f);
    EXPECT_TRUE(Find<engine::SpriteRenderer>(level, "Label").engine::Component::Enabled());
    EXPECT_EQ(Heard("interaction"), 0);
}

TEST_F(MultiDragTest, TheNewScriptCountsEachLabelOnceAndWaitsOutAStory) {
    engine::Object& level = Slots(
        "DragMultiTargetNew: {selectable: Label, leanDragTranslate: Label, collider: Label, layerMask: 256, "
        "itemNumberControl: Count, storyBoxControl: Story}");
    Play(level);
    auto& count = Find<::ItemNumberControl>(level, "Count");
    // Read after Play as a baseline, so the checks below depend on the change and not on the
    // starting number.
    const int before = count.itemNumberRemain;
    Find<StoryBoxControl>(level, "Story").isShowingStory = true;
    Drop({0, -3}, {2, 3});
    EXPECT_FALSE(Find<SpineArea>(level, "SlotB").containedObject.IsSet());  // a story shows: ignored
    EXPECT_EQ(count.itemNumberRemain, before);

    Find<StoryBoxControl>(level, "Story").isShowingStory = false;
    const engine::Vec3 at = Label(level).Position();
    Drop({at.x, at.y}, {2, 3});
    EXPECT_EQ(Find<SpineArea>(level, "SlotB").containedObject, &Label(level));
    EXPECT_EQ(count.itemNumberRemain, before - 1);
    // Longer than the 20 frames after which DragMultiTarget gives its collider back in the test
    // above, so a collider still disabled here is not just pausing.
    Step(30);
    EXPECT_FALSE(Find<engine::Collider2D>(level, "Label").Enabled());  // taken for good
}

class WatcherTest : public TouchTest {
protected:
    /// A crate the level's own drag component moves, and the watcher `watch` over it.
    engine::Object& Level(const std::string& watch, const std::string& extra = "") {
        // `extra` is pasted between two entries of the children list, so its lines need the
        // two-space indent of that list and no newline at the end. `watch` is a single "Component:
        // {...}" entry. Watch stands before Done in the Sequence, so "Done+" in the trail means
        // that the watcher has finished.
        return Build(R"(
name: Yard
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Pen, position: [2, 2], BoxArea: {size: [2, 2]}}
  - {name: Crate, position: [-2, -2], components: {Selectable: {size: [1.5, 1.5]}, DragTranslate: {}}}
  - {name: End, Probe: {}}
)" + extra + R"(
  - name: Logic
    Sequence: {}
    children:
      - {name: Watch, )" +
                     watch + R"(}
      - {name: Done, Probe: {}}
)");
    }
    // Leaves the finger down, so a test can look at the state in mid-drag; the caller has to lift
    // it with Up.
    void Carry(Vec2 from, Vec2 to) {
        Down(from);
        Move(to);
        Hold(to, 0.2f);
    }
};

TEST_F(WatcherTest, SmoothDragInEndsWithItsFixedSteps) {
    engine::Object& level = Level(
        "SmoothDragIn: {targetTransform: Crate, targetArea: Pen, selectable: Crate, nameMusic: SFX_Drop, "
        "endAction: End}");
    Play(level);
    // The Pen covers 1 to 3 on both axes, so (0, 5) is a miss: the step must not end, and the
    // crate must return to its normal size.
    Carry({-2, -2}, {0, 5});
    Up({0, 5});
    Step(15);
    EXPECT_EQ(TrailText(), "");
    EXPECT_NEAR(level.Find("Crate")->LocalScale().x, 1, 1e-3f);

    const engine::Vec3 at = level.Find("Crate")->Position();
    Carry({at.x, at.y}, {2, 2});
    EXPECT_GT(level.Find("Crate")->LocalScale().x, 1.02f);  // lifted while held
    Up({2, 2});
    Step(2);
    EXPECT_FALSE(level.Find("Crate")->ActiveSelf());
    EXPECT_FALSE(Find<engine::Selectable>(level, "Crate").engine::Component::Enabled());
    EXPECT_EQ(services.played, (std::vector<std::string>{"SFX_Drop"}));
    // The order matters: the end action runs before the watcher reports completion and the
    // Sequence moves on to Done.
    EXPECT_EQ(TrailText(), "End+,Done+");
    EXPECT_EQ(TouchHandlers(), 0u);
}

TEST_F(WatcherTest, TheModuleNeverClaimsAnOccupiedArea) {
    engine::Object& level = Level(
        "DragInMultiTargetModule: {targetTransform: Crate, selectable: Crate}",
        R"(  - {name: Taken, position: [2, 2], BoxCollider2D: {size: [2, 2], isTrigger: true}, TargetArea: {size: [2, 2], isEmpty: true}}
  - {name: Free, position: [-2, 3], BoxCollider2D: {size: [2, 2], isTrigger: true}, TargetArea: {size: [2, 2], isEmpty: true}}
  - {name: Barrel, position: [2, 2]}
  - {name: HoldsTaken, IsAreaEmpty: {area: Taken}}
  - {name: HoldsFree, IsAreaEmpty: {area: Free}})");
    auto& taken = Find<TargetArea>(level, "Taken");
    // The occupant and the flag are separate fields, and both are set by hand here so that they
    // agree; the YAML starts both areas as empty.
    taken.containedObject = engine::Ref<engine::Object>(level.Find("Barrel"));
    taken.isEmpty = false;
    Play(level);
    using Modules::VisualFlow::Mechanics::Tricky::IsAreaEmpty;
    // Check() answers true for the area that holds something and false for the free one, the
    // reverse of what the name suggests.
    EXPECT_TRUE(Find<IsAreaEmpty>(level, "HoldsTaken").Check());
    EXPECT_FALSE(Find<IsAreaEmpty>(level, "HoldsFree").Check());

    Carry({-2, -2}, {2, 2});
    Up({2, 2});
    Step(15);
    EXPECT_EQ(TrailText(), "");
    EXPECT_LT(glm::distance(Vec2(level.Find("Crate")->Position()), Vec2(-2, -2)), 0.01f);  // sent back
    EXPECT_EQ(taken.containedObject, level.Find("Barrel"));

    // The literal start point works because the refused crate was sent back to (-2, -2).
    Carry({-2, -2}, {-2, 3});
    // Checked before the finger lifts: the free area is already claimed while the crate is held
    // over it, and the release then completes the step.
    EXPECT_TRUE(Find<IsAreaEmpty>(level, "HoldsFree").Check());
    Up({-2, 3});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_TRUE(level.Find("Crate")->ActiveSelf());  // the module leaves the object shown
}

TEST_F(WatcherTest, TestLogicCountsTheItemAndIgnoresTheFingerDuringAStory) {
    engine::Object& level = Level(
        "TestLogic: {targetTransform: Crate, targetArea: [Pen], selectable: Crate, myChildSpriteRenderer: Glow, "
        "itemNumberControl: Count, storyBoxControl: Story}",
        R"(  - {name: Glow, SpriteRenderer: {}}
  - {name: Story, StoryBoxControl: {isShowingStory: true}}
  - {name: Count, ItemNumberControl: {itemNumberDefault: 3}})");
    Play(level);
    auto& count = Find<::ItemNumberControl>(level, "Count");
    const int before = count.itemNumberRemain;
    Carry({-2, -2}, {2, 2});
    Up({2, 2});
    Step(2);
    EXPECT_EQ(TrailText(), "");  // the story held the finger off

    Find<StoryBoxControl>(level, "Story").isShowingStory = false;
    // The first carry may have moved the crate although the watcher ignored it, so the second has
    // to start from where it stands now.
    const engine::Vec3 at = level.Find("Crate")->Position();
    Carry({at.x, at.y}, {2.3f, 2.3f});
    EXPECT_TRUE(Find<engine::SpriteRenderer>(level, "Glow").engine::Component::Enabled());
    Up({2.3f, 2.3f});
    Step(2);
    EXPECT_EQ(count.itemNumberRemain, before - 1);
    EXPECT_FALSE(Find<engine::SpriteRenderer>(level, "Glow").engine::Component::Enabled());
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(WatcherTest, ClearingTheLevelMidDragRunsTheEndStepsAndLeavesNothing) {
    engine::Object& level =
        Level("SmoothDragIn: {targetTransform: Crate, targetArea: Pen, selectable: Crate, endAction: End}");
    Play(level);
    Carry({-2, -2}, {0, 0});
    Down({3, -4}, 2);
    World().Destroy(&level);
    Step(2);
    // rfind with position 0 can match only at the very start, so this tests that the trail begins
    // with "End+", whatever follows.
    EXPECT_EQ(TrailText().rfind("End+", 0), 0u);  // the end steps ran, the end action among them
    EXPECT_EQ(TouchHandlers(), 0u);
    Up({0, 0});
    Up({3, -4}, 2);
}

}  // namespace
