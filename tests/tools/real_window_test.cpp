// The real trickdoor in a window of a virtual X display, played with real pointer events: the
// first level is won by dragging the mouse along its recorded winning stroke. The game runs over
// the shipped content with one change: its reachability monitor probes a loopback port nobody
// listens on, so nothing leaves the machine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "tools/process.h"

using testing_support::Process;

namespace {
namespace fs = std::filesystem;

const std::string kGame = TRICKDOOR_BINARY_DIR "/trickdoor";
constexpr int kWidth = 540, kHeight = 960;

std::string ReadFile(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool OnPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// The points of the first recorded winning stroke of a level, in world units.
std::vector<std::pair<float, float>> WinningStroke(const std::string& address) {
    std::string text = ReadFile(fs::path(TRICKDOOR_SOURCE_DIR) / "content/levels" / address / "gestures.yaml");
    std::size_t win = text.find("\nwin:");
    std::size_t touch = text.find("touch:", win);
    std::size_t end = text.find('\n', touch);
    std::string line = text.substr(touch, end - touch);
    std::vector<std::pair<float, float>> points;
    std::regex pair(R"(\[\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*\])");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator(); ++it)
        points.emplace_back(std::stof((*it)[1]), std::stof((*it)[2]));
    return points;
}

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both come with the project's package list (tools/packages.txt): their absence is a fault.
        ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool")) << "Xvfb or xdotool is missing";
        dir_ = fs::temp_directory_path() / ("td-window-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        data_ = dir_ / "data";
        content_ = dir_ / "content";
        for (display_ = 40 + ::getpid() % 200; fs::exists("/tmp/.X11-unix/X" + std::to_string(display_)); ++display_) {
        }
        const std::string name = ":" + std::to_string(display_);
        xvfb_ = std::make_unique<Process>(
            std::vector<std::string>{"/usr/bin/env", "Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(display_)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::setenv("DISPLAY", name.c_str(), 1);
        MakeContent();
    }
    void TearDown() override {
        game_.reset();
        xvfb_.reset();
        fs::remove_all(dir_);
    }
    /// The shipped content as links, but for a settings.json whose probe addresses are loopback.
    void MakeContent() {
        const fs::path shipped = fs::path(TRICKDOOR_SOURCE_DIR) / "content";
        fs::create_directories(content_);
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "settings.json")
                fs::create_symlink(entry.path(), content_ / entry.path().filename());
        std::string settings = ReadFile(shipped / "settings.json");
        const std::string outside = "\"https://www.example.com/\"";
        const std::size_t at = settings.find(outside);
        ASSERT_NE(at, std::string::npos) << "the shipped probe address moved: point this test's at loopback";
        settings.replace(at, outside.size(), "\"http://127.0.0.1:1/\"");
        ASSERT_EQ(settings.find("https://"), std::string::npos);
        std::ofstream(content_ / "settings.json") << settings;
    }
    /// Waits until the data folder's file `name` holds `text`.
    bool FileShows(const std::string& name, const std::string& text, double seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (ReadFile(data_ / name).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    static int Xdo(const std::string& args) { return std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()); }

    fs::path dir_;
    fs::path data_, content_;
    int display_ = 0;
    std::unique_ptr<Process> xvfb_, game_;
};

TEST_F(RealWindowTest, TheFirstLevelIsWonWithTheMouse) {
    game_ = std::make_unique<Process>(
        std::vector<std::string>{kGame, "--data-dir", data_.string(), "--content-dir", content_.string(), "--size",
                                 std::to_string(kWidth) + "x" + std::to_string(kHeight)},
        std::vector<std::string>{"SDL_VIDEODRIVER"});
    ASSERT_TRUE(FileShows("analytics.jsonl", "\"start_level_001\"", 60)) << ReadFile(data_ / "analytics.jsonl");
    std::this_thread::sleep_for(std::chrono::seconds(3));  // the cover fades, the free hint plays

    // The window of the game; points inside it are window pixels.
    std::string window;
    {
        FILE* search = ::popen("xdotool search --onlyvisible --class trickdoor 2>/dev/null | head -n1", "r");
        char buffer[64] = {};
        if (search && std::fgets(buffer, sizeof buffer, search)) window = buffer;
        if (search) ::pclose(search);
        window.erase(window.find_last_not_of(" \n") + 1);
    }
    if (window.empty()) {
        FILE* search = ::popen("xdotool search --onlyvisible --name . 2>/dev/null | head -n1", "r");
        char buffer[64] = {};
        if (search && std::fgets(buffer, sizeof buffer, search)) window = buffer;
        if (search) ::pclose(search);
        window.erase(window.find_last_not_of(" \n") + 1);
    }
    ASSERT_FALSE(window.empty()) << "no window on the virtual display";

    // The reference screen is 10.8 by 19.2 world units about the centre, y up.
    const float perUnit = kWidth / 10.8f;
    auto pixel = [&](std::pair<float, float> p) {
        int x = static_cast<int>(kWidth / 2.0f + p.first * perUnit);
        int y = static_cast<int>(kHeight / 2.0f - p.second * perUnit);
        return std::to_string(x) + " " + std::to_string(y);
    };
    auto stroke = WinningStroke("L_004");
    ASSERT_GE(stroke.size(), 2u);
    ASSERT_EQ(Xdo("mousemove --window " + window + " " + pixel(stroke.front())), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(Xdo("mousedown 1"), 0);
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        // Each leg in small steps, as a hand moves a mouse.
        auto [x0, y0] = stroke[i - 1];
        auto [x1, y1] = stroke[i];
        for (int step = 1; step <= 8; ++step) {
            float t = step / 8.0f;
            Xdo("mousemove --window " + window + " " + pixel({x0 + (x1 - x0) * t, y0 + (y1 - y0) * t}));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ASSERT_EQ(Xdo("mouseup 1"), 0);
    // The win is reported and saved: the save goes on at level 2.
    EXPECT_TRUE(FileShows("analytics.jsonl", "\"win_level_001\"", 20)) << ReadFile(data_ / "analytics.jsonl");
    EXPECT_TRUE(FileShows("Save0", "\"CurrentLevel\":2,", 5)) << ReadFile(data_ / "Save0");

    // The player's log holds what was said before the game's context woke, and after that only
    // exceptions.
    const std::string log = ReadFile(data_ / "trickdoor.log");
    EXPECT_NE(log.find("[info] [app] started"), std::string::npos) << log;
    EXPECT_EQ(log.find("Start level"), std::string::npos) << log;
}

}  // namespace
