// The hint players and the hints: which hint runs, path hints that wait for their path, finger
// handlers that go however a hint ends, and hands that hide when nothing is left to show.

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "level/bridges/dialog_fixture.h"
#include "level/doubles.h"
#include "level/hints/hint_effects.h"
#include "level/hints/hint_player.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

/// A mechanic that offers its path only once told, and ends when told.
class PathProbe final : public VisualFlow::VisualAction, public VisualFlow::IPathHint {
public:
    // Finish is offered by name to event lists, but points is not a template field: the tests fill
    // it in code, and an empty list means no path yet.
    static void Describe(Fields<PathProbe>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Method("Finish", &PathProbe::Finish);
    }
    std::vector<Vec3> Path() const override { return points; }
    void Finish() { finished = true; }
    std::vector<Vec3> points;
    bool finished = false;

protected:
    Task<> OnExecuting(CancellationToken token) override {
        // Ends on Finish or on cancellation, whichever comes first; the condition holds this, so
        // the probe must outlive the wait.
        co_await WaitUntil([this] { return finished; }, token);
    }
};

class HintsTest : public LevelTest {
protected:
    HintsTest() {
        // gtest builds the fixture anew for each test, so the static keeps the registration to one
        // per process. LevelTest does not know PathProbe, which is private to this file.
        static bool once = (ComponentRegistry::Register<PathProbe>(), true);
        (void)once;
    }
    RecordingServices services;
    HintDialogs dialogs{World()};
};

TEST_F(HintsTest, TheNextHintIsTheFirstWhoseActionHasNotCompleted) {
    Object& level = Build(R"(
name: L
HintPlayer: {hints: [A, B, C]}
children:
  - {name: DoneA, Probe: {}}
  - {name: DoneB, Probe: {}}
  - {name: Open, Probe: {}}
  - {name: A, ShowTextHint: {hintedAction: DoneA, hintTextId: a}}
  - {name: B, ShowTextHint: {hintedAction: DoneB, hintTextId: b}}
  - {name: C, ShowTextHint: {hintedAction: Open, hintTextId: c}}
)");
    services.texts["c"] = "Tap the cat twice";
    auto& player = Find<Games::HintPlayer>(level, "L");
    // Probes with zero frames complete inside Execute, so A and B are spent before the player is
    // asked, and C is the one left.
    Find<Probe>(level, "DoneA").Execute({}).Result();
    Find<Probe>(level, "DoneB").Execute({}).Result();
    // A text hint ends once its dialog is up, without waiting for it to be closed, so Result needs
    // no Step.
    player.ShowNextHint().Result();
    EXPECT_EQ(player.AvailableHints().size(), 1u);
    EXPECT_EQ(dialogs.Showing(), 1u);
    EXPECT_EQ(dialogs.ContentText(), "Tap the cat twice");
    player.ShowNextHint().Result();  // the dialog is still up: no second one
    EXPECT_EQ(dialogs.Showing(), 1u);
    Find<Probe>(level, "Open").Execute({}).Result();
    // With Open completed as well no hint is left; the request then ends at once instead of
    // failing.
    player.ShowNextHint().Result();
    EXPECT_FALSE(player.HasHint());
}

// Shared by the two path tests. Marker carries both the skeleton and the graphic that refers to
// it, and one walk along the path takes a second, or 60 frames.
constexpr const char* kPathLevel = R"(
name: L
HintPlayer: {hints: [Trace]}
children:
  - {name: Erase, PathProbe: {}}
  - {name: Marker, components: {TestSkeleton: {}, SpineHintGraphic: {skeletonAnimation: Marker}}}
  - {name: Trace, ShowHintPath: {hintedAction: Erase, hintGraphic: Marker, moveDuration: 1}}
)";

TEST_F(HintsTest, APathHintWaitsForItsPathAndHidesWhileAFingerIsDown) {
    Object& level = Build(kPathLevel);
    auto& erase = Find<PathProbe>(level, "Erase");
    auto& marker = Find<TestSkeleton>(level, "Marker");
    const std::size_t handlers = FingerHandlers();
    Task<> mechanic = erase.Execute({});
    Task<> hint = Find<Games::HintPlayer>(level, "L").ShowNextHint();
    EXPECT_FALSE(marker.rendererOn);  // hidden from wake
    Step(5);
    EXPECT_FALSE(marker.rendererOn);  // no path yet: no marker, no fault
    EXPECT_FALSE(hint.IsDone());
    // Nothing announces the new path, so the waiting hint has to look again by itself and pick it
    // up within the two frames stepped here.
    erase.points = {{0, 0, 0}, {4, 0, 0}};
    Step(2);
    EXPECT_TRUE(marker.rendererOn);
    // About 32 of the walk's 60 frames have passed by the check. At an even pace x would be near
    // 2.1 of 4; a quadratic ease-out gives 1 - 0.47 * 0.47, or 0.78 of the way, which is 3.1.
    Step(30);
    EXPECT_NEAR(marker.GetObject().Position().x, 3.1f, 0.3f);  // past halfway along the eased walk
    Press();
    EXPECT_FALSE(marker.rendererOn);
    Lift();
    EXPECT_TRUE(marker.rendererOn);
    // The hint follows its action: once Erase ends, the marker, the tween and the finger handlers
    // all have to go.
    erase.Finish();
    Step(2);
    EXPECT_TRUE(hint.IsCompletedSuccessfully());
    EXPECT_FALSE(marker.rendererOn);
    EXPECT_FALSE(engine::Tweens::IsTweening(Find<VisualFlow::ShowHintPath>(level, "Trace").GetObject()));
    EXPECT_EQ(FingerHandlers(), handlers);
}

