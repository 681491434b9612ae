/*
 * Registers TweenAnimation with the component registry; it does nothing until called.
 */
#include "engine/register_components.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"

namespace engine_layer {
void RegisterTweenComponents() { engine::ComponentRegistry::Register<engine::TweenAnimation>(); }
}  // namespace engine_layer
