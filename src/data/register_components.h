#pragma once

namespace data_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace data_layer
