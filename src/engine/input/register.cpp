/*
 * Hands Selectable and DragTranslate, the components of the input module, to the engine's
 * component registry.
 */
#include "engine/input/drag_translate.h"
#include "engine/input/selectable.h"
#include "engine/register_components.h"

namespace engine_layer {
void RegisterInputComponents() {
    engine::ComponentRegistry::Register<engine::Selectable>();
    engine::ComponentRegistry::Register<engine::DragTranslate>();
}
}  // namespace engine_layer
