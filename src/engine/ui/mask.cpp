/*
 * Builds the geometry for clipping to a shape, for an overlay with a hole and for a closing
 * circle. Mask takes its outline from ShapeOutline, both for the polygon on screen and for most
 * pointer tests. Unmask asks Hole for the target's padded rectangle when it is drawn and when it
 * is hit, so the two follow the same target. SoftIris gets its circle from OpenCircle in screen
 * space and paints everything outside it as rings of triangles.
 */
#include "engine/ui/mask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
// Shoelace sum: positive when the points run counter-clockwise with y up, negative when clockwise.
// The modulo closes the polygon, and an empty one gives 0.
float SignedArea(const ConvexPolygon& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}
}  // namespace

ConvexPolygon ShapeOutline(MaskShape shape, const Rect& r, float cornerRadius, int segments) {
    ConvexPolygon out;
    if (shape == MaskShape::Ellipse) {
        int n = std::max(segments * 4, 16);
        Vec2 c = r.Center();
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
            out.push_back({c.x + std::cos(a) * r.width / 2, c.y + std::sin(a) * r.height / 2});
        }
        return out;
    }
    // A radius beyond half the shorter side would make the corners overlap: in a 100 x 40
    // rectangle, 30 becomes 20 and the short ends turn into half circles. Radius 0 or less falls
    // through to the four plain corners.
    float radius = shape == MaskShape::RoundedRect ? std::min({cornerRadius, r.width / 2, r.height / 2}) : 0;
    if (radius <= 0) return {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    // Corners counter-clockwise from the lower right, each a quarter arc.
    Vec2 centers[4] = {{r.x + r.width - radius, r.y + radius},
                       {r.x + r.width - radius, r.y + r.height - radius},
                       {r.x + radius, r.y + r.height - radius},
                       {r.x + radius, r.y + radius}};
    float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= segments; ++i) {
            // Both ends of the arc are included, so a corner has segments + 1 points, 36 in total
            // at the default 8. The straight sides come from joining one arc's end to the next
            // one's start.
            float a = starts[k] + (kPi / 2) * static_cast<float>(i) / static_cast<float>(segments);
            out.push_back(centers[k] + Vec2(std::cos(a), std::sin(a)) * radius);
        }
    return out;
}

void Mask::Describe(Fields<Mask>& f) {
    f.Optional("shape", &Mask::shape);
    f.Optional("cornerRadius", &Mask::cornerRadius);
    f.Optional("showMaskGraphic", &Mask::showMaskGraphic);
}

ConvexPolygon Mask::ScreenPolygon(const RectTransform& rt, const Mat4& toScreen) const {
    ConvexPolygon p = ShapeOutline(shape, rt.GetRect(), cornerRadius);
    for (auto& v : p) {
        // Only x and y are kept and nothing is divided by w, so toScreen has to be an affine
        // transform.
        Vec4 s = toScreen * Vec4(v, 0, 1);
        v = {s.x, s.y};
    }
    // Mirroring turns the winding clockwise; reversing the points restores the counter-clockwise
    // order that ShapeOutline gives.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());  // a mirrored element
    return p;
}

bool Mask::Contains(const RectTransform& rt, Vec2 local) const {
    Rect r = rt.GetRect();
    if (!r.Contains(local)) return false;
    if (shape == MaskShape::Ellipse) {
        // Scales the offset so that the ellipse becomes the unit circle. In a 100 x 80 rect, an
        // offset of (30, 20) becomes (0.6, 0.5), whose squares add up to 0.61: inside.
        Vec2 d = (local - r.Center()) / (Vec2(r.width, r.height) * 0.5f);
        return glm::dot(d, d) <= 1;
    }
    return PolygonContains(ShapeOutline(shape, r, cornerRadius), local);
}

// ---- Unmask -------------------------------------------------------------------------------

void Unmask::Describe(Fields<Unmask>& f) {
    f.Inherit<Graphic>();
    f.Optional("target", &Unmask::target);
    f.Optional("padding", &Unmask::padding);
    f.Optional("cornerRadius", &Unmask::cornerRadius);
}

