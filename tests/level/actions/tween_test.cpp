// The level's tweens: timing on game time, loops, sequences, and death with their target.

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "level/flow/tween.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;
using VisualFlow::Ease;
using VisualFlow::LoopType;
using VisualFlow::Tweens;

namespace {

// Checks tween values at known frames, with linear easing wherever a value between start and end
// is compared, so that each expected number is simply the share of the duration gone by. Step
// drives the tweens on scaled game time, and Tweens::Count shows which are still alive.
class TweenTest : public LevelTest {};

TEST_F(TweenTest, ReachesItsEndOnGameTimeAndHoldsWhilePaused) {
    Object& o = World().Create("Box");
    auto t = Tweens::Move(o, Vec3(6, 0, 0), 0.5f);
    t->SetEase(Ease::Linear);
    // Half of the 30 frames that 0.5 s takes. One frame moves the box 0.2, so the 0.05 tolerance
    // would catch a tween that is a frame off.
    Step(15);
    EXPECT_NEAR(o.Position().x, 3.0f, 0.05f);
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_NEAR(o.Position().x, 3.0f, 0.05f);
    Time::SetTimeScale(1);
    // Fifteen frames are left after the pause; the sixteenth is slack for rounding.
    Step(16);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FLOAT_EQ(o.Position().x, 6.0f);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    Object& o = World().Create("Box");
    Tweens::Scale(o, Vec3(2), 0.5f)->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Step(30);
    EXPECT_NEAR(o.LocalScale().x, 2.0f, 0.05f);
    Step(30);
    EXPECT_NEAR(o.LocalScale().x, 1.0f, 0.05f);
    // A loop count of -1 has no end, so the tween is still alive after a full round trip.
    EXPECT_EQ(Tweens::Count(&o), 1u);
}

TEST_F(TweenTest, ARestartedSequenceStartsFromWhereItFirstBegan) {
    Object& o = World().Create("Box");
    auto seq = Tweens::Sequence(o);
    auto move = Tweens::MoveStep(o, Vec3(1, 0, 0), 0.25f);
    move.ease = Ease::Linear;
    auto grow = Tweens::ScaleStep(o, Vec3(3), 0.25f);
    grow.ease = Ease::Linear;
    seq->Append(std::move(move)).Append(std::move(grow)).SetLoops(-1, LoopType::Restart);
    // Each step takes 15 frames. At 24 the move is done and the growth is 9/15 through: 1 + 2 *
    // 0.6 = 2.2.
    Step(24);
    EXPECT_FLOAT_EQ(o.Position().x, 1.0f);
    EXPECT_NEAR(o.LocalScale().x, 2.2f, 0.05f);
    // Frame 31 is one frame into the second loop, so the move is near 1/15. The scale must be back
    // at 1 too, although its own step hasn't begun again.
    Step(7);  // into the second loop: back at the start of both steps
    EXPECT_LT(o.Position().x, 0.2f);
    EXPECT_NEAR(o.LocalScale().x, 1.0f, 0.01f);
}

TEST_F(TweenTest, TweensDieWithTheirTargetAndTheirEndCanBeAwaited) {
    Object& o = World().Create("Box");
    auto t = Tweens::Move(o, Vec3(1), 10);
    bool completed = false;
    t->OnComplete([&] { completed = true; });
    World().Destroy(&o);
    Step();
    EXPECT_FALSE(t->IsActive());
    // The handle outlives the target, so the tween's state can still be read after the kill.
    EXPECT_FALSE(completed);  // a kill is an end, not a completion
    EXPECT_EQ(Tweens::Count(), 0u);
}

}  // namespace
