/*
 * Hands the 2D body, the four 2D colliders, the fixed joint and two 3D colliders to
 * ComponentRegistry, one Register call per type; a type added to the list needs its header
 * included above.
 */
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/register_components.h"
#include "engine/scene/component.h"

namespace engine_layer {
void RegisterPhysicsComponents() {
    using namespace engine;
    ComponentRegistry::Register<Rigidbody2D>();
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<PolygonCollider2D>();
    ComponentRegistry::Register<EdgeCollider2D>();
    ComponentRegistry::Register<FixedJoint2D>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<SphereCollider>();
}
}  // namespace engine_layer
