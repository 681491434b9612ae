// Level sets and the in-app defaults of remote configuration.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "data/config/config_blueprint.h"
#include "game/config/level_config.h"
#include "game/config/remote_keys.h"
#include "support/engine_fixture.h"

namespace {

// One row of the parsing table: the raw text, the exact strings the set must hold afterwards, and
// the largest number among them, with 0 as the floor.
struct SetCase {
    const char* text;
    std::set<std::string> levels;
    int max;
};

class LevelConfigTest : public testing_support::EngineTest {};

// Empty parts vanish, so "1,,2," gives two entries. "-3" is kept in the set but leaves the maximum
// at 0. " 5" and "05" are two entries because they differ as text, though both count as 5 for the
// maximum.
TEST_F(LevelConfigTest, PartsAreKeptAsWrittenAndTheLargestIsTheMax) {
    const SetCase cases[] = {
        {"5,35,65", {"5", "35", "65"}, 65}, {"1,,2,", {"1", "2"}, 2}, {"", {}, 0}, {"-3", {"-3"}, 0},
        {" 5,05", {" 5", "05"}, 5},         {"10", {"10"}, 10},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.text);
        Games::LevelConfig config;
        config.ParseConfig(c.text);
        EXPECT_EQ(config.levels, c.levels);
        EXPECT_EQ(config.MaxLevel, c.max);
    }
    Games::LevelConfig config;
    config.ParseConfig(" 5,05");
    EXPECT_FALSE(config.HasLevel("5"));  // the text, not the number, is what matches
    EXPECT_FALSE(config.HasLevel(5));
}

TEST_F(LevelConfigTest, APartThatIsNoNumberIsLoggedAndLeftOut) {
    Games::LevelConfig config;
    // "x3" is not a number and 99999999999 does not fit a 32-bit int, which makes the two logged
    // errors. The parts after each bad one are still read, so 7 ends up as the maximum.
    config.ParseConfig("1,2,x3,4,99999999999,7");
    EXPECT_EQ(config.levels, (std::set<std::string>{"1", "2", "4", "7"}));
    EXPECT_EQ(config.MaxLevel, 7);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "is not a level order"), 2);
    config.ParseConfig("3");  // a parse replaces the set
    EXPECT_EQ(config.levels, (std::set<std::string>{"3"}));
}

TEST(RemoteKeysTest, TheDefaultLevelListHolds235DistinctLevelsInPlayOrder) {
    const std::string& list = Games::ConfigKeys::DefaultLevelProd();
    EXPECT_EQ(list.size(), 2258u);
    EXPECT_EQ(list.rfind("Id,PrefabAddress 1,L_004 2,L_002 3,L_021 ", 0), 0u);
    std::istringstream rows(list);
    std::string row;
    rows >> row;  // the header
    std::set<std::string> addresses;
    int k = 0;
    // Reading by whitespace yields one "order,address" token per level. Comparing the order with
    // the running count proves that orders start at 1 without a gap or a repeat.
    while (rows >> row) {
        ++k;
        ASSERT_EQ(row.substr(0, row.find(',')), std::to_string(k));
        addresses.insert(row.substr(row.find(',') + 1));
    }
    EXPECT_EQ(k, 235);
    EXPECT_EQ(addresses.size(), 235u);
    // The set sorts by text, so its ends are the lowest and highest address, whatever the play
    // order.
    EXPECT_EQ(*addresses.begin(), "L_001");
    EXPECT_EQ(*addresses.rbegin(), "L_251");
}

TEST(RemoteKeysTest, TheBlueprintHoldsFortyKeysWithTheirDefaults) {
    auto b = Games::ConfigKeys::BuildBlueprint("2.3");
    EXPECT_EQ(b->Export().size(), 40u);
    EXPECT_EQ(b->GetString("client_version"), "2.3");
    EXPECT_TRUE(b->GetBool("is_show_aoa"));
    EXPECT_TRUE(b->GetBool("require_internet"));
    EXPECT_EQ(b->GetString("level_hint"), "1,2,24,25,28,29,65,66");
    EXPECT_EQ(b->GetInt("hard_level_base_time"), 30);
    EXPECT_FLOAT_EQ(b->GetFloat("internet_failed_delay"), 7.0f);
    Games::LevelConfig gadsme;
    gadsme.ParseConfig(b->GetString("gadsme_level"));
    EXPECT_EQ(gadsme.levels.size(), 79u);
}

}  // namespace
