#pragma once

namespace meta_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace meta_layer
