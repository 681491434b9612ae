/*
 * Draws UI triangles into a plain array of floats, so that tests can read single pixels and save
 * pictures without a graphics device. DrawCanvases sorts the canvases and lets each draw into the
 * list; the triangles arrive in Triangles, which clips, samples and blends them in the order they
 * come. At reads the result back and SavePng writes it out. Row 0 of the array is the bottom of
 * the picture, matching the window coordinates the UI uses.
 */
#include "engine/ui/support/soft_draw_list.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/ui/canvas.h"

namespace testing_support {
using engine::Color;
using engine::Vec2;

SoftDrawList::SoftDrawList(int width, int height, Color clear)
    : w_(width), h_(height), rgba_(static_cast<std::size_t>(width) * height * 4) {
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = clear.r;
        rgba_[i + 1] = clear.g;
        rgba_[i + 2] = clear.b;
        rgba_[i + 3] = clear.a;
    }
}

namespace {
// Blends the four texels around a point, given in 0 to 1 across the texture. Texel centres lie at
// halves, hence the shift: with a width of 4, u = 0.5 gives x = 1.5, an even mix of texels 1 and
// 2.
Color Texel(const engine::Texture& t, float u, float v) {
    // A renderer's texture may keep no copy of its pixels: then it samples as white.
    const auto* px = t.Pixels();
    if (!px || px->empty()) return {};
    int w = t.Width(), h = t.Height();
    float x = u * w - 0.5f, y = v * h - 0.5f;
    // Rounds down, also below zero: u = 0 gives x = -0.5, so x0 is -1 and the fraction stays 0.5.
    // The clamp in at() then repeats the edge texel.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto at = [&](int xi, int yi) {
        xi = std::clamp(xi, 0, w - 1);
        yi = std::clamp(yi, 0, h - 1);
        std::uint8_t b[4];
        std::memcpy(b, &(*px)[static_cast<std::size_t>(yi) * w + xi], 4);  // bytes r, g, b, a
        return Color{b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
    };
    // Premultiply while filtering so transparent texels do not bleed their colour.
    auto pm = [](Color c) { return Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a}; };
    auto mix = [](Color a, Color b, float t) { return engine::Lerp(a, b, t); };
    Color c = mix(mix(pm(at(x0, y0)), pm(at(x0 + 1, y0)), fx), mix(pm(at(x0, y0 + 1)), pm(at(x0 + 1, y0 + 1)), fx), fy);
    // Takes the alpha back out of the colour, because the caller multiplies by alpha when it
    // blends. Near zero the division is skipped, as such a texel adds next to nothing.
    if (c.a > 1e-5f) {
        c.r /= c.a;
        c.g /= c.a;
        c.b /= c.a;
    }
    return c;
}
}  // namespace

