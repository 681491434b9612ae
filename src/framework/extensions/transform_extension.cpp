/*
 * Works on scene objects and on plain vectors: layers, children, re-parenting, facing a target,
 * canvas positions, bounds and rounding. Two ways of removing children differ in where the objects
 * go: one hands direct children to the pool service found through the ServiceLocator, the other
 * gathers matching descendants and destroys them through the world. Both run from last to first.
 * The vector helpers keep no state, apart from the random point, which draws from the engine's
 * generator.
 */
#include "framework/extensions/transform_extension.h"

#include <cfenv>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/draw.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"

bool GameObjectExtension::CompareLayer(const engine::Object& object, std::string_view layerName) {
    int layer = engine::Layers::NameToLayer(layerName);
    return layer >= 0 && object.Layer() == layer;
}

void GameObjectExtension::SetLayerRecursively(engine::Object& object, int layer) {
    object.SetLayer(layer);
    for (auto& child : object.Children()) SetLayerRecursively(*child, layer);
}

// Resolves the name once, then leaves the descent to the overload that takes a number.
void GameObjectExtension::SetLayerRecursively(engine::Object& object, std::string_view layerName) {
    int layer = engine::Layers::NameToLayer(layerName);
    if (layer >= 0) SetLayerRecursively(object, layer);
}

engine::Object* GameObjectExtension::RaycastCollider2DTarget(const engine::Object& object, engine::Vec3 direction,
                                                             std::string_view layerName, float maxDistance) {
    engine::Vec2 d(direction.x, direction.y);
    // Measured after z is dropped, so a direction straight along z has length 0 and counts as
    // none.
    float length = glm::length(d);
    d = length < 0.00001f ? engine::Vec2(0) : d / length;
    engine::Vec3 from = object.Position();
    auto hit = engine::Physics2D::Raycast({from.x, from.y}, d, maxDistance, engine::Layers::Mask(layerName));
    auto* collider = hit.collider.TryGet();
    return collider ? &collider->GetObject() : nullptr;
}

void TransformExtension::DestroyChildren(engine::Object& parent) {
    auto children = parent.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // The service is requested per child, so a parent without children needs no pool service
        // registered.
        Qorv::Services::ServiceLocator::RequireService<Qorv::Pools::IPoolService>().Despawn(it->get());
    }
}

namespace {
// Lists a match before its own descendants and still searches below it. With `exact` off, an empty
// name matches every descendant.
void Collect(engine::Object& o, std::string_view name, bool exact, std::vector<engine::Object*>& out) {
    for (auto& child : o.Children()) {
        bool match = exact ? child->Name() == name : child->Name().find(name) != std::string::npos;
        if (match) out.push_back(child.get());
        Collect(*child, name, exact, out);
    }
}
}  // namespace

void TransformExtension::DestroyChildren(engine::Object& parent, std::string_view name, bool exact) {
    std::vector<engine::Object*> found;
    Collect(parent, name, exact, found);
    // Collecting first keeps the tree unchanged while it is walked. Going backwards destroys
    // descendants before their ancestors, so no pointer in the list is reached after its parent's
    // destruction.
    for (auto it = found.rbegin(); it != found.rend(); ++it) parent.GetWorld().Destroy(*it);
}

engine::Object* TransformExtension::GetChildByName(engine::Object& parent, std::string_view name, bool create) {
    if (auto* found = parent.Find(name)) return found;
    if (!create) return nullptr;
    engine::Object& made = parent.GetWorld().Create(std::string(name), &parent);
    made.SetLocalPosition(engine::Vec3(0));
    return &made;
}

void TransformExtension::SetParentUI(engine::Object& object, engine::Object* parent) {
    object.SetParent(parent, true);
    // Scale and position are set after SetParent, since keeping the world position means that call
    // works out new local values. The rotation is not reset here.
    object.SetLocalScale(engine::Vec3(1));
    object.SetLocalPosition(engine::Vec3(0));
}

