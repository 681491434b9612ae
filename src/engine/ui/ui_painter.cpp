/*
 * Collects transformed triangles and sends them to the draw list one texture at a time. Without a
 * clip, Draw copies a mesh straight into the pending vertices; otherwise its triangles go through
 * EmitTriangle, which passes them whole, drops them or cuts them against the top of the clip
 * stack. Clipping happens before vertices are queued, so a change of clip needs no Flush, while a
 * change of texture does.
 */
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

/// Sutherland-Hodgman against each edge of a convex clip, carrying colour and texture coordinates.
std::vector<Vertex> ClipVertices(std::vector<Vertex> poly, const ConvexPolygon& clip) {
    // An edge keeps what lies on its left, which is the inside only while the clip runs
    // counter-clockwise.
    for (std::size_t e = 0; e < clip.size() && !poly.empty(); ++e) {
        Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
        Vec2 edge = b - a;
        std::vector<Vertex> out;
        out.reserve(poly.size() + 2);
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Vertex& p = poly[i];
            const Vertex& q = poly[(i + 1) % poly.size()];
            float dp = Cross(edge, p.position - a), dq = Cross(edge, q.position - a);
            if (dp >= 0) out.push_back(p);
            // The side from p to q crosses the clip line. With dp 3 and dq -1, t is 3 / 4, three
            // quarters of the way to q. One distance is negative and the other is not, so the
            // divisor is never 0.
            if ((dp >= 0) != (dq >= 0)) out.push_back(Mix(p, q, dp / (dp - dq)));
        }
        poly = std::move(out);
    }
    return poly;
}
}  // namespace

ConvexPolygon ClipPolygon(const ConvexPolygon& subject, const ConvexPolygon& clip) {
    std::vector<Vertex> v;
    for (auto p : subject) v.push_back({p, {}, {}});
    ConvexPolygon out;
    for (auto& x : ClipVertices(std::move(v), clip)) out.push_back(x.position);
    return out;
}

bool PolygonContains(const ConvexPolygon& polygon, Vec2 p) {
    if (polygon.size() < 3) return false;
    // A point exactly on an edge counts as inside.
    for (std::size_t e = 0; e < polygon.size(); ++e)
        if (Cross(polygon[(e + 1) % polygon.size()] - polygon[e], p - polygon[e]) < 0) return false;
    return true;
}

void UiPainter::PushClip(const ConvexPolygon& polygon) {
    // The polygon is cut against the current top before it is stored, so drawing looks only at
    // clips_.back().
    clips_.push_back(clips_.empty() ? polygon : ClipPolygon(polygon, clips_.back()));
}

void UiPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void UiPainter::Draw(const UiMesh& mesh, const Mat4& toScreen, Color tint) {
    for (const auto& batch : mesh.batches) {
        const Texture* texture = batch.texture.get();
        if (clips_.empty()) {
            if (texture != batchTexture_) {
                // Flush draws with batchTexture_, so the pending triangles must go out before it
                // changes.
                Flush();
                batchTexture_ = texture;
            }
            // The batch's indices count from its own first vertex; base shifts them past the
            // vertices already pending.
            int base = static_cast<int>(vertices_.size());
            for (const Vertex& src : batch.vertices) {
                Vec4 p = toScreen * Vec4(src.position, 0, 1);
                vertices_.push_back({{p.x, p.y}, src.color * tint, src.uv});
            }
            for (int i : batch.indices) indices_.push_back(base + i);
            continue;
        }
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            Vertex v[3];
            for (int k = 0; k < 3; ++k) {
                const Vertex& src = batch.vertices[batch.indices[i + k]];
                Vec4 p = toScreen * Vec4(src.position, 0, 1);
                v[k] = {{p.x, p.y}, src.color * tint, src.uv};
            }
            EmitTriangle(texture, v[0], v[1], v[2]);
        }
    }
}

void UiPainter::EmitTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // The clip is convex, so a triangle with all three corners inside lies inside entirely and
    // needs no cutting.
    if (clips_.empty() || (PolygonContains(clips_.back(), a.position) && PolygonContains(clips_.back(), b.position) &&
                           PolygonContains(clips_.back(), c.position))) {
        Vertex tri[3] = {a, b, c};
        Emit(texture, tri, 3);
        return;
    }
    if (ClippedAway()) return;
    // The clip is counter-clockwise; give the triangle the same turn before clipping.
    std::vector<Vertex> poly{a, b, c};
    if (Cross(b.position - a.position, c.position - a.position) < 0) std::swap(poly[1], poly[2]);
    auto clipped = ClipVertices(std::move(poly), clips_.back());
    // The clipped shape is convex, so a fan from corner 0 covers it: 5 corners give 3 triangles,
    // fewer than 3 give none.
    for (std::size_t i = 1; i + 1 < clipped.size(); ++i) {
        Vertex tri[3] = {clipped[0], clipped[i], clipped[i + 1]};
        Emit(texture, tri, 3);
    }
}

void UiPainter::Emit(const Texture* texture, const Vertex* v, std::size_t count) {
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    int base = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < count; ++i) {
        vertices_.push_back(v[i]);
        indices_.push_back(base + static_cast<int>(i));
    }
}

void UiPainter::Flush() {
    if (!indices_.empty()) list_.Triangles(batchTexture_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
