// Scanning: the dwell timer that all targets share, the reveal of a found target, and the
// progress label, with the scanner picked up and carried by a finger.

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/input/fingers.h"
#include "engine/input/selectable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "level/mechanics/scan/scan_multi_target.h"
#include "level/mechanics/scan/scan_target.h"
#include "level/mechanics2/touch_fixture.h"

using namespace level_test;
using engine::Vec2;
using Modules::VisualFlow::Mechanics::Scan::Scripts::ScanMultiTarget;
using Modules::VisualFlow::Mechanics::Tricky::ScanTarget;

namespace {

// Carries a scanner over hidden targets and checks when a target counts as found. Level() builds
// three ScanTargets and a ScanMultiTarget that sits on the scanner and is started by the Sequence;
// other tests load a template whose scan is decided by where the finger lifts. In the dwell tests
// a found target shows as an inactive object, and the shared timer must pass the duration of 1
// second. Completion lets the Sequence reach Done. Gestures run on simulated time through Hold and
// Step, so the durations in the tests add up exactly as written.
class ScanTest : public TouchTest {
protected:
    engine::Object& Level() {
        return Build(R"(
name: Spy
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Frame}
  - {name: Star, SpriteRenderer: {color: "#FFFFFF00"}}
  - {name: A, position: [-2, 2], ScanTarget: {star: Star, targetPos: Frame, starFrame: Frame}}
  - {name: B, position: [2, 2], ScanTarget: {star: Star, targetPos: Frame, starFrame: Frame}}
  - {name: C, position: [0, 5], ScanTarget: {star: Star, targetPos: Frame, starFrame: Frame}}
  - name: Scanner
    position: [0, -5]
    components:
      Selectable: {size: [1.5, 1.5]}
      DragTranslate: {}
      ScanMultiTarget: {targets: [A, B, C], selectable: ., scannerPrefab: ., duration: 1, nameMusic: SFX_Found}
  - name: Logic
    Sequence: {}
    children:
      - {name: Find, ExecuteAction: {executeAction: Scanner}}
      - {name: Done, Probe: {}}
)");
    }
    /// Picks the scanner up where it stands and carries it to `to`.
    void Carry(engine::Object& level, Vec2 to) {
        // The position is read each time because the scanner moves between gestures. The finger
        // stays down afterwards, and lifting it is left to the caller.
        const engine::Vec3 at = level.Find("Scanner")->Position();
        Down({at.x, at.y});
        Move(to);
    }
};

TEST_F(ScanTest, OneTimerGathersOverTargetsAndLiftingStartsItAgain) {
    engine::Object& level = Level();
    auto& scan = Find<ScanMultiTarget>(level, "Scanner");
    Play(level);

    Carry(level, {-2, 2});
    Hold({-2, 2}, 0.6f);  // most of a second on A
    Move({2, 2});
    // 0.6 + 0.5 = 1.1 seconds passes the duration of 1, and the find goes to B, the target under
    // the scanner at that moment, although B alone had only 0.5.
    Hold({2, 2}, 0.5f);  // on to B: the time gathered on A counts
    EXPECT_FALSE(level.Find("B")->ActiveSelf());
    EXPECT_TRUE(level.Find("A")->ActiveSelf());
    EXPECT_EQ(services.played, (std::vector<std::string>{"SFX_Found"}));
    Up({2, 2});
    EXPECT_EQ(scan.timer, 0);
    EXPECT_EQ(level.Find("Scanner")->Position(), engine::Vec3(0, -5, 0));  // back where it started

    Carry(level, {-2, 2});
    // With the earlier time lost, 0.9 stays short of 1; the next 0.2 brings it to 1.1 and A is
    // found.
    Hold({-2, 2}, 0.9f);
    EXPECT_TRUE(level.Find("A")->ActiveSelf());  // lifting lost what was gathered
    Hold({-2, 2}, 0.2f);
    EXPECT_FALSE(level.Find("A")->ActiveSelf());
    Move({0, 5});
    Hold({0, 5}, 1.1f);
    Step(2);
    EXPECT_EQ(scan.completeTarget, 3);
    EXPECT_TRUE(scan.complete);
    EXPECT_FALSE(level.Find("Scanner")->ActiveSelf());  // done: the scanner goes, held or not
    EXPECT_EQ(TrailText(), "Done+");
    Up({0, 5});
    EXPECT_EQ(TouchHandlers(), 0u);
    EXPECT_EQ(Heard("interaction"), 0);
}

