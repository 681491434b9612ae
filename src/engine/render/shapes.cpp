/*
 * Fills two white textures pixel by pixel in memory, keeps them in one function-local cache from
 * their first request on, and hands out references that last until Reset empties the cache.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {
struct Made {
    std::shared_ptr<Texture> disc, square;
    const void* device = nullptr;
};
Made& Cache() {
    static Made made;
    return made;
}

std::uint32_t White(float alpha) {
    return PackPixel(255, 255, 255, static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)));
}

std::shared_ptr<Texture> MakeDisc() {
    constexpr int n = Shapes::kDiscSize;
    constexpr float rim = 2.0f;  // texels of fade
    std::vector<std::uint32_t> px(n * n);
    float c = n / 2.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measured from texel centre to disc centre. With n = 128, a distance of 63 gives (64
            // - 63) / 2 = 0.5 alpha; beyond 64 the value is negative and White clamps it to clear.
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            px[y * n + x] = White((c - d) / rim);
        }
    return CreateTexture(n, n, px.data());
}

std::shared_ptr<Texture> MakeSquare() {
    constexpr int n = 16;
    std::vector<std::uint32_t> px(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The outermost texels lie 0.5 from an edge and get half alpha (128); the next ring,
            // at 1.5, clamps to opaque.
            float edge = std::min({x + 0.5f, y + 0.5f, n - x - 0.5f, n - y - 0.5f});
            px[y * n + x] = White(edge);
        }
    return CreateTexture(n, n, px.data());
}
}  // namespace

const Texture& Shapes::Disc() {
    auto& m = Cache();
    if (!m.disc) m.disc = MakeDisc();
    return *m.disc;
}

const Texture& Shapes::Square() {
    auto& m = Cache();
    if (!m.square) m.square = MakeSquare();
    return *m.square;
}

void Shapes::Reset() { Cache() = {}; }

}  // namespace engine
