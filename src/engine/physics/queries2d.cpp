// The queries of Physics2D over the Box2D world.

#include <algorithm>
#include <cmath>

#include "engine/physics/physics2d.h"
#include "engine/physics/world2d.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Casts longer than this are clipped: far beyond any level.
constexpr float kLongestCast = 1.0e4f;

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(const b2Vec2& v) { return {v.x, v.y}; }

// Every fixture whose fat box contains `box`, filtered by the mask.
template <class F>
void Query(PhysicsWorld2D& w, const b2AABB& box, std::uint32_t layerMask, F&& visit) {
    // The broad phase only picks candidates by their boxes, so the visitor must do its own exact
    // shape test.
    struct Callback : b2QueryCallback {
        PhysicsWorld2D* world;
        std::uint32_t mask;
        F* visit;
        bool ReportFixture(b2Fixture* f) override {
            if (world->Accepts(f, mask)) (*visit)(f);
            // True keeps the query going; false would end it at the first fixture.
            return true;
        }
    } cb;
    cb.world = &w;
    cb.mask = layerMask;
    cb.visit = &visit;
    w.World().QueryAABB(&cb, box);
}

b2AABB PointBox(Vec2 p) {
    b2AABB box;
    // This box is 2e-4 wide and only finds candidates; TestPoint in Containing decides.
    box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
    box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
    return box;
}

// Colliders that contain the point, one entry per collider.
std::vector<Collider2D*> Containing(PhysicsWorld2D& w, Vec2 p, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    Query(w, PointBox(p), mask, [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld2D::ColliderOf(f);
        // A collider built from several fixtures can hold the point in more than one of them,
        // hence the search before adding. Box2D's edge shapes contain no point, so edge colliders
        // are not found here.
        if (f->TestPoint(B2(p)) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    });
    // The most recently enabled first: what was placed last lies on top.
    std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
        // OverlapPoint takes the front of the list and so depends on this order.
        return PhysicsWorld2D::SerialOf(a) > PhysicsWorld2D::SerialOf(b);
    });
    return out;
}

// Keeps one hit per collider, the nearest. A collider entered at distance 0 stays at 0 when a
// later hit on it comes in at 2; a hit at 1 replaces one at 3.
void Keep(std::vector<RaycastHit2D>& hits, RaycastHit2D hit) {
    for (auto& h : hits)
        if (h.collider == hit.collider) {
            if (hit.distance < h.distance) h = hit;
            return;
        }
    hits.push_back(std::move(hit));
}

}  // namespace

RaycastHit2D::operator bool() const { return static_cast<bool>(collider); }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }
Object* RaycastHit2D::object() const { return collider ? &collider->GetObject() : nullptr; }

Vec2 Physics2D::Gravity() {
    const b2Vec2 g = PhysicsWorld2D::Current().World().GetGravity();
    return V2(g);
}

void Physics2D::SetGravity(Vec2 gravity) { PhysicsWorld2D::Current().World().SetGravity(B2(gravity)); }

bool Physics2D::QueriesHitTriggers() { return PhysicsWorld2D::Current().QueriesHitTriggers(); }
void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsWorld2D::Current().SetQueriesHitTriggers(hit); }

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    PhysicsWorld2D& w = PhysicsWorld2D::Current();
    // Objects moved since the last step are brought into Box2D first, or the ray would meet them
    // at their old place.
    w.SyncTransforms();
    std::vector<RaycastHit2D> hits;
    float len = glm::length(direction);
    // A negative distance becomes 0 and an infinite one 1e4, as Box2D needs a finite end point.
    float reach = std::min(std::max(distance, 0.0f), kLongestCast);
    // The direction need not be of unit length. One too short to normalise becomes zero instead of
    // dividing by almost nothing.
    Vec2 dir = len > 1e-6f ? direction / len : Vec2(0);
    // What the ray starts inside counts at distance 0; a ray without direction is only that.
    for (Collider2D* c : Containing(w, origin, layerMask)) {
        // Box2D's ray cast reports no hit on a circle or polygon that the ray starts inside, so
        // these hits are made by hand. The normal points back along the ray.
        RaycastHit2D h;
        h.collider = c;
        h.point = origin;
        h.normal = -dir;
        Keep(hits, h);
    }
    // Box2D asserts that a ray has some length, so a zero ray must not reach it.
    if (len > 1e-6f && reach > 0) {
        struct Callback : b2RayCastCallback {
            PhysicsWorld2D* world;
            std::uint32_t mask;
            float reach;
            std::vector<RaycastHit2D>* hits;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
                // Returning -1 makes Box2D pass over this fixture as if it were not there.
                if (!world->Accepts(f, mask)) return -1;
                RaycastHit2D h;
                h.collider = PhysicsWorld2D::ColliderOf(f);
                h.point = V2(point);
                h.normal = V2(normal);
                // Box2D's fraction is a share of the clipped ray: 0.25 of a reach of 20 is a
                // distance of 5.
                h.distance = fraction * reach;
                Keep(*hits, h);
                return 1;  // keep going: every hit
            }
        } cb;
        cb.world = &w;
        cb.mask = layerMask;
        cb.reach = reach;
        cb.hits = &hits;
        w.World().RayCast(&cb, B2(origin), B2(origin + dir * reach));
    }
    // The fraction refers to the distance asked for, not the clipped reach: a hit at 2.5 of 10
    // gives 0.25. An infinite or non-positive distance gives 0.
    bool finite = std::isfinite(distance) && distance > 0;
    for (auto& h : hits) h.fraction = finite ? h.distance / distance : 0.0f;
    // Raycast takes the first entry, so the nearest must lead. Hits at equal distance have no
    // fixed order.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    // A miss is a default hit, whose empty collider makes it convert to false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// Collects the fixtures near the swept disc, then tests their shapes one by one: first for overlap
