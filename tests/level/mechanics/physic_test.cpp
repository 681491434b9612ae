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

}  // namespace