TEST_F(ScanTest, AFoundTargetRevealsItselfAndIsNeverFoundTwice) {
    engine::Object& level = Level();
    auto& b = Find<ScanTarget>(level, "B");
    // Moved away from the origin so that the star's arrival at the frame can be told from a star
    // that never moved.
    level.Find("Frame")->SetPosition({4, 8, 0});
    // B stands at (2, 2) and reaches 0.5 to each side, so 2.5 is the last x that counts and 2.51
    // is out.
    EXPECT_TRUE(b.ContainsWorldSpace({2.5f, 2.5f}));  // the border is inside
    EXPECT_FALSE(b.ContainsWorldSpace({2.51f, 2.5f}));
    b.Occupy({0, 0});
    EXPECT_FALSE(b.ContainsWorldSpace({2, 2}));
    EXPECT_FALSE(b.ContainsScreenPosition(Screen({2, 2}), *engine::Camera::Main()));
    // The parts add up to 2.5 seconds, about 150 frames at 60 a second; the 10 extra frames cover
    // rounding and the last update.
    Step(static_cast<int>((3 * 0.3f + 0.6f + 1.0f) * 60) + 10);  // the reveal without a cover
    auto& star = Find<engine::SpriteRenderer>(level, "Star");
    EXPECT_EQ(star.GetObject().Position(), engine::Vec3(4, 8, 0));
    EXPECT_NEAR(star.color.a, 0, 1e-4f);
    EXPECT_NEAR(level.Find("Frame")->LocalScale().y, 1.25f, 1e-3f);
}

TEST_F(ScanTest, TheScanTakesOnlyAReleaseOverItsTarget) {
    engine::Object& level = engine::Templates::InstantiateNow("level-tests/mechanics2/scan.yaml");
    Play(level);
    engine::Object* scanner = level.Find("Logic/Look")->Child(0);
    // Stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(scanner, nullptr);
    EXPECT_EQ(scanner->Position(), engine::Vec3(-2, -5, 0));
    Down({-2, -5});
    Move({-2, 2});
    Hold({-2, 2}, 0.5f);
    Up({-2, 2});  // over nothing
    Step(2);
    EXPECT_EQ(TrailText(), "");
    EXPECT_EQ(Heard("interaction"), 0);
    EXPECT_TRUE(level.Find("Hideout")->ActiveSelf());

    const engine::Vec3 at = scanner->Position();
    Down({at.x, at.y});
    Move({2, -1.5f});
    Hold({2, -1.5f}, 0.5f);
    Up({2, -1.5f});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_FALSE(level.Find("Hideout")->ActiveSelf());
    EXPECT_EQ(TouchHandlers(), 0u);
}

TEST_F(ScanTest, ASecondFingerNeitherDropsNorSteersNorHurriesTheScanner) {
    {
        engine::Object& level = engine::Templates::InstantiateNow("level-tests/mechanics2/scan.yaml");
        Play(level);
        engine::Object& scanner = *level.Find("Logic/Look")->Child(0);
        Down({-2, -5});
        Move({0, -3});
        Down({-3, 3}, 2);  // another finger touches, wanders and lifts
        Move({-4, 4}, 2);
        Up({-4, 4}, 2);
        Hold({0, -3}, 0.3f);
        EXPECT_TRUE(scanner.GetComponent<engine::Selectable>()->IsSelected());
        EXPECT_LT(glm::distance(engine::Vec2(scanner.Position()), Vec2(0, -3)), 0.05f);
        Move({2, -1.5f});
        Hold({2, -1.5f}, 0.5f);
        Up({2, -1.5f});
        Step(2);
        EXPECT_EQ(TrailText(), "Done+");
        World().Destroy(&level);
        // Lets the deferred destruction take effect before a second level is built.
        Step();
    }
    // The first level left "Done+" in the shared trail.
    Trail().clear();
    engine::Object& level = Level();
    Play(level);
    Carry(level, {-2, 2});
    Down({3, -3}, 2);
    // If both fingers added their frame time, 0.6 seconds would count as 1.2 and A would already
    // be gone. Counted once, it takes the further 0.5 below to pass 1 second.
    Hold({-2, 2}, 0.6f);
    EXPECT_TRUE(level.Find("A")->ActiveSelf());  // two fingers down gather no faster than one
    Up({3, -3}, 2);
    EXPECT_TRUE(Find<engine::Selectable>(level, "Scanner").IsSelected());
    Hold({-2, 2}, 0.5f);
    EXPECT_FALSE(level.Find("A")->ActiveSelf());
    Up({-2, 2});
}

TEST_F(ScanTest, ProgressCountsTheTargetsGone) {
    engine::Object& level = Build(R"(
name: Count
children:
  - {name: Text, Label: {}}
  - {name: T1}
  - {name: T2, active: false}
  - {name: T3}
  - {name: T4, active: false}
  - {name: T5}
  - {name: Progress, UpdateScanProgress: {progressTxt: Text, targets: [T1, T2, T3, T4, T5]}}
)");
    Step(3);
    // Inactive objects are what counts as found: T2 and T4 are off, so two of five. The targets
    // are plain objects without a ScanTarget.
    EXPECT_EQ(Find<engine::Label>(level, "Text").text, "2/5");
}

TEST_F(ScanTest, ClearingTheLevelWhileScanningHarmsNothing) {
    engine::Object& level = Level();
    Play(level);
    Carry(level, {-2, 2});
    Down({3, -3}, 2);  // and a second finger on the screen
    Hold({-2, 2}, 0.5f);
    World().Destroy(&level);
    Step();
    // No handler may outlive the level, because the two lifts below still arrive after it is gone.
    EXPECT_EQ(TouchHandlers(), 0u);
    Up({-2, 2});
    Up({3, -3}, 2);
}

}  // namespace
