#include "engine/register_components.h"

namespace engine_layer {
void RegisterRenderComponents() {}
}  // namespace engine_layer
