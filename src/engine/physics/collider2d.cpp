/*
 * Keeps the settings of 2D colliders and answers geometric queries from the Box2D fixtures built
 * for them. Enabling a collider adds it to the current PhysicsWorld2D; while it is simulated,
 * state_ links it to its world, body and fixtures. Setters store a value and then call Refresh,
 * which has the world rebuild the shape. Each concrete collider describes its geometry through
 * Outlines, in local units with the offset applied. While state_ is null, setters only store and
 * queries fall back to "no hit" or an empty rectangle.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/polygon.h"
#include "engine/physics/world2d.h"
#include "engine/scene/object.h"

namespace engine {

// Binds the members themselves, not the setters, so filling them in this way triggers no Refresh.
void Collider2D::Describe(Fields<Collider2D>& f) {
    f.Optional("isTrigger", &Collider2D::isTrigger_);
    f.Optional("offset", &Collider2D::offset_);
    f.Optional("density", &Collider2D::density_);
    f.Optional("friction", &Collider2D::friction_);
    f.Optional("bounciness", &Collider2D::bounciness_);
}

void Collider2D::Refresh() {
    if (state_) state_->world->RebuildCollider(*state_);
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    Refresh();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Refresh();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    Refresh();
}

// Takes both values at once so that changing a material costs one rebuild instead of two.
void Collider2D::SetMaterial(float friction, float bounciness) {
    friction_ = friction;
    bounciness_ = bounciness;
    Refresh();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return state_ && state_->body ? state_->body->rigidbody : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    if (!state_) return false;
    // Brings moved objects' transforms into the simulation first; otherwise the test would use the
    // place where the body last stood.
    state_->world->SyncTransforms();
    // One collider can own several fixtures, as a polygon split into parts does, so a hit on any
    // one is enough.
    for (const b2Fixture* f : state_->fixtures)
        if (f->TestPoint({world.x, world.y})) return true;
    return false;
}

bool Collider2D::HitBy(const Ray& ray, float& distance) const {
    // A ray running parallel to the object's plane never crosses it, and dividing by a z near zero
    // would send t out of range.
    if (!state_ || std::fabs(ray.direction.z) < 1e-9f) return false;
    // Solves for where the ray reaches the object's z. From z = -10 with direction (0, 0, 2)
    // towards an object at z = 0, t is 5. A negative t means the plane lies behind the origin.
    float t = (GetObject().Position().z - ray.origin.z) / ray.direction.z;
    if (t < 0) return false;
    Vec3 p = ray.origin + ray.direction * t;
    if (!OverlapPoint({p.x, p.y})) return false;
    // t counts direction vectors, not units, so it is scaled by the length: 5 * 2 = 10 in that
    // case. distance is left untouched when there is no hit.
    distance = t * glm::length(ray.direction);
    return true;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!state_ || !other.state_ || state_->world != other.state_->world) return false;
    for (const b2Fixture* a : state_->fixtures)
        for (const b2Fixture* b : other.state_->fixtures)
            if (b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                              b->GetBody()->GetTransform()))
                return true;
    return false;
}

Rect Collider2D::Bounds() const {
    if (!state_ || state_->fixtures.empty()) {
        Vec3 p = GetObject().Position();
        return {p.x, p.y, 0, 0};
    }
    state_->world->SyncTransforms();
    b2AABB box{};
    bool first = true;
    for (const b2Fixture* f : state_->fixtures) {
        // A shape can have several children, as a chain has one per segment, and each has a box of
        // its own.
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), child);
            // The first box replaces the zero-initialised one. Combining with it would stretch the
            // bounds to the world origin: a shape spanning x 5 to 6 would report 0 to 6.
            if (first)
                box = a, first = false;
            else
                box.Combine(a);
        }
    }
    if (first) {
        Vec3 p = GetObject().Position();
        return {p.x, p.y, 0, 0};
    }
    // Turns two corners into corner plus size: (1, 2) to (4, 6) becomes {1, 2, 3, 4}.
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

void Collider2D::OnEnable() { PhysicsWorld2D::Current().AddCollider(*this); }

void Collider2D::OnDisable() {
    // Uses the world the collider joined rather than Current(), which may be a different one by
    // now. The check covers a collider that is not simulated.
    if (state_) state_->world->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (state_) state_->world->RemoveCollider(*this);
}

// ---- box, circle, polygon, edge ----------------------------------------------------------------

void BoxCollider2D::Describe(Fields<BoxCollider2D>& f) {
    f.Inherit<Collider2D>();
    f.Optional("size", &BoxCollider2D::size_);
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Refresh();
}

void BoxCollider2D::Outlines(std::vector<ShapeOutline2D>& out) const {
    // A negative size on one axis would reverse the corner order; taking the absolute value keeps
    // it counter-clockwise. A size of (-2, 1) gives half extents (1, 0.5).
    Vec2 h = glm::abs(size_) * 0.5f, o = Offset();
    ShapeOutline2D s;
    s.points = {o + Vec2(-h.x, -h.y), o + Vec2(h.x, -h.y), o + Vec2(h.x, h.y), o + Vec2(-h.x, h.y)};
    out.push_back(std::move(s));
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& f) {
    f.Inherit<Collider2D>();
    f.Optional("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

void CircleCollider2D::Outlines(std::vector<ShapeOutline2D>& out) const {
    ShapeOutline2D s;
    s.kind = ShapeOutline2D::Kind::Circle;
    s.center = Offset();
    s.radius = radius_;
    out.push_back(std::move(s));
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& f) {
    f.Inherit<Collider2D>();
    f.Optional("paths", &PolygonCollider2D::paths_);
}

// Describe fills paths_ without going through SetPaths, so the convex parts are derived here;
// until then Outlines would yield no shapes.
void PolygonCollider2D::Awake() { Decompose(); }

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vec2>> paths) {
    paths_ = std::move(paths);
    // Must come before Refresh, since Outlines reads convex_ and not paths_; the other way round
    // the rebuild would use the old parts.
    Decompose();
    Refresh();
}

void PolygonCollider2D::SetBoxes(const std::vector<Rect>& boxes) {
    paths_.clear();
    for (const Rect& r : boxes) paths_.push_back({r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}});
    convex_ = paths_;  // boxes are convex already
    Refresh();
}

// Starts from an empty list and puts the parts of all paths in one flat sequence, so the link from
// a part to its path is lost.
void PolygonCollider2D::Decompose() {
    convex_.clear();
    for (const auto& path : paths_)
        for (auto& part : ConvexDecompose(path)) convex_.push_back(std::move(part));
}

void PolygonCollider2D::Outlines(std::vector<ShapeOutline2D>& out) const {
    for (const auto& part : convex_) {
        ShapeOutline2D s;
        // The offset is added here and not stored in convex_, so SetOffset needs no new
        // decomposition.
        for (Vec2 p : part) s.points.push_back(p + Offset());
        out.push_back(std::move(s));
    }
}

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& f) {
    f.Inherit<Collider2D>();
    f.Optional("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Refresh();
}

void EdgeCollider2D::Outlines(std::vector<ShapeOutline2D>& out) const {
    ShapeOutline2D s;
    // Marks the points as an open polyline; with the default kind they would be taken for a convex
    // polygon.
    s.kind = ShapeOutline2D::Kind::Edge;
    for (Vec2 p : points_) s.points.push_back(p + Offset());
    out.push_back(std::move(s));
}

}  // namespace engine
