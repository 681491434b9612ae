// bare N: the reference picture drawn straight from plain arrays with one SDL_RenderGeometry
// call a frame; what any scene-object path is held against.
#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "bench.h"

namespace {
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// Count runs first, so a bad N throws before any window opens. Vertices are recomputed for each
// frame, while the indices are built once.
std::string RunBare(const bench::Args& args) {
    int n = bench::Count(args, 0, "N (quads)");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // Both hints are read when the renderer is created, so they must come before
    // SDL_CreateRenderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("trickdoor-bench bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          bench::kWidth, bench::kHeight, SDL_WINDOW_OPENGL);
    if (!window) throw std::runtime_error(SDL_GetError());
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) throw std::runtime_error(SDL_GetError());
    auto pixels = bench::SpritePixels();
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bench::kSpriteSize, bench::kSpriteSize);
    SDL_UpdateTexture(t, nullptr, pixels.data(), bench::kSpriteSize * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);

    auto movers = bench::Mover::Make(n);
    std::vector<SDL_Vertex> vertices(static_cast<std::size_t>(n) * 4);
    std::vector<int> indices(static_cast<std::size_t>(n) * 6);
    // Quad 1 owns vertices 4 to 7, and its indices come out as 4, 5, 6, 4, 6, 7: two triangles
    // sharing a diagonal.
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 6; ++k) indices[i * 6 + k] = i * 4 + kQuad[k];
    const float ppu = bench::kHeight / 19.2f;  // the engine's camera: 19.2 units high
    const float half = bench::kSpriteSize / 2.0f;
    double t0 = bench::Now();
    int frame = 0;

    auto samples = bench::Run([&] {
        double start = bench::Now();
        // The count includes warm-up, so the first measured frame is number 61, at 61/60 s.
        double time = ++frame / 60.0;  // the same motion whatever the speed
        for (int i = 0; i < n; ++i) {
            const bench::Mover& m = movers[i];
            float cx = bench::kWidth / 2.0f + (m.x + m.Offset(time)) * ppu;
            // ppu comes to 50 pixels per unit; y is subtracted because it grows downwards on
            // screen: y = 2 lands at 480 - 100 = 380.
            float cy = bench::kHeight / 2.0f - m.y * ppu;
            float a = static_cast<float>(m.spin * time * 3.14159265358979 / 180.0);
            // The half size is folded into the sine and cosine. At 90 degrees c is about 0 and s
            // is 16, so the corner (1, -1) moves from upper right to lower right, a clockwise turn
            // on screen.
            float c = std::cos(a) * half, s = std::sin(a) * half;
            SDL_Vertex* v = &vertices[static_cast<std::size_t>(i) * 4];
            const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
            for (int k = 0; k < 4; ++k) {
                float x = corners[k][0], y = corners[k][1];
                v[k].position = {cx + x * c - y * s, cy + x * s + y * c};
                v[k].color = {255, 255, 255, 255};
                v[k].tex_coord = {corners[k][2], corners[k][3]};
            }
        }
        // Clearing, the geometry call and presenting fall after this mark, so they count in
        // frameMs but not in updateMs.
        double updated = bench::Now();
        SDL_SetRenderDrawColor(r, 0xFF, 0xF4, 0xE0, 0xFF);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, t, vertices.data(), n * 4, indices.data(), n * 6);
        SDL_RenderPresent(r);
        double end = bench::Now();
        return bench::Sample{(end - start) * 1000.0, (updated - start) * 1000.0};
    });
    (void)t0;
    // Texture, renderer, window: each goes before the thing it was made from.
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return bench::Report(fmt::format("\"case\":\"bare\",\"n\":{}", n), samples);
}

}  // namespace

TRICKDOOR_BENCH_CASE(bare, "bare N", RunBare);
