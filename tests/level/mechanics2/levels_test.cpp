// The small level templates of the touch mechanics, each solved by its gesture and not by the
// obvious wrong one.

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;

namespace {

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

}  // namespace
