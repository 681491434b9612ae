#pragma once

namespace devtools_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace devtools_layer
