// The player's files against the worst the machine does: the game killed at random moments while
// it wins levels and saves comes back at the old level or the new one; a data folder that cannot
// be written, or that is full, leaves the game playable and the log says so; a second game on the
// same folder is refused with one line.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "support/read_only_folder.h"
#include "tools/drive.h"

using engine::Data;
using testing_support::Drive;
using testing_support::TestFolder;
namespace fs = std::filesystem;

namespace {

// No ads, so that nothing covers the level the test plays: the first command, before any frame.
constexpr const char* kNoAds = R"({"do":"ads","fill":false})";
constexpr const char* kUntilLevel = R"({"do":"until","kind":"analytics","name":"level_start","seconds":60})";
// The win screen's buttons answer once it has come in.
constexpr const char* kWinScreenIn = R"({"do":"wait","seconds":4})";

/// Where a game stands once it is up: the level's order, or 0 at the end of the levels (no level,
/// the win screen saying more are coming).
int LevelOnScreen(Drive& game) {
    game.Ask(kUntilLevel);
    Data look = game.Must(R"({"do":"look"})");
    if (const Data* level = look.Find("level"); level && !level->IsNull()) return level->Find("order")->AsInt();
    return 0;
}

/// Wins the level on screen and goes on to the next one.
void WinAndGoOn(Drive& game) {
    game.Must(R"({"do":"solve"})");
    game.Must(R"({"do":"until","kind":"view","name":"WinView","seconds":30})");
    game.Must(kWinScreenIn);
    game.Must(R"({"do":"click","object":"WinView/nextButton"})");
}

bool LogSays(const Drive& game, const std::string& words) {
    for (const auto& line : game.LogLines())
        if (line.find(words) != std::string::npos) return true;
    return false;
}

TEST(PlayerFilesTest, AGameKilledWhileItWinsComesBackAtTheOldOrTheNewLevel) {
    TestFolder folder("td-kill");
    const fs::path data = folder.Path() / "data";
    const int rounds = testing_support::UnderSanitizers() ? 10 : 24;
    std::mt19937 random(14);
    // How long, in real time, the game takes from a level on screen to the next one: the first
    // round plays it through, later ones are killed somewhere inside it.
    double span = 0;
    int at = 1;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}, at level {}", round, at));
        Drive game(data, {"--seed", std::to_string(round)});
        for (const char* line :
             {kNoAds, kUntilLevel, R"({"do":"solve"})", R"({"do":"until","kind":"view","name":"WinView","seconds":30})",
              kWinScreenIn, R"({"do":"click","object":"WinView/nextButton"})", kUntilLevel})
            game.GetProcess().WriteLine(line);
        // The level is up: from here on the game wins, saves and starts the next one.
        game.GetProcess().ReadLine();
        game.GetProcess().ReadLine();
        auto start = std::chrono::steady_clock::now();
        if (round == 0) {
            for (int i = 0; i < 5; ++i) game.GetProcess().ReadLine();
            span = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else {
            std::this_thread::sleep_for(
                std::chrono::duration<double>(std::uniform_real_distribution<double>(0, span * 1.2)(random)));
        }
        double killedAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game.GetProcess().Signal(SIGKILL);
        EXPECT_EQ(game.GetProcess().Wait(), 128 + SIGKILL);

        Drive next(data, {"--seed", std::to_string(round)});
        next.Must(kNoAds);
        int now = LevelOnScreen(next);
        EXPECT_EQ(next.Quit(), 0);
        bool newLevel = now == at + 1 || (now == 0 && at > 1);  // past the last level there is none
        EXPECT_TRUE(now == at || newLevel) << "was at level " << at << ", came back at " << now;
        std::printf("round %d: killed after %.3f s, at level %d, came back at %d\n", round, killedAfter, at, now);
        EXPECT_EQ(next.Faults(), std::vector<std::string>{});
        at = now;
        if (at == 0) {  // the end of the levels: start again with no files
            fs::remove_all(data);
            at = 1;
        }
    }
}

