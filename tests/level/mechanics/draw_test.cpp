// The draw mechanic played by fingers: one stroke through every marker is accepted, a stroke
// that misses one (or two strokes that share the markers) is wiped and counts as a miss.

#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/mechanics/draw/draw.h"
#include "level/mechanics/mechanics_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

constexpr const char* kLevel = R"(
name: Stars
components: {Timeline: {startingAction: Logic}}
children:
  - name: Marks
    children:
      - {name: A, position: [-2, 0]}
      - {name: B, position: [2, 0]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Line, LineRenderer: {}, Draw: {pointRoot: Marks, checkBoxSize: [1, 1, 1], nameMusic: Sfx_win}}
      - {name: Done, Probe: {}}
)";

class DrawTest : public MechanicsTest {
protected:
    Object& Start() {
        Object& level = Build(kLevel);
        draw = &Find<VisualFlow::Draw>(level, "Line");
        line = level.Find("Logic/Line")->GetComponent<LineRenderer>();
        run = level.GetComponent<VisualFlow::Timeline>()->Play();
        Step();
        return level;
    }
    VisualFlow::Draw* draw = nullptr;
    LineRenderer* line = nullptr;
    Task<> run;
};

TEST_F(DrawTest, OneStrokeThroughEveryMarkIsAccepted) {
    Start();
    EXPECT_EQ(draw->Path().size(), 2u);
    Stroke({2, 0.3f}, {-2, -0.3f}, 10, /*lift=*/false);  // backwards: order does not matter
    EXPECT_GE(line->points.size(), 10u);                 // the line follows the pencil
    ASSERT_TRUE(draw->pencilTrans);
    EXPECT_TRUE(draw->pencilTrans->ActiveSelf());
    EXPECT_LT(glm::distance(Vec2(draw->pencilTrans->Position()), Vec2(-2, -0.3f)), 0.01f);
    Up({-2, -0.3f});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_EQ(Heard("interaction"), 0);
    EXPECT_TRUE(line->points.empty());
    EXPECT_EQ(services.played, std::vector<std::string>{"Sfx_win"});
    EXPECT_FALSE(draw->pencilTrans);  // given back with the run
}

TEST_F(DrawTest, MarksSplitOverTwoStrokesAreTwoMisses) {
    Start();
    Stroke({-2.5f, 0}, {-1.5f, 0}, 4);
    EXPECT_EQ(Heard("interaction"), 1);
    EXPECT_TRUE(line->points.empty());
    Stroke({1.5f, 0}, {2.5f, 0}, 4);
    EXPECT_EQ(Heard("interaction"), 2);
    EXPECT_TRUE(draw->IsExecuting());
    // Lifted over the controls: wiped, not counted.
    Fingers::SetControlsTest([](Vec2 screen) { return screen.y < 300; });
    Stroke({-2, 0}, {-2, -7}, 4);
    Fingers::SetControlsTest({});
    EXPECT_EQ(Heard("interaction"), 2);
}

TEST_F(DrawTest, AClearedLevelTakesItsPencilAndHandlersAlong) {
    const auto handlers = Fingers::FingerDown().Count() + Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count();
    Object& level = Start();
    Ref<Object> pencil = draw->pencilTrans;
    Stroke({-2, 0}, {0, 0}, 4, false);
    World().Destroy(&level);
    Step();
    Up({0, 0});
    EXPECT_FALSE(pencil);
    EXPECT_EQ(Fingers::FingerDown().Count() + Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count(), handlers);
}

}  // namespace
