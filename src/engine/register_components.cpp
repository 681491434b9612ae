#include "engine/register_components.h"

namespace engine_layer {
void RegisterComponents() {}
}  // namespace engine_layer
