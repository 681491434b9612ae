/*
 * Checks that a clip on a parent object moves and switches its children: each test builds a box
 * with a lid and a glow, plays the clip, and reads the children back. Time reaches the clip by a
 * direct Advance in the first test and by stepping frames in the second.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/skeleton/legacy_animation.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class Clips : public testing_support::EngineTest {
protected:
    // A lid that rises 2 units over a second while its glow switches on half way.
    LegacyAnimation& Make(WrapMode mode) {
        Object& box = World().Create("Box");
        World().Create("Lid", &box);
        World().Create("Glow", &box).SetActive(false);
        auto& anim = box.AddComponent<LegacyAnimation>();
        AnimationClip clip;
        clip.name = "pop";
        clip.wrapMode = mode;
        clip.curves.push_back({"Lid", "position", {{0, {0, 0}, "linear"}, {1, {0, 2}, "linear"}}});
        clip.curves.push_back({"Glow", "active", {{0, {0}, "linear"}, {0.5f, {1}, "step"}}});
        anim.clips.push_back(clip);
        return anim;
    }
    float LidY(LegacyAnimation& a) { return a.GetObject().Find("Lid")->LocalPosition().y; }
};

}  // namespace

// The clip lasts 1 second and the lid's height is twice the time within it. At 1.25 a looping clip
// is 0.25 into its second pass, so y is 0.5; a ping-pong clip is on its way back at 0.75, so y is
// 1.5. Once stops at 2, while ClampForever holds 2 and still counts as playing.
TEST_F(Clips, WrapModesAtGivenTimes) {
    struct Case {
        WrapMode mode;
        float at;  // seconds after Play
        float y;
        bool playing;
    } cases[] = {
        {WrapMode::Once, 0.25f, 0.5f, true}, {WrapMode::Once, 1.5f, 2, false},
        {WrapMode::Loop, 1.25f, 0.5f, true}, {WrapMode::PingPong, 1.25f, 1.5f, true},
        {WrapMode::PingPong, 2.5f, 1, true}, {WrapMode::ClampForever, 3, 2, true},
        {WrapMode::Default, 1.5f, 2, false},  // the component's default is once
    };
    for (auto c : cases) {
        auto& anim = Make(c.mode);
        ASSERT_TRUE(anim.Play("pop"));
        anim.Advance(c.at);
        EXPECT_NEAR(LidY(anim), c.y, 1e-4f) << static_cast<int>(c.mode) << " at " << c.at;
        EXPECT_EQ(anim.IsPlaying("pop"), c.playing) << static_cast<int>(c.mode) << " at " << c.at;
        World().Destroy(&anim.GetObject());
        Step();
    }
}

TEST_F(Clips, PlaysOnTheWallClockAndSwitchesObjects) {
    auto& anim = Make(WrapMode::Once);
    EXPECT_FALSE(anim.Play("missing"));
    EXPECT_EQ(Logged(LogLevel::Error, "no clip \"missing\" (clips: pop)"), 1);
    Time::SetTimeScale(0);  // a paused game does not hold the clip
    anim.Play("pop");
    // 36 frames make 0.6 seconds: the lid is at 1.2 and the glow, keyed at 0.5, is on. The 30
    // frames further down carry the clip past its end.
    Step(36, 1.0 / 60);
    EXPECT_NEAR(LidY(anim), 1.2f, 1e-3f);
    EXPECT_TRUE(anim.GetObject().Find("Glow")->ActiveSelf());
    EXPECT_NEAR(anim.State("pop")->length, 1, 1e-6f);
    Step(30, 1.0 / 60);
    EXPECT_FALSE(anim.IsPlaying());
    Time::SetTimeScale(1);
}
