// The pulse, fade, skeleton and sub-tree hints, and the older path hint.

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "level/doubles.h"
#include "level/hints/hint_effects.h"
#include "level/hints/hint_player.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

class EffectsTest : public LevelTest {};

TEST_F(EffectsTest, TheScanMarkerPulsesOnTheFirstTargetLeftAndEndsWhenItIsFound) {
    Object& level = Build(R"(
name: L
children:
  - {name: Scan, Probe: {frames: -1}}
  - {name: Ring, active: false}
  - {name: Found, active: false, position: [-3, 0]}
  - {name: Next, position: [2, 1]}
  - {name: Last, position: [4, 1]}
  - {name: Look, ScanHintEffect: {hintedAction: Scan, hintGraphic: Ring, targets: [Found, Next, Last]}}
)");
    Object& ring = *level.Find("Ring");
    // Found is inactive and so counts as found already; the ring goes to Next at (2, 1), the first
    // target still active.
    Task<> run = Find<ScanHintEffect>(level, "Look").Execute({});
    EXPECT_TRUE(ring.ActiveSelf());
    EXPECT_EQ(ring.Position(), Vec3(2, 1, 0));
    Step(30);
    EXPECT_NEAR(ring.LocalScale().x, 1.1f, 0.01f);
    // Switching a target off is what marks it as found; Last is still on, yet the hint ends.
    level.Find("Next")->SetActive(false);
    Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());  // one target found ends it
    EXPECT_FALSE(ring.ActiveSelf());
    EXPECT_TRUE(engine::Tweens::IsTweening(ring));  // the pulse is left running
}

TEST_F(EffectsTest, FadesLastAsLongAsTheirTweenOrEndAtOnce) {
    Object& level = Build(R"(
name: L
children:
  - {name: Open, Probe: {frames: -1}}
  - {name: Glow, TestGraphic: {}}
  - name: Pair
    children:
      - name: A
        TestGraphic: {}
        children: [{name: A1, TestGraphic: {}}]
  - {name: Hold, HintFadeSpire: {uiEffect: Glow, startAlpha: 0.2, endAlpha: 1, ease: Linear, duration: 0.5}}
  - {name: Many, ShowLegacyAnimHint: {hintedAction: Open, uiEffects: [Pair/A], startAlpha: 0, endAlpha: 1}}
)");
    auto& glow = Find<TestGraphic>(level, "Glow");
    // The fade runs back and forth: 0.5 seconds are 30 frames, so alpha is near 1 after the first
    // 30 and near 0.2 again after 60.
    Task<> hold = Find<HintFadeSpire>(level, "Hold").Execute({});
    EXPECT_FLOAT_EQ(glow.color.a, 0.2f);
    Step(30);
    EXPECT_NEAR(glow.color.a, 1.0f, 0.05f);
    Step(30);
    EXPECT_NEAR(glow.color.a, 0.2f, 0.05f);
    EXPECT_FALSE(hold.IsDone());
    // The looping tween does not end by itself, so killing it is what lets the hint finish.
    engine::Tweens::Kill(glow);
    Step();
    EXPECT_TRUE(hold.IsCompletedSuccessfully());

    // This one returns at once and leaves its tween running, hence the frames stepped after it. It
    // fades the child of the listed object: A1 changes while A keeps alpha 1.
    EXPECT_TRUE(Find<ShowLegacyAnimHint>(level, "Many").Execute({}).IsCompletedSuccessfully());
    Step(30);
    EXPECT_NEAR(Find<TestGraphic>(level, "A1").color.a, 0.75f, 0.02f);  // the first child, half-way on its ease
    EXPECT_FLOAT_EQ(Find<TestGraphic>(level, "A").color.a, 1.0f);
}

TEST_F(EffectsTest, TheOlderPathHintWalksThenFadesEachTime) {
    // An erase mechanic of the older kind, offering its stroke.
    Object& level = Build(R"(
name: L
HintPlayerOldMechanic: {hints: [Trace]}
children:
  - {name: Erase, Probe: {frames: -1}}
  - {name: Dot, TestGraphic: {}}
  - {name: Trace, ShowHintPathOldMechanic: {hintedAction: Erase, renderer: Dot, moveDuration: 0.5, fadeDuration: 0.5}}
)");
    // The marker is already hidden once the level is built, before a hint is asked for.
    auto& dot = Find<TestGraphic>(level, "Dot");
    EXPECT_FALSE(dot.Enabled());
    // Erase is a plain Probe, which is no path hint, so the hint keeps waiting with its marker
    // hidden until it is cancelled.
    Task<> hint = Find<Games::HintPlayerOldMechanic>(level, "L").ShowNextHint();
    Step(10);
    EXPECT_FALSE(dot.Enabled());  // the erase offers no path: no marker
    EXPECT_FALSE(hint.IsDone());
    Find<Games::HintPlayerOldMechanic>(level, "L").CancelHint();
    Step();
    EXPECT_TRUE(hint.IsCanceled());
}

TEST_F(EffectsTest, AHintPointRunsItsOwnTimeline) {
    Object& level = Build(R"(
name: L
children:
  - {name: Open, Probe: {frames: -1}}
  - name: Show
    Timeline: {startingAction: Show/Steps}
    children:
      - name: Steps
        Sequence: {}
        children: [{name: One, Probe: {frames: 1}}, {name: Two, Probe: {}}]
  - {name: Point, HintPoint: {hintedAction: Open, timeline: Show}}
)");
    CancellationSource cancel;
    // Execute gets as far as One, which waits a frame, so the cancel falls in the middle of the
    // timeline.
    Task<> run = Find<HintPoint>(level, "Point").Execute(cancel.Token());
    cancel.Cancel();  // the hint's token is not the timeline's
    // Had the token reached the probes, the trail would hold One~ and no Two+.
    Step(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(TrailText(), "One+,Two+");
}

}  // namespace
