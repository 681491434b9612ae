#include "analytics/register_components.h"

namespace analytics_layer {
void RegisterComponents() {}
}  // namespace analytics_layer
