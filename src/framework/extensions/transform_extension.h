#pragma once
// Operations on scene objects and their transforms: layers, children by name, re-parenting for
// UI, 2D look-at, child positions and canvas positions.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

struct GameObjectExtension {
    /// Whether the object's layer is the layer of that name (a name that is no layer matches nothing).
    static bool CompareLayer(const engine::Object& object, std::string_view layerName);
    /// Sets the layer of the object and of every descendant, inactive ones too.
    static void SetLayerRecursively(engine::Object& object, int layer);
    /// The same by layer name; a name that is no layer changes nothing.
    static void SetLayerRecursively(engine::Object& object, std::string_view layerName);
    /// Casts a ray from the object's world position along the normalised direction (one shorter
    /// than 0.00001 counts as none) against the 2D colliders of that one layer, up to the distance;
    /// the object of the collider hit, or null.
    static engine::Object* RaycastCollider2DTarget(const engine::Object& object, engine::Vec3 direction,
                                                   std::string_view layerName, float maxDistance);
};

struct TransformExtension {
    static constexpr engine::Vec3 CenterViewportPoint{0.5f, 0.5f, 0};

    /// Gives every direct child back to the pool service, from the last to the first.
    static void DestroyChildren(engine::Object& parent);
    /// Destroys (not pools) every descendant, at any depth, whose name equals `name` (exact) or
    /// contains it; never the object itself.
    static void DestroyChildren(engine::Object& parent, std::string_view name, bool exact);
    /// The child of that name (a path of names descends); a new child at the local origin when
    /// missing and `create` is set, else null.
    static engine::Object* GetChildByName(engine::Object& parent, std::string_view name, bool create);
    /// Re-parents keeping the world position, then local scale 1 and local position 0.
    static void SetParentUI(engine::Object& object, engine::Object* parent);
    /// Turns about z so that the local x axis (or y) points at the target.
    static void LookAtAxisX2D(engine::Object& object, engine::Vec3 target);
    static void LookAtAxisY2D(engine::Object& object, engine::Vec3 target);
    static void LookAtAxisX2D(engine::Object& object, const engine::Object& target) {
        LookAtAxisX2D(object, target.Position());
    }
    static void LookAtAxisY2D(engine::Object& object, const engine::Object& target) {
        LookAtAxisY2D(object, target.Position());
    }
    static std::vector<engine::Vec3> GetChildrenPositions(const engine::Object& parent);
    /// The world bounds of the first active renderer on the object or below it, grown to hold
    /// every further one; an empty rectangle at the object's position when there is none.
    static engine::Rect CombineBounds(const engine::Object& object);
    /// An anchored position inside a canvas of `size` and `pivot` for a world point seen by `camera`.
    static engine::Vec2 WorldToCanvasPosition(engine::Vec2 size, engine::Vec2 pivot, const engine::Camera& camera,
                                              engine::Vec3 world);
};

namespace Qorv {
struct TransformExtensions {
    static void SetParentUI(engine::Object& object, engine::Object* parent) {
        ::TransformExtension::SetParentUI(object, parent);
    }
    /// The object's rectangle transform (its "RectTransform" component), or null.
    static engine::Component* rectTransform(const engine::Object& object);
    /// Anchors from (0, 0) to (1, 1) and the anchored position at 0; the size offset stays.
    static void StretchFull(engine::Component& rectTransform);
};
}  // namespace Qorv

/// A rectangle of the framework, by its four edges.
struct Bound2D {
    float XLow = 0, XHigh = 0, YLow = 0, YHigh = 0;
};

struct Vector3Extension {
    /// The squared distance is at most `epsilon` (squared, not the distance).
    static bool Compare(engine::Vec3 a, engine::Vec3 b, double epsilon);
    static bool InsideCircle(engine::Vec3 point, engine::Vec3 centre, float radius);
    /// x and y uniformly in the bound (ends included), z of `v`.
    static engine::Vec3 RandomInBound2D(engine::Vec3 v, const Bound2D& bound);
    enum class Midpoint { ToEven, AwayFromZero };
    static engine::Vec3 Round(engine::Vec3 v, int decimals, Midpoint rule = Midpoint::ToEven);
    static engine::Vec2 Round(engine::Vec2 v, int decimals, Midpoint rule = Midpoint::ToEven);
};