TEST_F(HintsTest, ACancelledPathHintCleansUp) {
    Object& level = Build(kPathLevel);
    auto& erase = Find<PathProbe>(level, "Erase");
    // The path is there from the start, so the hint is past its wait and holds finger handlers
    // when the cancel comes.
    erase.points = {{0, 0, 0}, {1, 1, 0}};
    const std::size_t handlers = FingerHandlers();
    auto& player = Find<Games::HintPlayer>(level, "L");
    Task<> hint = player.ShowNextHint();
    Step(3);
    EXPECT_GT(FingerHandlers(), handlers);
    player.CancelHint();
    Step();
    EXPECT_TRUE(hint.IsCanceled());
    EXPECT_FALSE(Find<TestSkeleton>(level, "Marker").rendererOn);
    EXPECT_EQ(FingerHandlers(), handlers);
    EXPECT_TRUE(player.HasHint());  // it stays for the next request
}

TEST_F(HintsTest, ACancelledSpriteSwapHintTakesItsFingerHandlersAway) {
    Object& level = Build(R"(
name: L
HintPlayer: {hints: [Swap]}
children:
  - {name: Drag, Probe: {frames: -1}}
  - {name: Hand, TestGraphic: {}}
  - name: Path
    children: [{name: From, position: [0, 0]}, {name: To, position: [3, 0]}]
  - name: Swap
    SpriteSwapHint: {hintedAction: Drag, hand: Hand, handSprite: Hand, pathParent: Path,
                     originalSprite: open.svg, swappedSprite: pressed.svg}
)");
    const std::size_t handlers = FingerHandlers();
    auto& player = Find<Games::HintPlayer>(level, "L");
    Task<> hint = player.ShowNextHint();
    Step(15);  // pressed by now
    EXPECT_EQ(Find<TestGraphic>(level, "Hand").sprite.address, "pressed.svg");
    // The finger hides the hand and is still down at the cancel, so the handlers must go without a
    // lift.
    Press();
    EXPECT_FALSE(level.Find("Hand")->ActiveSelf());
    player.CancelHint();
    Step();
    EXPECT_TRUE(hint.IsCanceled());
    EXPECT_EQ(FingerHandlers(), handlers);
}

TEST_F(HintsTest, TheMultiTargetHandPointsAtTheFirstOpenPlaceAndHidesWhenNoneIsLeft) {
    Object& level = Build(R"(
name: L
HintPlayer: {hints: [Point]}
children:
  - {name: Whole, Probe: {frames: -1}}
  - {name: R1, Probe: {}}
  - {name: R2, Probe: {}}
  - {name: Hand, position: [0, 0]}
  - {name: Start, position: [0, -2]}
  - {name: T1, position: [-3, 3]}
  - {name: T2, position: [3, 3]}
  - name: Point
    MultiTargetDragHintEffect: {hintedAction: Whole, hand: Hand, startPos: Start, targets: [T1, T2],
                                targetActions: [R1, R2], duration: 0.5}
)");
    auto& hint = Find<MultiTargetDragHintEffect>(level, "Point");
    Object& hand = *level.Find("Hand");
    // R1 belongs to T1 by its place in the list, so completing it closes T1. The hand starts at x
    // = 0, with T1 at -3 and T2 at 3, so a positive x shows which one it chose.
    Find<Probe>(level, "R1").Execute({}).Result();
    Task<> run = Find<Games::HintPlayer>(level, "L").ShowNextHint();
    Step(40);
    EXPECT_GT(hand.Position().x, 0.5f);  // heading for T2: T1's reaction already ran
    Find<Probe>(level, "R2").Execute({}).Result();
    Step(40);
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_EQ(hint.GetTargetPos(), nullptr);
    EXPECT_FALSE(run.IsDone());  // the whole drag is not done yet
}

TEST_F(HintsTest, TheDeleteHandTracesEveryWaypointInTurn) {
    Object& level = Build(R"(
name: L
children:
  - {name: Erase, Probe: {frames: -1}}
  - {name: Hand}
  - name: Path
    children: [{name: A, position: [0, 0]}, {name: B, position: [2, 0]}, {name: C, position: [2, 2]}]
  - {name: Trace, DeleteHintEffect: {hintedAction: Erase, hand: Hand, pathParent: Path}}
)");
    Object& hand = *level.Find("Hand");
    Task<> run = Find<DeleteHintEffect>(level, "Trace").Execute({});
    EXPECT_EQ(hand.Position(), Vec3(2, 0, 0));  // starts at the second point
    std::vector<Vec3> seen;
    // Each leg takes 60 frames and is sampled at its end. B and C share x = 2, so the third sample
    // is judged by y; the fourth, back at x = 0, shows that the path wraps round to A.
    for (int leg = 0; leg < 4; ++leg) {
        Step(60);
        seen.push_back(hand.Position());
    }
    EXPECT_NEAR(seen[0].x, 0.0f, 0.1f);  // A, B, C, then A again
    EXPECT_NEAR(seen[1].x, 2.0f, 0.1f);
    EXPECT_NEAR(seen[2].y, 2.0f, 0.1f);
    EXPECT_NEAR(seen[3].x, 0.0f, 0.1f);
}

}  // namespace
