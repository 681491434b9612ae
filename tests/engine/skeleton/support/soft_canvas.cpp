/*
 * Draws textured triangles in plain memory, so that tests can look at pictures without a renderer.
 * SvgTextures rasterises drawings into MemoryTexture pixels, SoftCanvas::Triangles samples those
 * and blends them over a background, and the result can be counted, copied into a larger sheet or
 * saved as a PNG. Texture pixels are packed with red in the top byte and alpha in the lowest,
 * while the canvas keeps four floats a pixel; loading and sampling must agree on that packing.
 */
#include "engine/skeleton/support/soft_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/content/content.h"

namespace testing_support {

using engine::Vec2;

// The pitch counts pixels, not bytes, because it indexes 32-bit values. The texture keeps its
// size, so the source must supply h_ rows of at least w_ pixels.
void MemoryTexture::Update(const std::uint32_t* rgba, int pitch) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) pixels_[y * w_ + x] = rgba[y * pitch + x];
}

// The cache owns the texture and callers get a bare pointer. A drawing that could not be read is
// cached as null too, so it is tried only once.
const engine::Texture* SvgTextures::Get(const std::string& address) {
    auto it = cache_.find(address);
    if (it != cache_.end()) return it->second.get();
    std::unique_ptr<MemoryTexture> texture;
    std::string path = engine::Content::PathOf(address);
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        // Sizes of 0 load the drawing at its natural size, needed here only to work out the scaled
        // one. The vector drawing is then rasterised afresh at that size, which keeps it sharper
        // than resizing pixels would.
        SDL_Surface* natural = IMG_LoadSizedSVG_RW(rw, 0, 0);
        SDL_RWclose(rw);
        if (natural) {
            // At a scale of 0.4 a width of 1 would round to 0, which the loader takes as no size
            // given; hence the floor of 1.
            int w = std::max(1, static_cast<int>(std::lround(natural->w * scale_)));
            int h = std::max(1, static_cast<int>(std::lround(natural->h * scale_)));
            SDL_FreeSurface(natural);
            rw = SDL_RWFromFile(path.c_str(), "rb");
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
            if (s) {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
                SDL_FreeSurface(s);
                w = rgba->w;  // the loader keeps the drawing's proportions
                h = rgba->h;
                std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
                // Rows are copied one at a time because a surface's pitch is in bytes and may
                // include padding after the last pixel.
                for (int y = 0; y < h; ++y)
                    std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                       y * rgba->pitch),
                                w, px.begin() + static_cast<std::ptrdiff_t>(y) * w);
                SDL_FreeSurface(rgba);
                texture = std::make_unique<MemoryTexture>(w, h, std::move(px));
            }
        }
    }
    return (cache_[address] = std::move(texture)).get();
}

SoftCanvas::SoftCanvas(int width, int height, Vec2 center, float pixelsPerUnit, std::uint32_t background)
    : w_(width),
      h_(height),
      center_(center),
      ppu_(pixelsPerUnit),
      background_(background),
      rgba_(static_cast<std::size_t>(width) * height * 4) {
    // The background is packed like the texture pixels, but its alpha is ignored and the canvas
    // starts opaque.
    for (int i = 0; i < w_ * h_; ++i) {
        rgba_[i * 4 + 0] = ((background >> 24) & 0xff) / 255.0f;
        rgba_[i * 4 + 1] = ((background >> 16) & 0xff) / 255.0f;
        rgba_[i * 4 + 2] = ((background >> 8) & 0xff) / 255.0f;
        rgba_[i * 4 + 3] = 1;
    }
}

