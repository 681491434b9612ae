// levels: the whole game in a 540x960 window, from the first level to the last, each played by
// its recorded winning gestures through the driver and left by the win screen's next button, at
// the game's own 60 frames a second (the rest of each frame is slept away, as vsync would). Every frame is timed, level
// starts and first draws included:
//   logic_ms_mean       the frame less drawing and presenting, on average
//   main_thread_ms_max  the longest frame less presenting (the main thread busy)
//   frames_over_16ms    how many frames held the main thread longer than 16 ms
//   own_ms_max, frames_own_over_16ms  the same in the main thread's own processor time, which
//                       leaves out what other work on the same cores kept it waiting
//   worst_level         the level on screen, or being opened, during that frame
//   peak_rss_mib        the process's peak resident memory
#if __has_include("bench.h")

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "app/app.h"
#include "bench.h"
#include "driver/driver.h"
#include "engine/core/data.h"
#include "engine/host/window_host.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace {
namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kFrameBoundMs = 16.0;

/// What the frames took. Kept by the bench, not the host: the game owns the host and ends with it.
struct FrameTimes {
    double logicMs = 0, longestMs = 0, longestOwnMs = 0;
    long frames = 0, framesOver = 0, framesOwnOver = 0;
    std::string current = "boot", longestDuring;
};

/// The window host, timed frame by frame and held to 60 frames a second.
class PacedHost final : public engine::Host {
public:
    PacedHost(engine::HostOptions options, FrameTimes& times) : inner_(std::move(options)), t_(times) {}

    void Open(engine::Engine& engine) override { inner_.Open(engine); }
    void Frame() override {
        // The thread's processor clock is a system call, some microseconds after a sleep: it is
        // read before the frame's wall clock starts, so that the frame's time leaves it out.
        double own = bench::ThreadSeconds(), start = bench::Now();
        inner_.Frame();
        double ms = (bench::Now() - start) * 1000.0;
        // Presenting is waiting, which takes no processor time of the main thread's own.
        double ownMs = (bench::ThreadSeconds() - own) * 1000.0;
        t_.longestOwnMs = std::max(t_.longestOwnMs, ownMs);
        t_.framesOwnOver += ownMs > kFrameBoundMs;
        const auto& s = inner_.GetRenderer().LastFrame();
        double mainMs = ms - s.presentSeconds * 1000.0;
        t_.logicMs += mainMs - s.drawSeconds * 1000.0;
        ++t_.frames;
        if (mainMs > kFrameBoundMs) {
            ++t_.framesOver;
            // Each long frame goes to the error stream, so that one run tells where to look.
            fmt::print(stderr, "long frame {} ({}): {:.1f} ms ({:.1f} on a core), of which drawing {:.1f}", t_.frames,
                       t_.current, mainMs, ownMs, s.drawSeconds * 1000.0);
            if (!s.slowest.empty()) fmt::print(stderr, " ({:.1f} of it {})", s.slowestSeconds * 1000.0, s.slowest);
            fmt::print(stderr, "\n");
        }
        if (mainMs > t_.longestMs) {
            t_.longestMs = mainMs;
            t_.longestDuring = t_.current;
        }
        double rest = kFrameSeconds - (bench::Now() - start);
        if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
    engine::Renderer& GetRenderer() override { return inner_.GetRenderer(); }
    std::uint64_t Seed() const override { return inner_.Seed(); }
    double WallClock() const override { return inner_.WallClock(); }
    int Width() const override { return inner_.Width(); }
    int Height() const override { return inner_.Height(); }
    bool IsHeadless() const override { return false; }

private:
    engine::WindowHost inner_;
    FrameTimes& t_;
};

/// The levels that ship: the folders of content/levels.
std::set<std::string> ShippedLevels(const std::string& content) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(content) / "levels"))
        if (e.is_directory() && fs::exists(e.path() / (e.path().filename().string() + ".yaml")))
            out.insert(e.path().filename().string());
    return out;
}

/// Plays through the driver as the level tests do, keeping track of the hard-level clock screen
/// from the events of each reply. Once the game is asked to quit (a Ctrl-C or SIGTERM comes to
/// SDL as a quit), every wait ends unmet, and the run ends with the levels won so far.
class Player {
public:
    Player(driver::Driver& d, const engine::Engine& engine) : d_(d), engine_(engine) {}

    bool Stopped() const { return engine_.QuitRequested(); }

    engine::Data Ask(const std::string& line) {
        engine::Data reply = engine::ParseJson(d_.Handle(line), "reply");
        if (const engine::Data* events = reply.Find("events"))
            for (const engine::Data& e : events->AsList()) Note(e);
        return reply;
    }
    bool Do(const std::string& line) { return Ask(line).Find("ok")->AsBool(); }
    void Wait(double seconds) { Ask(fmt::format(R"({{"do":"wait","seconds":{}}})", seconds)); }

    /// Runs frames a tenth of a second at a time until `done`, at most `seconds`.
    template <class Done>
    bool WaitFor(double seconds, Done done) {
        for (double t = 0; t < seconds && !Stopped(); t += 0.1) {
            if (done()) return true;
            Wait(0.1);
        }
        return !Stopped() && done();
    }

