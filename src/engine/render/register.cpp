/*
 * Puts the camera and the sprite, line and particle renderers into the engine's component
 * registry, one template call per type.
 */
#include "engine/register_components.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace engine_layer {
// No static initialiser does this work, so these registrations take effect only once this is
// called.
void RegisterRenderComponents() {
    engine::ComponentRegistry::Register<engine::Camera>();
    engine::ComponentRegistry::Register<engine::SpriteRenderer>();
    engine::ComponentRegistry::Register<engine::LineRenderer>();
    engine::ComponentRegistry::Register<engine::ParticleSystem>();
}
}  // namespace engine_layer
