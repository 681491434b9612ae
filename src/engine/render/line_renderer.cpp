/*
 * Turns a list of points into one triangle mesh and measures it. Draw takes each point to world
 * space, puts a round disc on it and a straight strip between neighbours, so the discs serve as
 * both caps and joins. The mesh is built in two member buffers that are refilled on each Draw and
 * handed to the draw list in a single call. Length and Bounds read the same points but share
 * nothing with the mesh.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shapes.h"
#include "engine/scene/object.h"

namespace engine {

void LineRenderer::Describe(Fields<LineRenderer>& f) {
    f.Inherit<Renderable>();
    f.Optional("points", &LineRenderer::points);
    f.Optional("width", &LineRenderer::width);
    f.Optional("color", &LineRenderer::color);
    f.Optional("worldSpace", &LineRenderer::worldSpace);
    f.Optional("loop", &LineRenderer::loop);
    f.Method("Clear", &LineRenderer::Clear);
}

float LineRenderer::Length() const {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    // The closing side counts only from three points up, the same test Draw uses. For (0,0),
    // (3,0), (3,4) the open length is 3 + 4 = 7 and the looped one 12.
    if (loop && points.size() > 2) total += glm::length(points.front() - points.back());
    return total;
}

void LineRenderer::Draw(DrawList& list) {
    if (points.empty() || width <= 0) return;
    const Object& o = GetObject();
    float w = width;
    if (!worldSpace) {
        Vec3 s = o.LossyScale();
        // A line has one width, so an uneven scale is averaged: scale (2, 4) makes a width of 0.1
        // into 0.3. The absolute values keep a mirrored object from cancelling it out.
        w *= (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    }
    // The edge fades over one pixel of the target, centred on the line's true edge: a core of
    // full colour and a fringe whose outer vertices are clear.
    float pixel = 1.0f / std::max(list.PixelsPerUnit(), 1e-3f);
    // At 100 pixels a unit and w 0.09, core is 0.04 and outer 0.05, with the true edge 0.045
    // midway. Below one pixel of width core stops at 0 and only the fringe is left.
    float core = std::max(0.0f, w * 0.5f - pixel * 0.5f);
    float outer = core + pixel;
    float ppr = outer / pixel;  // the round ends' radius in pixels
    // Bigger discs get more sides: a radius of 20 pixels gives 30, one of 5 would give 7 and is
    // raised to 8.
    int steps = std::clamp(static_cast<int>(ppr * 1.5f), 8, 48);
    Color clear = color.WithAlpha(0);
    const Vec2 uv{0.5f, 0.5f};  // the opaque middle of the disc: colour comes from the vertices
    vertices_.clear();
    indices_.clear();
    auto vertex = [&](Vec2 p, const Color& c) {
        vertices_.push_back({p, c, uv});
        return static_cast<int>(vertices_.size()) - 1;
    };
    auto tri = [&](int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    };
    auto strip = [&](Vec2 a, Vec2 b, Vec2 side, float from, float to, const Color& ca, const Color& cb) {
        int a0 = vertex(a + side * from, ca), b0 = vertex(b + side * from, ca);
        int b1 = vertex(b + side * to, cb), a1 = vertex(a + side * to, cb);
        tri(a0, b0, b1);
        tri(a0, b1, a1);
    };
    // A fan out to core, ringed by quads out to outer. The first step has no neighbour to join, so
    // its two vertices are remembered and the triangles after the loop close the circle with them.
    auto disc = [&](Vec2 c) {
        int centre = vertex(c, color);
        int firstIn = -1, firstOut = -1, lastIn = -1, lastOut = -1;
        for (int i = 0; i < steps; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
            Vec2 d{std::cos(a), std::sin(a)};
            int in = vertex(c + d * core, color), out = vertex(c + d * outer, clear);
            if (lastIn >= 0) {
                tri(centre, lastIn, in);
                tri(lastIn, lastOut, out);
                tri(lastIn, out, in);
            } else {
                firstIn = in;
                firstOut = out;
            }
            lastIn = in;
            lastOut = out;
        }
        tri(centre, lastIn, firstIn);
        tri(lastIn, lastOut, firstOut);
        tri(lastIn, firstOut, firstIn);
    };
    auto world = [&](Vec2 p) -> Vec2 {
        if (worldSpace) return p;
        Vec3 q = o.TransformPoint({p.x, p.y, 0});
        return {q.x, q.y};
    };
    std::size_t n = points.size();
    // The early return for no points keeps n - 1 from wrapping round. One point gives 0 segments
    // and draws as a dot; a loop of three gives 3, the last reaching points[0] through i % n.
    std::size_t segments = loop && n > 2 ? n : n - 1;
    Vec2 prev = world(points[0]);
    disc(prev);
    for (std::size_t i = 1; i <= segments; ++i) {
        Vec2 next = world(points[i % n]);
        Vec2 d = next - prev;
        float len = glm::length(d);
        // Repeated points have no direction, and dividing by their length would spoil the
        // vertices, so they get no strip.
        if (len > 1e-6f) {
            Vec2 side = Vec2{-d.y, d.x} / len;
            strip(prev, next, side, -core, core, color, color);
            strip(prev, next, side, core, outer, color, clear);
            strip(prev, next, side, -core, -outer, color, clear);
        }
        disc(next);
        prev = next;
    }
    list.Triangles(&Shapes::Disc(), vertices_, indices_);
}

}  // namespace engine

namespace engine {

std::optional<Rect> LineRenderer::Bounds() {
    if (points.empty()) return std::nullopt;
    // The corners start inside out, so the first point sets both. A loop needs no extra care: its
    // closing side lies between two points already counted.
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 p : points) {
        Vec3 w = worldSpace ? Vec3(p, 0) : GetObject().TransformPoint(Vec3(p, 0));
        lo = glm::min(lo, Vec2(w));
        hi = glm::max(hi, Vec2(w));
    }
    float pad = width / 2;
    return Rect{lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

}  // namespace engine
