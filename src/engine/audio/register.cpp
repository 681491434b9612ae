#include "engine/register_components.h"

namespace engine_layer {
void RegisterAudioComponents() {}
}  // namespace engine_layer
