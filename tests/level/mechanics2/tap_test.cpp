// Taps judged where they land: the area taps accept a tap inside and nothing else, a press held
// too long or dragged is no tap at all, and a cancelled run still runs its end action.

#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "level/mechanics/tap/tap.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;
using engine::Vec2;

namespace {

class TapTest : public TouchTest {};

TEST_F(TapTest, TapAreaTakesOnlyATapInsideItsArea) {
    engine::Object& level = Build(R"(
name: Tap
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Bell, position: [1, 2], active: false, BoxArea: {size: [2, 2]}}
  - {name: End, Probe: {}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Ring, TapArea: {target: Bell, endAction: End}}
      - {name: Done, Probe: {}}
)");
    auto& tap = Find<VisualFlow::TapArea>(level, "Logic/Ring");
    EXPECT_EQ(tap.Path(), (std::vector<engine::Vec3>{{1, 2, 0}}));
    Play(level);

    Tap({-2, 2});  // beside the bell
    Down({1, 2});  // on it, but held past a tap's time
    Hold({1, 2}, 0.5f);
    Up({1, 2});
    Flick({0.05f, 1.05f}, {1.95f, 2.95f});  // on it, but a stroke
    Step(2);
    EXPECT_FALSE(tap.Completed());
    EXPECT_TRUE(services.vibrations.empty());  // a miss has no feel
    EXPECT_EQ(Heard("interaction"), 0);

    Tap({1.9f, 2.9f});  // inside, by its corner; the area's object is switched off, which a tap ignores
    Step(2);
    EXPECT_TRUE(tap.Completed());
    EXPECT_EQ(services.vibrations, (std::vector<std::int64_t>{20}));
    EXPECT_EQ(TrailText(), "End+,Done+");
    EXPECT_EQ(Heard("interaction"), 0);
    EXPECT_EQ(TouchHandlers(), 0u);
}

TEST_F(TapTest, ATouchLiftedOutsideTheWindowIsNoTap) {
    engine::Object& level = Build(R"(
name: Edge
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Bell, position: [0, 9], BoxArea: {size: [4, 2]}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Ring, TapArea: {target: Bell}}
      - {name: Done, Probe: {}}
)");
    Play(level);
    Down({0, 9.5f});
    Up({0, 12});  // off the top of the window: the finger stays on the edge, inside the bell
    Step(2);
    EXPECT_EQ(TrailText(), "");
    Tap({0, 9.5f});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(TapTest, TapMultiAreaStarsTheFirstAreaHitAndFeelsEveryTap) {
    engine::Object& level = Build(R"(
name: Pick
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Left, position: [-1, 0], BoxArea: {size: [3, 2]}}
  - {name: Right, position: [1, 0], BoxArea: {size: [3, 2]}}
  - {name: Star, active: false}
  - name: Logic
    Sequence: {}
    children:
      - {name: Pick, TapMultiArea: {targets: [Right, Left], starFx: Star}}
      - {name: Done, Probe: {}}
)");
    Play(level);
    Tap({0, 5});  // a miss still vibrates
    EXPECT_EQ(services.vibrations.size(), 1u);
    EXPECT_FALSE(level.Find("Star")->ActiveSelf());

    Tap({0, 0});  // both areas: the first in the list wins
    Step(2);
    EXPECT_TRUE(Find<Modules::VisualFlow::Mechanics::Tricky::TapMultiArea>(level, "Logic/Pick").Completed());
    EXPECT_TRUE(level.Find("Star")->ActiveSelf());
    EXPECT_EQ(level.Find("Star")->Position(), engine::Vec3(1, 0, 0));
    EXPECT_EQ(services.vibrations.size(), 2u);
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(TapTest, TapScreenTakesATapAnywhereButOnTheControls) {
    engine::Object& level = Build(R"(
name: Anywhere
components: {Timeline: {startingAction: Logic}}
children:
  - name: Logic
    Sequence: {}
    children:
      - {name: Tap, TapScreen: {}}
      - {name: Done, Probe: {}}
)");
    Play(level);
    Flick({0, 0}, {3, 0});
    Step(2);
    EXPECT_EQ(TrailText(), "");
    engine::Fingers::SetControlsTest([](Vec2 screen) { return screen.y < 300; });
    Tap({0, -8});  // on a button of the screen
    Step(2);
    engine::Fingers::SetControlsTest({});
    EXPECT_EQ(TrailText(), "");
    Tap({-5.3f, -9.5f});  // the far corner
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(TapTest, ACancelledTapStillRunsItsEndActionAndLeavesNoHandler) {
    engine::Object& level = Build(R"(
name: Cancelled
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Bell, BoxArea: {}}
  - {name: End, Probe: {frames: 3}}
  - name: Logic
    Parallel: {}
    children:
      - {name: Ring, TapArea: {target: Bell, endAction: End}}
      - {name: Many, TapMultiArea: {targets: [Bell]}}
      - {name: Any, TapScreen: {}}
)");
    Play(level);
    EXPECT_EQ(engine::Fingers::FingerTap().Count(), 3u);
    World().Destroy(&level);
    Step(2);
    EXPECT_EQ(TrailText(), "End~");  // started with the cancelled token, it ends at its first wait
    EXPECT_EQ(TouchHandlers(), 0u);
}

}  // namespace
