#include "services/register_components.h"

namespace services_layer {
void RegisterComponents() {}
}  // namespace services_layer
