// A thousand level starts leave nothing behind: the driver's stats on a level after them equal
// what they were at its first start, within a few objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "tools/drive.h"

using engine::Data;
using testing_support::Drive;
using testing_support::TestFolder;

namespace {

constexpr int kStarts = 1000;

/// Opens level `order` by a deep link and waits until it has started and settled.
void Start(Drive& game, int order) {
    Data link = game.Must(fmt::format(R"({{"do":"link","url":"trickdoor://open?{}"}})", order));
    bool started = false;
    for (const Data& e : link.Find("events")->AsList())
        started = started || (e.Find("kind")->AsString() == "analytics" && e.Find("name")->AsString() == "level_start");
    if (!started) game.Must(R"({"do":"until","kind":"analytics","name":"level_start","seconds":30})");
    game.Must(R"({"do":"wait","seconds":0.5})");
}

std::map<std::string, std::int64_t> Stats(Drive& game) {
    std::map<std::string, std::int64_t> out;
    Data reply = game.Must(R"({"do":"stats"})");
    for (const auto& [name, value] : reply.Find("stats")->AsMap())
        if (value.IsNumber()) out[name] = value.AsInt();
    return out;
}

TEST(RestartsTest, AThousandLevelStartsLeaveTheStatsAsTheFirstStartFoundThem) {
    TestFolder folder("td-restarts");
    Drive game(folder.Path() / "data", {"--seed", "5"});
    game.Must(R"({"do":"ads","fill":false})");  // ads come and go on their own clock
    game.Must(R"({"do":"until","kind":"analytics","name":"level_start","seconds":60})");

    // The first two levels in turn: each start unloads the other.
    Start(game, 1);
    auto first = Stats(game);
    Data look = game.Must(R"({"do":"look"})");
    ASSERT_EQ(look.Find("level")->Find("order")->AsInt(), 1);
    for (int i = 1; i < kStarts; ++i) Start(game, i % 2 == 0 ? 1 : 2);
    Start(game, 1);
    auto last = Stats(game);

    for (const auto& [name, before] : first) {
        ASSERT_TRUE(last.count(name)) << name;
        EXPECT_LE(std::llabs(last[name] - before), 4)
            << name << ": " << before << " at the first start, " << last[name] << " after " << kStarts;
    }
    EXPECT_EQ(game.Faults(), std::vector<std::string>{});
    EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