void SoftDrawList::Triangles(const engine::Texture* texture, std::span<const engine::Vertex> v,
                             std::span<const int> indices, engine::Blend blend) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const engine::Vertex* a = &v[indices[i]];
        const engine::Vertex* b = &v[indices[i + 1]];
        const engine::Vertex* c = &v[indices[i + 2]];
        // Counted before the area test, so triangles too thin to draw are included.
        ++triangles_;
        // Twice the signed area of p0, p1, p: positive when p lies to the left of the way from p0
        // to p1.
        auto edge = [](Vec2 p0, Vec2 p1, Vec2 p) {
            return (p1.x - p0.x) * (p.y - p0.y) - (p1.y - p0.y) * (p.x - p0.x);
        };
        float area = edge(a->position, b->position, c->position);
        if (std::abs(area) < 1e-8f) continue;
        if (area < 0) {  // counter-clockwise from here on
            std::swap(b, c);
            area = -area;
        }
        // Top-left rule: a pixel centre on an edge belongs to one triangle only, so shared edges
        // are neither missed nor blended twice.
        auto owns = [](Vec2 p0, Vec2 p1) { return (p1.y < p0.y) || (p1.y == p0.y && p1.x < p0.x); };
        // Has to follow the swap, since it relies on the direction of the edges. Two triangles run
        // along a shared edge in opposite directions, so this holds for exactly one of them.
        bool ownA = owns(b->position, c->position), ownB = owns(c->position, a->position),
             ownC = owns(a->position, b->position);
        float minx = std::min({a->position.x, b->position.x, c->position.x});
        float maxx = std::max({a->position.x, b->position.x, c->position.x});
        float miny = std::min({a->position.y, b->position.y, c->position.y});
        float maxy = std::max({a->position.y, b->position.y, c->position.y});
        // The box is cut to the picture, so a triangle wholly outside gives an empty range and no
        // pixel is written out of bounds.
        int x0 = std::max(0, static_cast<int>(std::floor(minx))),
            x1 = std::min(w_ - 1, static_cast<int>(std::ceil(maxx)));
        int y0 = std::max(0, static_cast<int>(std::floor(miny))),
            y1 = std::min(h_ - 1, static_cast<int>(std::ceil(maxy)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 p{x + 0.5f, y + 0.5f};
                // Only the last clip is tested, so an outer one counts only as far as the last
                // already lies within it.
                if (!clips_.empty() && !clips_.back().Contains(p)) continue;
                float e0 = edge(b->position, c->position, p), e1 = edge(c->position, a->position, p),
                      e2 = edge(a->position, b->position, p);
                if (e0 < 0 || e1 < 0 || e2 < 0) continue;
                if ((e0 == 0 && !ownA) || (e1 == 0 && !ownB) || (e2 == 0 && !ownC)) continue;
                // The three edge values add up to the area, so the weights add up to 1; at corner
                // a the first is 1 and the others 0.
                float w0 = e0 / area, w1 = e1 / area, w2 = e2 / area;
                auto mix = [&](float ca, float cb, float cc) { return ca * w0 + cb * w1 + cc * w2; };
                Color col{mix(a->color.r, b->color.r, c->color.r), mix(a->color.g, b->color.g, c->color.g),
                          mix(a->color.b, b->color.b, c->color.b), mix(a->color.a, b->color.a, c->color.a)};
                if (texture) {
                    Vec2 uv = a->uv * w0 + b->uv * w1 + c->uv * w2;
                    col = col * Texel(*texture, uv.x, uv.y);
                }
                float* d = &rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4];
                // Alpha is clamped so that both weights stay between 0 and 1: black at 0.25 over
                // white leaves 0.75.
                float s = std::clamp(col.a, 0.0f, 1.0f);
                d[0] = col.r * s + d[0] * (1 - s);
                d[1] = col.g * s + d[1] * (1 - s);
                d[2] = col.b * s + d[2] * (1 - s);
                d[3] = s + d[3] * (1 - s);
            }
    }
}

// The point must lie inside the picture, with y counted from the bottom.
Color SoftDrawList::At(int x, int y) const {
    const float* d = &rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    return {d[0], d[1], d[2], d[3]};
}

bool SoftDrawList::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h_; ++y) {
        // Image rows start at the top, so row 0 goes last. The pitch is used because a surface's
        // rows may be longer than their pixels.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(h_ - 1 - y) * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const float* d = &rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4];
            for (int k = 0; k < 4; ++k)
                row[x * 4 + k] = static_cast<std::uint8_t>(std::lround(std::clamp(d[k], 0.0f, 1.0f) * 255));
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void DrawCanvases(SoftDrawList& list) {
    // Sorts a copy, so the canvases' own list keeps its order. Lower layers and orders come first
    // and end up underneath; among equals the one enabled later is drawn on top.
    std::vector<engine::Canvas*> canvases(engine::Canvas::All().begin(), engine::Canvas::All().end());
    std::sort(canvases.begin(), canvases.end(), [](engine::Canvas* a, engine::Canvas* b) {
        if (a->EffectiveLayer() != b->EffectiveLayer()) return a->EffectiveLayer() < b->EffectiveLayer();
        if (a->EffectiveOrder() != b->EffectiveOrder()) return a->EffectiveOrder() < b->EffectiveOrder();
        return a->EnableSerial() < b->EnableSerial();
    });
    for (auto* c : canvases)
        if (c->IsActiveAndEnabled()) c->Draw(list);
}

}  // namespace testing_support
