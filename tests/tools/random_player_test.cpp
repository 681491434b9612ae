// A seeded random player: taps, drags, second fingers, the controls on screen, pause and resume,
// deep links, network and fill changes, low memory, shakes, right and wrong solutions, for a
// quarter of an hour of game time on each of eight seeds. Nothing may crash or fault, and from wherever it stops the
// controls on screen must lead back to a level that can be won. A failing run names its seed; TRICKDOOR_RANDOM_SEED=N
// TRICKDOOR_RANDOM_MINUTES=M replays one (with --gtest_filter=*RandomPlayer*).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <regex>

#include <fmt/format.h>

#include "tools/drive.h"

using engine::Data;
using testing_support::Drive;
using testing_support::TestFolder;

namespace {

constexpr int kWidth = 540, kHeight = 960;
// Two hours over the eight seeds, in every build: the sanitized one is what CI runs.
constexpr double kMinutesPerSeed = 15;
// Real seconds one seed may take before the run counts as hung.
constexpr double kWallSeconds = 400;

double FromEnvironment(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atof(v) : fallback;
}

class RandomPlayer {
public:
    RandomPlayer(Drive& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One random input; returns the reply of its last command.
    Data Step() {
        double k = Uniform(0, 1);
        if (k < 0.28) return Touch({Point()}, 0.05);
        if (k < 0.42) {
            std::vector<std::array<double, 2>> points;
            for (int i = Int(2, 5); i > 0; --i) points.push_back(Point());
            return Touch(points, Uniform(0.1, 1.5));
        }
        if (k < 0.47) return TwoFingers();
        if (k < 0.67) return ClickSomething();
        if (k < 0.74) return Command(fmt::format(R"({{"do":"wait","seconds":{:.2f}}})", Uniform(0.2, 25)));
        if (k < 0.76) return Command(R"({"do":"pause"})");
        if (k < 0.785) return Command(R"({"do":"resume"})");
        if (k < 0.81) return Link();
        if (k < 0.83) return Command(fmt::format(R"({{"do":"network","up":{}}})", Uniform(0, 1) < 0.6));
        if (k < 0.85) return Command(fmt::format(R"({{"do":"ads","fill":{}}})", Uniform(0, 1) < 0.6));
        if (k < 0.86) return Command(R"({"do":"low_memory"})");
        if (k < 0.89) return Command(R"({"do":"shake"})");
        if (k < 0.95) return Command(R"({"do":"solve"})", true);
        return Command(R"({"do":"miss"})", true);
    }

    /// Closes what is open by its controls until a level is up, solves it and sees the win.
    void ProveALevelCanBeWon() {
        Command(R"({"do":"resume"})");  // the player brings the game back
        for (int round = 0; round < 60; ++round) {
            Data look = game_.Must(R"({"do":"look"})");
            // Whatever shows a control of its own covers the level: close that first.
            if (std::string control = WayOut(*look.Find("controls")); !control.empty()) {
                game_.Ask(R"({"do":"click","object":")" + control + R"("})");
                game_.Must(R"({"do":"wait","seconds":0.5})");
                continue;
            }
            // A hard level's countdown is part of playing it.
            bool onlyGameplay = look.Find("dialogs")->Size() == 0;
            for (const Data& v : look.Find("views")->AsList())
                onlyGameplay = onlyGameplay && (v.AsString() == "GameplayView" || v.AsString() == "HardLevelView");
            if (look.Find("level")->IsNull() || !onlyGameplay) {
                game_.Must(R"({"do":"wait","seconds":1})");  // loading, or an ad counting down
                continue;
            }
            if (Drive::Ok(game_.Ask(R"({"do":"solve"})")) &&
                Drive::Ok(game_.Ask(R"({"do":"until","kind":"broadcast","name":"lvwin","seconds":20})")))
                return;
        }
        ADD_FAILURE() << "no way back to a level that can be won; last look: "
                      << game_.Ask(R"({"do":"look"})").ToJson();
    }

private:
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    int Int(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }
    std::array<double, 2> Point() { return {Uniform(0, kWidth), Uniform(0, kHeight)}; }

    /// A command whose failure is part of the game (`mayFail`: no level is up to solve).
    Data Command(const std::string& line, bool mayFail = false) {
        Data reply = game_.Ask(line);
        if (!mayFail) EXPECT_TRUE(Drive::Ok(reply)) << line << " -> " << reply.ToJson();
        return reply;
    }

    Data Touch(const std::vector<std::array<double, 2>>& points, double seconds, int finger = 1, bool lift = true) {
        std::string list;
        for (auto& p : points) list += fmt::format("{}[{:.1f},{:.1f}]", list.empty() ? "" : ",", p[0], p[1]);
        return Command(fmt::format(R"({{"do":"touch","points":[{}],"seconds":{:.2f},"finger":{},"lift":{}}})", list,
                                   seconds, finger, lift));
    }

    /// A second finger goes down, the first one drags, then the second lifts.
    Data TwoFingers() {
        auto rest = Point();
        Touch({rest}, 0, 2, false);
        Touch({Point(), Point(), Point()}, Uniform(0.2, 1));
        return Touch({rest}, 0.05, 2, true);
    }

    Data ClickSomething() {
        Data look = game_.Must(R"({"do":"look"})");
        const auto& controls = look.Find("controls")->AsList();
        if (controls.empty()) return look;
        const Data& c = controls[static_cast<std::size_t>(Int(0, static_cast<int>(controls.size()) - 1))];
        // The control may sit under another one; the click then reaches that, as a finger would.
        return Command(R"({"do":"click","object":")" + c.Find("name")->AsString() + R"("})");
    }

    Data Link() {
        const std::string links[] = {fmt::format("trickdoor://open?{}", Int(-3, 60)),
                                     "trickdoor://open?",
                                     "trickdoor://open?99999999999999999999",
                                     "trickdoor://open?1e3",
                                     "trickdoor://nothing",
                                     "trickdoor://open?%00%ff"};
        return Command(R"({"do":"link","url":")" + links[Int(0, static_cast<int>(std::size(links)) - 1)] + R"("})");
    }

    /// The control most likely to close what covers the level; empty when none is shown.
    std::string WayOut(const Data& controls) {
        static const std::regex closing("close|back|later|no|ok|next|continue|claim|collect|play|exit|home|cancel",
                                        std::regex::icase);
        std::vector<std::string> best, others;
        for (const Data& c : controls.AsList()) {
            std::string name = c.Find("name")->AsString();
            // Hints, skips and the banner sit beside the level and close nothing.
            if (name.rfind("GameplayView/", 0) == 0 || name.rfind("AdBanner/", 0) == 0) continue;
            std::string member = name.substr(name.find('/') + 1);
            (std::regex_search(member, closing) ? best : others).push_back(name);
        }
        auto& pool = best.empty() ? others : best;
        if (pool.empty()) return {};
        return pool[static_cast<std::size_t>(Int(0, static_cast<int>(pool.size()) - 1))];
    }

    Drive& game_;
    std::mt19937_64 random_;
};

class RandomPlayerTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlayerTest, PlaysWithoutFaultsAndCanAlwaysWinALevel) {
    const int seed = static_cast<int>(FromEnvironment("TRICKDOOR_RANDOM_SEED", GetParam()));
    const double minutes = FromEnvironment("TRICKDOOR_RANDOM_MINUTES", kMinutesPerSeed);
    SCOPED_TRACE(fmt::format("random player seed {} (replay: TRICKDOOR_RANDOM_SEED={} TRICKDOOR_RANDOM_MINUTES={})",
                             seed, seed, minutes));
    TestFolder folder("td-random");
    Drive game(folder.Path() / "data", {"--seed", std::to_string(seed), "--size", "540x960"});
    game.Must(R"({"do":"until","kind":"view","name":"GameplayView","seconds":60})");

    RandomPlayer player(game, static_cast<std::uint64_t>(seed));
    auto start = std::chrono::steady_clock::now();
    double played = 0, wall = 0;
    int steps = 0;
    while (played < minutes * 60 && wall < kWallSeconds && !HasFailure()) {
        played = Drive::Time(player.Step());
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    EXPECT_GE(played, minutes * 60) << "played only " << played << " s in " << wall << " s";
    player.ProveALevelCanBeWon();

    EXPECT_EQ(game.Faults(), std::vector<std::string>{});
    EXPECT_EQ(game.Quit(), 0) << game.GetProcess().Errors();
    std::printf("seed %d: %d inputs, %.0f s of game time in %.1f s (%.0f times real time)\n", seed, steps, played, wall,
                played / std::max(wall, 1e-3));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
