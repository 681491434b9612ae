#pragma once
// The audio service: the single entry through which the game plays, stops and mixes sound. It is
// a thin layer over an audio manager (named sounds on buses with volumes); callers name sounds
// and never see the manager. A bus volume is handed over as it stands: 0 is silent, the settings
// pass 100 for on and the pause plug-in 1. Init completes once the manager's sounds are ready.

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace AudioService {

inline constexpr const char* kBusSfx = "SFX";
inline constexpr const char* kBusSfxUi = "SFX_UI";
inline constexpr const char* kBusMusic = "Music";

/// What the service needs of an audio manager.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual bool IsReady() const = 0;
    /// Plays a named sound once (a looping sound until stopped); an unknown name plays nothing.
    virtual void PlaySound(const std::string& name) = 0;
    virtual void StopSound(const std::string& name) = 0;
    virtual void SetBusVolume(const std::string& bus, float volume) = 0;
    /// The bus's volume; 0 for a bus it does not define.
    virtual float BusVolume(const std::string& bus) const = 0;
};

class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual float SoundVol() const = 0;
    virtual float MusicVol() const = 0;
    virtual void PlaySound(const std::string& name) = 0;
    virtual void StopSound(const std::string& name) = 0;
    /// Sets "SFX", then "SFX_UI".
    virtual void SetSoundVol(float volume) = 0;
    virtual void SetMusicVol(float volume) = 0;
    virtual void SetSoundVolByBus(const std::string& bus, float volume) = 0;
    virtual float GetCurrentVol(const std::string& bus) const = 0;
};

class AudioService final : public IAudioService {
public:
    explicit AudioService(std::shared_ptr<IAudioManager> manager) : manager_(std::move(manager)) {}
    /// Waits, polling once a frame, until the manager reports its sounds ready. No time-out.
    engine::Task<> Init();

    float SoundVol() const override { return manager_->BusVolume(kBusSfx); }
    float MusicVol() const override { return manager_->BusVolume(kBusMusic); }
    void PlaySound(const std::string& name) override { manager_->PlaySound(name); }
    void StopSound(const std::string& name) override { manager_->StopSound(name); }
    void SetSoundVol(float volume) override {
        manager_->SetBusVolume(kBusSfx, volume);
        manager_->SetBusVolume(kBusSfxUi, volume);
    }
    void SetMusicVol(float volume) override { manager_->SetBusVolume(kBusMusic, volume); }
    void SetSoundVolByBus(const std::string& bus, float volume) override { manager_->SetBusVolume(bus, volume); }
    float GetCurrentVol(const std::string& bus) const override { return manager_->BusVolume(bus); }

private:
    std::shared_ptr<IAudioManager> manager_;
};

/// The desktop's audio manager over SDL_mixer. It reads the rendered manifest
/// (`<folder>/sounds.json`: each sound's file, kind, bus, loop flag, own volume and voices) and
/// opens the files off the main thread; until then it is not ready. Short sounds are decoded
/// whole; music (kind "music") streams from its file, one piece at a time: playing another stops
/// the one before, and playing the same one again while it plays lets it go on. Without a sound device it stays
/// silent but works (ready, buses, names), which the driver relies on. Every play is told to
/// `onSoundPlayed` first.
class MixerAudioManager final : public IAudioManager {
public:
    /// `openDevice` false: no device at all (the driver and tests).
    MixerAudioManager(std::string folder, bool openDevice = true);
    ~MixerAudioManager() override;
    bool IsReady() const override;
    void PlaySound(const std::string& name) override;
    void StopSound(const std::string& name) override;
    void SetBusVolume(const std::string& bus, float volume) override;
    float BusVolume(const std::string& bus) const override;
    /// Whether the manifest names that sound.
    bool HasSound(const std::string& name) const;
    /// Whether that piece of music is streaming now.
    bool MusicPlaying(const std::string& name) const;

    static inline engine::Event<const std::string&> onSoundPlayed;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace AudioService
