#pragma once
// 2D colliders: box, circle, polygon and edge. A collider's shape is in its object's local units
// (scaled, rotated and offset with it). It attaches to the Rigidbody2D of its object or nearest
// ancestor; without one it stands still where its object is, and follows the object when moved.
// A trigger senses overlaps (OnTrigger*2D) without pushing anything.
//
// Shapes are rebuilt when a setter changes them or the object's scale changes, not every step.

#include <vector>

#include "engine/core/math.h"
#include "engine/input/selectable.h"
#include "engine/physics/physics2d.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct ColliderState;
}

/// A shape in the collider's local units, as the world builds it.
struct ShapeOutline2D {
    enum class Kind { Polygon, Circle, Edge };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // convex polygon (at most 8) or edge polyline
    Vec2 center{0};            // circle
    float radius = 0;          // circle
};

class Collider2D : public Component, public HitShape {
public:
    static void Describe(Fields<Collider2D>& f);

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float Density() const { return density_; }
    void SetDensity(float density);
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }
    void SetMaterial(float friction, float bounciness);

    /// The body it is attached to (null when it stands on its own or is not simulated).
    Rigidbody2D* AttachedRigidbody() const;
    /// Whether the world point lies inside the shape (edges contain nothing).
    bool OverlapPoint(Vec2 world) const;
    /// A finger's ray meets the shape where it crosses the object's plane (selectables use it).
    bool HitBy(const Ray& ray, float& distance) const override;
    /// Whether the two shapes touch or overlap where they stand now.
    bool IsTouching(const Collider2D& other) const;
    /// World bounds; empty (zero size at the object) when not simulated.
    Rect Bounds() const;
    /// Rebuilds the shape in the simulation (after changing what the shape is built from).
    void Refresh();

    /// The shapes to build, in local units, offset included.
    virtual void Outlines(std::vector<ShapeOutline2D>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::ColliderState;
    friend class PhysicsWorld2D;
    bool isTrigger_ = false;
    Vec2 offset_{0};
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    detail::ColliderState* state_ = nullptr;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& f);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    void Outlines(std::vector<ShapeOutline2D>& out) const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& f);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    void Outlines(std::vector<ShapeOutline2D>& out) const override;

private:
    float radius_ = 0.5f;
};

/// One or more closed outlines, each a solid polygon (concave ones are split into convex parts).
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& f);
    const std::vector<std::vector<Vec2>>& Paths() const { return paths_; }
    void SetPaths(std::vector<std::vector<Vec2>> paths);
    void SetPath(std::vector<Vec2> points) { SetPaths({std::move(points)}); }
    /// Boxes as solid parts (centre and size in local units), for shapes made of rectangles.
    void SetBoxes(const std::vector<Rect>& boxes);
    void Outlines(std::vector<ShapeOutline2D>& out) const override;
    void Awake() override;

private:
    void Decompose();
    std::vector<std::vector<Vec2>> paths_;
    std::vector<std::vector<Vec2>> convex_;
};

/// An open polyline that collides on both sides (floors, walls, ramps).
class EdgeCollider2D : public Collider2D {
public:
    static void Describe(Fields<EdgeCollider2D>& f);
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    void Outlines(std::vector<ShapeOutline2D>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
