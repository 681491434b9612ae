// trickdoor-drive as outside scripts use it: a process fed JSON lines, answering each with one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/data.h"
#include "tools/process.h"

using engine::Data;
using testing_support::Process;

namespace {
namespace fs = std::filesystem;

const std::string kDrive = TRICKDOOR_BINARY_DIR "/trickdoor-drive";
const std::string kGame = TRICKDOOR_BINARY_DIR "/trickdoor";

class DriverTest : public ::testing::Test {
protected:
    DriverTest() {
        // The process id keeps test programs running at the same time apart, and the test's name
        // does so within one program.
        dir_ = fs::temp_directory_path() / ("td-driver-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // A test's local Process objects are destroyed when its body returns, so they are gone before
    // the folder is removed.
    ~DriverTest() override { fs::remove_all(dir_); }

    // The game's data goes one level below the test's folder, which leaves room beside it for
    // pictures. A second Start in the same test finds the data the first one left.
    std::unique_ptr<Process> Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> argv{kDrive, "--data-dir", (dir_ / "data").string()};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return std::make_unique<Process>(argv);
    }
    // One line out, one line back: the pairing holds only while each command is answered by
    // exactly one line. Success is left unchecked, since some tests expect a refusal.
    static Data Ask(Process& p, const std::string& line) {
        p.WriteLine(line);
        return engine::ParseJson(p.ReadLine(), "reply");
    }
    static bool Ok(const Data& reply) { return reply.Find("ok")->AsBool(); }
    static double Time(const Data& reply) { return reply.Find("time")->AsDouble(); }

    fs::path dir_;
};

TEST_F(DriverTest, TimeMovesOnlyInsideCommands) {
    auto p = Start();
    Data first = Ask(*p, R"({"do":"wait","seconds":0.5})");
    ASSERT_TRUE(Ok(first));
    // Start-up itself adds nothing to the clock, so the first half second ends at exactly 0.5.
    EXPECT_DOUBLE_EQ(Time(first), 0.5);
    // Start-up's log lines come with the first reply, each with its time.
    ASSERT_GT(first.Find("events")->Size(), 0u);
    const Data& e = first.Find("events")->AsList()[0];
    EXPECT_EQ(e.Find("kind")->AsString(), "log");
    EXPECT_DOUBLE_EQ(e.Find("time")->AsDouble(), 0.0);
    Data second = Ask(*p, R"({"do":"stats"})");
    EXPECT_DOUBLE_EQ(Time(second), 0.5);
    EXPECT_EQ(second.Find("events")->Size(), 0u);  // only what happened since the last reply
    Data stats = *second.Find("stats");
    for (const char* member : {"objects", "tasks", "tweens", "listeners", "textures"})
        EXPECT_TRUE(stats.Find(member) && stats.Find(member)->IsNumber()) << member;
    EXPECT_GT(stats.Find("objects")->AsInt(), 5);
    EXPECT_GT(stats.Find("textures")->AsInt(), 3);  // the test scene's pictures are up
    // The end of input is what makes the driver quit, so it has to come before Wait.
    p->CloseInput();
    EXPECT_EQ(p->Wait(), 0);           // end of input quits normally
    EXPECT_EQ(p->RestOfOutput(), "");  // and nothing else reaches stdout
}

TEST_F(DriverTest, FailuresAnswerAndTheGameGoesOn) {
    auto p = Start();
    // An unknown command, broken JSON, JSON that is no object, wrong or incomplete arguments,
    // things that are not there at start-up, and a path that can't be written.
    const char* bad[] = {
        R"({"do":"fly"})",
        R"(not json)",
        R"([1,2])",
        R"({"do":"wait","seconds":"long"})",
        R"({"do":"touch","points":[[1]]})",
        R"({"do":"click","object":"WinView/nextButton"})",
        R"({"do":"type","text":"hello"})",
        R"({"do":"solve"})",
        R"({"do":"network"})",
        R"({"do":"screenshot","path":"/nonexistent-folder/x.png"})",
    };
    for (const char* line : bad) {
        Data reply = Ask(*p, line);
        EXPECT_FALSE(Ok(reply)) << line;
        EXPECT_FALSE(reply.Find("error")->AsString().empty()) << line;
    }
    Data until = Ask(*p, R"({"do":"until","kind":"broadcast","name":"lvwin","seconds":0.25})");
    EXPECT_FALSE(Ok(until));
    // The clock reads 0.25 in total, so none of the refused commands above moved it, not even the
    // wait with a bad length.
    EXPECT_NEAR(Time(until), 0.25, 1e-9);  // it waited out its limit
    Data ok = Ask(*p, R"({"do":"wait","seconds":0.1})");
    EXPECT_TRUE(Ok(ok));
    p->CloseInput();
    EXPECT_EQ(p->Wait(), 0);
}

TEST_F(DriverTest, DeviceCommandsTouchesLooksAndPictures) {
    auto p = Start({"--size", "540x1260"});
    // One process takes these in order: resume follows pause, and finger 2 is not lifted by its
    // own command.
    for (const char* line :
         {R"({"do":"touch","points":[[100,100],[300,500]],"seconds":0.2})",
          R"({"do":"touch","points":[[10,10]],"finger":2,"lift":false})", R"({"do":"shake"})", R"({"do":"pause"})",
          R"({"do":"resume"})", R"({"do":"low_memory"})", R"({"do":"link","url":"trickdoor://open?3"})",
          R"({"do":"network","up":false})", R"({"do":"ads","fill":false})"})
        EXPECT_TRUE(Ok(Ask(*p, line))) << line;
    Data look = Ask(*p, R"({"do":"look"})");
    ASSERT_TRUE(Ok(look));
    // With no level open the member is still present and holds null; Find gives a null pointer
    // only for a missing one.
    EXPECT_TRUE(look.Find("level")->IsNull());
    for (const char* member : {"views", "dialogs", "texts", "controls"}) EXPECT_TRUE(look.Find(member)->IsList());
    std::string png = (dir_ / "shot.png").string();
    // The path is pasted into the JSON as it is, so it must hold no quote or backslash.
    Data shot = Ask(*p, R"({"do":"screenshot","path":")" + png + R"("})");
    ASSERT_TRUE(Ok(shot)) << shot.ToJson();
    std::ifstream f(png, std::ios::binary);
    char magic[8] = {};
    f.read(magic, 8);
    // A PNG file starts with one non-ASCII byte and then these three letters. If the file can't be
    // read, the zeroed buffer fails the comparison.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    p->CloseInput();
    EXPECT_EQ(p->Wait(), 0);
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSamePicture) {
    std::string shots[2];
    // Both runs share one data folder, so the second starts on what the first saved and must still
    // draw the same picture.
    for (int run = 0; run < 2; ++run) {
        auto p = Start({"--seed", "9"});
        ASSERT_TRUE(Ok(Ask(*p, R"({"do":"wait","seconds":1.5})")));
        shots[run] = (dir_ / ("run" + std::to_string(run) + ".png")).string();
        // This has to succeed before the comparison means anything: a file that can't be opened
        // reads as an empty string, and two of those are equal.
        ASSERT_TRUE(Ok(Ask(*p, R"({"do":"screenshot","path":")" + shots[run] + R"("})")));
        p->CloseInput();
        EXPECT_EQ(p->Wait(), 0);
    }
    auto read = [](const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_EQ(read(shots[0]), read(shots[1]));
}

TEST_F(DriverTest, BadOptionsAndNoDisplayAreOneLineAndStatusTwo) {
    Process drive({kDrive, "--size", "huge"});
    drive.CloseInput();
    EXPECT_EQ(drive.Wait(), 2);
    std::string err = drive.Errors();
    // One newline means one line of message, its own line end included.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(drive.RestOfOutput(), "");

    // The test program's main sets SDL_VIDEODRIVER to offscreen when it is unset, which would give
    // the game a screen, so it is listed with the two display variables.
    Process game({kGame, "--data-dir", (dir_ / "data").string()}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 2);
    err = game.Errors();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The message has to point to the program that runs without a display.
    EXPECT_NE(err.find("trickdoor-drive"), std::string::npos) << err;
}

TEST_F(DriverTest, ALaunchByALinkOpensItsLevelFirst) {
    auto p = Start({"trickdoor://open?5"});
    ASSERT_TRUE(Ok(Ask(*p, R"({"do":"until","kind":"view","name":"GameplayView","seconds":60})")));
    // The until command returns as soon as the view appears; the extra time lets the level settle
    // before the look.
    Ask(*p, R"({"do":"wait","seconds":2})");
    Data look = Ask(*p, R"({"do":"look"})");
    ASSERT_TRUE(look.Find("level")->IsMap());
    // The data folder is new and holds no progress, so the 5 can only come from the link.
    EXPECT_EQ(look.Find("level")->Find("order")->AsInt(), 5);
    // Something always moves on a level and its gameplay screen: the tweens are counted.
    EXPECT_GT(Ask(*p, R"({"do":"stats"})").Find("stats")->Find("tweens")->AsInt(), 0);
}

}  // namespace