bool Unmask::Hole(Rect& hole) const {
    auto* self = Element();
    auto* t = target.TryGet();
    if (!self || !t || !t->IsActiveAndEnabled()) return false;
    hole = t->RectIn(*self);
    hole = {hole.x - padding, hole.y - padding, hole.width + 2 * padding, hole.height + 2 * padding};
    // Negative padding shrinks the hole and can use it up: a target 40 wide with padding -20
    // leaves width 0, which counts as no hole.
    return hole.width > 0 && hole.height > 0;
}

bool Unmask::HitTest(Vec2 local, const engine::Rect& rect) const {
    engine::Rect hole;
    // Hole must run first, since it fills in the rectangle that Contains then tests.
    return rect.Contains(local) && !(Hole(hole) && hole.Contains(local));
}

void Unmask::Populate(UiMesh& mesh, const engine::Rect& r, float canvasScale) {
    engine::Rect h;
    if (!Hole(h)) {
        mesh.Quad(nullptr, r, {0, 0, 1, 1});
        return;
    }
    // Clamp the hole to the overlay; four bands go around it, and rounded corners fill in.
    float x0 = std::clamp(h.x, r.x, r.x + r.width), x1 = std::clamp(h.x + h.width, r.x, r.x + r.width);
    float y0 = std::clamp(h.y, r.y, r.y + r.height), y1 = std::clamp(h.y + h.height, r.y, r.y + r.height);
    // The lower and upper bands span the full width, the side bands only the hole's height, so no
    // two overlap; a translucent overlay would look darker where they did. For an overlay of 100 x
    // 100 and a hole from (30, 40) to (60, 70), the bands are 100 x 40, 100 x 30, 30 x 30 and 40 x
    // 30. A hole wholly outside collapses to zero size and the bands cover everything.
    mesh.Quad(nullptr, {r.x, r.y, r.width, y0 - r.y}, {0, 0, 1, 1});
    mesh.Quad(nullptr, {r.x, y1, r.width, r.y + r.height - y1}, {0, 0, 1, 1});
    mesh.Quad(nullptr, {r.x, y0, x0 - r.x, y1 - y0}, {0, 0, 1, 1});
    mesh.Quad(nullptr, {x1, y0, r.x + r.width - x1, y1 - y0}, {0, 0, 1, 1});
    float radius = std::min({cornerRadius, (x1 - x0) / 2, (y1 - y0) / 2});
    if (radius <= 0) return;
    const int n = 8;
    struct Corner {
        Vec2 corner, center;
        float start;
    } corners[4] = {{{x1, y0}, {x1 - radius, y0 + radius}, -kPi / 2},
                    {{x1, y1}, {x1 - radius, y1 - radius}, 0},
                    {{x0, y1}, {x0 + radius, y1 - radius}, kPi / 2},
                    {{x0, y0}, {x0 + radius, y0 + radius}, kPi}};
    for (auto& c : corners) {
        // The fan starts at the hole's square corner and sweeps along the arc, which fills just
        // the piece between the two.
        std::vector<Vertex> fan{{c.corner, {}, {}}};
        for (int i = 0; i <= n; ++i) {
            float a = c.start + (kPi / 2) * static_cast<float>(i) / n;
            fan.push_back({c.center + Vec2(std::cos(a), std::sin(a)) * radius, {}, {}});
        }
        mesh.Fan(nullptr, fan);
    }
}

// ---- SoftIris -----------------------------------------------------------------------------

void SoftIris::Describe(Fields<SoftIris>& f) {
    f.Inherit<Graphic>();
    f.Optional("focus", &SoftIris::focus);
    f.Optional("on", &SoftIris::on);
    f.Optional("cutoff", &SoftIris::cutoff);
    f.Optional("softness", &SoftIris::softness);
    f.Method("SetOn", &SoftIris::SetOn);
    f.Method("SetCutoff", &SoftIris::SetCutoff);
}

