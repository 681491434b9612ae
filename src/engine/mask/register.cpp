#include "engine/register_components.h"

namespace engine_layer {
void RegisterMaskComponents() {}
}  // namespace engine_layer
