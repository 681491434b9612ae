/*
 * Checks the stored player counters and the session count against a settings store kept in a
 * temporary folder. The fixture puts its own store behind engine::Prefs, so the static calls on
 * GameData and the GameSession object read and write there. Each test starts with a new fixture,
 * which is why the first one can expect a fresh install.
 */
#include "data/player/game_data.h"
#include "data/player/game_session.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/settings.h"
#include "support/engine_fixture.h"

using namespace testing_support;

namespace {

class GameDataTest : public EngineTest {
protected:
    // The store is built from the disk and the folder, so both must stay declared before it.
    GameDataTest() : store(disk, folder.File("settings")) { engine::Prefs::Use(&store); }
    // Prefs lets go of the store here, before the members are destroyed.
    ~GameDataTest() override { engine::Prefs::Use(nullptr); }
    TempFolder folder{"game-data"};
    engine::DiskFileSystem disk;
    engine::StoredSettings store;
};

TEST_F(GameDataTest, AFreshInstallCountsItsFirstLaunch) {
    SessionManagement::GameSession session;
    EXPECT_EQ(session.SessionCount(), 0);
    session.RecordSession();
    EXPECT_EQ(session.SessionCount(), 1);
    EXPECT_TRUE(session.IsFirstSession());
    EXPECT_FALSE(store.Dirty());  // the count is flushed at once
    EXPECT_TRUE(Games::GameData::IsFirstTimeShowHardLevel());
    EXPECT_EQ(Games::GameData::Ltv(), 0.0);
    session.RecordSession();
    EXPECT_FALSE(session.IsFirstSession());
}

TEST_F(GameDataTest, StoredCountersFollowTheirRules) {
    Games::GameData::RecordCompletedLevel(1);
    EXPECT_EQ(Games::GameData::LogCompletedLevel(), 1);
    Games::GameData::RecordCompletedLevel(2);
    EXPECT_EQ(Games::GameData::LogCompletedLevel(), 2);
    // Recording a level does not always move the stored value: after 2, level 21 leaves it at 2.
    Games::GameData::RecordCompletedLevel(21);
    EXPECT_EQ(Games::GameData::LogCompletedLevel(), 2);
    Games::GameData::SetLtv(0.1);
    // The value passes through a float: 0.1 comes back as 0.1f widened to double, about
    // 0.1000000015, so it no longer equals 0.1.
    EXPECT_EQ(Games::GameData::Ltv(), static_cast<double>(0.1f));
    EXPECT_NE(Games::GameData::Ltv(), 0.1);
    Games::GameData::SetIsFirstTimeShowHardLevel(false);
    EXPECT_FALSE(Games::GameData::IsFirstTimeShowHardLevel());
    EXPECT_EQ(Games::GameData::FormatSessionTime(0).size(), std::string("01/01/1970 00:00:00").size());
    EXPECT_EQ(Games::GameData::ParseSessionTime(Games::GameData::FormatSessionTime(1700000000)), 1700000000);
    EXPECT_EQ(Games::GameData::ParseSessionTime("tomorrow"), std::nullopt);
}

}  // namespace