TEST(PlayerFilesTest, AReadOnlyFolderLeavesTheGamePlayableAndLosesNothing) {
    TestFolder folder("td-readonly");
    const fs::path data = folder.Path() / "data";
    {
        Drive game(data);
        game.Must(kNoAds);
        ASSERT_EQ(LevelOnScreen(game), 1);
        WinAndGoOn(game);
        EXPECT_EQ(LevelOnScreen(game), 2);
        EXPECT_EQ(game.Quit(), 0);
    }
    ASSERT_TRUE(test_support::MakeReadOnly(data)) << test_support::kCannotMakeReadOnly;
    {
        Drive game(data, {}, [] {
            if (!test_support::BecomeReader()) std::_Exit(3);
        });
        game.Must(kNoAds);
        EXPECT_EQ(LevelOnScreen(game), 2);  // the save is read
        game.Must(R"({"do":"solve"})");
        game.Must(R"({"do":"until","kind":"view","name":"WinView","seconds":30})");
        EXPECT_TRUE(LogSays(game, "cannot be written: the game plays on"));
        EXPECT_EQ(game.Faults(), std::vector<std::string>{});
        EXPECT_EQ(game.Quit(), 0) << game.GetProcess().Errors();
    }
    test_support::MakeWritable(data);
    Drive again(data);
    again.Must(kNoAds);
    EXPECT_EQ(LevelOnScreen(again), 2);
    EXPECT_EQ(again.Quit(), 0);
}

TEST(PlayerFilesTest, AFullFolderLeavesTheGamePlayableAndSaysSo) {
    TestFolder folder("td-full");
    const fs::path disk = folder.Path() / "disk", data = disk / "data";
    fs::create_directories(disk);
    // A small file system of its own, filled up once the game has saved; where mounting is not
    // allowed, a limit on the size of every file the game writes (each write then fails).
    bool mounted = ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") == 0;
    std::function<void()> full;
    if (!mounted)
        full = [] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        };
    {
        Drive game(data);
        game.Must(kNoAds);
        ASSERT_EQ(LevelOnScreen(game), 1);
        WinAndGoOn(game);
        EXPECT_EQ(LevelOnScreen(game), 2);
        EXPECT_EQ(game.Quit(), 0);
    }
    if (mounted) {
        std::ofstream filler(disk / "filler", std::ios::binary);
        std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    {
        Drive game(data, {}, full);
        game.Must(kNoAds);
        EXPECT_EQ(LevelOnScreen(game), 2);
        WinAndGoOn(game);  // the win cannot be saved, and the game goes on
        game.Must(R"({"do":"wait","seconds":2})");
        EXPECT_TRUE(LogSays(game, mounted ? "full disk" : "Save Failed"));
        EXPECT_EQ(game.Faults(), std::vector<std::string>{});
        EXPECT_EQ(game.Quit(), 0) << game.GetProcess().Errors();
    }
    if (mounted) fs::remove(disk / "filler");
    Drive again(data);
    again.Must(kNoAds);
    int now = LevelOnScreen(again);
    EXPECT_TRUE(now == 2 || now == 0 || now == 3) << now;  // the old save, never a broken one
    EXPECT_EQ(again.Quit(), 0);
    if (mounted) ::umount(disk.c_str());
}

TEST(PlayerFilesTest, ASecondGameOnTheSameFolderIsRefusedWithOneLine) {
    TestFolder folder("td-second");
    Drive first(folder.Path() / "data");
    first.Must(R"({"do":"wait","seconds":1})");
    for (const std::string& program :
         {testing_support::kDriveProgram, std::string(TRICKDOOR_BINARY_DIR "/trickdoor")}) {
        testing_support::Process second({program, "--data-dir", (folder.Path() / "data").string()});
        second.CloseInput();
        EXPECT_EQ(second.Wait(), 2);
        std::string err = second.Errors();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("in use by another running game"), std::string::npos) << err;
        EXPECT_EQ(second.RestOfOutput(), "");
    }
    first.Must(R"({"do":"wait","seconds":1})");  // the first plays on
    EXPECT_EQ(first.Quit(), 0);
    Drive later(folder.Path() / "data");  // and once it has quit, the folder is free
    EXPECT_TRUE(Drive::Ok(later.Ask(R"({"do":"wait","seconds":0.1})")));
    EXPECT_EQ(later.Quit(), 0);
}

}  // namespace
