// Every level of the shipped level list, played in the real game by the driver the way a player
// would: opened by a deep link, left alone, tried wrongly twice, helped by its hint and solved on
// three screen shapes; then the whole list in one run, up to the coming-soon screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/data.h"
#include "tools/process.h"

using engine::Data;
using testing_support::Process;

namespace {
namespace fs = std::filesystem;

const std::string kDrive = TRICKDOOR_BINARY_DIR "/trickdoor-drive";
const fs::path kContent = TRICKDOOR_SOURCE_DIR "/content";

struct Level {
    int order;
    std::string address;
};

/// The shipped level list in play order (the "LevelProduct" sheet).
std::vector<Level> LevelList() {
    std::ifstream in(kContent / "data" / "game_sheets.json");
    std::stringstream text;
    text << in.rdbuf();
    const Data sheets = engine::ParseJson(text.str(), "game_sheets.json");
    std::vector<Level> levels;
    for (const Data& row : sheets.Find("LevelProduct")->AsList())
        levels.push_back({std::stoi(row.Find("Id")->AsString()), row.Find("PrefabAddress")->AsString()});
    return levels;
}

void PrintTo(const Level& level, std::ostream* out) { *out << level.order << " " << level.address; }

bool Made(const Level& level) { return fs::exists(kContent / "levels" / level.address / (level.address + ".yaml")); }

std::vector<Level> MadeLevels() {
    std::vector<Level> made;
    for (const Level& level : LevelList())
        if (Made(level)) made.push_back(level);
    return made;
}

/// One driven game with a data folder of its own. Every reply's events are kept; `Since` reads
/// those that came after a mark.
class Game {
public:
    /// `config` is the remote configuration the game fetches, one flat JSON object; empty keeps
    /// the shipped one.
    explicit Game(const std::string& size, const std::string& config = "") {
        dir_ = fs::temp_directory_path() / ("td-levels-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::vector<std::string> argv{kDrive, "--data-dir", (dir_ / "data").string(), "--size", size, "--seed", "7"};
        if (!config.empty()) {
            std::ofstream(dir_ / "config.json") << config;
            argv.insert(argv.end(), {"--config", (dir_ / "config.json").string()});
        }
        process_ = std::make_unique<Process>(argv);
    }
    ~Game() {
        process_->CloseInput();
        process_->Wait();
        fs::remove_all(dir_);
    }

    Data Ask(const std::string& line) {
        process_->WriteLine(line);
        Data reply = engine::ParseJson(process_->ReadLine(120), "reply");
        if (const Data* events = reply.Find("events"))
            for (const Data& e : events->AsList()) events_.push_back(e);
        return reply;
    }
    bool Do(const std::string& line) { return Ask(line).Find("ok")->AsBool(); }
    bool Wait(double seconds) { return Do(R"({"do":"wait","seconds":)" + std::to_string(seconds) + "}"); }
    bool Until(const std::string& kind, const std::string& name, double seconds) {
        return Do(R"({"do":"until","kind":")" + kind + R"(","name":")" + name + R"(","seconds":)" +
                  std::to_string(seconds) + "}");
    }
    bool Click(const std::string& control) { return Do(R"({"do":"click","object":")" + control + R"("})"); }

    std::size_t Mark() const { return events_.size(); }
    int Count(std::size_t since, const std::string& kind, const std::string& name) const {
        int n = 0;
        for (std::size_t i = since; i < events_.size(); ++i)
            if (events_[i].Find("kind")->AsString() == kind && events_[i].Find("name")->AsString() == name) ++n;
        return n;
    }
    /// The texts of the exceptions logged since the mark.
    std::string Exceptions(std::size_t since) const {
        std::string texts;
        for (std::size_t i = since; i < events_.size(); ++i)
            if (events_[i].Find("kind")->AsString() == "log" && events_[i].Find("name")->AsString() == "exception")
                texts += events_[i].Find("text")->AsString() + "\n";
        return texts;
    }

    /// The address of the level up now, or empty.
    std::string LevelUp() {
        Data look = Ask(R"({"do":"look"})");
        const Data* level = look.Find("level");
        return level && !level->IsNull() ? level->Find("address")->AsString() : "";
    }
    bool Showing(const std::string& control) {
        Data look = Ask(R"({"do":"look"})");
        for (const Data& c : look.Find("controls")->AsList())
            if (c.Find("name")->AsString() == control) return true;
        return false;
    }
    bool TextShown(const std::string& text) {
        Data look = Ask(R"({"do":"look"})");
        for (const Data& t : look.Find("texts")->AsList())
            if (t.AsString() == text) return true;
        return false;
    }
    bool DialogShown(const std::string& name) {
        Data look = Ask(R"({"do":"look"})");
        for (const Data& d : look.Find("dialogs")->AsList())
            if (d.AsString() == name) return true;
        return false;
    }

    /// Boots into the first level; start-up's own log is left behind.
    void Boot() { ASSERT_TRUE(Until("view", "GameplayView", 90)) << "the game never showed a level"; }
    /// Opens a level by its order, the way a link from outside does, and waits until it stands.
    void Open(const Level& level) {
        ASSERT_TRUE(Do(R"({"do":"link","url":"trickdoor://open?)" + std::to_string(level.order) + R"("})"));
        ASSERT_TRUE(Wait(2.5));
        ASSERT_EQ(LevelUp(), level.address);
        StartClock();
    }
    /// A hard level holds still under its clock screen until Play: the first hard level a player
    /// meets types its rule out and waits for a press, every later one presses Play itself once
    /// its introduction is over. Returns when the level runs; any other level is already running.
    void StartClock() {
        for (int tries = 0; tries < 40; ++tries) {
            Data look = Ask(R"({"do":"look"})");
            bool hard = false;
            for (const Data& v : look.Find("views")->AsList()) hard = hard || v.AsString() == "HardLevelView";
            if (!hard || ClockScreenLetGo()) return;
            for (const Data& c : look.Find("controls")->AsList()) {
                const std::string name = c.Find("name")->AsString();
                if (name.rfind("HardLevelView/", 0) == 0 && name.find("lay") != std::string::npos) Click(name);
            }
            ASSERT_TRUE(Wait(0.5));
        }
        FAIL() << "the hard-level screen never let the level start";
    }
    /// Whether the level has been let go since the clock screen last opened: the screen pauses
    /// the level when it opens and Play resumes it.
    bool ClockScreenLetGo() const {
        std::size_t opened = events_.size();
        for (std::size_t i = events_.size(); i-- > 0;)
            if (events_[i].Find("kind")->AsString() == "view" &&
                events_[i].Find("name")->AsString() == "HardLevelView") {
                opened = i;
                break;
            }
        bool paused = true;
        for (std::size_t i = opened; i < events_.size(); ++i)
            if (events_[i].Find("kind")->AsString() == "broadcast" &&
                events_[i].Find("name")->AsString() == "pauselevel")
                paused = events_[i].Find("args")->AsList().at(0).AsBool();
        return opened < events_.size() && !paused;
    }
    /// Takes whatever a rewarded video or full-screen ad puts up, once it can be closed.
    void CloseAd() {
        // A rewarded video's close button shows its countdown from the start; pressed before the
        // end, the video is skipped and pays nothing.
        Wait(3.5);
        if (!Showing("Ad/closeButton")) return;
        Click("Ad/closeButton");
        Wait(0.5);
    }

private:
    static inline int count_ = 0;
    fs::path dir_;
    std::unique_ptr<Process> process_;
    std::vector<Data> events_;
};

class LevelTest : public ::testing::TestWithParam<Level> {};

TEST_P(LevelTest, IsNotWonAloneMissesBringHintThenSkipTheHintRunsAndTheAnswerWins) {
    const Level level = GetParam();
    Game game("540x960");
    game.Boot();
    game.Open(level);
    if (HasFatalFailure()) return;
    const std::size_t start = game.Mark();

    ASSERT_TRUE(game.Wait(6));
    EXPECT_EQ(game.Count(start, "broadcast", "lvwin"), 0) << "won with nobody touching it";

    ASSERT_TRUE(game.Do(R"({"do":"miss"})"));
    ASSERT_TRUE(game.Wait(1.5));
    EXPECT_EQ(game.Count(start, "broadcast", "lvwin"), 0) << "the wrong gesture won";
    EXPECT_TRUE(game.Showing("GameplayView/hintButton")) << "a wrong try brought no hint button";

    ASSERT_TRUE(game.Do(R"({"do":"miss"})"));
    ASSERT_TRUE(game.Wait(1.5));
    EXPECT_EQ(game.Count(start, "broadcast", "lvwin"), 0) << "the second wrong gesture won";
    EXPECT_TRUE(game.Showing("GameplayView/skipButton")) << "a second wrong try brought no skip button";

    const std::size_t asked = game.Mark();
    if (game.Showing("GameplayView/hintButton")) {
        ASSERT_TRUE(game.Click("GameplayView/hintButton"));
        ASSERT_TRUE(game.Wait(0.5));
        game.CloseAd();
        ASSERT_TRUE(game.Wait(2));
        EXPECT_EQ(game.Count(asked, "broadcast", "hint"), 1) << "the hint button gave no hint";
        EXPECT_EQ(game.Count(start, "broadcast", "lvwin"), 0) << "the hint solved the level by itself";
    }

    ASSERT_TRUE(game.Do(R"({"do":"solve"})"));
    EXPECT_TRUE(game.Until("broadcast", "lvwin", 20)) << "the winning gesture did not win";
    EXPECT_EQ(game.Exceptions(start), "");
}

TEST_P(LevelTest, TheAnswerWinsOnEveryScreenShape) {
    const Level level = GetParam();
    for (const char* size : {"540x960", "540x1260", "768x1024"}) {
        SCOPED_TRACE(size);
        Game game(size);
        game.Boot();
        game.Open(level);
        if (HasFatalFailure()) return;
        const std::size_t start = game.Mark();
        ASSERT_TRUE(game.Wait(1));
        ASSERT_TRUE(game.Do(R"({"do":"solve"})"));
        EXPECT_TRUE(game.Until("broadcast", "lvwin", 20)) << "the winning gesture did not win";
        EXPECT_EQ(game.Exceptions(start), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelTest, ::testing::ValuesIn(MadeLevels()),
                         [](const ::testing::TestParamInfo<Level>& info) { return info.param.address; });

// The whole list in one sitting: each level solved, the win screen's Next, on to the next, and
// after the last the coming-soon screen. A level of the list that is not made fails the run.
TEST(AllLevels, PlayInOrderIntoComingSoon) {
    const std::vector<Level> levels = LevelList();
    // The rating prompt is asked for once and is not what this run is about.
    Game game("540x960", R"({"is_show_aoa": false, "require_internet": false, "rating_popup": false})");
    game.Boot();
    for (const Level& level : levels) {
        SCOPED_TRACE(level.address);
        ASSERT_TRUE(Made(level)) << "level " << level.order << " (" << level.address << ") is not made yet";
        ASSERT_EQ(game.LevelUp(), level.address) << "order " << level.order;
        game.StartClock();
        const std::size_t start = game.Mark();
        ASSERT_TRUE(game.Wait(0.5));
        ASSERT_TRUE(game.Do(R"({"do":"solve"})"));
        ASSERT_TRUE(game.Until("broadcast", "lvwin", 20)) << "the winning gesture did not win";
        ASSERT_TRUE(game.Wait(2.5));
        if (game.Showing("RateDialog/laterBut")) {
            ASSERT_TRUE(game.Click("RateDialog/laterBut"));
            ASSERT_TRUE(game.Wait(2));
        }
        EXPECT_EQ(game.Exceptions(start), "");
        ASSERT_TRUE(game.Until("view", "WinView", 5) || game.Showing("WinView/nextButton"));
        ASSERT_TRUE(game.Wait(1.5));
        ASSERT_TRUE(game.Click("WinView/nextButton"));
        ASSERT_TRUE(game.Wait(1));
        game.CloseAd();
        // Next after the last level leads, through the door corridor, to the coming-soon screen.
        if (&level == &levels.back()) {
            for (int i = 0; i < 20 && !game.DialogShown("ComingSoon"); ++i) game.Wait(0.5);
            break;
        }
        // The door transition between levels.
        for (int i = 0; i < 20 && game.LevelUp() != levels[&level - &levels[0] + 1].address; ++i) game.Wait(0.5);
        ASSERT_TRUE(game.Wait(1.5));
    }
    EXPECT_TRUE(game.TextShown("More levels are on the way!") || game.DialogShown("ComingSoon"))
        << "no coming-soon screen after the last level";
}

}  // namespace
