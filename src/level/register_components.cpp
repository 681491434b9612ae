#include "level/register_components.h"

namespace level_layer {
void RegisterComponents() {}
}  // namespace level_layer
