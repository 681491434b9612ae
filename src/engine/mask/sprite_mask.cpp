/*
 * Cuts triangles against convex mask outlines on the CPU, so a masked sprite reaches the draw list
 * as ordinary geometry. DrawMasked looks up the renderable's interaction and, unless it is None,
 * draws through a MaskedDrawList, which sends each batch through ClipToOutlines. That function
 * splits triangles with half-plane cuts and fans the resulting convex pieces back into indexed
 * triangles. Masks register in one shared list on enable and leave it on disable, and their
 * outlines are read from there in world space. The cutting relies on outlines being convex and
 * counter-clockwise, which WorldOutline arranges as far as the winding goes.
 */
#include "engine/mask/sprite_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int kCircleSegments = 64;

// Holds raw, non-owning pointers, so a mask has to pass through OnDisable before it is destroyed
// or a later draw would follow a dangling pointer.
std::vector<SpriteMask*>& EnabledMasks() {
    static std::vector<SpriteMask*> masks;
    return masks;
}

using Poly = std::vector<Vertex>;

// Position, colour and uv share the same t, so a vertex made on a cut shows exactly what the uncut
// triangle would have shown there.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// Signed side of p against the directed edge a->b: >= 0 is inside for a counter-clockwise outline.
float Side(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Keeps the part of `poly` on the chosen side of the edge a->b.
Poly ClipHalf(const Poly& poly, Vec2 a, Vec2 b, bool keepInside) {
    Poly out;
    std::size_t n = poly.size();
    // A line crosses a convex polygon's border at most twice, hence room for two extra vertices.
    out.reserve(n + 2);
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& p = poly[i];
        const Vertex& q = poly[(i + 1) % n];
        float sp = Side(a, b, p.position), sq = Side(a, b, q.position);
        // Flipping both signs turns "inside" into "outside", so one loop serves both halves. A
        // vertex exactly on the line has side 0 and is kept either way, which leaves no gap
        // between the halves.
        if (!keepInside) sp = -sp, sq = -sq;
        if (sp >= 0) out.push_back(p);
        // The side value changes linearly along p->q, so the crossing lies at sp / (sp - sq). With
        // sp = 3 and sq = -1 that is 3 / 4, three quarters of the way to q. The signs differ here,
        // so the divisor cannot be zero.
        if ((sp >= 0) != (sq >= 0)) out.push_back(Mix(p, q, sp / (sp - sq)));
    }
    return out.size() >= 3 ? out : Poly{};
}

// Cuts by one edge after another; what survives all of them is the intersection. An outline
// without points would return the polygon uncut.
Poly Inside(Poly poly, const std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size() && !poly.empty(); ++i)
        poly = ClipHalf(poly, outline[i], outline[(i + 1) % outline.size()], true);
    return poly;
}

// The part of a convex polygon outside a convex outline, as convex pieces: piece i is outside
// edge i and inside the edges before it.
void Outside(const Poly& poly, const std::vector<Vec2>& outline, std::vector<Poly>& out) {
    Poly rest = poly;
    for (std::size_t i = 0; i < outline.size() && !rest.empty(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        Poly piece = ClipHalf(rest, a, b, false);
        if (!piece.empty()) out.push_back(std::move(piece));
        // Later edges see only what is still inside this one, which keeps the pieces from
        // overlapping. What remains after the last edge lies inside the outline and is dropped.
        rest = ClipHalf(rest, a, b, true);
    }
}

void Emit(const Poly& poly, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), poly.begin(), poly.end());
    // Fans the polygon from its first vertex, which is valid only because it is convex. Five
    // vertices give (0,1,2), (0,2,3) and (0,3,4), each shifted by base.
    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) {
        indices.push_back(base);
        indices.push_back(base + k);
        indices.push_back(base + k + 1);
    }
}

}  // namespace

void SpriteMask::Describe(Fields<SpriteMask>& f) {
    f.Optional("shape", &SpriteMask::shape);
    f.Optional("radius", &SpriteMask::radius);
    f.Optional("size", &SpriteMask::size);
    f.Optional("points", &SpriteMask::points);
    f.Optional("offset", &SpriteMask::offset);
}

std::vector<Vec2> SpriteMask::WorldOutline() const {
    std::vector<Vec2> local;
    switch (shape) {
        case Shape::Circle:
            // The start point is not repeated at the end; users of the outline close it by
            // wrapping the index.
            for (int i = 0; i < kCircleSegments; ++i) {
                float t = 2 * kPi * static_cast<float>(i) / kCircleSegments;
                local.push_back(offset + Vec2(std::cos(t), std::sin(t)) * radius);
            }
            break;
        case Shape::Box: {
            Vec2 h = size * 0.5f;
            local = {offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y),
                     offset + Vec2(-h.x, h.y)};
            break;
        }
        case Shape::Polygon:
            for (Vec2 p : points) local.push_back(offset + p);
            break;
    }
    std::vector<Vec2> world;
    world.reserve(local.size());
    const Object& o = GetObject();
    for (Vec2 p : local) {
        // The offset was added in local space, so it scales and rotates with the object. Only x
        // and y are kept after the transform.
        Vec3 w = o.TransformPoint({p, 0});
        world.emplace_back(w.x, w.y);
    }
    // Counter-clockwise, whatever the points' order or a mirroring scale.
    float area = 0;
    for (std::size_t i = 0; i < world.size(); ++i) {
        Vec2 a = world[i], b = world[(i + 1) % world.size()];
        // Sums to twice the signed area. Only the sign matters: negative means clockwise, and then
        // Side would call the interior outside.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(world.begin(), world.end());
    return world;
}

