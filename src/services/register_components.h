#pragma once

namespace services_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace services_layer
