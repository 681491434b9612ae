// The finger as a play head: the fraction of the way from the start area to the end area, the
// pose it gives a real figure, and the arming and completion rules.

#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "level/mechanics/draganim/drag_spine_anim.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;
using Mechanics::DragAnims::DragFraction;

namespace {

TEST(DragFractionTest, TheEndComesFirstAndTheWayRunsEitherDirection) {
    struct Case {
        float s, e, p, g;
    };
    const Case cases[] = {
        {0, 4, 2, 0.5f},  {0, 4, 5, 1}, {0, 4, -1, 0}, {0, 4, 4, 1}, {0, 4, 0, 0},
        {4, 0, 1, 0.75f}, {4, 0, 5, 0}, {4, 0, -2, 1}, {3, 3, 3, 1}, {3, 3, 2.9f, 0},
    };
    for (auto c : cases) EXPECT_FLOAT_EQ(DragFraction(c.s, c.e, c.p), c.g) << c.s << " " << c.e << " " << c.p;
}

class DragAnimTest : public TouchTest {
protected:
    engine::Object& Level(const std::string& orientation = "Vertical") {
        return Build(R"(
name: Scrub
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Cat, position: [0, -4], SkeletonAnimation: {skeletonData: rigs/cat, blinkAnimation: ""}}
  - {name: From, position: [0, 0], BoxArea: {size: [2, 1]}}
  - {name: To, position: [0, 4], BoxArea: {size: [2, 1]}}
  - name: Logic
    Sequence: {}
    children:
      - name: Scrub
        DragSpineAnim: {startArea: From, endArea: To, orientation: )" +
                     orientation + R"(, skeletonAnimation: Cat, animation: worry, track: 1}
      - {name: Done, Probe: {}}
)");
    }
    float Pose(engine::Object& level, int track = 1) {
        auto entry = level.Find("Cat")->GetComponent<engine::SkeletonAnimation>()->State().GetCurrent(track);
        return entry ? entry->animationStart : -1;
    }
};

TEST_F(DragAnimTest, TheFingerScrubsBothWaysAndCompletesInTheEndArea) {
    engine::Object& level = Level();
    auto& scrub = Find<Mechanics::DragAnims::DragSpineAnim>(level, "Logic/Scrub");
    Play(level);

    Down({3, 0});  // beside the start: not armed
    Move({0, 4});
    Up({0, 4});
    Step(2);
    EXPECT_FALSE(scrub.startDrag);
    EXPECT_FLOAT_EQ(Pose(level), -1);

    Down({0.5f, 0.2f});
    EXPECT_TRUE(scrub.startDrag);
    Move({0.5f, 2});
    EXPECT_NEAR(Pose(level), 0.6f, 1e-4f);  // halfway: half of "worry"'s 1.2 s
    Move({3, 5});                           // past the end, beside its area
    EXPECT_FLOAT_EQ(Pose(level), 1.2f);
    EXPECT_FALSE(scrub.isComplete);
    Move({0, -2});  // back before the start
    EXPECT_FLOAT_EQ(Pose(level), 0);
    auto entry = level.Find("Cat")->GetComponent<engine::SkeletonAnimation>()->State().GetCurrent(1);
    EXPECT_EQ(entry->timeScale, 0);
    EXPECT_EQ(entry->mixDuration, 0);

    Move({0, 3.8f});  // into the end area
    EXPECT_TRUE(scrub.isComplete);
    Step();
    EXPECT_TRUE(scrub.Completed());
    EXPECT_EQ(TrailText(), "Done+");
    Up({0, 3.8f});
    const float last = Pose(level);
    Step(30);
    EXPECT_FLOAT_EQ(Pose(level), last);  // frozen
    EXPECT_EQ(engine::Fingers::FingerDown().Count() + engine::Fingers::FingerUpdate().Count(), 0u);

    // Armed and complete for good: another run ends at its first test, untouched.
    auto again = scrub.Execute({});
    Step(2);
    EXPECT_TRUE(scrub.Completed());
}

TEST_F(DragAnimTest, HorizontalReadsTheFingersX) {
    engine::Object& level = Build(R"(
name: Side
components: {Timeline: {startingAction: Scrub}}
children:
  - {name: Cat, SkeletonAnimation: {skeletonData: rigs/cat, blinkAnimation: ""}}
  - {name: From, position: [2, 0], BoxArea: {}}
  - {name: To, position: [-2, 0], BoxArea: {}}
  - {name: Scrub, DragSpineAnim: {startArea: From, endArea: To, orientation: Horizontal, skeletonAnimation: Cat, animation: cheer}}
)");
    Play(level);
    Down({2, 0});
    Move({1, 3});                              // a quarter of the way leftwards; y does not matter
    EXPECT_NEAR(Pose(level, 0), 0.3f, 1e-4f);  // a quarter of "cheer"'s 1.2 s, on track 0
    Up({1, 3});
}

TEST_F(DragAnimTest, ClearingTheLevelMidDragHarmsNothing) {
    engine::Object& level = Level();
    Play(level);
    Down({0, 0});
    Down({1, 1}, 2);  // a second finger scrubs too once armed
    Move({0, 2});
    World().Destroy(&level);
    Step();
    EXPECT_EQ(engine::Fingers::FingerDown().Count() + engine::Fingers::FingerUpdate().Count(), 0u);
    Move({0, 3});
    Up({0, 3});
    Up({1, 1}, 2);
}

}  // namespace
