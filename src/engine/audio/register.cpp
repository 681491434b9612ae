#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/register_components.h"
#include "engine/scene/engine.h"

namespace engine_layer {
namespace {
// The game's sounds and vibrator open before the first scene wakes and close when the game quits.
void StartAudio() {
    engine::AudioManager::Start();
    engine::Haptics::Start();
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine& engine = engine::Engine::Current();
    // A paused application plays nothing, as a phone's does in the background.
    engine.onPause.Add([](bool paused) { engine::AudioManager::PauseOutput(paused); });
    engine.onQuit.Add([] {
        engine::AudioManager::Shutdown();
        engine::Haptics::Shutdown();
    });
}
}  // namespace

void RegisterAudioComponents() {
    engine::ComponentRegistry::Register<engine::AudioSource>();
    static const bool added = (engine::Startup::Add("audio", StartAudio), true);
    (void)added;
}
}  // namespace engine_layer
