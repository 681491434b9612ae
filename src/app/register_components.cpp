#include "app/register_components.h"

namespace app_layer {
void RegisterComponents() {}
}  // namespace app_layer