// A point is inside when no edge has it on its outer side; a point on the border counts as inside.
bool SpriteMask::ContainsPoint(Vec2 world) const {
    auto outline = WorldOutline();
    if (outline.size() < 3) return false;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (Side(outline[i], outline[(i + 1) % outline.size()], world) < 0) return false;
    return true;
}

void SpriteMask::OnEnable() { EnabledMasks().push_back(this); }
void SpriteMask::OnDisable() { std::erase(EnabledMasks(), this); }
// This is the live list, not a copy: enabling or disabling a mask while iterating over it
// invalidates the iteration.
const std::vector<SpriteMask*>& SpriteMask::Enabled() { return EnabledMasks(); }

// Rebuilds both buffers triangle by triangle, so the original triangle order is kept, though
// vertices are no longer shared between triangles. Each outline needs at least three points.
void ClipToOutlines(MaskInteraction interaction, const std::vector<std::vector<Vec2>>& outlines,
                    std::vector<Vertex>& vertices, std::vector<int>& indices) {
    if (interaction == MaskInteraction::None) return;
    std::vector<Vertex> outV;
    std::vector<int> outI;
    std::vector<Poly> pieces, next;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Poly tri{vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
        if (interaction == MaskInteraction::VisibleOutsideMask) {
            pieces = {tri};
            for (const auto& outline : outlines) {
                next.clear();
                for (const Poly& p : pieces) Outside(p, outline, next);
                // The pieces left by one outline are the input for the next, so what remains at
                // the end is outside all of them.
                pieces.swap(next);
            }
            for (const Poly& p : pieces) Emit(p, outV, outI);
            continue;
        }
        // Inside the union: inside mask k and outside every mask before it, so overlaps draw once.
        for (std::size_t k = 0; k < outlines.size(); ++k) {
            // For overlapping masks A and B, the first pass emits the part in A and the second the
            // part in B minus A. Without that subtraction a translucent sprite would blend twice
            // in the overlap.
            Poly in = Inside(tri, outlines[k]);
            if (in.empty()) continue;
            pieces = {in};
            for (std::size_t j = 0; j < k && !pieces.empty(); ++j) {
                next.clear();
                for (const Poly& p : pieces) Outside(p, outlines[j], next);
                pieces.swap(next);
            }
            for (const Poly& p : pieces) Emit(p, outV, outI);
        }
    }
    vertices.swap(outV);
    indices.swap(outI);
}

namespace {
std::vector<std::vector<Vec2>> EnabledOutlines() {
    std::vector<std::vector<Vec2>> outlines;
    for (const SpriteMask* m : SpriteMask::Enabled()) {
        if (!m->IsActiveAndEnabled()) continue;
        auto outline = m->WorldOutline();
        // Drops outlines too short to enclose an area, such as a polygon mask without points,
        // since the clipping cannot use them.
        if (outline.size() >= 3) outlines.push_back(std::move(outline));
    }
    return outlines;
}
}  // namespace

void ApplySpriteMasks(MaskInteraction interaction, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    if (interaction == MaskInteraction::None) return;
    ClipToOutlines(interaction, EnabledOutlines(), vertices, indices);
}

MaskInteraction MaskInteractionOf(const Renderable& renderable) {
    auto* m = renderable.GetComponent<SpriteMaskInteraction>();
    // A disabled SpriteMaskInteraction counts as None, so the renderable draws unmasked.
    return m && m->Enabled() ? m->interaction : MaskInteraction::None;
}

// The outlines are captured here, so all batches of one renderable are cut against the same mask
// positions.
MaskedDrawList::MaskedDrawList(DrawList& inner, MaskInteraction interaction)
    : inner_(inner), interaction_(interaction), outlines_(EnabledOutlines()) {}

void MaskedDrawList::Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               Blend blend) {
    // The incoming spans are read-only and clipping rewrites its buffers, so it works on copies.
    // The spans passed on refer to these members, which the next call overwrites.
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    ClipToOutlines(interaction_, outlines_, vertices_, indices_);
    if (!indices_.empty()) inner_.Triangles(texture, vertices_, indices_, blend);
}

void DrawMasked(Renderable& renderable, DrawList& list) {
    MaskInteraction interaction = MaskInteractionOf(renderable);
    if (interaction == MaskInteraction::None) {
        renderable.Draw(list);
        return;
    }
    MaskedDrawList masked(list, interaction);
    renderable.Draw(masked);
}

}  // namespace engine
