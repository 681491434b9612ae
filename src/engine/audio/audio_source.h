#pragma once
// AudioSource: a sound placed on an object by a template. It plays its clip through the audio
// manager when enabled (if asked) or when told to, and stops its own copy when disabled.
//
//     components: {AudioSource: {clip: Sfx_humming, loop: true, playOnEnable: true}}

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
public:
    /// The sound's name in the manifest.
    std::string clip;
    /// A bus to play on instead of the sound's own; empty keeps the manifest's.
    std::string bus;
    bool loop = false;
    bool playOnEnable = false;
    /// The source's own volume, times the sound's and the bus's.
    float volume = 1;

    static void Describe(Fields<AudioSource>& f);

    void Play();
    void Stop();
    bool IsPlaying() const { return AudioManager::IsPlaying(instance_); }

    void OnEnable() override;
    void OnDisable() override;

private:
    SoundInstance instance_;
};

}  // namespace engine
