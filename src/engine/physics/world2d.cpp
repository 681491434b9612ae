/*
 * Runs the Box2D world behind the 2D components and keeps both sides in step. Components add
 * themselves to the current world, which owns the state records linking them to Box2D. Step pushes
 * moved transforms into Box2D, simulates, writes awake dynamic bodies back to their objects and
 * then tells game code about contacts. Contacts that Box2D reports are only queued in events_;
 * DispatchContacts folds them into one entry of pairs_ per two colliders and calls the handlers
 * once the step is over.
 */
#include "engine/physics/world2d.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/physics/physics_step.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Current2D {
    std::unique_ptr<PhysicsWorld2D> world;
    int generation = -1;
    // Worlds replaced while something still pointed into them; kept rather than freed.
    std::vector<std::unique_ptr<PhysicsWorld2D>> retired;
    Vec2 gravity{0, -9.81f};
};
Current2D& State() {
    static Current2D state;
    return state;
}

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(const b2Vec2& v) { return {v.x, v.y}; }

// Position and rotation only, with the angle in radians; PoseInBody depends on there being no
// scale in it.
Mat4 PoseMatrix(Vec2 position, float angle) {
    Mat4 m = glm::translate(Mat4(1), Vec3(position, 0));
    return glm::rotate(m, angle, Vec3(0, 0, 1));
}

// Box2D welds points closer than half the linear slop and needs a real hull of 3 or more: check
// first, as it makes a unit box of anything less.
bool ConvexHull(const std::vector<Vec2>& in, std::vector<b2Vec2>& hull) {
    // The points may come in either winding, and a dent in the outline is filled by the hull. The
    // result runs counter-clockwise, and hull is left untouched when false is returned.
    std::vector<Vec2> pts;
    for (Vec2 p : in) {
        bool unique = true;
        for (Vec2 q : pts)
            if (glm::length(p - q) < 0.5f * b2_linearSlop) unique = false;
        if (unique) pts.push_back(p);
    }
    if (pts.size() < 3) return false;
    // The hull is built by sweeping the points from left to right and back, which needs them
    // sorted by x, then y.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vec2> h(pts.size() * 2);
    std::size_t k = 0;
    // The lower side: a point is dropped again when the next one makes no left turn there, which
    // also removes points on a straight line. For a unit square this leaves (0,0), (1,0), (1,1).
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 1e-9f) --k;
        h[k++] = pts[i];
    }
    // The upper side, from the last point but one back to the first; t keeps the lower side from
    // being popped. The square gains (0,1) and then (0,0) again.
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 1e-9f) --k;
        h[k++] = pts[i];
    }
    // The sweep ends on its starting point, so the last entry is a duplicate: 5 entries become the
    // square's 4.
    h.resize(k > 0 ? k - 1 : 0);
    // Box2D takes no more than b2_maxPolygonVertices corners, so a rounder hull is refused as a
    // whole.
    if (h.size() < 3 || h.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    float area = 0;
    // A fan of triangles around h[0] sums to twice the area, 2 for the unit square; slivers are
    // refused.
    for (std::size_t i = 0; i < h.size(); ++i) area += cross(h[0], h[i], h[(i + 1) % h.size()]);
    if (area < 1e-6f) return false;
    hull.clear();
    for (Vec2 p : h) hull.push_back(B2(p));
    return true;
}

}  // namespace

// ---- the current world ------------------------------------------------------------------------

PhysicsWorld2D& PhysicsWorld2D::Current() {
    Current2D& s = State();
    int generation = detail::EnsurePhysicsStep();
    // A changed generation means that the world belongs to an earlier engine and must be replaced.
    // Components may still point into the old one through their state_, so with bodies or joints
    // left it is retired instead of destroyed.
    if (!s.world || s.generation != generation) {
        if (s.world && (s.world->BodyCount() > 0 || !s.world->joints_.empty())) {
            Log::Error("physics: {} bodies of an earlier engine are still alive", s.world->BodyCount());
            s.retired.push_back(std::move(s.world));
        }
        s.world = std::make_unique<PhysicsWorld2D>();
        s.generation = generation;
    }
    return *s.world;
}

// Null until Current has made the first world.
PhysicsWorld2D* PhysicsWorld2D::Existing() { return State().world.get(); }

