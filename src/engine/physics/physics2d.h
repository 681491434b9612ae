#pragma once
// Physics2D: the queries of the 2D physics world, and what its callbacks carry. The world steps
// once per fixed step (0.02 s), after FixedUpdate. Units are world units (100 reference pixels);
// gravity is (0, -9.81) units per second squared unless set.
//
// Queries see where objects stand now: static and kinematic objects moved since the last step
// are brought up to date first. Triggers answer queries too. A ray or cast that starts inside a
// collider hits it at distance 0; a ray of zero direction is the test of the point under its
// origin.
//
// A component gets contact callbacks by also deriving from ContactHandler2D; they arrive after the
// step, for the colliders of its object and of the colliders attached to its object's body. A pair
// needs a body on one side: a dynamic one for collisions, a dynamic or kinematic one for triggers.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Object;

/// Layer 2 is left out of ray casts and point tests unless a mask names it.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};
    /// From the origin along the ray (or the cast's travel), world units.
    float distance = 0;
    /// distance / the query's length (0 when that was infinite).
    float fraction = 0;
    explicit operator bool() const;
    Rigidbody2D* rigidbody() const;
    Object* object() const;
};

struct ContactPoint2D {
    Vec2 point{0};
    Vec2 normal{0};  // from the other collider towards this one
};

struct Collision2D {
    Ref<Collider2D> collider;       // the other one
    Ref<Collider2D> otherCollider;  // the one of the receiving object
    Ref<Rigidbody2D> rigidbody;     // the other one's body, if it has one
    std::vector<ContactPoint2D> contacts;
    Vec2 relativeVelocity{0};
};

/// Contact callbacks. Enter and exit come once per pair of colliders; stay every step between.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

class Physics2D {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    /// Whether queries report triggers (true by default).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// The first collider along the ray within `distance`.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                                std::uint32_t layerMask = kDefaultRaycastLayers);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                                                std::uint32_t layerMask = kDefaultRaycastLayers);
    /// The first collider that a disc of `radius` touches, moved from `origin` along `direction`.
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfiniteDistance,
                                   std::uint32_t layerMask = kDefaultRaycastLayers);
    /// A collider containing the point (the most recently enabled, when several do).
    static Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);

    /// Pushes the poses of moved objects into their bodies now (queries and steps do it).
    static void SyncTransforms();
    /// Bodies and joints alive in the simulation, for tests and statistics.
    static int BodyCount();
    static int JointCount();
};

}  // namespace engine
