// The small level templates of the touch mechanics, each solved by its gesture and not by the
// obvious wrong one.

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;

namespace {

// Instantiates a level template by name, plays it and sends it gestures, reading the outcome from
// TrailText(). Each test makes the wrong gesture first and expects an empty trail, then the right
// one and expects "Done+", so a mechanic that took any touch would fail in the first half. Frames
// are stepped before each reading, so a late reaction to the wrong gesture is caught too.
class TouchLevelsTest : public TouchTest {
protected:
    engine::Object& Load(const std::string& name) {
        return engine::Templates::InstantiateNow("level-tests/mechanics2/" + name + ".yaml");
    }
};

TEST_F(TouchLevelsTest, TheClockWakesTheCatNotTheCatItself) {
    Play(Load("tap"));
    Tap({-1.5f, -2.5f});  // the cat
    Step(2);
    EXPECT_EQ(TrailText(), "");
    Tap({2.2f, -0.8f});  // the clock
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(TouchLevelsTest, TheAppleComesLooseWithAShakeNotATap) {
    Play(Load("shake"));
    Tap({0.7f, 1.6f});
    Step(10);
    EXPECT_EQ(TrailText(), "");
    Device(engine::DeviceEvent::Type::Shake);
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(TouchLevelsTest, TheCatCheersUnderAHeldFingerNotATap) {
    Play(Load("hold"));
    Tap({0, -0.6f});
    Step(2);
    EXPECT_EQ(TrailText(), "");
    Down({0.4f, -0.4f});
    Hold({0.4f, -0.4f}, 1.6f);
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    Up({0.4f, -0.4f});
}

TEST_F(TouchLevelsTest, TheCurtainsOpenWithAStrokeUpNotATap) {
    Play(Load("swipe"));
    Tap({2.3f, 4.6f});
    Flick({2.3f, 4.6f}, {2.3f, 1});  // the wrong way
    Step(2);
    EXPECT_EQ(TrailText(), "");
    // The stroke is (0.2, 4): it leans a little sideways, but its longer side is vertical, so it
    // counts as up.
    Flick({2.3f, 3}, {2.5f, 7});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
}

TEST_F(TouchLevelsTest, TheCatJumpsUnderAFingerDrawnUpFromItsPaws) {
    Play(Load("scrub"));
    Down({3, -3});  // beside the paws: nothing to drag
    Move({0, 4.2f});
    Up({0, 4.2f});
    Step(2);
    EXPECT_EQ(TrailText(), "");
    Down({0, -3});
    // Twelve moves of 0.6 units take the finger from -3 to 4.2.
    for (int i = 1; i <= 12; ++i) Move({0, -3 + 7.2f * i / 12});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    Up({0, 4.2f});
}

}  // namespace
