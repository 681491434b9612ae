// Pattern erase by fingers: marks last from stroke to stroke, a wrong point spoils only the
// stroke that touched it, the cover is rubbed along the track and wiped after an unfinished one.

#include <gtest/gtest.h>

#include "engine/mask/scratch_mask.h"
#include "engine/scene/object.h"
#include "level/mechanics/mechanics_fixture.h"
#include "level/mechanics/pattern/delete_pattern.h"

using namespace engine;
using namespace level_test;

namespace {

constexpr const char* kLevel = R"(
name: Figure
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Cover, use: level-kit/erasable, position: [0, 0]}
  - {name: Rig, Eraser: {mask: Cover, brushAreaRoot: Rig/Brush}, children: [{name: Brush}]}
  - {name: Tip, EraserBrush: {}}
  - name: Marks
    children:
      - {name: A, position: [-2, 0]}
      - {name: B, position: [0, 0]}
      - {name: C, position: [2, 0]}
  - name: Wrong
    children:
      - {name: X, position: [0, 2]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Trace, DeletePattern: {eraser: Rig, eraserBrush: Tip, pointRoot: Marks, wrongPointRoot: Wrong, checkBoxSize: [1, 1, 1]}}
      - {name: Done, Probe: {}}
)";

class PatternTest : public MechanicsTest {
protected:
    Object& Start() {
        Object& level = Build(kLevel);
        Paint(*level.Find("Cover"), 600, 500);  // 6 x 5 units
        trace = &Find<Erase::DeletePattern>(level, "Trace");
        cover = level.Find("Cover")->GetComponent<ScratchMask>();
        run = level.GetComponent<VisualFlow::Timeline>()->Play();
        Step();
        return level;
    }
    Erase::DeletePattern* trace = nullptr;
    ScratchMask* cover = nullptr;
    Task<> run;
};

TEST_F(PatternTest, MarksLastAcrossStrokesAndTheTrackIsRubbedThenWiped) {
    Object& level = Start();
    Stroke({-2, 0}, {0, 0}, 8, /*lift=*/false);
    EXPECT_GT(cover->ErasedFraction(), 0.02f);  // the cover rubs away along the track
    EXPECT_TRUE(level.Find("Tip")->ActiveSelf());
    Up({0, 0});
    EXPECT_EQ(cover->ErasedFraction(), 0.0f);  // unfinished: wiped
    EXPECT_FALSE(trace->Done());
    Stroke({1.5f, 0}, {2.2f, 0}, 4);
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_EQ(Heard("interaction"), 0);  // a pattern erase never counts a miss
}

TEST_F(PatternTest, AWrongPointSpoilsOnlyItsOwnStroke) {
    Start();
    Stroke({-2, 0}, {2, 0}, 12, false);
    EXPECT_TRUE(trace->Done());
    for (int i = 1; i <= 4; ++i) Move({2 - 0.5f * i, 0.5f * i});  // on to the wrong point X
    EXPECT_TRUE(trace->OverWrongPoint());
    EXPECT_FALSE(trace->Done());
    Up({0, 2});
    Step(2);
    EXPECT_EQ(TrailText(), "");
    Stroke({-2, 0.2f}, {-2, -0.2f}, 2);  // any clean stroke now finishes it: the marks are set
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
}

}  // namespace