PhysicsWorld2D::PhysicsWorld2D() : world_(B2(State().gravity)) {
    // From here on Box2D calls BeginContact and EndContact for contacts, and SayGoodbye for joints
    // lost with a body.
    world_.SetContactListener(this);
    world_.SetDestructionListener(this);
}

// Clears the components' state_ before deleting the records, so that components outliving the
// world hold no dangling pointer. The Box2D objects go with world_.
PhysicsWorld2D::~PhysicsWorld2D() {
    for (auto* j : joints_) {
        if (j->joint) j->joint->state_ = nullptr;
        delete j;
    }
    for (auto* c : colliders_) {
        c->collider->state_ = nullptr;
        delete c;
    }
    for (auto* b : bodies_) {
        if (b->rigidbody) b->rigidbody->state_ = nullptr;
        delete b;
    }
}

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* f) {
    auto* s = reinterpret_cast<detail::ColliderState*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    return s ? s->collider : nullptr;
}

bool PhysicsWorld2D::Accepts(const b2Fixture* f, std::uint32_t layerMask) const {
    Collider2D* c = ColliderOf(f);
    if (!c || !c->IsAlive()) return false;
    if (f->IsSensor() && !hitTriggers_) return false;
    int layer = c->GetObject().Layer();
    // Layer 3 passes when bit 3 of the mask (value 8) is set. The range is checked first because
    // shifting a 32-bit value by 32 or more is undefined.
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer));
}

// ---- bodies -----------------------------------------------------------------------------------

detail::BodyState* PhysicsWorld2D::MakeBody(Object& object, Rigidbody2D* rb) {
    auto* s = new detail::BodyState;
    s->world = this;
    s->object = &object;
    s->rigidbody = rb;
    const Mat4& m = object.LocalToWorld();
    b2BodyDef def;
    def.position = B2(PositionOf(m));
    def.angle = AngleOf(m);
    // Bodies made for an object carry their state here. A null pointer marks a joint's anchor
    // body, which RemoveJoint and SayGoodbye rely on.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(s);
    if (rb) {
        def.type = rb->bodyType_ == BodyType2D::Dynamic     ? b2_dynamicBody
                   : rb->bodyType_ == BodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
        def.gravityScale = rb->gravityScale_;
        def.linearDamping = rb->linearDrag_;
        def.angularDamping = rb->angularDrag_;
        def.fixedRotation = rb->fixedRotation_;
        def.linearVelocity = B2(rb->initialVelocity_);
    } else {
        // A collider without a rigidbody stands on a static body of its own.
        def.type = b2_staticBody;
    }
    s->body = world_.CreateBody(&def);
    // The body was just placed by this transform, so the next sync need not push it again.
    s->syncedVersion = object.TransformVersion();
    s->index = bodies_.size();
    bodies_.push_back(s);
    return s;
}

void PhysicsWorld2D::DestroyBody(detail::BodyState* b) {
    world_.DestroyBody(b->body);  // its joints go too (SayGoodbye), and its contacts end
    // SayGoodbye runs while Box2D is still taking the body apart, so it just collects the anchors;
    // they can go now that their joints are gone.
    for (b2Body* anchor : std::exchange(orphanAnchors_, {})) world_.DestroyBody(anchor);
    // The last body moves into the freed slot and takes over its index, so removal needs no
    // search. With bodies A, B, C, removing A leaves C, B. It also works when b is the last one.
    bodies_.back()->index = b->index;
    bodies_[b->index] = bodies_.back();
    bodies_.pop_back();
    delete b;
    // The fixtures that went may have been touching others, and the ends this raised are delivered
    // here.
    DispatchContacts();
}

void PhysicsWorld2D::AddRigidbody(Rigidbody2D& rb) {
    if (rb.state_) return;
    rb.state_ = MakeBody(rb.GetObject(), &rb);
    // Must follow the assignment of state_, since Attach finds a rigidbody by it.
    ReattachUnder(rb.GetObject());
}

