#pragma once
// The few 3D physics tests the game uses, over simple shapes of its own: boxes and spheres that a
// ray along a finger can hit, and triggers that notice when another 3D collider enters or leaves
// them. There is no 3D simulation: nothing moves by itself.
//
// Triggers are checked once per fixed step (after the 2D world): a pair of enabled colliders of
// which at least one is a trigger raises OnTriggerEnter once when they begin to overlap and
// OnTriggerExit once when they part (or one is disabled), on components of both objects that also
// derive from TriggerHandler3D.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/selectable.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

class Collider3D;

struct RaycastHit {
    Ref<Collider3D> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

class TriggerHandler3D {
public:
    virtual ~TriggerHandler3D() = default;
    virtual void OnTriggerEnter(Collider3D& other) {}
    virtual void OnTriggerExit(Collider3D& other) {}
};

class Collider3D : public Component, public HitShape {
public:
    bool isTrigger = false;
    /// Centre of the shape in local units.
    Vec3 center{0};

    static void Describe(Fields<Collider3D>& f) {
        f.Optional("isTrigger", &Collider3D::isTrigger);
        f.Optional("center", &Collider3D::center);
    }

    /// The nearest point where the ray enters the shape within `maxDistance` (a ray starting
    /// inside hits at distance 0).
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    /// Selectables ask through this: the ray's entry into the shape.
    bool HitBy(const Ray& ray, float& distance) const override;
    /// Whether the two shapes overlap where they stand now.
    bool Overlaps(const Collider3D& other) const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Collider3D*>& Enabled();
};

/// A box of `size` local units, turned and scaled with its object.
class BoxCollider : public Collider3D {
public:
    Vec3 size{1};
    static void Describe(Fields<BoxCollider>& f) {
        f.Inherit<Collider3D>();
        f.Optional("size", &BoxCollider::size);
    }
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    /// World centre, axes (unit) and half sizes.
    void WorldBox(Vec3& centre, Vec3 axes[3], Vec3& half) const;
};

/// A sphere, its radius scaled by the largest axis of its object's scale.
class SphereCollider : public Collider3D {
public:
    float radius = 0.5f;
    static void Describe(Fields<SphereCollider>& f) {
        f.Inherit<Collider3D>();
        f.Optional("radius", &SphereCollider::radius);
    }
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Vec3 WorldCentre() const;
    float WorldRadius() const;
};

class Physics {
public:
    /// Every collider the ray enters within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                              std::uint32_t layerMask = kDefaultRaycastLayers);
    /// The nearest one.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                        std::uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
