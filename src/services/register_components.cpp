/*
 * Adds InScenePlacement to the engine's component registry; further component classes of this
 * layer would be registered here too.
 */
#include "services/register_components.h"

#include "engine/scene/component.h"
#include "services/in_scene_placement.h"

namespace services_layer {
void RegisterComponents() { engine::ComponentRegistry::Register<services::InScenePlacement>(); }
}  // namespace services_layer
