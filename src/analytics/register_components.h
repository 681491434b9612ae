#pragma once

namespace analytics_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace analytics_layer
