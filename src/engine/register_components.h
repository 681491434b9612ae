#pragma once

namespace engine_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace engine_layer
