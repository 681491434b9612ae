#pragma once
// The actions' components, registered by the level layer's RegisterComponents.

namespace level_layer {
void RegisterActions();
}
