/*
 * Plays named sounds through SDL_mixer and keeps the bus volumes. The constructor opens the
 * device, then a job reads the manifest into a State block it shares with the manager, and `ready`
 * is raised last; PlaySound ignores calls until then. Short sounds go to mixer channels remembered
 * in `playing`, music to the single stream remembered in `music`, and both records are refreshed
 * lazily by asking the mixer what still runs. Volume changes go through the same records to reach
 * what is already sounding.
 */
#include "framework/audio/audio_service.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "engine/async/jobs.h"
#include "engine/async/scheduler.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/data.h"
#include "engine/core/log.h"

namespace AudioService {

engine::Task<> AudioService::Init() {
    // The wait holds its own reference to the manager, so it does not depend on the service
    // staying alive.
    auto manager = manager_;
    co_await engine::WaitUntil([manager] { return manager->IsReady(); });
}

struct MixerAudioManager::State {
    struct Sound {
        std::string file, bus;
        bool loop = false;
        float volume = 1;
        // How many copies may play at once; 0 sets no limit.
        int voices = 0;
        engine::SoundChunk chunk;    // a short sound, decoded whole and shared with the engine's manager
        Mix_Music* music = nullptr;  // a piece of music, decoded as it plays
    };
    std::map<std::string, Sound> sounds;
    std::map<std::string, float> buses;
    std::map<int, std::string> playing;  // channel -> sound
    std::string music;                   // the piece on the music stream, if one plays
    bool device = false;
    std::atomic<bool> ready{false};
    std::mutex lock;  // the worker fills `sounds` while the main thread may already ask

    ~State() {
        if (device) {
            // Playback halts first, as the mixer may still be reading the chunks and music freed
            // next; those go before the mixer itself closes.
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            for (auto& [name, s] : sounds) {
                s.chunk.reset();
                if (s.music) Mix_FreeMusic(s.music);
            }
            Mix_CloseAudio();
            Mix_Quit();
        }
    }
    int Level(const Sound& s) const {
        auto bus = buses.find(s.bus);
        // A bus not in the map counts as full, and the clamp lets callers pass 100 for on. With a
        // bus at 100 and an own volume of 0.5, v is 0.5 and the level 64 of SDL_mixer's 128.
        float v = (bus == buses.end() ? 1.0f : std::clamp(bus->second, 0.0f, 1.0f)) * s.volume;
        return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
    }
    // Music lasts minutes, which decoded whole would take tens of megabytes, so it streams from
    // its file; the short sounds are decoded once, as they must start at once and overlap, and
    // the engine's audio manager plays the same decoded copy.
    static void Open(Sound& s, bool music) {
        if (music)
            s.music = Mix_LoadMUS(s.file.c_str());
        else
            s.chunk = engine::SoundBank::Decode(s.file);
    }
    /// Whether `name` is the piece the music stream plays now.
    bool MusicPlays(const std::string& name) {
        // The end of a piece is noticed only here, on the next question. `music` is set only after
        // a successful start, so without a device the mixer is not asked.
        if (!music.empty() && !Mix_PlayingMusic()) music.clear();
        return !name.empty() && music == name;
    }
};

MixerAudioManager::MixerAudioManager(std::string folder, bool openDevice) : state_(std::make_shared<State>()) {
    if (openDevice) {
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            engine::Log::Warning(std::string("no sound device: ") + SDL_GetError());
        } else if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
            engine::Log::Warning(std::string("no sound device: ") + Mix_GetError());
        } else {
            // At most 32 short sounds overlap; a play beyond that finds no channel and is dropped.
            Mix_AllocateChannels(32);
            state_->device = true;
        }
    }
    // The job captures the state, not the manager, which may be destroyed while files are still
    // being decoded.
    auto state = state_;
    auto manifest = std::make_shared<engine::Data>();
    auto error = std::make_shared<std::string>();
    engine::Jobs::Run(
        [state, folder, manifest, error] {
            try {
                std::ifstream in(std::filesystem::path(folder) / "sounds.json");
                if (!in) throw std::runtime_error("no sound manifest in " + folder);
                std::stringstream text;
                text << in.rdbuf();
                *manifest = engine::ParseJson(text.str(), folder + "/sounds.json");
                // Held while the files are decoded too, so a HasSound call made meanwhile waits
                // until the job is done with the map.
                std::lock_guard guard(state->lock);
                if (const auto* buses = manifest->Find("buses"))
                    for (const auto& b : buses->AsList()) state->buses[b.AsString()] = 1;
                if (const auto* sounds = manifest->Find("sounds"))
                    for (const auto& [name, entry] : sounds->AsMap()) {
                        State::Sound s;
                        if (const auto* f = entry.Find("file"))
                            s.file = (std::filesystem::path(folder) / f->AsString()).string();
                        if (const auto* b = entry.Find("bus")) s.bus = b->AsString();
                        if (const auto* l = entry.Find("loop")) s.loop = l->AsBool();
                        if (const auto* v = entry.Find("volume")) s.volume = static_cast<float>(v->AsDouble());
                        if (const auto* n = entry.Find("voices")) s.voices = static_cast<int>(n->AsInt());
                        const auto* kind = entry.Find("kind");
                        if (state->device && !s.file.empty()) State::Open(s, kind && kind->AsString() == "music");
                        state->sounds[name] = std::move(s);
                    }
            } catch (const std::exception& e) {
                *error = e.what();
            }
        },
        [state, error] {
            if (!error->empty()) engine::Log::Error("[Audio] " + *error);
            state->ready = true;  // a broken manifest leaves a silent, working manager
        });
}