// The blend mode is not used: everything is laid over what is there by its alpha, in index order,
// so later triangles cover earlier ones.
void SoftCanvas::Triangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                           std::span<const int> indices, engine::Blend) {
    const std::vector<std::uint32_t>* pixels = texture ? texture->Pixels() : nullptr;
    // World y points up and pixel y down, hence the flip. On a 200 by 200 canvas centred at (0,
    // 1.5) with 50 pixels a unit, the world origin lands at (100, 175).
    auto toPixel = [&](Vec2 p) {
        return Vec2{(p.x - center_.x) * ppu_ + w_ / 2.0f, h_ / 2.0f - (p.y - center_.y) * ppu_};
    };
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const engine::Vertex* v[3] = {&vertices[indices[t]], &vertices[indices[t + 1]], &vertices[indices[t + 2]]};
        Vec2 p[3] = {toPixel(v[0]->position), toPixel(v[1]->position), toPixel(v[2]->position)};
        // Twice the signed area. Dividing the weights by it makes them positive inside the
        // triangle for either winding, so mirrored figures are drawn too; slivers near zero are
        // skipped before the division.
        float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        if (std::fabs(area) < 1e-6f) continue;
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
        int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
        int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Coverage is tested at the pixel's centre.
                Vec2 q{x + 0.5f, y + 0.5f};
                float w0 = ((p[1].x - q.x) * (p[2].y - q.y) - (p[2].x - q.x) * (p[1].y - q.y)) / area;
                float w1 = ((p[2].x - q.x) * (p[0].y - q.y) - (p[0].x - q.x) * (p[2].y - q.y)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const engine::Color &c0 = v[0]->color, &c1 = v[1]->color, &c2 = v[2]->color;
                engine::Color c{c0.r * w0 + c1.r * w1 + c2.r * w2, c0.g * w0 + c1.g * w1 + c2.g * w2,
                                c0.b * w0 + c1.b * w1 + c2.b * w2, c0.a * w0 + c1.a * w1 + c2.a * w2};
                float r = c.r, g = c.g, b = c.b, a = c.a;
                if (pixels) {
                    Vec2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
                    // Nearest pixel, without filtering. A u of exactly 1 would index one past the
                    // last column, so it is clamped.
                    int tx = std::clamp(static_cast<int>(uv.x * texture->Width()), 0, texture->Width() - 1);
                    int ty = std::clamp(static_cast<int>(uv.y * texture->Height()), 0, texture->Height() - 1);
                    std::uint32_t px = (*pixels)[static_cast<std::size_t>(ty) * texture->Width() + tx];
                    r *= ((px >> 24) & 0xff) / 255.0f;
                    g *= ((px >> 16) & 0xff) / 255.0f;
                    b *= ((px >> 8) & 0xff) / 255.0f;
                    a *= (px & 0xff) / 255.0f;
                }
                float* d = &rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4];
                // Colour is not premultiplied: black at alpha 0.25 over white gives 1 + (0 - 1) *
                // 0.25 = 0.75.
                d[0] += (r - d[0]) * a;
                d[1] += (g - d[1]) * a;
                d[2] += (b - d[2]) * a;
            }
        }
    }
}

// Counts pixels whose three channel differences from the background add up to more than 0.02,
// about 5 steps of 255. Anything painted in the background's own colour is not counted.
int SoftCanvas::Painted() const {
    int n = 0;
    float br = ((background_ >> 24) & 0xff) / 255.0f, bg = ((background_ >> 16) & 0xff) / 255.0f,
          bb = ((background_ >> 8) & 0xff) / 255.0f;
    for (int i = 0; i < w_ * h_; ++i)
        if (std::fabs(rgba_[i * 4] - br) + std::fabs(rgba_[i * 4 + 1] - bg) + std::fabs(rgba_[i * 4 + 2] - bb) > 0.02f)
            ++n;
    return n;
}

// Overwrites the sheet's pixels, background included, and drops those that fall outside it.
void SoftCanvas::BlitInto(SoftCanvas& sheet, int x, int y) const {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i) {
            int sx = x + i, sy = y + j;
            if (sx < 0 || sy < 0 || sx >= sheet.w_ || sy >= sheet.h_) continue;
            std::copy_n(&rgba_[(static_cast<std::size_t>(j) * w_ + i) * 4], 4,
                        &sheet.rgba_[(static_cast<std::size_t>(sy) * sheet.w_ + sx) * 4]);
        }
}

bool SoftCanvas::SavePng(const std::string& path) const {
    // RGBA32 fixes the order of bytes in memory on any platform, which the byte-by-byte writing
    // below relies on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* out = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            for (int k = 0; k < 4; ++k)
                out[y * s->pitch + x * 4 + k] = static_cast<std::uint8_t>(
                    std::clamp(rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4 + k], 0.0f, 1.0f) * 255 + 0.5f);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace testing_support
