#include "engine/register_components.h"

namespace engine_layer {
void RegisterSkeletonComponents() {}
}  // namespace engine_layer
