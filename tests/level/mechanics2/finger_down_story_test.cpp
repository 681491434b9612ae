// The finger-down area counts a touch elsewhere as a failed attempt; the fake-target condition
// reads real scratch masks; a story caption shows for its time and says so while it does.

#include <gtest/gtest.h>

#include "engine/mask/scratch_progress.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "level/mechanics/conditions/delete_conditions.h"
#include "level/mechanics/story/story_box.h"
#include "level/mechanics/tap/finger_down_area.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;

namespace {

// Checks a press on a target area, the conditions that judge which pictures were rubbed, and the
// timing of a story caption. The press tests play a Timeline and send touches, then read the trail
// left by the probes, the sounds and vibrations noted, and the number of touch handlers still
// attached. The condition tests set scratch progress directly and call Check without stepping. The
// caption test switches an object on and follows its opacity step by step.
class FingerDownTest : public TouchTest {};

TEST_F(FingerDownTest, ATouchOutsideIsAFailedAttemptAndTheOneInsideEndsIt) {
    engine::Object& level = Build(R"(
name: Press
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Button, position: [0, -3], BoxArea: {size: [2, 1]}}
  - {name: End, Probe: {}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Press, FingerDownArea: {target: Button, endAction: End}}
      - {name: Done, Probe: {}}
)");
    auto& press = Find<FingerDownArea>(level, "Logic/Press");
    // The path is asked for before the level plays, and is the target's position alone.
    EXPECT_EQ(press.Path(), (std::vector<engine::Vec3>{{0, -3, 0}}));
    Play(level);
    // The button covers x -1 to 1 and y -3.5 to -2.5, so this touch misses it. The attempt is
    // counted on the press, before the finger lifts.
    Down({2, 2});
    EXPECT_EQ(Heard("interaction"), 1);
    Up({2, 2});
    EXPECT_FALSE(press.Completed());
    EXPECT_TRUE(services.vibrations.empty());

    // A point close to the button's corner, so the area's full size has to count and not just its
    // middle.
    Down({0.9f, -3.4f});
    Step(2);
    EXPECT_EQ(services.vibrations, (std::vector<std::int64_t>{20}));
    // Still one: the touch that succeeds vibrates but adds no failed attempt.
    EXPECT_EQ(Heard("interaction"), 1);
    EXPECT_EQ(TrailText(), "End+,Done+");
    Up({0.9f, -3.4f});
    // The handlers must be gone once the action ends, or later touches would still reach it.
    EXPECT_EQ(TouchHandlers(), 0u);
}

TEST_F(FingerDownTest, ACancelledRunStillStartsItsEndAction) {
    engine::Object& level = Build(R"(
name: Cancelled
components: {Timeline: {startingAction: Press}}
children:
  - {name: Button, BoxArea: {}}
  - {name: End, Probe: {frames: 2}}
  - {name: Press, FingerDownArea: {target: Button, endAction: End}}
)");
    Play(level);
    // The level is destroyed while the action still waits for a touch, which is what cancels the
    // run.
    World().Destroy(&level);
    Step(2);
    // End was started but did not run through: its mark is ~ and not the + it leaves in the test
    // above. Its two frames give the cancellation something to interrupt.
    EXPECT_EQ(TrailText(), "End~");
    EXPECT_EQ(TouchHandlers(), 0u);
}

class DeleteConditionTest : public TouchTest {};

TEST_F(DeleteConditionTest, AFakeRubbedPastItsShareSpoilsTheAnswer) {
    engine::Object& level = Build(R"(
name: Fakes
children:
  - {name: Cloud, ScratchProgress: {}}
  - {name: Sun, ScratchProgress: {}}
  - {name: Judge, IsDeleteCorrectTarget: {fakeDeletes: [Cloud, Sun]}}
  - {name: NoFakes, IsDeleteCorrectTarget: {}}
)");
    using Modules::VisualFlow::Shared::VisualConditions::IsDeleteCorrectTarget;
    auto& judge = Find<IsDeleteCorrectTarget>(level, "Judge");
    EXPECT_TRUE(judge.Check());
    // With no fakes listed there is nothing to spoil the answer, so the check passes.
    EXPECT_TRUE(Find<IsDeleteCorrectTarget>(level, "NoFakes").Check());
    Find<engine::ScratchProgress>(level, "Sun").SetFull();
    EXPECT_FALSE(judge.Check());
    // A full mask has a progress of 1, so a limit of 1 is met but not passed. The same rubbed Sun
    // is now accepted, which shows that the comparison is strict.
    judge.targetDeletePercentage = 1;  // at the share itself it still counts as untouched
    EXPECT_TRUE(judge.Check());
}