void PhysicsWorld2D::RemoveRigidbody(Rigidbody2D& rb) {
    detail::BodyState* b = rb.state_;
    if (!b) return;
    // A copy, because Detach removes entries from the body's own list.
    auto colliders = b->colliders;
    for (auto* c : colliders) Detach(*c);
    // Cleared before the colliders attach again, or Attach would find the body that is going away.
    rb.state_ = nullptr;
    DestroyBody(b);
    for (auto* c : colliders)
        if (c->collider->IsActiveAndEnabled()) Attach(*c);
}

void PhysicsWorld2D::ReattachUnder(Object& root) {
    for (auto* c : colliders_) {
        Object& o = c->collider->GetObject();
        if (&o != &root && !o.IsChildOf(&root)) continue;
        // Attach searches upward from the collider again, so one with a nearer simulated body of
        // its own returns to that.
        Detach(*c);
        Attach(*c);
    }
}

// ---- colliders --------------------------------------------------------------------------------

void PhysicsWorld2D::AddCollider(Collider2D& c) {
    if (c.state_) return;
    auto* s = new detail::ColliderState;
    s->world = this;
    s->collider = &c;
    // Counts up, so a collider that is removed and added again gets a higher serial than before.
    s->serial = ++serial_;
    c.state_ = s;
    colliders_.push_back(s);
    Attach(*s);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
    detail::ColliderState* s = c.state_;
    if (!s) return;
    // Triggers sensed by kinematic bodies have no Box2D contact that would end with the fixtures.
    // Their ends are queued by hand, before Detach dispatches.
    for (auto it = sensed_.begin(); it != sensed_.end();) {
        if (it->first.first != &c && it->first.second != &c) {
            ++it;
            continue;
        }
        events_.push_back({false, it->second.first, it->second.second, true, {}, Vec2(0)});
        it = sensed_.erase(it);
    }
    Detach(*s);
    std::erase(colliders_, s);
    c.state_ = nullptr;
    delete s;
}

Mat4 PhysicsWorld2D::PoseInBody(const detail::ColliderState& s) const {
    // Box2D bodies have no scale, so it is left out of the body's pose and stays in the result.
    // With the body's object at (2,0) and scaled by 2, the point (1,0) of its own collider comes
    // out at (2,0) in the body.
    const Mat4& bodyWorld = s.body->object->LocalToWorld();
    Mat4 bodyPose = PoseMatrix(PositionOf(bodyWorld), AngleOf(bodyWorld));
    return glm::inverse(bodyPose) * s.collider->GetObject().LocalToWorld();
}

void PhysicsWorld2D::Attach(detail::ColliderState& s) {
    Object& o = s.collider->GetObject();
    detail::BodyState* body = nullptr;
    // The nearest simulated rigidbody wins, starting with the collider's own object; one that is
    // not simulated is passed over.
    for (Object* at = &o; at && !body; at = at->Parent())
        for (auto* rb : at->GetComponents<Rigidbody2D>())
            if (rb->state_) {
                body = rb->state_;
                break;
            }
    // A body made just for this collider has no rigidbody to remove it, so Detach must destroy it.
    s.ownsBody = body == nullptr;
    if (!body) body = MakeBody(o, nullptr);
    s.body = body;
    body->colliders.push_back(&s);
    RebuildCollider(s);
}

void PhysicsWorld2D::Detach(detail::ColliderState& s) {
    if (!s.body) return;
    // Destroying a fixture that touches another makes Box2D call EndContact, which queues events
    // for the dispatch below.
    for (b2Fixture* f : s.fixtures) s.body->body->DestroyFixture(f);
    s.fixtures.clear();
    std::erase(s.body->colliders, &s);
    // DestroyBody deletes the record, so the collider has to be off its list by now.
    if (s.ownsBody) DestroyBody(s.body);
    s.body = nullptr;
    s.ownsBody = false;
    DispatchContacts();
}

