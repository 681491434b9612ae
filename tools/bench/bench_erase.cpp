// erase SIZE: one fixed brush stroke over a SIZE x SIZE scratch mask, progress read every frame.
// The stroke is the same in pixels whatever the size (a zigzag of 600 frames inside the top-left
// 256 x 256 pixels, a 48-pixel brush moving 16 pixels a frame), so a mask that costs what the
// brush covers costs the same at 256 and at 2048. A frame is the stroke's move, the upload of what
// changed, and the progress read: what a rubbing finger costs the game.
#if __has_include("bench.h")
#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "bench.h"
#include "engine/mask/scratch_mask.h"
#include "engine/mask/scratch_progress.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace {

constexpr int kFrames = 600;
constexpr int kWarmup = 60;
constexpr float kBrushPixels = 48;
constexpr float kStepPixels = 16;

// The picture: opaque stripes with transparent gaps, so progress has something to skip.
std::vector<std::uint32_t> Picture(int size) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(size) * size);
    const engine::Pixel coral = engine::PackPixel(0xF0, 0x78, 0x5A, 0xFF);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            p[static_cast<std::size_t>(y) * size + x] = ((x / 32 + y / 32) % 5 == 0) ? 0u : coral;
    return p;
}

// The stroke's point at frame `i`, in pixels: a zigzag between x 24 and 232, down and up again.
engine::Vec2 PathPoint(int i) {
    float run = 208;
    float along = i * kStepPixels;
    int leg = static_cast<int>(along / run);
    float t = std::fmod(along, run);
    float x = leg % 2 ? 232 - t : 24 + t;
    float y = 24 + std::fmod(leg * 12.0f, 208.0f);
    return {x, y};
}

std::string RunErase(const bench::Args& args) {
    int size = bench::Count(args, 0, "SIZE (pixels)");
    if (size < 256) throw std::invalid_argument("SIZE must be at least 256: the stroke covers 256 x 256 pixels");
    engine::Engine engine;
    engine::Object& object = engine.GetWorld().Create("Mask");
    auto& mask = object.AddComponent<engine::ScratchMask>();
    auto& progress = object.AddComponent<engine::ScratchProgress>();
    auto pixels = Picture(size);
    mask.SetPicture(pixels.data(), size, size);
    mask.size = {size / engine::kPixelsPerUnit, size / engine::kPixelsPerUnit};
    mask.brushSize = kBrushPixels / engine::kPixelsPerUnit;
    mask.Initialize();
    // Pixel to world: the picture is centred on the object, 100 pixels a unit, y up.
    auto world = [size](engine::Vec2 p) {
        return engine::Vec2(p.x - size * 0.5f, size * 0.5f - p.y) / engine::kPixelsPerUnit;
    };

    std::vector<double> us;
    us.reserve(kFrames);
    float read = 0;
    mask.BeginStroke(world(PathPoint(0)));
    for (int i = 1; i <= kWarmup + kFrames; ++i) {
        double start = bench::Now();
        mask.MoveStroke(world(PathPoint(i)));
        mask.LateUpdate();  // the upload of the changed tiles
        read = progress.Progress();
        double elapsed = (bench::Now() - start) * 1e6;
        if (i > kWarmup) us.push_back(elapsed);
    }
    mask.EndStroke();
    std::sort(us.begin(), us.end());
    double mean = 0;
    for (double u : us) mean += u;
    mean /= static_cast<double>(us.size());
    return fmt::format(R"({{"case":"erase","size":{},"us_per_frame":{:.1f},"p99_us":{:.1f},"progress":{:.4f}}})", size,
                       mean, us[us.size() * 99 / 100], read);
}

}  // namespace

TRICKDOOR_BENCH_CASE(erase, "erase SIZE", RunErase);
#endif