MixerAudioManager::~MixerAudioManager() = default;

bool MixerAudioManager::IsReady() const { return state_->ready; }

bool MixerAudioManager::HasSound(const std::string& name) const {
    std::lock_guard guard(state_->lock);
    return state_->sounds.count(name) > 0;
}

void MixerAudioManager::PlaySound(const std::string& name) {
    if (!state_->ready) return;
    auto it = state_->sounds.find(name);
    if (it == state_->sounds.end()) return;
    // Listeners hear of known names even when nothing starts: no device, the music already running
    // or the voices used up.
    onSoundPlayed.Invoke(name);
    State::Sound& s = it->second;
    if (!state_->device) return;
    if (s.music) {
        // One piece at a time: another one gives way, and the same one goes on.
        if (state_->MusicPlays(name)) return;
        Mix_VolumeMusic(state_->Level(s));
        // The music call counts total plays, so 1 is once; the channel call below counts repeats,
        // so there 0 is once.
        if (Mix_PlayMusic(s.music, s.loop ? -1 : 1) == 0) state_->music = name;
        return;
    }
    if (!s.chunk) return;
    // Forget channels that have finished, then honour the sound's voices.
    std::erase_if(state_->playing, [](const auto& p) { return !Mix_Playing(p.first); });
    int voices = static_cast<int>(
        std::count_if(state_->playing.begin(), state_->playing.end(), [&](const auto& p) { return p.second == name; }));
    // With voices at 2 and two copies running, a third play is dropped; the older ones go on.
    if (s.voices > 0 && voices >= s.voices) return;
    int channel = Mix_PlayChannel(-1, s.chunk.get(), s.loop ? -1 : 0);
    if (channel < 0) return;
    // The channel is known only after the start, and it keeps the level of its last sound until
    // set.
    Mix_Volume(channel, state_->Level(s));
    state_->playing[channel] = name;
}

void MixerAudioManager::StopSound(const std::string& name) {
    if (state_->MusicPlays(name)) {
        Mix_HaltMusic();
        state_->music.clear();
    }
    for (auto it = state_->playing.begin(); it != state_->playing.end();) {
        if (it->second == name) {
            if (state_->device) Mix_HaltChannel(it->first);
            it = state_->playing.erase(it);
        } else {
            ++it;
        }
    }
}

void MixerAudioManager::SetBusVolume(const std::string& bus, float volume) {
    // Stored unclamped, so BusVolume gives 100 back for 100; Level limits it on use.
    state_->buses[bus] = volume;
    if (!state_->device) return;
    for (auto& [channel, name] : state_->playing) {
        auto s = state_->sounds.find(name);
        if (s != state_->sounds.end() && s->second.bus == bus) Mix_Volume(channel, state_->Level(s->second));
    }
    // MusicPlays receives the `music` field itself by reference: if the piece has ended, the field
    // is cleared, the name is empty too and the test fails.
    if (auto s = state_->sounds.find(state_->music);
        state_->MusicPlays(state_->music) && s != state_->sounds.end() && s->second.bus == bus)
        Mix_VolumeMusic(state_->Level(s->second));
}

bool MixerAudioManager::MusicPlaying(const std::string& name) const { return state_->MusicPlays(name); }

float MixerAudioManager::BusVolume(const std::string& bus) const {
    auto it = state_->buses.find(bus);
    // An unknown bus reads as 0 here, although Level plays its sounds at full.
    return it == state_->buses.end() ? 0.0f : it->second;
}

}  // namespace AudioService