void PhysicsWorld2D::RebuildCollider(detail::ColliderState& s) {
    if (!s.body) return;
    b2Body* body = s.body->body;
    // Offset and scale are baked into the shapes, so a change means new fixtures. The ends this
    // raises wait in events_; if the new fixtures touch the same collider in the next step before
    // a dispatch, the pair goes on without an exit and a new enter.
    for (b2Fixture* f : s.fixtures) body->DestroyFixture(f);
    s.fixtures.clear();

    Collider2D& c = *s.collider;
    Mat4 pose = PoseInBody(s);
    // SyncTransforms compares against these two to decide whether the fixtures still fit.
    s.builtPose = pose;
    s.seenVersion = c.GetObject().TransformVersion();
    auto toBody = [&](Vec2 p) { return Vec2(pose * Vec4(p, 0, 1)); };
    // The lengths of the pose's first two axes are the scale along x and y.
    float scaleX = glm::length(Vec2(pose[0])), scaleY = glm::length(Vec2(pose[1]));

    std::vector<ShapeOutline2D> outlines;
    c.Outlines(outlines);
    b2FixtureDef def;
    def.density = c.density_;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&s);
    std::vector<b2Vec2> hull;
    for (const ShapeOutline2D& o : outlines) {
        switch (o.kind) {
            case ShapeOutline2D::Kind::Polygon: {
                std::vector<Vec2> pts;
                for (Vec2 p : o.points) pts.push_back(toBody(p));
                // This leaves only the switch: the outline gets no fixture, and the next one is
                // still tried.
                if (!ConvexHull(pts, hull)) break;
                b2PolygonShape shape;
                shape.Set(hull.data(), static_cast<int32>(hull.size()));
                // The shape is a local, which is fine because CreateFixture makes its own copy.
                def.shape = &shape;
                s.fixtures.push_back(body->CreateFixture(&def));
                break;
            }
            case ShapeOutline2D::Kind::Circle: {
                // Box2D has no ellipses, so the larger scale counts: radius 0.5 scaled by (2,3)
                // becomes 1.5.
                float r = o.radius * std::max(scaleX, scaleY);
                if (r <= b2_linearSlop * 0.5f) break;
                b2CircleShape shape;
                shape.m_p = B2(toBody(o.center));
                shape.m_radius = r;
                def.shape = &shape;
                s.fixtures.push_back(body->CreateFixture(&def));
                break;
            }
            case ShapeOutline2D::Kind::Edge:
                // Consecutive points are joined, so 4 points give 3 edges. The line closes only if
                // the last point repeats the first.
                for (std::size_t i = 0; i + 1 < o.points.size(); ++i) {
                    Vec2 a = toBody(o.points[i]), b = toBody(o.points[i + 1]);
                    if (glm::length(b - a) < b2_linearSlop) continue;
                    b2EdgeShape shape;
                    shape.SetTwoSided(B2(a), B2(b));
                    def.shape = &shape;
                    s.fixtures.push_back(body->CreateFixture(&def));
                }
                break;
        }
    }
    // A sleeping body would not notice that its shape has changed.
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

// ---- joints -----------------------------------------------------------------------------------

void PhysicsWorld2D::AddJoint(FixedJoint2D& j, Rigidbody2D* other) {
    // A component holds one joint at a time, so adding again replaces the old one, even if the new
    // one then fails.
    RemoveJoint(j);
    Rigidbody2D* own = j.GetComponent<Rigidbody2D>();
    if (!own || !own->state_) {
        Log::Error("FixedJoint2D {}: its object has no simulated Rigidbody2D", j.GetObject().Path());
        return;
    }
    b2Body* a = own->state_->body;
    b2Body* b = nullptr;
    // A given body that is not simulated counts as none, and the joint holds to the world.
    if (other && other->state_) {
        b = other->state_->body;
    } else {
        // Held to the world: a static anchor body where the object stands.
        b2BodyDef def;
        def.position = a->GetPosition();
        // The anchor gets no user data, which is how it is recognised later, and it must be the
        // joint's body B, where RemoveJoint and SayGoodbye look for it.
        b = world_.CreateBody(&def);
    }
    b2WeldJointDef def;
    // The weld holds the offset and angle that the two bodies have at this moment.
    def.Initialize(a, b, a->GetPosition());
    def.collideConnected = j.enableCollision;
    auto* s = new detail::JointState;
    s->world = this;
    s->joint = &j;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(s);
    s->handle = world_.CreateJoint(&def);
    j.state_ = s;
    joints_.push_back(s);
    a->SetAwake(true);
}

