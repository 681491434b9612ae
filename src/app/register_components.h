#pragma once

namespace app_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace app_layer
