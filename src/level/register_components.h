#pragma once

namespace level_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace level_layer