// at the start, then by a shape cast along the path. The nearest result is kept.
RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layerMask) {
    PhysicsWorld2D& w = PhysicsWorld2D::Current();
    w.SyncTransforms();
    float len = glm::length(direction);
    Vec2 dir = len > 1e-6f ? direction / len : Vec2(0);
    // Without a direction the reach is 0, and the cast is just an overlap test at the origin.
    float reach = len > 1e-6f ? std::min(std::max(distance, 0.0f), kLongestCast) : 0.0f;
    radius = std::max(radius, 0.0f);
    Vec2 end = origin + dir * reach;

    b2AABB box;
    // The box covers the whole sweep: radius 1 from (0,0) to (10,0) gives (-1,-1) to (11,1).
    box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    b2CircleShape disc;
    // A radius of 0 is still tested as a disc of b2_linearSlop.
    disc.m_radius = std::max(radius, b2_linearSlop);
    b2Transform at;
    at.Set(B2(origin), 0);

    RaycastHit2D best;
    best.distance = kInfiniteDistance;
    Query(w, box, layerMask, [&](b2Fixture* f) {
        const b2Shape* shape = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            RaycastHit2D h;
            h.collider = PhysicsWorld2D::ColliderOf(f);
            if (b2TestOverlap(&disc, 0, shape, child, at, xf)) {
                h.point = origin;
                h.normal = -dir;
                h.distance = 0;
            } else {
                if (reach <= 0) continue;
                b2ShapeCastInput in;
                in.proxyA.Set(shape, child);
                in.proxyB.Set(&disc, 0);
                in.transformA = xf;
                in.transformB = at;
                // The disc alone moves and the shape stands still, so lambda is a share of this
                // translation: 0.3 of a reach of 10 is a distance of 3.
                in.translationB = B2(dir * reach);
                b2ShapeCastOutput out;
                if (!b2ShapeCast(&out, &in)) continue;
                h.point = V2(out.point);
                h.distance = out.lambda * reach;
                Vec2 centre = origin + dir * h.distance;
                // The normal runs from the contact point to the disc's centre at the moment of the
                // hit. If the two coincide, the reversed direction stands in.
                Vec2 n = centre - h.point;
                float nl = glm::length(n);
                h.normal = nl > 1e-6f ? n / nl : -dir;
            }
            if (h.distance < best.distance) best = h;
        }
    });
    // Nothing was hit, so the starting distance of best must not reach the caller.
    if (!best.collider) return {};
    best.fraction = std::isfinite(distance) && distance > 0 ? best.distance / distance : 0.0f;
    return best;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    PhysicsWorld2D& w = PhysicsWorld2D::Current();
    w.SyncTransforms();
    auto all = Containing(w, point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask) {
    PhysicsWorld2D& w = PhysicsWorld2D::Current();
    w.SyncTransforms();
    return Containing(w, point, layerMask);
}

void Physics2D::SyncTransforms() {
    // Existing does not create a world, so a sync or a count leaves an unused physics system
    // unused.
    if (auto* w = PhysicsWorld2D::Existing()) w->SyncTransforms();
}

int Physics2D::BodyCount() {
    auto* w = PhysicsWorld2D::Existing();
    return w ? w->BodyCount() : 0;
}

int Physics2D::JointCount() {
    auto* w = PhysicsWorld2D::Existing();
    return w ? w->JointCount() : 0;
}

}  // namespace engine
