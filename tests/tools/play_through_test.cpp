// The game played the way a stranger plays it, through trickdoor-drive's ordinary input: the
// splash, the door corridor, the first levels with a hint, a skip, the settings and the home
// screen, then a quit and a restart that comes back to the same level.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/data.h"
#include "tools/process.h"

using engine::Data;
using testing_support::Process;

namespace {
namespace fs = std::filesystem;

const std::string kDrive = TRICKDOOR_BINARY_DIR "/trickdoor-drive";

class Player {
public:
    explicit Player(const fs::path& data)
        : process_({kDrive, "--data-dir", data.string(), "--seed", "3", "--config",
                    TRICKDOOR_SOURCE_DIR "/content/remote_config.json"}) {}

    Data Ask(const std::string& line) {
        process_.WriteLine(line);
        Data reply = engine::ParseJson(process_.ReadLine(180), "reply");
        if (const Data* events = reply.Find("events"))
            for (const Data& e : events->AsList()) seen_.push_back(e);
        return reply;
    }
    void Do(const std::string& line) {
        Data reply = Ask(line);
        ASSERT_TRUE(reply.Find("ok")->AsBool()) << line << " -> " << reply.ToJson();
    }
    /// Waits for an event, unless it already came with the replies since the last action.
    void Until(const std::string& kind, const std::string& name, double seconds = 30) {
        if (Seen(kind, name)) return;
        Do(R"({"do":"until","kind":")" + kind + R"(","name":")" + name + R"(","seconds":)" + std::to_string(seconds) +
           "}");
    }
    void Click(const std::string& control) { Act(R"({"do":"click","object":")" + control + R"("})"); }
    /// An action: what it brings is looked for from here on.
    void Act(const std::string& line) {
        seen_.clear();
        Do(line);
    }
    void Wait(double seconds) { Do(R"({"do":"wait","seconds":)" + std::to_string(seconds) + "}"); }

    /// The level on screen: its order, or 0 when none is spawned.
    int LevelOrder() {
        Data look = Ask(R"({"do":"look"})");
        const Data* level = look.Find("level");
        return level && !level->IsNull() ? static_cast<int>(level->Find("order")->AsInt()) : 0;
    }
    bool HasControl(const std::string& name) {
        Data look = Ask(R"({"do":"look"})");
        for (const Data& c : look.Find("controls")->AsList())
            if (c.Find("name")->AsString() == name) return true;
        return false;
    }
    /// Presses a rewarded button (hint or skip) and waits for what it pays: with the ad set-up a
    /// house video comes first and pays when watched to its end.
    void PressForReward(const std::string& control, const std::string& reward) {
        Click(control);
        for (int i = 0; i < 100 && !Seen("broadcast", reward); ++i) {
            if (Seen("ad", "shown")) {
                Wait(3.5);  // the video's countdown
                if (HasControl("Ad/closeButton")) Click("Ad/closeButton");
                Until("broadcast", reward, 10);
                return;
            }
            Wait(0.1);
        }
        ASSERT_TRUE(Seen("broadcast", reward)) << control << " paid no " << reward;
    }
    bool Seen(const std::string& kind, const std::string& name) const {
        for (const Data& e : seen_)
            if (e.Find("kind")->AsString() == kind && e.Find("name")->AsString() == name) return true;
        return false;
    }
    /// Waits until the level of `order` is up and has had a moment to settle.
    void WaitForLevel(int order, double seconds = 30) {
        for (int i = 0; i < seconds * 10 && LevelOrder() != order; ++i) Wait(0.1);
        ASSERT_EQ(LevelOrder(), order);
        Wait(1.5);
    }
    /// Wins the level on screen with its recorded gesture and goes on with Next.
    void WinAndGoOn(int order) {
        ASSERT_EQ(LevelOrder(), order);
        Act(R"({"do":"solve"})");
        Until("view", "WinView", 20);
        Wait(2.5);  // the reveal, before the buttons take presses
        Click("WinView/nextButton");
        WaitForLevel(order + 1);
    }
    int Quit() {
        process_.CloseInput();
        return process_.Wait();
    }

private:
    Process process_;
    std::vector<Data> seen_;
};

class PlayThroughTest : public ::testing::Test {
protected:
    PlayThroughTest() {
        dir_ = fs::temp_directory_path() / ("td-play-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    ~PlayThroughTest() override { fs::remove_all(dir_); }
    fs::path dir_;
};

/// Splash, door, level 1 with a hint and the settings from the win screen, level 2 with the home
/// screen and two wrong tries that bring the skip.
void PlayTheFirstTwoLevels(Player& p) {
    p.Until("view", "SplashView", 5);
    p.Until("view", "LevelTransitionView", 30);  // the host walks through the first door
    p.Until("view", "GameplayView", 30);
    p.WaitForLevel(1);

    // Level 1: a wrong try brings the hint button; the hint is asked for, then the level won.
    p.Act(R"({"do":"miss"})");
    p.Until("broadcast", "showhint", 5);
    p.Wait(2.5);
    p.PressForReward("GameplayView/hintButton", "hint");
    p.Act(R"({"do":"solve"})");
    p.Until("view", "WinView", 20);
    p.Wait(2.5);
    // The settings from the win screen: sound off and on again, then close.
    p.Click("WinView/settingButton");
    p.Until("view", "SettingView", 5);
    p.Wait(0.6);
    p.Click("SettingView/soundToggle");
    p.Click("SettingView/soundToggle");
    p.Click("SettingView/closeButton");
    p.Until("view_hidden", "SettingView", 5);
    p.Click("WinView/nextButton");
    p.WaitForLevel(2);

    // Level 2: home through the settings and back, then two wrong tries bring the skip.
    p.Click("GameplayView/settingButton");
    p.Until("view", "SettingView", 5);
    p.Wait(0.6);
    p.Click("SettingView/homeButton");
    p.Until("view", "HomeView", 5);
    EXPECT_EQ(p.LevelOrder(), 0);  // the level went with the home screen
    p.Click("HomeView/playButton");
    p.Until("view", "GameplayView", 10);
    p.WaitForLevel(2);
    p.Act(R"({"do":"miss"})");
    p.Until("broadcast", "showhint", 5);
    p.Wait(1.5);  // the umbrella flies back from the grass
    p.Act(R"({"do":"miss"})");
    p.Until("broadcast", "showskip", 5);
    p.Wait(2.5);
}

TEST_F(PlayThroughTest, TheFirstTwoLevelsWithHintSettingsAndHomeThenARestartResumes) {
    {
        Player p(dir_);
        PlayTheFirstTwoLevels(p);
        EXPECT_EQ(p.Quit(), 0);
    }
    Player again(dir_);
    again.Until("view", "GameplayView", 40);
    again.WaitForLevel(2);
    EXPECT_EQ(again.Quit(), 0);
}

TEST_F(PlayThroughTest, FromTheSplashThroughTheDoorToLevelFiveAndBackAfterARestart) {
    {
        Player p(dir_);
        PlayTheFirstTwoLevels(p);
        p.PressForReward("GameplayView/skipButton", "skip");
        p.WaitForLevel(3);
        p.WinAndGoOn(3);
        p.WinAndGoOn(4);
        ASSERT_EQ(p.LevelOrder(), 5);
        EXPECT_EQ(p.Quit(), 0);
    }
    Player again(dir_);
    again.Until("view", "GameplayView", 40);
    again.WaitForLevel(5);
    EXPECT_EQ(again.Quit(), 0);
}

}  // namespace
