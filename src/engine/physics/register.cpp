#include "engine/register_components.h"

namespace engine_layer {
void RegisterPhysicsComponents() {}
}  // namespace engine_layer