bool SoftIris::OpenCircle(const engine::Rect& screen, Vec2& center, float& radius) const {
    // The screen's centre stays in use when there is no focus, or when the focus is not on a
    // canvas and there is no main camera.
    center = screen.Center();
    if (auto* f = focus.TryGet()) {
        if (auto* rt = f->GetComponent<RectTransform>(); rt && rt->RootCanvas())
            center = rt->LocalToScreenPoint(rt->GetRect().Center());
        else if (auto* camera = Camera::Main())
            center = camera->WorldToScreen(f->Position());
    }
    // Measured to the farthest corner, so that an open circle covers the whole screen even with
    // the focus near an edge.
    float farthest = 0;
    for (Vec2 corner : {screen.Min(), screen.Max(), Vec2(screen.x, screen.y + screen.height),
                        Vec2(screen.x + screen.width, screen.y)})
        farthest = std::max(farthest, glm::length(corner - center));
    float soft = softness * glm::length(Vec2(screen.width, screen.height));
    // The radius falls linearly with cutoff: at 1.25 of 2.5, t is 0.5 and the circle has half its
    // open radius. Clamping holds it at 0 for larger values.
    float t = Clamp01(cutoff / kClosedCutoff);
    // At 0 the soft edge lies wholly outside the screen; at the closed cutoff it has shrunk to
    // the focus point.
    radius = (farthest + soft) * (1 - t);
    return true;
}

bool SoftIris::PopulateScreen(UiMesh& mesh, const engine::Rect& screen) {
    if (!on) return true;  // drawn in screen space: nothing while off
    Vec2 c;
    float outer;
    OpenCircle(screen, c, outer);
    // At least one pixel, because the edge's alpha is divided by this width below.
    float soft = std::max(softness * glm::length(Vec2(screen.width, screen.height)), 1.0f);
    float inner = outer - soft;
    float farthest = 0;
    for (Vec2 corner : {screen.Min(), screen.Max(), Vec2(screen.x, screen.y + screen.height),
                        Vec2(screen.x + screen.width, screen.y)})
        farthest = std::max(farthest, glm::length(corner - c));
    // The outer ring has 96 straight sides, which dip inside the true circle by about 1.1 pixels
    // at radius 2000. The margin of 2 keeps such a dip off the corners.
    float far = farthest + 2;
    if (inner >= far) return true;
    const int n = 96;
    auto& b = mesh.For(nullptr);
    auto ring = [&](float r0, float a0, float r1, float a1) {
        if (r1 <= r0) return;
        // Indices count from the vertices already in the batch, since the second ring is added
        // after the first.
        int base = static_cast<int>(b.vertices.size());
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / n;
            Vec2 d(std::cos(a), std::sin(a));
            b.vertices.push_back({c + d * r0, Color{1, 1, 1, a0}, {}});
            b.vertices.push_back({c + d * r1, Color{1, 1, 1, a1}, {}});
        }
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            // Inner vertices have even offsets and outer ones odd. The last step wraps to j = 0
            // and closes the ring; with r0 at 0 the inner vertices coincide and the ring is a
            // disc.
            int p0 = base + 2 * i, p1 = p0 + 1, q0 = base + 2 * j, q1 = q0 + 1;
            for (int k : {p0, p1, q1, p0, q1, q0}) b.indices.push_back(k);
        }
    };
    // The soft edge: clear inside, full outside. Once the edge reaches the focus, the centre takes
    // the edge's alpha there.
    float r0 = std::max(inner, 0.0f);
    // With inner at -30 and soft at 100, the centre starts at alpha 0.3. Fully shut, outer is 0
    // and this reaches 1: the first ring is then empty and is skipped, and the second covers the
    // screen from the centre out.
    float a0 = Clamp01((r0 - inner) / soft);
    ring(r0, a0, std::max(outer, r0), 1);
    ring(std::max(outer, r0), 1, far, 1);
    return true;
}

}  // namespace engine
