// The hold scrubs a real figure's animation by the time the finger stays on its area: the pose
// freezes when the finger goes, the time already held counts, and a hold that could never finish
// is refused when its template loads.

#include <gtest/gtest.h>

#include "engine/core/data.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "level/mechanics/hold/hold.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;
using engine::Vec2;

namespace {

class HoldTest : public TouchTest {
protected:
    engine::Object& Level(const std::string& duration = "2") {
        return Build(R"(
name: Hold
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Cat, position: [0, -2], SkeletonAnimation: {skeletonData: rigs/cat, blinkAnimation: ""}}
  - {name: Belly, position: [0, -1], BoxArea: {size: [2, 2]}}
  - {name: Glow, active: false}
  - name: Logic
    Sequence: {}
    children:
      - name: Pet
        HoldToPlaySpineAnimation:
          targetArea: Belly
          dragFxTrans: Glow
          skeletonAnimation: Cat
          animation: worry
          track: 2
          completeAnimDuration: )" +
                     duration + R"(
      - {name: Done, Probe: {}}
)");
    }
    /// Where the scrubbed entry stands, in seconds of its animation.
    float Pose(engine::Object& level) {
        auto entry = level.Find("Cat")->GetComponent<engine::SkeletonAnimation>()->State().GetCurrent(2);
        return entry ? entry->animationStart : -1;
    }
};

TEST_F(HoldTest, HoldingScrubsThePoseAndTheHeldTimeAddsUp) {
    engine::Object& level = Level();
    auto& hold = Find<VisualFlow::HoldToPlaySpineAnimation>(level, "Logic/Pet");
    EXPECT_EQ(hold.Path(), (std::vector<engine::Vec3>{{0, -1, 0}, {0, -1, 0}}));
    Play(level);

    Down({0.5f, -1});
    EXPECT_TRUE(level.Find("Glow")->ActiveSelf());
    EXPECT_EQ(level.Find("Glow")->Position(), engine::Vec3(0, -1, 0));
    EXPECT_EQ(services.taps, 1);
    EXPECT_EQ(services.played, (std::vector<std::string>{"SFX_Found"}));
    Hold({0.5f, -1}, 1.5f);
    EXPECT_NEAR(hold.currentLerpTime, 1.5f, 0.03f);
    EXPECT_NEAR(Pose(level), 1.2f * 1.5f / 2, 0.02f);  // three quarters into "worry"

    Move({3, 3});  // off the area: the hold ends, the glow goes
    EXPECT_FALSE(level.Find("Glow")->ActiveSelf());
    const float frozen = Pose(level);
    Up({3, 3});
    Step(30);
    EXPECT_FLOAT_EQ(Pose(level), frozen);  // the pose does not run on by itself
    EXPECT_FALSE(hold.Completed());

    Down({0, -1.5f});  // a new hold starts with its signals again
    Up({0, -1.5f});    // lifting ends it: the glow goes with the finger
    EXPECT_FALSE(level.Find("Glow")->ActiveSelf());
    EXPECT_FALSE(hold.inside);
    Down({0, -1.5f});
    EXPECT_EQ(services.taps, 3);
    EXPECT_EQ(services.played.size(), 3u);
    Hold({0, -1.5f}, 0.5f);
    Step(2);
    EXPECT_TRUE(hold.Completed());
    EXPECT_FLOAT_EQ(Pose(level), 1.2f);  // the last pose stays
    EXPECT_EQ(services.taps, 4);         // the completion's impulse
    EXPECT_FALSE(level.Find("Glow")->ActiveSelf());
    EXPECT_EQ(TrailText(), "Done+");
    Up({0, -1.5f});
    EXPECT_EQ(engine::Fingers::FingerUpdate().Count(), 0u);
}

TEST_F(HoldTest, AHoldThatCouldNeverFinishIsRefusedAtLoad) {
    for (const char* duration : {"0", "-1"}) {
        try {
            Level(duration);
            ADD_FAILURE() << duration << " was taken";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("level-tests/case.yaml:"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("more than 0"), std::string::npos) << e.what();
        }
    }
}

TEST_F(HoldTest, ASecondFingerOffTheAreaBreaksTheHold) {
    engine::Object& level = Level();
    auto& hold = Find<VisualFlow::HoldToPlaySpineAnimation>(level, "Logic/Pet");
    Play(level);
    Down({0, -1}, 1);
    Down({4, 6}, 2);  // every frame now sees one update inside and one outside
    const float before = hold.currentLerpTime;
    Step(10);
    EXPECT_GE(services.taps, 11);
    EXPECT_GE(services.played.size(), 11u);  // each inside update began the hold anew
    EXPECT_GT(hold.currentLerpTime, before);
    Up({4, 6}, 2);
    Up({0, -1}, 1);
}

TEST_F(HoldTest, ACancelledHoldEndsCancelledAndLeavesNothingOnceGone) {
    engine::Object& level = Level();
    Play(level);
    Down({0, -1});
    Hold({0, -1}, 0.3f);
    World().Destroy(&level);  // cleared in mid-gesture
    Step();
    EXPECT_EQ(engine::Fingers::FingerUpdate().Count(), 0u);
    Hold({0, -1}, 0.2f);
    Up({0, -1});
}

}  // namespace