void PhysicsWorld2D::RemoveJoint(FixedJoint2D& j) {
    detail::JointState* s = j.state_;
    if (!s) return;
    // Null when a body has already taken the joint with it; then just the record is left to
    // delete.
    if (s->handle) {
        b2Body* anchor = s->handle->GetBodyB();
        bool ownAnchor = anchor->GetUserData().pointer == 0;
        // The anchor is read from the joint above, before the joint is freed. The joint goes
        // before its anchor, or destroying the anchor would end in SayGoodbye.
        world_.DestroyJoint(s->handle);
        if (ownAnchor) world_.DestroyBody(anchor);
    }
    std::erase(joints_, s);
    j.state_ = nullptr;
    delete s;
}

void PhysicsWorld2D::SayGoodbye(b2Joint* joint) {
    // A body went and took the joint with it; the component stays, unconnected.
    auto* s = reinterpret_cast<detail::JointState*>(joint->GetUserData().pointer);
    if (!s) return;
    b2Body* anchor = joint->GetBodyB();
    if (anchor->GetUserData().pointer == 0) orphanAnchors_.push_back(anchor);
    s->handle = nullptr;
}

// ---- stepping ---------------------------------------------------------------------------------

void PhysicsWorld2D::SyncTransforms() {
    // Box2D is locked during a step and does not allow bodies to be moved.
    if (stepping_) return;
    for (auto* b : bodies_) {
        std::uint64_t v = b->object->TransformVersion();
        // Step records the version after its own write-back, so what gets past this line was moved
        // by something else.
        if (v == b->syncedVersion) continue;
        const Mat4& m = b->object->LocalToWorld();
        b->body->SetTransform(B2(PositionOf(m)), AngleOf(m));
        if (b->body->GetType() != b2_staticBody) b->body->SetAwake(true);
        b->syncedVersion = v;
    }
    for (auto* c : colliders_) {
        if (!c->body) continue;
        std::uint64_t v = c->collider->GetObject().TransformVersion();
        if (v == c->seenVersion) continue;
        c->seenVersion = v;
        // A collider that moved along with its body has a new version but the same pose within it.
        // It keeps its fixtures, and with them its contacts; a rebuild follows when an entry
        // differs by more than 1e-4.
        Mat4 pose = PoseInBody(*c);
        bool same = true;
        for (int i = 0; i < 4 && same; ++i)
            for (int k = 0; k < 4 && same; ++k)
                if (std::fabs(pose[i][k] - c->builtPose[i][k]) > 1e-4f) same = false;
        if (!same) RebuildCollider(*c);
    }
}

void PhysicsWorld2D::Step(float dt) {
    SyncTransforms();
    // Counted before simulating, so pairs that begin in this step carry its number.
    ++steps_;
    stepping_ = true;
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    for (auto* b : bodies_) {
        if (b->body->GetType() != b2_dynamicBody || !b->body->IsAwake()) continue;
        Object& o = *b->object;
        Vec3 p = o.Position();
        const b2Vec2& bp = b->body->GetPosition();
        // Box2D knows nothing of depth, so the object keeps its z, and below its tilt around x and
        // y.
        o.SetPosition({bp.x, bp.y, p.z});
        Vec3 e = o.EulerAngles();
        float degrees = b->body->GetAngle() * 180.0f / kPi;
        if (std::fabs(e.z - degrees) > 1e-4f) o.SetEulerAngles({e.x, e.y, degrees});
        // Without this the next sync would take the write-back for an outside move, set the
        // transform again and keep the body awake.
        b->syncedVersion = o.TransformVersion();
    }
    SenseKinematicTriggers();
    DispatchContacts();
    // Stay, for every pair still touching that did not begin in this step.
    std::vector<Pair> staying;
    // A copy, because handlers may cause entries of pairs_ to be erased while these are sent.
    for (auto& [key, pair] : pairs_) staying.push_back(pair);
    for (const Pair& p : staying) {
        // A pair that began in step 7 gets its first stay in step 8.
        if (!p.a || !p.b || p.began == steps_) continue;
        Send(p.a, p.b, p.trigger, p.points, p.relativeVelocity, 1, false);
        Send(p.b, p.a, p.trigger, p.points, p.relativeVelocity, 1, true);
    }
}

// ---- contacts ---------------------------------------------------------------------------------