    /// The level up with nothing over it but the gameplay or clock screen, or empty.
    std::string LevelUp() {
        engine::Data look = Ask(R"({"do":"look"})");
        const engine::Data* level = look.Find("level");
        const auto& views = look.Find("views")->AsList();
        bool alone = look.Find("dialogs")->Size() == 0 && !views.empty();
        for (const engine::Data& v : views)
            alone = alone && (v.AsString() == "GameplayView" || v.AsString() == "HardLevelView");
        return level && !level->IsNull() && alone ? level->Find("address")->AsString() : std::string();
    }
    bool Showing(const std::string& view) {
        engine::Data look = Ask(R"({"do":"look"})");
        for (const engine::Data& v : look.Find("views")->AsList())
            if (v.AsString() == view) return true;
        return false;
    }
    bool ControlShown(const std::string& control) {
        engine::Data look = Ask(R"({"do":"look"})");
        for (const engine::Data& c : look.Find("controls")->AsList())
            if (c.Find("name")->AsString() == control) return true;
        return false;
    }
    /// A hard level holds still under its clock screen until Play; true once the level runs.
    bool StartClock() {
        // The clock screen comes a frame after the level, so a look at once would miss it.
        Wait(0.5);
        for (int tries = 0; tries < 40 && !Stopped(); ++tries) {
            engine::Data look = Ask(R"({"do":"look"})");
            bool hard = false;
            for (const engine::Data& v : look.Find("views")->AsList()) hard = hard || v.AsString() == "HardLevelView";
            if (!hard || (clockOpened_ && !paused_)) return true;
            for (const engine::Data& c : look.Find("controls")->AsList()) {
                std::string name = c.Find("name")->AsString();
                if (name.rfind("HardLevelView/", 0) == 0 && name.find("lay") != std::string::npos)
                    Do(R"({"do":"click","object":")" + name + R"("})");
            }
            Wait(0.5);
        }
        return false;
    }

private:
    void Note(const engine::Data& e) {
        const std::string& kind = e.Find("kind")->AsString();
        const std::string& name = e.Find("name")->AsString();
        if (kind == "view" && name == "HardLevelView") clockOpened_ = paused_ = true;
        if (kind == "view_hidden" && name == "HardLevelView") clockOpened_ = false;
        if (kind == "broadcast" && name == "pauselevel") paused_ = e.Find("args")->AsList().at(0).AsBool();
    }

    driver::Driver& d_;
    const engine::Engine& engine_;
    bool clockOpened_ = false, paused_ = false;
};

std::string RunLevels(const bench::Args&) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char folder[] = "/tmp/trickdoor-bench-XXXXXX";
    if (!::mkdtemp(folder)) throw std::runtime_error("cannot make a data folder");
    const char* argv[] = {"trickdoor", "--data-dir", folder, "--size", "540x960"};
    app::ParseResult parsed = app::ParseOptions(5, argv, false);
    if (parsed.exitCode >= 0) throw std::runtime_error(parsed.message);
    parsed.options.driven = true;  // the bench drives it: no probe leaves the machine
    engine::HostOptions o;
    o.width = bench::kWidth;
    o.height = bench::kHeight;
    o.vsync = false;  // the pacing is ours, so that presenting never waits
    // The game's clock moves a 60th of a second a frame, as the recorded gestures are timed, even
    // when a frame runs long: a slow frame is measured, and the level still plays as recorded.
    o.frameSeconds = kFrameSeconds;
    o.seed = 7;
    o.seedGiven = true;
    FrameTimes times;
    auto owned = std::make_unique<PacedHost>(o, times);
    PacedHost& host = *owned;
    std::set<std::string> shipped = ShippedLevels(parsed.options.contentDir), played;
    {
        app::App game(parsed.options, std::move(owned));
        game.Boot();
        driver::Driver d(game, host);
        d.StartRecording();  // the clock screen is followed by its events
        Player player(d, game.GetEngine());
        player.Do(R"({"do":"ads","fill":false})");  // nothing in front of the levels
        player.WaitFor(30, [&] { return !player.LevelUp().empty(); });
        // From the first level on, as a player goes: a look, the win, the win screen's next button.
        player.Do(R"({"do":"link","url":"trickdoor://open?1"})");
        player.Wait(2.5);
        std::string last;
        for (;;) {
            std::string address;
            if (!player.WaitFor(10, [&] { return !(address = player.LevelUp()).empty() && address != last; }) ||
                played.count(address))
                break;
            times.current = last = address;
            if (!player.StartClock()) break;
            player.Wait(0.5);
            if (!player.Do(R"({"do":"solve"})")) break;
            // The rating prompt comes first on some levels; later, says the player.
            auto won = [&] { return player.Showing("WinView") || player.ControlShown("RateDialog/laterBut"); };
            if (!player.WaitFor(20, won)) break;
            if (player.ControlShown("RateDialog/laterBut"))
                player.Do(R"({"do":"click","object":"RateDialog/laterBut"})");
            if (!player.WaitFor(10, [&] { return player.Showing("WinView"); })) break;
            played.insert(address);
            player.Wait(2);  // the win screen's buttons answer once it is in
            player.Do(R"({"do":"click","object":"WinView/nextButton"})");
            times.current = "after " + address;
        }
        game.Quit();
    }
    fs::remove_all(folder);
    return fmt::format(
        "{{\"case\":\"levels\",\"levels\":{},\"shipped\":{},\"frames\":{},\"logic_ms_mean\":{:.4f},"
        "\"main_thread_ms_max\":{:.2f},\"frames_over_16ms\":{},\"own_ms_max\":{:.2f},\"frames_own_over_16ms\":{},"
        "\"worst_level\":\"{}\",\"peak_rss_mib\":{:.1f}}}",
        played.size(), shipped.size(), times.frames, times.logicMs / std::max(1L, times.frames), times.longestMs,
        times.framesOver, times.longestOwnMs, times.framesOwnOver, times.longestDuring, bench::PeakRssMib());
}

}  // namespace

TRICKDOOR_BENCH_CASE(levels, "levels", RunLevels);

#endif
