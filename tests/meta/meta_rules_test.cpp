// The meta-game's rules that hold without a screen: worlds cut from the catalogue, the wheel's
// weighted draw, and the spin's item pick.
#include <gtest/gtest.h>

#include "data/levels/level_repository.h"
#include "engine/scene/world.h"
#include "meta/map/world_map.h"
#include "meta/spin/lucky_spin.h"
#include "support/engine_fixture.h"

namespace {

std::vector<RemoteLevel::LevelRuntime> Levels(int n) {
    std::vector<RemoteLevel::LevelRuntime> levels;
    for (int i = 1; i <= n; ++i) levels.emplace_back("L_" + std::to_string(i), "L_" + std::to_string(i), i);
    return levels;
}

TEST(MapRepositoryTest, ConfigurationsAreReusedInTurnUntilEveryLevelHasAWorld) {
    auto levels = Levels(25);
    LevelDoorMap::MapRepository maps(levels, {{"A", "a.svg", "sa.svg", 10}, {"B", "b.svg", "", 5}});
    ASSERT_EQ(maps.MapNumber(), 3);
    EXPECT_EQ(maps.GetAll()[0].LevelIds.size(), 10u);
    EXPECT_EQ(maps.GetAll()[1].LevelIds.size(), 5u);
    EXPECT_EQ(maps.GetAll()[2].Id, "A");
    EXPECT_EQ(maps.GetAll()[2].Order, 2);
    EXPECT_EQ(maps.GetMapByLevelId("L_13")->Order, 1);
    EXPECT_EQ(maps.GetLevelOrderInMap("L_18"), 2);
    EXPECT_EQ(maps.GetLevelOrderInMap("L_99"), 0);
    EXPECT_EQ(maps.Get("A")->Order, 0);  // the first of the repeated id
}

TEST(MapRepositoryTest, NoPositiveCapacityIsAnErrorNotAnEndlessLoop) {
    auto levels = Levels(3);
    EXPECT_THROW(LevelDoorMap::MapRepository(levels, {{"A", "", "", 0}, {"B", "", "", -2}}),
                 LevelDoorMap::MapConfigError);
    EXPECT_THROW(LevelDoorMap::MapRepository(levels, {}), LevelDoorMap::MapConfigError);
    // With no levels there is nothing to place.
    EXPECT_EQ(LevelDoorMap::MapRepository({}, {}).MapNumber(), 0);
    // A zero-capacity configuration among good ones is passed over.
    EXPECT_EQ(LevelDoorMap::MapRepository(levels, {{"A", "", "", 0}, {"B", "", "", 2}}).MapNumber(), 2);
}

class WheelTest : public testing_support::EngineTest {
protected:
    Games::LuckyWheel& Wheel(std::vector<int> weights) {
        auto& o = World().Create("Wheel");
        auto& wheel = o.AddComponent<Games::LuckyWheel>();
        auto& circle = World().Create("Circle", &o);
        wheel.circle = engine::Ref<engine::Object>(&circle);
        for (int w : weights) {
            auto& s = World().Create("Sector", &o).AddComponent<Games::LuckyWheelSector>();
            s.probability = w;
            s.rewardCallback.AddListener([this, &s] { rewarded.push_back(&s); });
            wheel.sectors.emplace_back(&s);
        }
        return wheel;
    }
    std::vector<Games::LuckyWheelSector*> rewarded;
};

TEST_F(WheelTest, EachSectorWinsByItsWeight) {
    auto& eight = Wheel(std::vector<int>(8, 100));
    EXPECT_EQ(eight.SectorAngle(0), 45);
    EXPECT_EQ(eight.SectorAngle(7), 360);
    EXPECT_EQ(eight.SectorFor(150), 1);
    EXPECT_EQ(eight.SectorFor(800), 7);  // the draw reaches the total
    auto& sparse = Wheel({1, 0, 1});
    EXPECT_EQ(sparse.SectorFor(1), 0);
    EXPECT_EQ(sparse.SectorFor(2), 2);  // the third can win
}

TEST_F(WheelTest, ASpinTurnsFiveTimesRoundToTheDrawnSectorAndTheNextStartsThere) {
    // Only the second sector has weight, so every draw falls in it.
    auto& wheel = Wheel({0, 100, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(wheel.TurnWheel());
    EXPECT_FLOAT_EQ(wheel.finalAngle, 1890);
    Step(300, 1.0f / 60);
    EXPECT_FALSE(wheel.isStarted);
    EXPECT_FLOAT_EQ(wheel.startAngle, 90);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0], wheel.sectors[1].TryGet());

    ASSERT_TRUE(wheel.TurnWheel());  // the next spin sets off from where this one rests
    Step(1, 1.0f / 60);
    EXPECT_NEAR(wheel.circle->LocalEulerAngles().z, 90, 0.5f);
}

TEST_F(WheelTest, AWheelWithNoWeightDoesNotSpin) {
    auto& wheel = Wheel({0, 0});
    EXPECT_FALSE(wheel.TurnWheel());
    EXPECT_FALSE(wheel.isStarted);
    EXPECT_FALSE(Wheel({}).TurnWheel());
}

}  // namespace
