#pragma once
// trickdoor-bench: performance cases, each printing one JSON line. A case is a file of this
// folder that registers itself by name:
//
//     TRICKDOOR_BENCH_CASE(bare, "bare N", RunBare);   // std::string RunBare(const Args&)
//
// Frame cases share the picture (a 540x960 window, no vsync, N quads of one 32x32 alpha-blended
// sprite), 60 frames of warm-up, 300 measured, and the members ms_per_frame, p99_ms, update_ms
// (all but drawing and presenting) and peak_rss_mib. With no display they draw offscreen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Renderer;
class WindowHost;
}  // namespace engine

namespace bench {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr int kWarmupFrames = 60;
inline constexpr int kMeasuredFrames = 300;
inline constexpr int kSpriteSize = 32;

/// The words after the case's name.
using Args = std::vector<std::string>;
/// Runs a case; returns its JSON line. Throws std::invalid_argument for bad arguments.
using Case = std::function<std::string(const Args&)>;

struct Registrar {
    Registrar(const char* name, const char* usage, Case run);
};

#define TRICKDOOR_BENCH_CASE(name, usage, function) \
    static const ::bench::Registrar bench_case_##name { #name, usage, function }

/// A whole number argument (`index` into args), at least 1.
int Count(const Args& args, std::size_t index, const char* what);

/// One measured frame, in milliseconds.
struct Sample {
    double frameMs = 0;
    double updateMs = 0;
};

/// ms_per_frame, p99_ms, update_ms and peak_rss_mib of `samples`, with `extra` members before
/// them ("\"case\":\"bare\",\"n\":200").
std::string Report(const std::string& extra, const std::vector<Sample>& samples);

/// Seconds on a steady clock.
double Now();
/// Seconds of processor time the calling thread has had: what a frame cost it, however long
/// other work on the same cores kept it waiting.
double ThreadSeconds();
double PeakRssMib();

/// The shared sprite: a soft ball of 32x32 pixels (engine::Pixel), transparent at the corners.
std::vector<std::uint32_t> SpritePixels();

/// Per-object motion every frame case shares: a place, a sine offset and a spin.
struct Mover {
    float x, y;       // units from the centre of the view
    float phase;      // of the 1 s sine, 0..1
    float amplitude;  // units
    float spin;       // degrees per second
    static std::vector<Mover> Make(int count, std::uint64_t seed = 7);
    /// Offset along x at `t` seconds: eased like a 1 s sine yoyo.
    float Offset(double t) const;
};

/// The engine on a 540x960 window without vsync, for cases that measure scene objects.
class EngineWindow {
public:
    EngineWindow();
    ~EngineWindow();
    engine::Engine& Engine() { return *engine_; }
    engine::Renderer& Renderer();
    /// One frame of the engine, timed: update is the frame less drawing and presenting.
    Sample Frame();

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::WindowHost> host_;
};

/// Runs warm-up and measured frames of `frame`.
std::vector<Sample> Run(const std::function<Sample()>& frame);

}  // namespace bench
