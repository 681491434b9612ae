/*
 * Answers point and overlap questions about regions by reducing shapes to outlines of x, y points
 * and testing the signs of cross products. Overlap goes through OutlinesTouch, which tries edges
 * first and containment second, while a box answers point questions straight from its size. A
 * composite forwards to its members. Outlines are built anew at each call, so a moved object needs
 * no refresh.
 */
#include "level/areas/areas.h"

#include <algorithm>
#include <limits>

#include "engine/scene/object.h"

namespace VisualFlow {
namespace {

// Twice the signed area of triangle a, b, c: above 0 when c lies left of the direction a to b, 0
// when all three are in line. With (0,0), (2,0), (1,1) it is 2 * 1 - 0 * 1 = 2.
float Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Tests the segment's bounding box alone, so callers must first find Cross to be 0: (1,0) passes
// for (0,0) to (2,2) though it is off the line.
bool OnSegment(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsTouch(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A zero puts an endpoint in line with the other segment. This catches shared corners and
    // overlapping collinear edges, which the strict signs above miss.
    return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) || (d3 == 0 && OnSegment(a, b, c)) ||
           (d4 == 0 && OnSegment(a, b, d));
}

}  // namespace

bool PolygonContains(const std::vector<engine::Vec2>& polygon, engine::Vec2 p) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        engine::Vec2 a = polygon[i], b = polygon[j];
        if (Cross(a, b, p) == 0 && OnSegment(a, b, p)) return true;  // the border counts as inside
        // Counts the edges crossed to the right of p; an odd count means inside. The y test skips
        // horizontal edges, so the division never meets 0. For the square (0,0) to (2,2) and p
        // (1,1), the left edge gives x = 0 and is not counted, the right gives 2 and flips inside
        // to true.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool OutlinesTouch(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (SegmentsTouch(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    // With no edges meeting, the outlines are apart or one lies wholly within the other, so one
    // corner of each is enough.
    return PolygonContains(a, b[0]) || PolygonContains(b, a[0]);
}

// ---- BaseArea

bool BaseArea::Intersect(const BaseArea& other) const { return OutlinesTouch(Outline(), other.Outline()); }

void BaseArea::Occupy(engine::Vec2) { SetActive(false); }

bool BaseArea::Active() const { return GetObject().ActiveSelf(); }

void BaseArea::SetActive(bool active) { GetObject().SetActive(active); }

// ---- BoxArea

engine::Vec3 BoxArea::Center() const { return GetObject().Position(); }

std::vector<engine::Vec2> BoxArea::Outline() const {
    engine::Vec3 c = Center();
    engine::Vec2 h = size * 0.5f;
    return {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
}

bool BoxArea::ContainsWorldSpace(engine::Vec2 p) const {
    engine::Vec3 c = Center();
    if (c.z != 0) return false;  // the box has no depth
    return std::abs(p.x - c.x) <= size.x / 2 && std::abs(p.y - c.y) <= size.y / 2;
}

bool BoxArea::ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const {
    // The camera's ray through the point, met where it crosses the box's own plane.
    engine::Ray ray = camera.ScreenPointToRay(screen);
    engine::Vec3 c = Center();
    // A ray parallel to the plane would divide by 0; below, a negative t means the plane is behind
    // the ray's origin. From z = -10 with direction z 1, a box at z = 5 gives t = 15.
    if (ray.direction.z == 0) return false;
    float t = (c.z - ray.origin.z) / ray.direction.z;
    if (t < 0) return false;
    engine::Vec3 hit = ray.origin + ray.direction * t;
    return std::abs(hit.x - c.x) <= size.x / 2 && std::abs(hit.y - c.y) <= size.y / 2;
}

// ---- PolygonArea

std::vector<engine::Vec2> PolygonArea::Outline() const {
    std::vector<engine::Vec2> out;
    out.reserve(points.size());
    const engine::Object& o = GetObject();
    for (auto p : points) {
        engine::Vec3 w = o.TransformPoint(engine::Vec3(p, 0));
        out.emplace_back(w.x, w.y);
    }
    return out;
}

engine::Vec3 PolygonArea::Center() const {
    auto outline = Outline();
    if (outline.empty()) return GetObject().Position();
    // Opposite extremes let the first point replace both bounds. An empty outline has to leave
    // earlier, as the untouched extremes would cancel to (0, 0).
    engine::Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return engine::Vec3((lo + hi) * 0.5f, GetObject().Position().z);
}

bool PolygonArea::ContainsWorldSpace(engine::Vec2 p) const { return PolygonContains(Outline(), p); }

bool PolygonArea::ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const {
    engine::Vec3 w = camera.ScreenToWorld(screen);
    return ContainsWorldSpace({w.x, w.y});
}

// ---- CompositeArea

engine::Vec3 CompositeArea::Center() const {
    engine::Vec3 sum(0);
    for (const auto& a : areas) sum += a->Center();
    return sum / static_cast<float>(areas.size());
}

std::vector<engine::Vec2> CompositeArea::Outline() const { return areas.at(0)->Outline(); }

// Members count here whether active or not, unlike in the world test below.
bool CompositeArea::Intersect(const BaseArea& other) const {
    return std::any_of(areas.begin(), areas.end(), [&](const auto& a) { return a->Intersect(other); });
}

bool CompositeArea::ContainsWorldSpace(engine::Vec2 p) const {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const auto& a) { return a->Active() && a->ContainsWorldSpace(p); });
}

bool CompositeArea::ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const {
    return std::all_of(areas.begin(), areas.end(),
                       [&](const auto& a) { return a->ContainsScreenPosition(screen, camera); });
}

// Replaces the base behaviour, so the composite's own object stays active while the members
// holding the point are switched off.
void CompositeArea::Occupy(engine::Vec2 p) {
    for (const auto& a : areas)
        if (a->ContainsWorldSpace(p)) a->Occupy(p);
}

// ---- actions

engine::Task<> CheckCorrectArea::OnExecuting(engine::CancellationToken token) {
    if (correctArea->Active()) {
        if (executedAction.IsSet()) co_await executedAction->Execute(token);
    } else if (completedAction.IsSet()) {
        co_await completedAction->Execute(token);
    }
}

engine::Task<> SetActiveArea::OnExecuting(engine::CancellationToken) {
    dropTarget->SetActive(active);
    co_return;
}

}  // namespace VisualFlow
