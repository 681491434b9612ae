#include "engine/register_components.h"

namespace engine_layer {
void RegisterUiComponents() {}
}  // namespace engine_layer
