#include "engine/audio/audio_source.h"
#include "engine/register_components.h"

namespace engine_layer {
void RegisterAudioComponents() { engine::ComponentRegistry::Register<engine::AudioSource>(); }
}  // namespace engine_layer
