// Swipes judged by where they began and which way the whole stroke went; shakes by one strong
// reading of the device, which on a desktop the space bar or a quick shake of the held pointer
// gives.

#include <gtest/gtest.h>

#include "engine/async/routine.h"
#include "engine/audio/haptics.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "level/mechanics/shake/shake.h"
#include "level/mechanics/swipe/swipe.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;
using engine::Vec2;
using VisualFlow::SwipeDirection;

namespace {

TEST(SwipeDirectionTest, TheStrokeGoesTheWayOfItsLongerSide) {
    const std::pair<Vec2, SwipeDirection> cases[] = {
        {{10, 30}, SwipeDirection::Up},    {{10, -30}, SwipeDirection::Down}, {{30, 30}, SwipeDirection::Right},
        {{-30, 30}, SwipeDirection::Left}, {{0, 0}, SwipeDirection::Left},    {{-40, 39}, SwipeDirection::Left},
        {{1, -2}, SwipeDirection::Down},
    };
    for (auto [delta, way] : cases) EXPECT_EQ(VisualFlow::ClassifySwipe(delta), way) << delta.x << "," << delta.y;
}

class SwipeTest : public TouchTest {
protected:
    engine::Object& Level() {
        return Build(R"(
name: Swipe
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Curtain, position: [0, 0], BoxArea: {size: [2, 2]}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Open, Swipe: {startingArea: Curtain, direction: Up}}
      - {name: Done, Probe: {}}
)");
    }
};

TEST_F(SwipeTest, OnlyAStrokeUpFromTheAreaIsTaken) {
    engine::Object& level = Level();
    auto& swipe = Find<VisualFlow::Swipe>(level, "Logic/Open");
    Play(level);
    Flick({0, 0}, {4, 1});     // from the area, but to the right
    Flick({0, -5}, {0, 0});    // upwards into the area from below it
    Flick({0, 0}, {0, 0.3f});  // too short to be a swipe
    Step(2);
    EXPECT_FALSE(swipe.Completed());
    Flick({0.5f, -0.5f}, {1, 3});
    Step(2);
    EXPECT_TRUE(swipe.Completed());
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_EQ(Heard("interaction"), 0);
    EXPECT_EQ(engine::Fingers::FingerSwipe().Count(), 0u);
}

TEST_F(SwipeTest, ACancelledSwipeEndsCancelledAndItsHandlerGoesWithIt) {
    engine::Object& level = Level();
    Play(level);
    Down({0, 0});
    Move({0, 1});
    World().Destroy(&level);  // cleared in mid-stroke
    Step();
    EXPECT_EQ(engine::Fingers::FingerSwipe().Count(), 0u);
    EXPECT_EQ(TrailText(), "");
    Up({0, 3});  // the finger lifts after the level went
}

class ShakeTest : public TouchTest {
protected:
    ShakeTest() {
        buzz_ = engine::Haptics::OnVibration().Add([this](const engine::VibrationReport& r) {
            if (r.kind == engine::VibrationReport::Kind::Impulse) ++buzzes;
        });
    }
    ~ShakeTest() override { engine::Haptics::OnVibration().Remove(buzz_); }
    engine::Object& Level() {
        return Build(R"(
name: Shake
components: {Timeline: {startingAction: Logic}}
children:
  - name: Logic
    Sequence: {}
    children:
      - {name: Shake, ShakeDevice: {accelerationMagnitude: 2}}
      - {name: Done, Probe: {}}
)");
    }
    bool Done() { return TrailText() == "Done+"; }
    int buzzes = 0;

private:
    engine::Connection buzz_;
};

TEST_F(ShakeTest, APhoneAtRestOrJoltedGentlyIsNotAShake) {
    Play(Level());
    Step(30);
    Device(engine::DeviceEvent::Type::Acceleration, {0.9f, 1.0f, -1.4f});  // about 1.95 g
    Step(5);
    EXPECT_FALSE(Done());
    EXPECT_EQ(buzzes, 0);
    Device(engine::DeviceEvent::Type::Acceleration, {0.2f, 1.5f, -1.4f});  // a single reading past 2 g
    Step(2);
    EXPECT_TRUE(Done());
    EXPECT_EQ(buzzes, 1);
    EXPECT_TRUE(services.vibrations.empty());  // the device's own buzz, not the player's setting
}

TEST_F(ShakeTest, TheSpaceBarAndAShakenPointerAreShakesOnADesktop) {
    Play(Level());
    Device(engine::DeviceEvent::Type::Shake);  // what the window host sends for the space bar
    Step(2);
    EXPECT_TRUE(Done());

    World().DestroyImmediate(World().FindRoot("Shake"));
    Trail().clear();
    Play(Level());
    Down({0, 0});
    for (int i = 0; i < 8; ++i) Move({i % 2 ? 1.5f : -1.5f, 0});  // a quick back and forth
    Step(2);
    EXPECT_TRUE(Done());
    Up({0, 0});
}

TEST_F(ShakeTest, ClearingTheLevelKillsThePollingRoutine) {
    Play(Level());
    const std::size_t polling = engine::RoutineRunner::Main().Count();
    EXPECT_GE(polling, 1u);
    World().Destroy(World().FindRoot("Shake"));
    Step(2);
    EXPECT_EQ(engine::RoutineRunner::Main().Count(), polling - 1);
    Device(engine::DeviceEvent::Type::Shake);
    Step(2);
    EXPECT_EQ(buzzes, 0);
}

}  // namespace
