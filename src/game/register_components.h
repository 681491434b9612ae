#pragma once

namespace game_layer {
/// Makes this layer's component classes known to templates by name.
void RegisterComponents();
}  // namespace game_layer
