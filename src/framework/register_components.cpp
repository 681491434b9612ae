#include "framework/register_components.h"

namespace framework_layer {
void RegisterComponents() {}
}  // namespace framework_layer
