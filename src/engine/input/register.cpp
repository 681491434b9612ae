#include "engine/register_components.h"

namespace engine_layer {
void RegisterInputComponents() {}
}  // namespace engine_layer
