/*
 * Tests the harness that places a level by its address and plays it with no game around it. The
 * fixture registers the component types that levels use and counts the win messages. One test
 * plays a tiny level written to its own content directory and checks the services and gestures
 * that come with it; the other takes a level of the repository, then an address that has no level.
 */
#include <gtest/gtest.h>

#include "ads/register_components.h"
#include "data/register_components.h"
#include "devtools/harness/level_auto_play.h"
#include "devtools_fixture.h"
#include "engine/core/broadcaster.h"
#include "engine/scene/object.h"
#include "framework/audio/audio_service.h"
#include "framework/devices/vibration.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"
#include "game/register_components.h"
#include "game/scene/level_player.h"
#include "game/scene/recorded_gestures.h"
#include "level/register_components.h"
#include "services/register_components.h"

using devtools_testing::DevtoolsTest;
using Qorv::Services::ServiceLocator;

namespace {

// The player's timeline names the Logic child, whose sequence holds nothing but LevelWin, so the
// level is won as soon as the sequence runs.
constexpr const char* kWinningLevel = R"(
name: L_T
components: {LevelPlayer: {timeline: Logic}}
children:
  - name: Logic
    components: {Timeline: {startingAction: Logic}, Sequence: {}}
    children:
      - LevelWin: {}
)";

class LevelHarnessTest : public DevtoolsTest {
protected:
    LevelHarnessTest() {
        data_layer::RegisterComponents();
        level_layer::RegisterComponents();
        services_layer::RegisterComponents();  // the boards of the game's levels carry in-scene ads
        ads_layer::RegisterComponents();
        game_layer::RegisterComponents();
        engine::Broadcaster::AddListener("lvwin", std::function<void()>([this] { ++wins; }));
    }
    // The requested level is static, so it is cleared here or a later harness with an empty
    // address could pick it up.
    ~LevelHarnessTest() override { Games::LevelAutoPlay::SetRequestedLevel(""); }
    Games::LevelAutoPlay& Harness(const std::string& address) {
        auto& harness = World().Create("Harness");
        // Kept inactive until the address is set, so that the component does not wake with an
        // empty one.
        harness.SetActive(false);
        auto& play = harness.AddComponent<Games::LevelAutoPlay>();
        play.levelAddress = address;
        harness.SetActive(true);
        return play;
    }
    int wins = 0;
};

TEST_F(LevelHarnessTest, PlaysALevelToItsWinWithNoGameContext) {
    testing_support::ContentDir dir("harness");
    dir.Write("levels/L_T/L_T.yaml", kWinningLevel);
    dir.Write("levels/L_T/gestures.yaml", "win:\n  - {touch: [[0, 0], [1, 2]], seconds: 0.5}\n  - {shake: true}\n");
    auto& harness = Harness("L_T");
    // The bare name is widened to its folder, levels/L_T, where L_T.yaml was written above.
    EXPECT_EQ(harness.PlacedAddress(), "levels/L_T");
    ASSERT_TRUE(harness.levelRoot);
    EXPECT_EQ(harness.mechanicInitializer, nullptr);  // a level without one plays without one
    EXPECT_EQ(harness.Data().CurrentErase, 3);
    // Neither sheet is in this content: both are said, and the level plays on.
    EXPECT_EQ(Logged(engine::LogLevel::Error, "cannot be read"), 2);
    // Nothing in this test or its fixture registers these three services; they are there because
    // the harness brings them.
    EXPECT_NE(ServiceLocator::GetService<Qorv::Pools::IPoolService>(), nullptr);
    EXPECT_NE(ServiceLocator::GetService<AudioService::IAudioService>(), nullptr);
    EXPECT_NE(ServiceLocator::GetService<VibrationService::IVibrationService>(), nullptr);
    Step(3);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(harness.Finished());

    std::vector<engine::DriverGesture> gestures;
    ASSERT_TRUE(engine::DriverHooks::Gestures(true, gestures));
    // Both entries under "win" come back in the file's order: a two-point touch lasting half a
    // second, then a shake.
    ASSERT_EQ(gestures.size(), 2u);
    EXPECT_EQ(gestures[0].points.size(), 2u);
    EXPECT_FLOAT_EQ(gestures[0].seconds, 0.5f);
    EXPECT_EQ(gestures[1].kind, engine::DriverGesture::Kind::Shake);
}

TEST_F(LevelHarnessTest, TheGamesOwnLevelGetsItsEraserAndAFaultyLevelIsOnlyLogged) {
    // The game's sheets have eraser 3: the eraser level's mechanic is prepared with its row.
    Games::LevelAutoPlay::SetRequestedLevel("L_004");
    // With no address of its own the harness falls back on the requested level.
    auto& harness = Harness("");
    ASSERT_TRUE(harness.levelRoot);
    EXPECT_NE(harness.mechanicInitializer, nullptr);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "cannot be read"), 0);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Shop item does not exist 3"), 0);
    World().DestroyImmediate(&harness.GetObject());
    World().DestroyImmediate(&harness.levelRoot->GetObject());

    // Drops the messages of the first level, so the count below belongs to the missing one alone.
    log_.clear();
    auto& missing = Harness("levels/none");
    EXPECT_FALSE(missing.levelRoot);
    // Two frames show that the error is said once, not on every frame.
    Step(2);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "[level] the harness found no LevelPlayer to play"), 1);
}

}  // namespace
