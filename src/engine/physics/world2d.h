#pragma once
// The 2D simulation behind the physics components: one Box2D world per running engine, stepped
// in the engine's fixed step. Private to engine/physics: only its .cpp files include this, and
// they are the only place that sees Box2D.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

class PhysicsWorld2D;

namespace detail {

struct ColliderState;

/// A body in the simulation: a Rigidbody2D's, or the standing body of a collider without one.
struct BodyState {
    PhysicsWorld2D* world = nullptr;
    b2Body* body = nullptr;
    Object* object = nullptr;          // whose pose the body has
    Rigidbody2D* rigidbody = nullptr;  // null for a collider's standing body
    std::vector<ColliderState*> colliders;
    std::uint64_t syncedVersion = 0;
    std::size_t index = 0;  // in the world's list
};

struct ColliderState {
    PhysicsWorld2D* world = nullptr;
    Collider2D* collider = nullptr;
    BodyState* body = nullptr;
    bool ownsBody = false;
    std::vector<b2Fixture*> fixtures;
    Mat4 builtPose{1};  // the collider's pose in its body's frame when the fixtures were built
    std::uint64_t seenVersion = 0;
    std::uint64_t serial = 0;  // order of enabling
};

struct JointState {
    PhysicsWorld2D* world = nullptr;
    FixedJoint2D* joint = nullptr;
    b2Joint* handle = nullptr;
};

}  // namespace detail

class PhysicsWorld2D final : public b2ContactListener, public b2DestructionListener {
public:
    /// The world of the running engine, made (and hooked into its fixed step) on first use.
    static PhysicsWorld2D& Current();
    /// The world of the running engine if one was made, else null.
    static PhysicsWorld2D* Existing();

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    b2World& World() { return world_; }

    // Bodies and colliders, called by the components.
    void AddRigidbody(Rigidbody2D& rb);
    void RemoveRigidbody(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void RebuildCollider(detail::ColliderState& s);
    void AddJoint(FixedJoint2D& j, Rigidbody2D* other);
    void RemoveJoint(FixedJoint2D& j);

    void Step(float dt);
    void SyncTransforms();
    int BodyCount() const { return static_cast<int>(bodies_.size()); }
    int JointCount() const { return world_.GetJointCount(); }
    bool QueriesHitTriggers() const { return hitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { hitTriggers_ = hit; }

    static Collider2D* ColliderOf(const b2Fixture* f);
    /// Order in which colliders entered the simulation (later ones lie on top for point tests).
    static std::uint64_t SerialOf(const Collider2D* c) { return c->state_ ? c->state_->serial : 0; }
    /// Whether a fixture answers a query with this mask.
    bool Accepts(const b2Fixture* f, std::uint32_t layerMask) const;

private:
    // b2ContactListener, b2DestructionListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    detail::BodyState* MakeBody(Object& object, Rigidbody2D* rb);
    void DestroyBody(detail::BodyState* b);
    void Attach(detail::ColliderState& s);
    void Detach(detail::ColliderState& s);
    void ReattachUnder(Object& root);
    Mat4 PoseInBody(const detail::ColliderState& s) const;
    void DispatchContacts();
    void SenseKinematicTriggers();

    struct ContactEvent {
        bool begin = true;
        Ref<Collider2D> a, b;
        bool trigger = false;
        std::vector<ContactPoint2D> points;  // normals from a towards b
        Vec2 relativeVelocity{0};            // b's velocity relative to a's
    };
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        std::vector<ContactPoint2D> points;
        Vec2 relativeVelocity{0};
        std::uint64_t began = 0;  // the step it began in
    };
    void Send(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool trigger,
              const std::vector<ContactPoint2D>& points, Vec2 relativeVelocity, int phase, bool flip);

    b2World world_;
    std::vector<detail::BodyState*> bodies_;
    std::vector<detail::ColliderState*> colliders_;
    std::vector<detail::JointState*> joints_;
    std::vector<ContactEvent> events_;
    std::vector<b2Body*> orphanAnchors_;  // world anchors of joints that a body took with it
    std::map<std::pair<const Collider2D*, const Collider2D*>, Pair> pairs_;
    // Trigger overlaps between bodies that are neither dynamic, which Box2D does not report.
    std::map<std::pair<const Collider2D*, const Collider2D*>, std::pair<Ref<Collider2D>, Ref<Collider2D>>> sensed_;
    std::uint64_t serial_ = 0;
    std::uint64_t steps_ = 0;
    bool hitTriggers_ = true;
    bool stepping_ = false;
    bool dispatching_ = false;
};

/// Colliders' poses: pure 2D parts of a world matrix.
inline Vec2 PositionOf(const Mat4& m) { return {m[3][0], m[3][1]}; }
inline float AngleOf(const Mat4& m) { return std::atan2(m[0][1], m[0][0]); }

}  // namespace engine
