#pragma once
// The round brush that erases, restores and cuts pixels. A stroke between two frames is a
// capsule (the segment swept by the brush's disc), so a fast finger leaves no gaps and no beads.
// It is rasterised row by row over exactly the pixels it can touch: the cost follows the brush,
// never the picture.
//
// Coordinates are pixels of the picture: x to the right, y down, pixel (x, y) covering the square
// [x, x + 1) x [y, y + 1) with its centre at (x + 0.5, y + 0.5). A picture drawn with a
// non-uniform scale gives `scale` (world units per pixel on each axis, any common factor), so the
// brush stays round on screen.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {

/// Pixels with alpha at or above this count as opaque: progress and alpha counts are over them.
inline constexpr std::uint8_t kOpaqueAlpha = 128;

/// The pixel with its alpha replaced (see Pixel in draw.h for the layout).
inline Pixel WithAlpha(Pixel p, std::uint8_t alpha) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &p, 4);
    bytes[3] = alpha;
    std::memcpy(&p, bytes, 4);
    return p;
}

/// A disc swept from `from` to `to`.
struct BrushStroke {
    Vec2 from{0};
    Vec2 to{0};
    /// Radius in pixels along x (the y radius follows from `scale`).
    float radius = 1;
    /// Width of the soft rim in pixels: coverage falls from 1 to 0 across it, centred on the
    /// radius. About 1.5 gives a clean antialiased edge; more gives a softer rub.
    float softness = 1.5f;
    /// Relative size of a pixel on each axis (y > x for a picture stretched vertically).
    Vec2 scale{1, 1};
};

/// Pixel rectangle [x0, x1) x [y0, y1); empty when x0 >= x1 or y0 >= y1.
struct PixelBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    PixelBounds Union(const PixelBounds& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

namespace detail {
// The x interval (in brush space, where the disc is round) of a capsule at height y.
inline bool CapsuleSpan(Vec2 a, Vec2 b, float r, float y, float& lo, float& hi) {
    lo = 1e30f;
    hi = -1e30f;
    auto disc = [&](Vec2 c) {
        float dy = y - c.y;
        if (dy * dy > r * r) return;
        float dx = std::sqrt(r * r - dy * dy);
        lo = std::min(lo, c.x - dx);
        hi = std::max(hi, c.x + dx);
    };
    disc(a);
    disc(b);
    Vec2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len > 1e-6f) {
        Vec2 u = d / len;
        Vec2 n{-u.y, u.x};
        // The band: 0 <= (p - a).u <= len and |(p - a).n| <= r, each linear in x.
        float bandLo = -1e30f, bandHi = 1e30f;
        auto slab = [&](float coefX, float constant, float minV, float maxV) {
            // minV <= coefX * x + constant <= maxV
            if (std::fabs(coefX) < 1e-9f) {
                if (constant < minV || constant > maxV) bandLo = 1e30f, bandHi = -1e30f;
                return;
            }
            float x0 = (minV - constant) / coefX, x1 = (maxV - constant) / coefX;
            if (x0 > x1) std::swap(x0, x1);
            bandLo = std::max(bandLo, x0);
            bandHi = std::min(bandHi, x1);
        };
        slab(u.x, -a.x * u.x + (y - a.y) * u.y, 0, len);
        slab(n.x, -a.x * n.x + (y - a.y) * n.y, -r, r);
        if (bandLo <= bandHi) {
            lo = std::min(lo, bandLo);
            hi = std::max(hi, bandHi);
        }
    }
    return lo <= hi;
}

inline float SegmentDistance2(Vec2 p, Vec2 a, Vec2 d, float invLength2) {
    float t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) * invLength2, 0.0f, 1.0f);
    Vec2 q = a + d * t - p;
    return q.x * q.x + q.y * q.y;
}
}  // namespace detail

/// Calls `pixel(x, y, coverage)` for every pixel of a `width` x `height` picture that the stroke
/// touches, coverage in (0, 1], row by row. Returns the rectangle it visited.
template <class F>
PixelBounds RasterizeStroke(const BrushStroke& s, int width, int height, F&& pixel) {
    // Brush space: pixel coordinates times the pixel's relative size, so the disc is round.
    float kx = s.scale.x, ky = s.scale.y;
    if (kx <= 0 || ky <= 0) return {};
    float r = s.radius * kx;  // the radius is given along x
    float soft = std::max(0.0f, s.softness) * kx;
    float outer = r + soft * 0.5f;
    float inner = r - soft * 0.5f;
    Vec2 a{s.from.x * kx, s.from.y * ky}, b{s.to.x * kx, s.to.y * ky};
    Vec2 d = b - a;
    float length2 = d.x * d.x + d.y * d.y;
    float invLength2 = length2 > 0 ? 1.0f / length2 : 0.0f;
    float outer2 = outer * outer, inner2 = inner > 0 ? inner * inner : 0.0f;

    float minY = std::min(a.y, b.y) - outer, maxY = std::max(a.y, b.y) + outer;
    int y0 = std::max(0, static_cast<int>(std::floor(minY / ky - 0.5f)));
    int y1 = std::min(height, static_cast<int>(std::ceil(maxY / ky + 0.5f)));
    PixelBounds visited{width, height, 0, 0};
    for (int y = y0; y < y1; ++y) {
        float cy = (y + 0.5f) * ky;
        float lo, hi;
        if (!detail::CapsuleSpan(a, b, outer, cy, lo, hi)) continue;
        int x0 = std::max(0, static_cast<int>(std::floor(lo / kx - 0.5f)));
        int x1 = std::min(width, static_cast<int>(std::ceil(hi / kx + 0.5f)));
        bool any = false;
        for (int x = x0; x < x1; ++x) {
            float dist2 = detail::SegmentDistance2({(x + 0.5f) * kx, cy}, a, d, invLength2);
            if (dist2 >= outer2) continue;
            // Square roots only on the rim.
            float c = dist2 <= inner2 ? 1.0f : (outer - std::sqrt(dist2)) / (outer - inner);
            pixel(x, y, c);
            any = true;
        }
        if (any) {
            visited.x0 = std::min(visited.x0, x0);
            visited.x1 = std::max(visited.x1, x1);
            visited.y0 = std::min(visited.y0, y);
            visited.y1 = std::max(visited.y1, y + 1);
        }
    }
    return visited.Empty() ? PixelBounds{} : visited;
}

}  // namespace engine