void PhysicsWorld2D::SenseKinematicTriggers() {
    // Box2D makes no contacts between bodies of which neither is dynamic. A kinematic body (a
    // dragged object) still senses the triggers it passes through, and they sense it.
    using Key = std::pair<const Collider2D*, const Collider2D*>;
    std::map<Key, std::pair<Ref<Collider2D>, Ref<Collider2D>>> now;
    for (auto* b : bodies_) {
        if (b->body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) {
            struct Callback : b2QueryCallback {
                b2Fixture* self;
                std::vector<b2Fixture*> found;
                bool ReportFixture(b2Fixture* g) override {
                    // Pairs with a dynamic body are left out, as Box2D reports those through
                    // BeginContact. Two solid fixtures are left out too, since only triggers are
                    // sensed here.
                    if (g->GetBody() != self->GetBody() && g->GetBody()->GetType() != b2_dynamicBody &&
                        (self->IsSensor() || g->IsSensor()))
                        found.push_back(g);
                    return true;
                }
            } cb;
            cb.self = f;
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, b->body->GetTransform(), child);
                world_.QueryAABB(&cb, box);
            }
            for (b2Fixture* g : cb.found) {
                // The query compared boxes; this tests the shapes themselves.
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                Collider2D* a = ColliderOf(f);
                Collider2D* c = ColliderOf(g);
                if (!a || !c || a == c) continue;
                // Ordering by address gives both directions one key, so two kinematic bodies that
                // find each other count as one pair.
                Key key = a < c ? Key{a, c} : Key{c, a};
                now.try_emplace(key, Ref<Collider2D>(const_cast<Collider2D*>(key.first)),
                                Ref<Collider2D>(const_cast<Collider2D*>(key.second)));
            }
        }
    }
    // The difference from the last step makes the events: if A-B was sensed before and B-C is now,
    // B-C begins and A-B ends.
    for (auto& [key, refs] : now)
        if (!sensed_.count(key)) events_.push_back({true, refs.first, refs.second, true, {}, Vec2(0)});
    for (auto& [key, refs] : sensed_)
        if (!now.count(key)) events_.push_back({false, refs.first, refs.second, true, {}, Vec2(0)});
    sensed_ = std::move(now);
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    ContactEvent e;
    e.begin = true;
    e.a = a;
    e.b = b;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!e.trigger) {
        // The manifold must be read during the callback. Box2D's normal points from fixture A to
        // fixture B, the direction that Send expects.
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            e.points.push_back({V2(m.points[i]), V2(m.normal)});
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        // B's velocity as seen from A: with A at (1,0) and B at (-2,0) it is (-3,0). Spin is not
        // included.
        e.relativeVelocity = V2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
    }
    events_.push_back(std::move(e));
}

// Box2D calls this outside the step too, when a touching fixture or body is destroyed.
void PhysicsWorld2D::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    ContactEvent e;
    e.begin = false;
    e.a = a;
    e.b = b;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    events_.push_back(std::move(e));
}

// Tells one side of a pair about the other. Phase 0 is enter, 1 stay and 2 exit; flip is true when
// self is the pair's second collider.
void PhysicsWorld2D::Send(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool trigger,
                          const std::vector<ContactPoint2D>& points, Vec2 relativeVelocity, int phase, bool flip) {
    Collider2D* mine = self.TryGet();
    Collider2D* theirs = other.TryGet();
    if (!mine || !theirs) return;
    // The collider's own object hears it, and so does its body's object when that is another.
    Object* objects[2] = {&mine->GetObject(), nullptr};
    if (Rigidbody2D* rb = mine->AttachedRigidbody(); rb && &rb->GetObject() != objects[0])
        objects[1] = &rb->GetObject();
    Collision2D collision;
    if (!trigger) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = theirs->AttachedRigidbody();
        collision.contacts = points;
        // Stored normals point from the pair's first collider to its second, the velocity is the
        // second's relative to the first; each side hears them from where it stands.
        collision.relativeVelocity = flip ? -relativeVelocity : relativeVelocity;
        // With a stored normal of (0,1), the first collider hears (0,-1) and the second (0,1), so
        // for both it points from the other towards themselves.
        if (!flip)
            for (auto& c : collision.contacts) c.normal = -c.normal;
    }
    for (Object* o : objects) {
        if (!o || !o->IsAlive()) continue;
        auto components = o->Components();
        for (auto& comp : components) {
            auto* h = dynamic_cast<ContactHandler2D*>(comp.get());
            // Checked anew for each component, because a handler called before may have destroyed
            // or disabled something.
            if (!h || !comp->IsAlive() || !comp->Enabled() || !theirs->IsAlive()) continue;
            try {
                if (trigger) {
                    if (phase == 0) h->OnTriggerEnter2D(*theirs);
                    if (phase == 1) h->OnTriggerStay2D(*theirs);
                    if (phase == 2) h->OnTriggerExit2D(*theirs);
                } else {
                    if (phase == 0) h->OnCollisionEnter2D(collision);
                    if (phase == 1) h->OnCollisionStay2D(collision);
                    if (phase == 2) h->OnCollisionExit2D(collision);
                }
            } catch (const std::exception& e) {
                // A throwing handler is logged, so the remaining ones still hear the contact and
                // the dispatch can finish.
                Log::Exception(e);
            }
        }
    }
}

