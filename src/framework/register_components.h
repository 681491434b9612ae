#pragma once

namespace framework_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace framework_layer