TEST_F(DeleteConditionTest, OneTouchedCorrectTargetIsEnoughAndAnyTouchedFakeSpoilsIt) {
    // The erase actions are not run: their masks' progress is set, as a rub would leave it.
    engine::Object& level = Build(R"(
name: Targets
children:
  - {name: Hat, ScratchProgress: {}, SmoothDelete: {eraseProgress: .}}
  - {name: Scarf, ScratchProgress: {}, SmoothDelete: {eraseProgress: .}}
  - {name: Cat, ScratchProgress: {}, SmoothDelete: {eraseProgress: .}}
  - {name: All, IsDeleteAllCorrectTarget: {correctDeletes: [Hat, Scarf], fakeDeletes: [Cat]}}
  - {name: Share, IsDeleteAllTargetPercent: {correctDeletes: [Hat, Scarf], fakeDeletes: [Cat]}}
  - {name: Only, IsOnlyDeleteCorrectTarget: {fakeDeletes: [Cat]}}
  - {name: NoCorrect, IsDeleteAllCorrectTarget: {fakeDeletes: [Cat]}}
  - {name: NoFakes, IsOnlyDeleteCorrectTarget: {}}
)");
    // Looking up the shared base type lets one helper serve all three kinds of condition.
    auto check = [&](const char* name) { return Find<VisualFlow::VisualCondition>(level, name).Check(); };
    EXPECT_FALSE(check("All"));  // nothing touched yet
    EXPECT_FALSE(check("Share"));
    // This condition looks only at fakes, so it holds even before anything has been rubbed.
    EXPECT_TRUE(check("Only"));
    EXPECT_TRUE(check("NoFakes"));
    Find<engine::ScratchProgress>(level, "Hat").SetFull();  // one of the two correct targets
    // Scarf is still untouched: despite the name, one correct target satisfies the condition.
    EXPECT_TRUE(check("All"));
    EXPECT_TRUE(check("Share"));
    // An empty list of correct targets can never be satisfied, even while the fake is untouched.
    EXPECT_FALSE(check("NoCorrect"));
    // Hat stays full, so the fake alone turns the answers around: it outweighs a correct target.
    Find<engine::ScratchProgress>(level, "Cat").SetFull();  // and the fake
    EXPECT_FALSE(check("All"));
    EXPECT_FALSE(check("Share"));
    EXPECT_FALSE(check("Only"));
}

class StoryTest : public TouchTest {};

TEST_F(StoryTest, ACaptionFadesInHoldsFadesOutAndSwitchesItselfOff) {
    engine::Object& level = Build(R"(
name: Story
children:
  - {name: Control, StoryBoxControl: {}}
  - name: Box
    active: false
    components:
      Image: {color: "#FFFFFF00"}
      StoryBox: {showTime: 2, durationEffect: 0.5, myImage: ., storyBoxControl: Control}
)");
    auto& control = Find<StoryBoxControl>(level, "Control");
    engine::Object& box = *level.Find("Box");
    auto& image = *box.GetComponent<engine::Graphic>();
    // The box is built inactive, so building the level must not announce a story.
    EXPECT_FALSE(control.isShowingStory);
    box.SetActive(true);
    // The flag is expected as soon as the box is switched on, before any step.
    EXPECT_TRUE(control.isShowingStory);
    Step(30);
    // The 30 steps cover the 0.5 s fade-in; the tolerance allows for its last fraction.
    EXPECT_NEAR(image.color.a, StoryBox::kImageAlpha, 0.02f);
    Step(118);  // 2.48 s in: still fully shown
    EXPECT_NEAR(image.color.a, StoryBox::kImageAlpha, 0.02f);
    // Fading out starts after 0.5 s in and 2 s of holding, at 2.5 s, so the fade is about halfway
    // here and the drop in opacity is easy to tell from the tolerance above.
    Step(15);  // 2.73 s: fading out
    EXPECT_LT(image.color.a, StoryBox::kImageAlpha - 0.1f);
    EXPECT_TRUE(box.ActiveSelf());
    // The whole show lasts 0.5 + 2 + 0.5 = 3 s. Only after that may the box switch itself off and
    // clear the flag.
    Step(20);  // past 3 s
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_FALSE(control.isShowingStory);
}

}  // namespace
