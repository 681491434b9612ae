// Conditions and areas: the pick-two verdict, borders and depth of boxes, composites, and the
// finger condition.

#include <gtest/gtest.h>

#include "level/areas/areas.h"
#include "level/conditions/conditions.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

class ConditionsTest : public LevelTest {};

TEST_F(ConditionsTest, PickTwoJudgesTheFirstPairOnly) {
    Object& level = Build(R"(
name: L
children:
  - {name: A, Probe: {}}
  - {name: B, Probe: {}}
  - {name: C, Probe: {}}
  - {name: Only, IsOnlyCorrectActionComplete: {correctAction: [A, B], visualAction: [A, B, C]}}
  - {name: Wrong, IsDeleteFalseAction: {correctAction: [A, B], visualAction: [A, B, C]}}
  - {name: Late, IsOnlyCorrectActionComplete: {correctAction: [A, B], visualAction: [A, B, C]}}
)");
    auto& only = Find<IsOnlyCorrectActionComplete>(level, "Only");
    auto& wrong = Find<IsDeleteFalseAction>(level, "Wrong");
    // Late is not asked until all three probes have completed, while Only and Wrong are asked
    // after each one. The last expectation rests on that difference.
    auto& late = Find<IsOnlyCorrectActionComplete>(level, "Late");
    Find<Probe>(level, "A").Execute({}).Result();
    // One of the three visual actions is done, which is not yet a pair, so neither condition
    // holds.
    EXPECT_FALSE(only.Check());
    EXPECT_FALSE(wrong.Check());
    Find<Probe>(level, "C").Execute({}).Result();  // a wrong pair
    EXPECT_FALSE(only.Check());
    EXPECT_TRUE(wrong.Check());
    // A and B are now both complete, but the first pair seen was A and C.
    Find<Probe>(level, "B").Execute({}).Result();
    EXPECT_FALSE(only.Check());  // the verdict was taken at the pair
    EXPECT_FALSE(late.Check());  // three at its first look: no verdict at all
}

TEST_F(ConditionsTest, BoxesCountTheirBorderAndHaveNoDepth) {
    Object& level = Build(R"(
name: L
children:
  - {name: Box, position: [1, 1], BoxArea: {size: [2, 2]}}
  - {name: Deep, position: [1, 1, 0.5], BoxArea: {size: [2, 2]}}
  - {name: Tri, PolygonArea: {points: [[3, 0], [5, 0], [4, 2]]}}
  - {name: Both, CompositeArea: {areas: [Box, Tri]}}
  - {name: Touch, IsAreaIntersect: {area1: Box, area2: Tri}}
)");
    auto& box = Find<VisualFlow::BoxArea>(level, "Box");
    // Centred on (1, 1) with size 2, the box spans 0 to 2 on both axes, so (2, 2) is its corner
    // and still counts as inside.
    EXPECT_TRUE(box.ContainsWorldSpace({2, 2}));
    EXPECT_FALSE(box.ContainsWorldSpace({2.001f, 2}));
    // The point has depth 0 and the box sits at 0.5, so even its centre misses.
    EXPECT_FALSE(Find<VisualFlow::BoxArea>(level, "Deep").ContainsWorldSpace({1, 1}));
    // The box ends at x = 2 and the triangle starts at x = 3.
    EXPECT_FALSE(Find<VisualFlow::IsAreaIntersect>(level, "Touch").Check());
    auto& both = Find<VisualFlow::CompositeArea>(level, "Both");
    // Only the triangle covers this point: at height 1 it runs from x = 3.5 to 4.5.
    EXPECT_TRUE(both.ContainsWorldSpace({4, 1}));
    box.SetActive(false);
    EXPECT_FALSE(both.ContainsWorldSpace({1, 1}));  // an inactive member is skipped
    box.SetActive(true);
    // The point lies in the triangle alone, so Occupy switches that member off and leaves the box
    // active.
    both.Occupy({4, 0.5f});
    EXPECT_TRUE(box.Active());
    EXPECT_FALSE(Find<VisualFlow::PolygonArea>(level, "Tri").Active());
    // Tri is still inactive after Occupy, and the intersection is found all the same.
    level.Find("Tri")->SetPosition({-2.5f, 0, 0});  // now its corner (0.5, 0) lies in the box
    EXPECT_TRUE(Find<VisualFlow::IsAreaIntersect>(level, "Touch").Check());
}

TEST_F(ConditionsTest, FingerUpFollowsTheLastFingerEvent) {
    Object& level = Build("name: L\nIsFingerUp: {}\n");
    auto& up = Find<IsFingerUp>(level, "L");
    // With no finger event yet, the condition is false rather than up.
    EXPECT_FALSE(up.Check());
    Press();
    EXPECT_FALSE(up.Check());
    Lift();
    EXPECT_TRUE(up.Check());
    // Counted while the condition is active, so the drop shows that deactivating it gives back
    // exactly two handlers.
    const std::size_t handlers = FingerHandlers();
    level.SetActive(false);
    EXPECT_EQ(FingerHandlers(), handlers - 2);
}

}  // namespace
