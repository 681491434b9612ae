#include "engine/register_components.h"

namespace engine_layer {
void RegisterTweenComponents() {}
}  // namespace engine_layer
