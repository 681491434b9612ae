#include "engine/render/line_renderer.h"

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
    if (loop && points.size() > 2) total += glm::length(points.front() - points.back());
    return total;
}

void LineRenderer::Draw(DrawList& list) {
    if (points.empty() || width <= 0) return;
    const Object& o = GetObject();
    float w = width;
    if (!worldSpace) {
        Vec3 s = o.LossyScale();
        w *= (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    }
    float half = w * 0.5f;
    vertices_.clear();
    indices_.clear();
    auto world = [&](Vec2 p) -> Vec2 {
        if (worldSpace) return p;
        Vec3 q = o.TransformPoint({p.x, p.y, 0});
        return {q.x, q.y};
    };
    auto quad = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
        int base = static_cast<int>(vertices_.size());
        vertices_.push_back({a, color, ua});
        vertices_.push_back({b, color, ub});
        vertices_.push_back({c, color, uc});
        vertices_.push_back({d, color, ud});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    };
    auto disc = [&](Vec2 c) {
        quad(c + Vec2{-half, -half}, c + Vec2{half, -half}, c + Vec2{half, half}, c + Vec2{-half, half}, {0, 1}, {1, 1},
             {1, 0}, {0, 0});
    };
    std::size_t n = points.size();
    std::size_t segments = loop && n > 2 ? n : n - 1;
    Vec2 prev = world(points[0]);
    disc(prev);
    for (std::size_t i = 1; i <= segments; ++i) {
        Vec2 next = world(points[i % n]);
        Vec2 d = next - prev;
        float len = glm::length(d);
        if (len > 1e-6f) {
            // The middle column of the disc: opaque across the line, fading at both edges.
            Vec2 side = Vec2{-d.y, d.x} / len * half;
            quad(prev - side, next - side, next + side, prev + side, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0.5f, 0});
        }
        disc(next);
        prev = next;
    }
    list.Triangles(&Shapes::Disc(), vertices_, indices_);
}

}  // namespace engine
