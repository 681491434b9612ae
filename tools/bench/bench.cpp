/*
 * Runs one named case per process and prints the line it returns. Registrar objects fill the table
 * during static initialisation; main looks up the first word and passes the remaining ones to that
 * entry. A frame case hands a closure to Run, which drops the warm-up samples, and gives the kept
 * ones to Report. EngineWindow times whole engine frames, while SpritePixels and Mover give cases
 * the same picture and motion.
 */
#include "bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/host/window_host.h"
#include "engine/render/draw.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace bench {
namespace {
struct Entry {
    std::string usage;
    Case run;
};
// The map is built on the first call, so registrars in different files can run in any order.
std::map<std::string, Entry>& Cases() {
    static std::map<std::string, Entry> cases;
    return cases;
}
}  // namespace

Registrar::Registrar(const char* name, const char* usage, Case run) { Cases()[name] = {usage, std::move(run)}; }

int Count(const Args& args, std::size_t index, const char* what) {
    if (index >= args.size()) throw std::invalid_argument(std::string("missing ") + what);
    char* end = nullptr;
    long v = std::strtol(args[index].c_str(), &end, 10);
    // An empty word parses to 0 and fails v < 1; "12x" leaves end at the x; a number too big for
    // long comes back as the largest long and fails the cap.
    if (!end || *end || v < 1 || v > 10'000'000)
        throw std::invalid_argument(std::string(what) + " must be a whole number from 1");
    return static_cast<int>(v);
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakRssMib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

std::string Report(const std::string& extra, const std::vector<Sample>& samples) {
    std::vector<double> frames;
    double total = 0, update = 0;
    for (const Sample& s : samples) {
        frames.push_back(s.frameMs);
        total += s.frameMs;
        update += s.updateMs;
    }
    std::sort(frames.begin(), frames.end());
    double n = std::max<double>(1, samples.size());
    // With 300 samples the index is 297, so two frames rank above the one reported; with none, the
    // divisor of 1 above makes the averages 0.
    double p99 =
        frames.empty() ? 0 : frames[std::min(frames.size() - 1, static_cast<std::size_t>(frames.size() * 0.99))];
    return fmt::format("{{{}{}\"ms_per_frame\":{:.3f},\"p99_ms\":{:.3f},\"update_ms\":{:.3f},\"peak_rss_mib\":{:.1f}}}",
                       extra, extra.empty() ? "" : ",", total / n, p99, update / n, PeakRssMib());
}

std::vector<std::uint32_t> SpritePixels() {
    std::vector<std::uint32_t> px(kSpriteSize * kSpriteSize);
    float c = kSpriteSize / 2.0f;
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c) / c;
            // d is 1 at 16 pixels from the centre. Alpha stays full to d = 0.875, 14 pixels out,
            // then falls to 0: a soft edge two pixels wide.
            float a = std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f);
            auto shade = static_cast<std::uint32_t>(255 - 60 * std::clamp(d, 0.0f, 1.0f));
            px[y * kSpriteSize + x] =
                engine::PackPixel(static_cast<std::uint8_t>(shade), static_cast<std::uint8_t>(0xD2 * shade / 255), 0x4D,
                                  static_cast<std::uint8_t>(a * 255));
        }
    return px;
}

std::vector<Mover> Mover::Make(int count, std::uint64_t seed) {
    std::mt19937_64 r(seed);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<Mover> out(count);
    // Braces evaluate left to right, so a seed repeats its set. In a view 10.8 units wide, x of at
    // most 4.9 plus an amplitude of at most 0.5 keeps centres within the half width of 5.4.
    for (auto& m : out) m = {(u(r) - 0.5f) * 9.8f, (u(r) - 0.5f) * 18.2f, u(r), 0.2f + 0.3f * u(r), 90 + 270 * u(r)};
    return out;
}

float Mover::Offset(double t) const {
    // A yoyo of 1 s each way with sine easing in and out: -amplitude to +amplitude and back.
    double cycle = std::fmod(t + phase * 2.0, 2.0);
    double k = cycle < 1 ? cycle : 2 - cycle;
    double eased = -(std::cos(k * 3.14159265358979) - 1) / 2;
    return static_cast<float>((eased * 2 - 1) * amplitude);
}

EngineWindow::EngineWindow() : engine_(std::make_unique<engine::Engine>()) {
    engine::HostOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    o.seed = 7;
    o.seedGiven = true;
    host_ = std::make_unique<engine::WindowHost>(o);
    host_->Open(*engine_);
}

EngineWindow::~EngineWindow() {
    // Members would otherwise go in reverse order, host first; here the engine is dropped while
    // the host that opened it still exists.
    engine_.reset();
    host_.reset();
}

engine::Renderer& EngineWindow::Renderer() { return host_->GetRenderer(); }

Sample EngineWindow::Frame() {
    double start = Now();
    host_->Frame();
    double ms = (Now() - start) * 1000.0;
    const auto& s = host_->GetRenderer().LastFrame();
    return {ms, ms - (s.drawSeconds + s.presentSeconds) * 1000.0};
}

std::vector<Sample> Run(const std::function<Sample()>& frame) {
    for (int i = 0; i < kWarmupFrames; ++i) frame();
    std::vector<Sample> out;
    out.reserve(kMeasuredFrames);
    for (int i = 0; i < kMeasuredFrames; ++i) out.push_back(frame());
    return out;
}

}  // namespace bench

int main(int argc, char** argv) {
    auto& cases = bench::Cases();
    auto usage = [&] {
        std::string list;
        for (auto& [name, e] : cases) list += (list.empty() ? "" : " | ") + e.usage;
        std::fprintf(stderr, "usage: trickdoor-bench %s\n", list.c_str());
        return 2;
    };
    if (argc < 2) return usage();
    auto it = cases.find(argv[1]);
    if (it == cases.end()) return usage();
    // No display: draw offscreen, with the same OpenGL pixels.
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    // The last 0 keeps an SDL_VIDEODRIVER the user has set; an empty display variable counts as no
    // display. This has to come before the case starts SDL video.
    if (!(x && *x) && !(wl && *wl)) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetQuiet(true);
    // invalid_argument must be caught ahead of exception, its base, or bad arguments would exit
    // with 1 instead of 2.
    try {
        std::string line = it->second.run(bench::Args(argv + 2, argv + argc));
        std::printf("%s\n", line.c_str());
        return 0;
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "trickdoor-bench %s: %s\n", argv[1], e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trickdoor-bench %s: %s\n", argv[1], e.what());
        return 1;
    }
}