void PhysicsWorld2D::DispatchContacts() {
    // Game code may add and remove colliders from a callback: never inside the step, and never
    // re-entering this loop (events raised meanwhile wait for the next round).
    if (stepping_ || dispatching_ || !Engine::HasCurrent()) return;
    dispatching_ = true;
    while (!events_.empty()) {
        // The queue is taken out first, so events raised by handlers go into a fresh one and the
        // outer loop picks them up.
        auto events = std::move(events_);
        events_.clear();
        for (ContactEvent& e : events) {
            auto key = std::make_pair<const Collider2D*, const Collider2D*>(e.a.TryGet() ? &*e.a : nullptr,
                                                                            e.b.TryGet() ? &*e.b : nullptr);
            // If either collider is gone, the event is dropped.
            if (!key.first || !key.second) continue;
            // Box2D may name the two colliders in either order, but pairs_ needs one key for them.
            // Swapping the sides turns normal and velocity round as well.
            if (key.first > key.second) {
                std::swap(key.first, key.second);
                std::swap(e.a, e.b);
                e.relativeVelocity = -e.relativeVelocity;
                for (auto& p : e.points) p.normal = -p.normal;
            }
            if (e.begin) {
                // Several fixtures of one collider make one pair.
                auto [it, fresh] = pairs_.try_emplace(key);
                // A collider of two fixtures landing on the ground brings two begins but one
                // enter, and the first one's points are kept.
                if (!fresh) continue;
                // Stay and exit are sent with these values from the start of the contact. The step
                // number holds back the stay in the same step.
                it->second = {e.a, e.b, e.trigger, e.points, e.relativeVelocity, steps_};
                Send(e.a, e.b, e.trigger, e.points, e.relativeVelocity, 0, false);
                Send(e.b, e.a, e.trigger, e.points, e.relativeVelocity, 0, true);
            } else {
                auto it = pairs_.find(key);
                if (it == pairs_.end()) continue;
                // Only when the last touching fixture pair of the two colliders parts.
                bool still = false;
                Collider2D* ca = e.a.TryGet();
                // Looks through the contacts of the first collider's body for one still touching
                // between these two. Sensed kinematic pairs have no such contact, so they end at
                // once.
                if (ca && ca->state_ && ca->state_->body) {
                    for (b2ContactEdge* edge = ca->state_->body->body->GetContactList(); edge && !still;
                         edge = edge->next) {
                        b2Contact* c = edge->contact;
                        if (!c->IsTouching()) continue;
                        Collider2D* x = ColliderOf(c->GetFixtureA());
                        Collider2D* y = ColliderOf(c->GetFixtureB());
                        if ((x == key.first && y == key.second) || (x == key.second && y == key.first)) still = true;
                    }
                }
                if (still) continue;
                // Copied and erased before sending, so the exit does not depend on an entry that a
                // handler could affect.
                Pair pair = it->second;
                pairs_.erase(it);
                Send(pair.a, pair.b, pair.trigger, pair.points, pair.relativeVelocity, 2, false);
                Send(pair.b, pair.a, pair.trigger, pair.points, pair.relativeVelocity, 2, true);
            }
        }
    }
    // Pairs whose colliders are gone end quietly.
    std::erase_if(pairs_, [](const auto& kv) { return !kv.second.a || !kv.second.b; });
    dispatching_ = false;
}

}  // namespace engine
