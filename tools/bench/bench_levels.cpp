// levels: the whole game in a 540x960 window, from the first level to the last, each played by
// its recorded winning gestures through the driver and left by the win screen's next button, at
// the game's own 60 frames a second (the rest of each frame is slept away, as vsync would). Every frame is timed, level
// starts and first draws included:
//   logic_ms_mean       the frame less drawing and presenting, on average
//   main_thread_ms_max  the longest frame less presenting (the main thread busy)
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

namespace {
namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;

/// The window host, timed frame by frame and held to 60 frames a second.
class PacedHost final : public engine::Host {
public:
    explicit PacedHost(engine::HostOptions options) : inner_(std::move(options)) {}

    void Open(engine::Engine& engine) override { inner_.Open(engine); }
    void Frame() override {
        double start = bench::Now();
        inner_.Frame();
        double ms = (bench::Now() - start) * 1000.0;
        const auto& s = inner_.GetRenderer().LastFrame();
        double mainMs = ms - s.presentSeconds * 1000.0;
        logicMs += mainMs - s.drawSeconds * 1000.0;
        ++frames;
        if (mainMs > longestMs) {
            longestMs = mainMs;
            longestDuring = current;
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

    double logicMs = 0, longestMs = 0;
    long frames = 0;
    std::string current = "boot", longestDuring;

private:
    engine::WindowHost inner_;
};

/// The levels that ship: the folders of content/levels.
std::set<std::string> ShippedLevels(const std::string& content) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(content) / "levels"))
        if (e.is_directory() && fs::exists(e.path() / (e.path().filename().string() + ".yaml")))
            out.insert(e.path().filename().string());
    return out;
}

engine::Data Ask(driver::Driver& d, const std::string& line) { return engine::ParseJson(d.Handle(line), "reply"); }

/// The level up alone on the gameplay screen, or empty.
std::string LevelUp(driver::Driver& d) {
    engine::Data look = Ask(d, R"({"do":"look"})");
    const engine::Data* level = look.Find("level");
    const auto& views = look.Find("views")->AsList();
    bool alone = look.Find("dialogs")->Size() == 0 && !views.empty();  // a hard level's countdown is play
    for (const engine::Data& v : views)
        alone = alone && (v.AsString() == "GameplayView" || v.AsString() == "HardLevelView");
    return level && !level->IsNull() && alone ? level->Find("address")->AsString() : std::string();
}

bool Showing(driver::Driver& d, const std::string& view) {
    engine::Data look = Ask(d, R"({"do":"look"})");
    for (const engine::Data& v : look.Find("views")->AsList())
        if (v.AsString() == view) return true;
    return false;
}

/// Runs frames a tenth of a second at a time until `done`, at most `seconds`.
template <class Done>
bool WaitFor(driver::Driver& d, double seconds, Done done) {
    for (double t = 0; t < seconds; t += 0.1) {
        if (done()) return true;
        Ask(d, R"({"do":"wait","seconds":0.1})");
    }
    return done();
}

std::string RunLevels(const bench::Args&) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char folder[] = "/tmp/trickdoor-bench-XXXXXX";
    if (!::mkdtemp(folder)) throw std::runtime_error("cannot make a data folder");
    const char* argv[] = {"trickdoor", "--data-dir", folder, "--size", "540x960"};
    app::ParseResult parsed = app::ParseOptions(5, argv, false);
    if (parsed.exitCode >= 0) throw std::runtime_error(parsed.message);
    engine::HostOptions o;
    o.width = bench::kWidth;
    o.height = bench::kHeight;
    o.vsync = false;  // the pacing is ours, so that presenting never waits
    o.seed = 7;
    o.seedGiven = true;
    auto owned = std::make_unique<PacedHost>(o);
    PacedHost& host = *owned;
    std::set<std::string> shipped = ShippedLevels(parsed.options.contentDir), played;
    {
        app::App game(parsed.options, std::move(owned));
        game.Boot();
        driver::Driver d(game, host);
        Ask(d, R"({"do":"ads","fill":false})");  // nothing in front of the levels
        WaitFor(d, 30, [&] { return !LevelUp(d).empty(); });
        // From the first level on, as a player goes: win, then the win screen's next button.
        Ask(d, R"({"do":"link","url":"trickdoor://open?1"})");
        for (;;) {
            std::string address;
            if (!WaitFor(d, 10, [&] { return !(address = LevelUp(d)).empty(); }) || played.count(address)) break;
            host.current = address;
            if (!Ask(d, R"({"do":"solve"})").Find("ok")->AsBool()) break;
            if (!WaitFor(d, 20, [&] { return Showing(d, "WinView"); })) break;
            played.insert(address);
            Ask(d, R"({"do":"wait","seconds":4})");  // the win screen's buttons answer once it is in
            Ask(d, R"({"do":"click","object":"WinView/nextButton"})");
            host.current = "after " + address;
        }
        game.Quit();
    }
    fs::remove_all(folder);
    return fmt::format(
        "{{\"case\":\"levels\",\"levels\":{},\"shipped\":{},\"frames\":{},\"logic_ms_mean\":{:.4f},"
        "\"main_thread_ms_max\":{:.2f},\"worst_level\":\"{}\",\"peak_rss_mib\":{:.1f}}}",
        played.size(), shipped.size(), host.frames, host.logicMs / std::max(1L, host.frames), host.longestMs,
        host.longestDuring, bench::PeakRssMib());
}

}  // namespace

TRICKDOOR_BENCH_CASE(levels, "levels", RunLevels);

#endif
