#pragma once
// The mechanics' components, registered by the level layer's RegisterComponents.

namespace level_layer {
void RegisterMechanics();
}