namespace {
// The angle in degrees, 0 to 180 and without a side, so callers add the sign. `axis` must have
// length 1; a zero direction gives 0.
float AngleBetween(engine::Vec3 axis, engine::Vec3 direction) {
    float length = glm::length(direction);
    if (length <= 0) return 0;
    // Rounding can push the quotient slightly past 1, where acos would give NaN.
    float c = std::clamp(glm::dot(axis, direction) / length, -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}
}  // namespace

void TransformExtension::LookAtAxisX2D(engine::Object& object, engine::Vec3 target) {
    engine::Vec3 from = object.Position();
    float angle = AngleBetween({1, 0, 0}, target - from);
    // A target below turns clockwise: from the origin, (0, -1) gives 90 degrees, negated to -90.
    if (!(target.y > from.y)) angle = -angle;
    object.SetLocalRotation(engine::QuatFromEuler({0, 0, angle}));
}

void TransformExtension::LookAtAxisY2D(engine::Object& object, engine::Vec3 target) {
    engine::Vec3 from = object.Position();
    float angle = AngleBetween({0, 1, 0}, target - from);
    // Turning the y axis counter-clockwise swings it to the left, so only targets on the left keep
    // a positive angle; (1, 0) gives -90.
    if (!(target.x < from.x)) angle = -angle;
    object.SetLocalRotation(engine::QuatFromEuler({0, 0, angle}));
}

std::vector<engine::Vec3> TransformExtension::GetChildrenPositions(const engine::Object& parent) {
    std::vector<engine::Vec3> out;
    for (auto& child : parent.Children()) out.push_back(child->Position());
    return out;
}

engine::Vec2 TransformExtension::WorldToCanvasPosition(engine::Vec2 size, engine::Vec2 pivot,
                                                       const engine::Camera& camera, engine::Vec3 world) {
    engine::Vec2 screen = camera.WorldToScreen(world);
    engine::Rect view = camera.Viewport();
    engine::Vec2 v{view.width > 0 ? (screen.x - view.x) / view.width : 0,
                   view.height > 0 ? (screen.y - view.y) / view.height : 0};
    // Measured from the pivot: with width 1920 and pivot 0.5, the viewport's left edge gives -960,
    // its centre 0 and its right edge 960. A viewport without width or height counts as fraction
    // 0.
    return {v.x * size.x - size.x * pivot.x, v.y * size.y - size.y * pivot.y};
}

bool Vector3Extension::Compare(engine::Vec3 a, engine::Vec3 b, double epsilon) {
    engine::Vec3 d = a - b;
    // An epsilon of 0.01 therefore accepts points up to 0.1 apart.
    return static_cast<double>(glm::dot(d, d)) <= epsilon;
}

bool Vector3Extension::InsideCircle(engine::Vec3 point, engine::Vec3 centre, float radius) {
    engine::Vec3 d = point - centre;
    // z takes part as well, so a flat test needs both points at the same z. A point on the edge is
    // inside.
    return glm::dot(d, d) <= radius * radius;
}

engine::Vec3 Vector3Extension::RandomInBound2D(engine::Vec3 v, const Bound2D& b) {
    // Braces evaluate from left to right, so x is drawn before y.
    return {engine::Random::Range(b.XLow, b.XHigh), engine::Random::Range(b.YLow, b.YHigh), v.z};
}

namespace {
float RoundOne(float value, int decimals, Vector3Extension::Midpoint rule) {
    double scale = std::pow(10.0, decimals);
    double x = static_cast<double>(value) * scale;
    // Only halves differ: 0.125 to two decimals is 12.5 when scaled, giving 0.12 with ToEven and
    // 0.13 with AwayFromZero. nearbyint follows the current rounding mode, which is to even by
    // default.
    double r = rule == Vector3Extension::Midpoint::ToEven ? std::nearbyint(x) : std::round(x);
    return static_cast<float>(r / scale);
}
}  // namespace

engine::Vec3 Vector3Extension::Round(engine::Vec3 v, int decimals, Midpoint rule) {
    return {RoundOne(v.x, decimals, rule), RoundOne(v.y, decimals, rule), RoundOne(v.z, decimals, rule)};
}

engine::Vec2 Vector3Extension::Round(engine::Vec2 v, int decimals, Midpoint rule) {
    return {RoundOne(v.x, decimals, rule), RoundOne(v.y, decimals, rule)};
}

engine::RectTransform* Qorv::TransformExtensions::rectTransform(const engine::Object& object) {
    return object.GetComponent<engine::RectTransform>();
}

void Qorv::TransformExtensions::StretchFull(engine::RectTransform& rect) {
    rect.anchorMin = engine::Vec2(0, 0);
    rect.anchorMax = engine::Vec2(1, 1);
    rect.anchoredPosition = engine::Vec2(0, 0);
}

engine::Rect TransformExtension::CombineBounds(const engine::Object& object) {
    std::optional<engine::Rect> bounds;
    for (auto* renderer : object.GetComponentsInChildren<engine::Renderable>()) {
        auto b = renderer->IsActiveAndEnabled() ? renderer->Bounds() : std::nullopt;
        if (!b) continue;
        // Starting from the first real bounds, not an empty rectangle, keeps the world origin from
        // being pulled in.
        if (!bounds) {
            bounds = b;
            continue;
        }
        // x from 0 to 2 joined with x from 5 to 6 gives x 0 and width 6, the gap included.
        engine::Vec2 lo = glm::min(bounds->Min(), b->Min()), hi = glm::max(bounds->Max(), b->Max());
        bounds = engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    engine::Vec3 p = object.Position();
    return bounds.value_or(engine::Rect{p.x, p.y, 0, 0});
}
