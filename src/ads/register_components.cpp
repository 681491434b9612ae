#include "ads/register_components.h"

namespace ads_layer {
void RegisterComponents() {}
}  // namespace ads_layer
