// Physics delete by fingers: cutting a plank through makes its pieces bodies; the cut is judged
// valid or not at once, and a valid one is won or lost once the pieces have fallen.

#include <gtest/gtest.h>

#include "engine/mask/destructible_sprite.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "level/mechanics/mechanics_fixture.h"
#include "level/mechanics/physic/physic_delete.h"

using namespace engine;
using namespace level_test;

namespace {

constexpr const char* kLevel = R"(
name: Bridge
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Valid, Flag: {value: true}}
  - {name: Wins, Flag: {value: true}}
  - name: Logic
    Sequence: {}
    children:
      - name: Cut
        components:
          DestructibleSprite: {followFingers: true, brushSize: 0.4}
          PhysicDeleteMechanic: {validateDelete: Valid, winCondition: Wins, winAction: Cut/Win, loseAction: Cut/Lose, restartAction: Cut/Restart}
        children:
          - {name: Win, Probe: {}}
          - {name: Lose, Probe: {}}
          - {name: Restart, Probe: {}}
      - {name: Done, Probe: {}}
)";

class PhysicTest : public MechanicsTest {
protected:
    Object& Start(bool valid = true) {
        Object& level = Build(kLevel);
        Find<Flag>(level, "Valid").Set(valid);
        plank = level.FindDeep("Cut")->GetComponent<DestructibleSprite>();
        std::vector<std::uint32_t> pixels(400 * 40, PackPixel(0xB9, 0x78, 0x4A, 0xFF));
        plank->SetPicture(pixels.data(), 400, 40);  // 4 x 0.4 units
        mechanic = &Find<PhysicDeleteMechanic>(level, "Cut");
        run = level.GetComponent<VisualFlow::Timeline>()->Play();
        Step();
        return level;
    }
    DestructibleSprite* plank = nullptr;
    PhysicDeleteMechanic* mechanic = nullptr;
    Task<> run;
};

TEST_F(PhysicTest, ACutThroughTheMiddleDropsThePiecesAndWinsOnceTheyFell) {
    Start();
    const int whole = plank->AlphaCount();
    Stroke({0, 3}, {0, 2}, 4);  // in the air: removes nothing, completes nothing
    EXPECT_FALSE(mechanic->isDeleteCompleted);
    Stroke({0, 1}, {0, -1}, 8);
    Step();
    EXPECT_TRUE(mechanic->isDeleteCompleted);
    EXPECT_EQ(mechanic->GetTotalPixel(), whole);
    ASSERT_GE(mechanic->splitObjects.size(), 2u);
    for (auto& piece : mechanic->splitObjects) EXPECT_NE(piece->GetObject().GetComponent<Rigidbody2D>(), nullptr);
    Step(60);
    EXPECT_EQ(TrailText(), "");  // still settling
    Step(100);
    EXPECT_EQ(TrailText(), "Win+,Done+");
}

TEST_F(PhysicTest, AnInvalidCutRestartsAtOnce) {
    Start(false);
    Stroke({0, 1}, {0, -1}, 8);
    Step(3);
    EXPECT_EQ(TrailText(), "Restart+,Done+");
}

// A fault that is not a cancellation ends the cut's run as a finished one: it is logged as an
// exception, the finger handlers go, and the level goes on to its next step.
struct CutFault {
    const char* name;
    const char* from;  // a part of the level that goes wrong
    const char* to;
    const char* trail;
};

class PhysicFaultTest : public PhysicTest, public ::testing::WithParamInterface<CutFault> {};

TEST_P(PhysicFaultTest, IsLoggedAndTheLevelGoesOn) {
    const CutFault fault = GetParam();
    const std::size_t handlers = FingerHandlers();
    std::string yaml = kLevel;
    yaml.replace(yaml.find(fault.from), std::string(fault.from).size(), fault.to);
    Object& level = Build(yaml);
    std::vector<std::uint32_t> pixels(400 * 40, PackPixel(0xB9, 0x78, 0x4A, 0xFF));
    level.FindDeep("Cut")->GetComponent<DestructibleSprite>()->SetPicture(pixels.data(), 400, 40);
    run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Step();
    Stroke({0, 1}, {0, -1}, 8);
    Step(200);
    EXPECT_EQ(TrailText(), fault.trail);
    EXPECT_EQ(Logged(LogLevel::Exception), 1);
    EXPECT_EQ(FingerHandlers(), handlers + 2);  // only the plank's own: it follows the fingers
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

INSTANTIATE_TEST_SUITE_P(Faults, PhysicFaultTest,
                         ::testing::Values(CutFault{"TheCheckOfTheCut", "{name: Valid, Flag: {value: true}}",
                                                    "{name: Valid, Flag: {value: true, broken: true}}", "Done+"},
                                           CutFault{"TheReaction", "{name: Win, Probe: {}}",
                                                    "{name: Win, Probe: {fail: true}}", "Win!,Done+"},
                                           CutFault{"TheWinCheck", "{name: Wins, Flag: {value: true}}",
                                                    "{name: Wins, Flag: {value: true, broken: true}}", "Done+"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicTest, APlainCutWhosePictureIsGoneLogsItAndTheLevelGoesOn) {
    Object& level = Build(R"(
name: Swing
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Rope, DestructibleSprite: {}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Cut, PhysicDelete: {destructible: Rope}}
      - {name: Done, Probe: {}}
)");
    World().Destroy(level.Find("Rope"));
    Step();
    run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_EQ(Logged(LogLevel::Exception), 1);
    EXPECT_EQ(FingerHandlers(), 0u);
}

}  // namespace
