#pragma once

namespace ads_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace ads_layer
