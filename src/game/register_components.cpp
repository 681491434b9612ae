#include "game/register_components.h"

namespace game_layer {
void RegisterComponents() {}
}  // namespace game_layer
