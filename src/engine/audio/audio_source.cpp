/*
 * Keeps at most one playing copy per component: Play stops the copy held in instance_ before
 * starting another, and disabling ends it.
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.Optional("clip", &AudioSource::clip);
    f.Optional("bus", &AudioSource::bus);
    f.Optional("loop", &AudioSource::loop);
    f.Optional("playOnEnable", &AudioSource::playOnEnable);
    f.Optional("volume", &AudioSource::volume);
    f.Method("Play", &AudioSource::Play);
    f.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (clip.empty()) return;
    Stop();
    PlayOptions o;
    o.volume = volume;
    o.bus = bus;
    // The manifest's choice (-1) is never passed on, so with loop false even a sound the manifest
    // loops plays once.
    o.loop = loop ? 1 : 0;
    instance_ = AudioManager::Play(clip, o);
}

void AudioSource::Stop() {
    AudioManager::Stop(instance_);
    instance_ = {};
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
