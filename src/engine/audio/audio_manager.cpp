/*
 * Plays named sounds and music on the numbered channels of SDL_mixer. Start opens the mixer, on
 * the silent driver if no device works, reads the manifest into State and has a job decode the
 * effects; until that load is handed back, plays are reported as not ready. Play and PlayMusic
 * meet in PlayOn, which chooses or takes a channel, fills in its record, sets the volume, starts
 * it and reports the outcome. Fades are stepped at the end of a frame and when music changes, and
 * every volume goes through ApplyVolume. Shutdown swaps in a fresh State but carries the
 * generation number over, so that a load begun earlier is recognised and ignored.
 */
#include "engine/audio/audio_manager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/async/jobs.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// StepFades and FadeOut shift a 32-bit mask by the channel number, so this cannot go above 32
// without widening State::fading.
constexpr int kChannels = 32;
constexpr int kMusicChannels = 2;  // reserved: the piece playing and the one fading in over it
constexpr int kRate = 48000;

// One entry of the manifest. Its position in State::sounds is its identity: byName, Channel::sound
// and the chunks of a load all refer to it by index, so the list must not be reordered once it is
// read.
struct Sound {
    std::string name;
    std::string bus;
    std::string file;  // full path
    bool loop = false;
    float volume = 1;
    int voices = 0;      // 0: no limit
    bool music = false;  // decoded when it first plays, not at start
    SoundChunk chunk;    // shared with the game's audio manager (see sound_bank.h)
};

// Fades are the manager's own, on the wall clock, so a bus volume set during one (a pause that
// mutes the music while it fades in) holds, and the fade goes on over the new volume.
struct Fade {
    std::uint64_t start = 0;  // SDL ticks, milliseconds
    std::uint64_t length = 0;
    float from = 1, to = 1;
    // Linear between the two levels: from 0 to 1 over 2000 ms, 500 ms after the start gives 0.25.
    // A default Fade has length 0 and gives 1, which leaves the volume untouched.
    float At(std::uint64_t now) const {
        if (length == 0 || now >= start + length) return to;
        return from + (to - from) * static_cast<float>(now - start) / static_cast<float>(length);
    }
    bool Done(std::uint64_t now) const { return length == 0 || now >= start + length; }
};

// What is known of the mixer channel with the same number. The record stays as it was when a sound
// ends or is halted, so a sound index here does not mean the channel is sounding: ask Mix_Playing
// as well.
struct Channel {
    int sound = -1;  // index into sounds
    std::string bus;
    float volume = 1;
    // Tells this play from later ones on the same channel; 0 until the first play, since real
    // serials start at 1.
    std::uint64_t serial = 0;
    Fade fade;
    bool fadingOut = false;
};

// What a load hands back to the main thread.
struct Loaded {
    // One element for each sound, in the order of State::sounds, empty where nothing was decoded.
    std::vector<SoundChunk> chunks;
    std::vector<std::string> errors;
};

struct State {
    bool started = false;
    bool mixer = false;  // the mixer is open (on a real device or the silent one)
    // False while `mixer` is true when the silent driver stands in: sounds then run their course
    // but are reported as Silent.
    bool device = false;
    bool ready = false;
    // Raised by both Start and Shutdown, and compared by a finished load to see whether its run is
    // still the current one.
    std::uint64_t generation = 0;
    std::vector<Sound> sounds;
    std::map<std::string, int, std::less<>> byName;
    std::vector<std::string> buses;
    std::map<std::string, float, std::less<>> volumes;
    Channel channels[kChannels];
    std::uint32_t fading = 0;  // a bit for each channel whose fade began and was not yet seen out
    static_assert(kChannels <= 32, "a bit for each channel");
    std::uint64_t nextSerial = 1;
    // 0 or 1 while a piece has a channel, otherwise -1.
    int musicChannel = -1;
    std::string music;
    int hook = 0;
    // The engine `hook` belongs to; Shutdown compares it so that it does not unhook from a
    // different engine.
    void* hookEngine = nullptr;
};

State& S() {
    static State state;
    return state;
}

// Kept apart from State, so subscribers stay subscribed through Shutdown and a new Start.
Event<const SoundReport&>& SoundEvent() {
    static Event<const SoundReport&> event;
    return event;
}

float Gain(float volume) { return volume <= 0 ? 0.0f : (volume >= 1 ? 1.0f : volume); }

// Multiplies the play's volume, the manifest's, the bus gain and the fade, and rounds to the
// mixer's 0 to 128: 0.5 * 0.8 * 0.5 * 1 is 0.2, which gives 25.6 and so 26. Does nothing for a
// channel that never had a sound, so Channel::sound must be set first.
void ApplyVolume(int channel) {
    State& s = S();
    Channel& c = s.channels[channel];
    if (c.sound < 0 || !s.mixer) return;
    float v = Gain(c.volume) * s.sounds[c.sound].volume * AudioManager::BusGain(c.bus) * c.fade.At(SDL_GetTicks64());
    Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

// Leaves nothing initialised on failure, so it can be called again with another driver. The reset
// matters after a silent run: its override would otherwise still force the dummy driver on the
// next Start.
bool OpenMixer(const char* driver) {
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);  // over the environment's
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // SDL counts the users of a subsystem. Without this, the next attempt would only raise the
        // count and keep the driver that just failed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

const char* OutcomeName(SoundReport::Outcome o) {
    switch (o) {
        case SoundReport::Outcome::Played:
            return "played";
        case SoundReport::Outcome::Silent:
            return "silent";
        case SoundReport::Outcome::Dropped:
            return "dropped";
        case SoundReport::Outcome::Unknown:
            return "unknown";
        case SoundReport::Outcome::NotReady:
            return "not ready";
    }
    return "";
}

// Tells the listeners first, then the driver's record if one is being kept. Each way out of PlayOn
// calls this exactly once.
void Report(const std::string& name, const std::string& bus, bool loop, float volume, SoundReport::Outcome outcome) {
    SoundReport r{name, bus, loop, volume, outcome};
    SoundEvent().Invoke(r);
    if (DriverEvents::Recording())
        DriverEvents::Record("sound", name,
                             Data(Data::Map{{"bus", Data(bus)},
                                            {"loop", Data(loop)},
                                            {"volume", Data(volume)},
                                            {"outcome", Data(OutcomeName(outcome))}}));
}

void ReadManifest(const std::string& folder) {
    State& s = S();
    std::string path = (fs::path(folder) / "sounds.json").string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("{}: no sound manifest; the game runs without sounds", path);
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        Data manifest = ParseJson(text.str(), path);
        if (const Data* buses = manifest.Find("buses"))
            for (const Data& b : buses->AsList()) s.buses.push_back(b.AsString());
        const Data* sounds = manifest.Find("sounds");
        if (!sounds) manifest.Fail("the manifest has no \"sounds\"");
        for (const auto& [name, d] : sounds->AsMap()) {
            Sound sound;
            sound.name = name;
            const Data* bus = d.Find("bus");
            const Data* file = d.Find("file");
            if (!bus || !file) d.Fail(fmt::format("sound \"{}\" needs a bus and a file", name));
            sound.bus = bus->AsString();
            sound.file = (fs::path(folder) / file->AsString()).string();
            sound.loop = d.Has("loop") && d.Find("loop")->AsBool();
            sound.volume = d.Has("volume") ? static_cast<float>(d.Find("volume")->AsDouble()) : 1.0f;
            sound.voices = d.Has("voices") ? static_cast<int>(d.Find("voices")->AsInt()) : 0;
            sound.music = d.Has("kind") && d.Find("kind")->AsString() == "music";
            // A bus that only a sound names must join the list too: Start gives volumes to listed
            // buses, and one without a volume has gain 0.
            if (std::find(s.buses.begin(), s.buses.end(), sound.bus) == s.buses.end()) s.buses.push_back(sound.bus);
            s.byName[name] = static_cast<int>(s.sounds.size());
            s.sounds.push_back(std::move(sound));
        }
    } catch (const ContentError& e) {
        Log::Error("{}", e.what());
        // The manifest counts whole or not at all: an error in a late entry also drops the sounds
        // read before it. Buses already added stay.
        s.sounds.clear();
        s.byName.clear();
    }
}

void StartLoading() {
    State& s = S();
    // Music lasts minutes and takes tens of megabytes decoded, and a run may never play it: it is
    // only checked here, and decoded the first time it plays.
    std::vector<std::pair<std::string, bool>> files;
    // The job works on this copy and never touches State, which belongs to the main thread.
    // Without a mixer nothing is decoded, and the files are only checked for being there.
    for (auto& sound : s.sounds) files.emplace_back(sound.file, s.mixer && !sound.music);
    auto loaded = std::make_shared<Loaded>();
    std::uint64_t generation = s.generation;
    Jobs::Run(
        [files, loaded] {
            for (const auto& [file, decode] : files) {
                SoundChunk chunk;
                if (decode) {
                    chunk = SoundBank::Decode(file);
                    if (!chunk) loaded->errors.push_back(fmt::format("{}: cannot be played: {}", file, Mix_GetError()));
                } else if (!fs::is_regular_file(file)) {
                    loaded->errors.push_back(fmt::format("{}: no such sound file", file));
                }
                // Pushed even when empty, for music and for failures alike; skipping one would
                // shift every later chunk onto the wrong sound.
                loaded->chunks.push_back(std::move(chunk));
            }
        },
        [loaded, generation] {
            State& st = S();
            if (st.generation != generation) return;  // shut down (or restarted) meanwhile
            for (std::size_t i = 0; i < loaded->chunks.size() && i < st.sounds.size(); ++i)
                st.sounds[i].chunk = std::move(loaded->chunks[i]);
            for (const auto& e : loaded->errors) Log::Error("{}", e);
            // Set even when some files failed: those sounds have no chunk, and playing them is
            // reported as Silent.
            st.ready = true;
        });
}

void FadeOut(int channel, int ms) {
    Channel& c = S().channels[channel];
    if (ms <= 0) {
        Mix_HaltChannel(channel);
        return;
    }
    std::uint64_t now = SDL_GetTicks64();
    // Starts from the level reached so far, so cutting off a fade-in makes no jump: halfway
    // through, the fade-out runs from 0.5 to 0.
    c.fade = {now, static_cast<std::uint64_t>(ms), c.fade.At(now), 0};
    c.fadingOut = true;
    S().fading |= 1u << channel;
}

// Steps the fades: each frame, and whenever music changes.
void StepFades() {
    State& s = S();
    if (!s.mixer || s.fading == 0) return;
    std::uint64_t now = SDL_GetTicks64();
    for (int ch = 0; ch < kChannels; ++ch) {
        if (!(s.fading & (1u << ch))) continue;
        Channel& c = s.channels[ch];
        // A bit can outlive its fade when the channel was reused for a sound without one; PlayOn
        // resets the record but not the bit, which is dropped here.
        if (c.sound < 0 || c.fade.length == 0) {
            s.fading &= ~(1u << ch);
            continue;
        }
        // A finished fade-out halts the channel and clears its record. A finished fade-in, below,
        // keeps playing and only goes back to the default fade, whose level is 1.
        if (c.fadingOut && c.fade.Done(now)) {
            Mix_HaltChannel(ch);
            c = {};
            s.fading &= ~(1u << ch);
            continue;
        }
        ApplyVolume(ch);
        if (c.fade.Done(now)) {
            c.fade = {};
            s.fading &= ~(1u << ch);
        }
    }
}

int FindSound(std::string_view name) {
    auto it = S().byName.find(name);
    return it == S().byName.end() ? -1 : it->second;
}

// Starts sounds[index] on `channel`, or on a free effects channel when that is negative. Returns
// an empty instance when nothing was started; otherwise the channel and the serial that names this
// play.
SoundInstance PlayOn(int index, const PlayOptions& options, int channel, int fadeMs) {
    State& s = S();
    Sound& sound = s.sounds[index];
    std::string bus = options.bus.empty() ? sound.bus : options.bus;
    // Negative takes the manifest's setting, 0 plays once, and above 0 loops.
    bool loop = options.loop < 0 ? sound.loop : options.loop > 0;
    if (!s.ready) {
        Report(sound.name, bus, loop, options.volume, SoundReport::Outcome::NotReady);
        return {};
    }
    // With `voices` at 2, a third play is dropped while two still sound; voices that are fading
    // out do not count.
    if (sound.voices > 0 && AudioManager::PlayingCount(sound.name) >= sound.voices) {
        Report(sound.name, bus, loop, options.volume, SoundReport::Outcome::Dropped);
        return {};
    }
    // Music is decoded here, on the calling thread, so the first play of a piece waits for the
    // whole file.
    if (s.mixer && sound.music && !sound.chunk) {
        sound.music = false;  // decoded once, or found damaged once
        sound.chunk = SoundBank::Decode(sound.file);
        if (!sound.chunk) Log::Error("{}: cannot be played: {}", sound.file, Mix_GetError());
    }
    if (!s.mixer || !sound.chunk) {
        Report(sound.name, bus, loop, options.volume, SoundReport::Outcome::Silent);
        return {};
    }
    // Searches from channel 2, which leaves 0 and 1 to music. When all 30 others are busy the new
    // sound is dropped; none that is playing is cut off.
    if (channel < 0) {
        for (int ch = kMusicChannels; ch < kChannels && channel < 0; ++ch)
            if (!Mix_Playing(ch)) channel = ch;
        if (channel < 0) {
            Report(sound.name, bus, loop, options.volume, SoundReport::Outcome::Dropped);
            return {};
        }
    }
    // The volume is set before the channel starts, so not one sample is heard louder.
    Channel& c = s.channels[channel];
    // Wipes the fade and the fadingOut mark of whatever used the channel before; a leftover mark
    // would make PlayingCount skip this sound.
    c = Channel{};
    c.sound = index;
    c.bus = bus;
    c.volume = options.volume;
    c.serial = s.nextSerial++;
    if (fadeMs > 0) {
        c.fade = {SDL_GetTicks64(), static_cast<std::uint64_t>(fadeMs), 0, 1};
        s.fading |= 1u << channel;
    }
    ApplyVolume(channel);
    // The mixer reads straight from this chunk while it plays, so the Sound must go on holding it.
    // A loop count of -1 repeats without end, and 0 plays once.
    int ch = Mix_PlayChannel(channel, sound.chunk.get(), loop ? -1 : 0);
    if (ch < 0) {
        c = {};
        Log::Error("{}: cannot be played: {}", sound.file, Mix_GetError());
        Report(sound.name, bus, loop, options.volume, SoundReport::Outcome::Dropped);
        return {};
    }
    Report(sound.name, bus, loop, options.volume,
           s.device ? SoundReport::Outcome::Played : SoundReport::Outcome::Silent);
    return {channel, c.serial};
}

}  // namespace

void AudioManager::Start(const Options& options) {
    Shutdown();
    State& s = S();
    s.started = true;
    ++s.generation;
    const char* driver = options.driver.empty() ? nullptr : options.driver.c_str();
    // The mixer is opened before the manifest is read and loading starts, because StartLoading
    // looks at `mixer` to decide whether to decode.
    s.device = OpenMixer(driver);
    s.mixer = s.device;
    if (!s.device) {
        Log::Warning("no sound device ({}); the game runs silent", SDL_GetError());
        // The silent driver still decodes and mixes, so every sound is checked and timed as usual.
        s.mixer = OpenMixer("dummy");
    }
    if (s.mixer) {
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(kMusicChannels);
    }
    if (Engine::HasCurrent()) {
        s.hookEngine = &Engine::Current();
        s.hook = Engine::Current().Hook(Phase::EndOfFrame, [] { StepFades(); });
    }
    for (const char* bus : {"SFX", "SFX_UI", "Music"}) s.buses.push_back(bus);
    std::string folder = options.folder.empty() ? FindSoundFolder() : options.folder;
    if (folder.empty())
        Log::Error("no sound folder beside the executable; the game runs without sounds");
    else
        ReadManifest(folder);
    // Sorted because unique drops only neighbouring duplicates; the manifest may name the three
    // built-in buses again.
    std::sort(s.buses.begin(), s.buses.end());
    s.buses.erase(std::unique(s.buses.begin(), s.buses.end()), s.buses.end());
    for (auto& b : s.buses) s.volumes.emplace(b, 1.0f);
    const char* device = s.device ? SDL_GetCurrentAudioDriver() : nullptr;
    Log::Info("[audio] {} sounds, {}", s.sounds.size(), device ? fmt::format("playing through {}", device) : "silent");
    // With nothing to load, no job would ever set `ready`.
    if (s.sounds.empty())
        s.ready = true;
    else
        StartLoading();
}

void AudioManager::Shutdown() {
    State& s = S();
    if (!s.started) return;
    if (Jobs::Pending() > 0 && !s.ready) Jobs::Drain();  // a worker may still be decoding
    if (s.hook && Engine::HasCurrent() && &Engine::Current() == s.hookEngine) Engine::Current().Unhook(s.hook);
    ++s.generation;
    if (s.mixer) {
        // Channels stop before the chunks they read from are let go, and the chunks are let go
        // while the mixer is still open.
        Mix_HaltChannel(-1);
        for (auto& sound : s.sounds) sound.chunk.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Kept through the reset so that numbers do not repeat: the first Start makes 1, Shutdown 2,
    // the next Start 3, and a late load carrying 1 matches none of the later ones.
    std::uint64_t generation = s.generation;
    s = State{};
    s.generation = generation;
}

bool AudioManager::IsStarted() { return S().started; }
bool AudioManager::IsReady() { return S().ready; }
bool AudioManager::HasDevice() { return S().device; }
bool AudioManager::HasSound(std::string_view name) { return FindSound(name) >= 0; }

std::vector<std::string> AudioManager::SoundNames() {
    std::vector<std::string> out;
    for (auto& [name, i] : S().byName) out.push_back(name);
    return out;
}

const std::vector<std::string>& AudioManager::Buses() { return S().buses; }

SoundInstance AudioManager::Play(std::string_view name, const PlayOptions& options) {
    int index = FindSound(name);
    if (index < 0) {
        Report(std::string(name), options.bus, options.loop > 0, options.volume, SoundReport::Outcome::Unknown);
        return {};
    }
    // No channel asked for and no fade, so an effect starts at its full volume.
    return PlayOn(index, options, -1, 0);
}

SoundInstance AudioManager::PlayLooped(std::string_view name, float volume) {
    PlayOptions o;
    o.volume = volume;
    o.loop = 1;
    return Play(name, o);
}

void AudioManager::Stop(std::string_view name) {
    State& s = S();
    int index = FindSound(name);
    if (index < 0 || !s.mixer) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (s.channels[ch].sound == index && Mix_Playing(ch)) Mix_HaltChannel(ch);
    // Forgetting the piece as well lets PlayMusic start it afresh.
    if (s.music == name) {
        s.music.clear();
        s.musicChannel = -1;
    }
}

void AudioManager::Stop(SoundInstance instance) {
    if (IsPlaying(instance)) Mix_HaltChannel(instance.channel);
}

// Goes by the bus each play used, which may differ from the one in the manifest. Music is
// forgotten if its channel is silent afterwards.
void AudioManager::StopBus(std::string_view bus) {
    State& s = S();
    if (!s.mixer) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (s.channels[ch].sound >= 0 && s.channels[ch].bus == bus && Mix_Playing(ch)) Mix_HaltChannel(ch);
    if (s.musicChannel >= 0 && !Mix_Playing(s.musicChannel)) {
        s.music.clear();
        s.musicChannel = -1;
    }
}

void AudioManager::StopAll() {
    State& s = S();
    if (s.mixer) Mix_HaltChannel(-1);
    s.music.clear();
    s.musicChannel = -1;
}

// Pauses or resumes whatever the open mixer is playing. Calls that repeat the current state do
// nothing, nor do calls made while the mixer is closed, for which Mix_QuerySpec returns 0.
void AudioManager::PauseOutput(bool paused) {
    struct Held {
        bool on = false;
        std::vector<int> channels;  // the ones this pause stopped
        bool music = false;
    };
    static Held held;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (paused == held.on || !Mix_QuerySpec(&rate, &format, &channels)) return;
    held.on = paused;
    if (paused) {
        // Asking for -1 channels changes nothing and returns how many there are. Channels already
        // paused are not noted, so resuming leaves them paused.
        for (int i = 0, n = Mix_AllocateChannels(-1); i < n; ++i)
            if (Mix_Playing(i) && !Mix_Paused(i)) {
                Mix_Pause(i);
                held.channels.push_back(i);
            }
        // PlayMusic uses ordinary channels, so this concerns a piece that other code plays on the
        // mixer's separate music stream.
        held.music = Mix_PlayingMusic() && !Mix_PausedMusic();
        if (held.music) Mix_PauseMusic();
        return;
    }
    for (int i : held.channels) Mix_Resume(i);
    if (held.music) Mix_ResumeMusic();
    held = {};
}

bool AudioManager::IsPlaying(SoundInstance instance) {
    State& s = S();
    if (!instance || !s.mixer || instance.channel < 0 || instance.channel >= kChannels) return false;
    // The serial must match as well: if an instance holds channel 5 with serial 12 and a later
    // sound took the channel with serial 13, the old instance is no longer playing.
    return s.channels[instance.channel].serial == instance.serial && Mix_Playing(instance.channel) != 0;
}

int AudioManager::PlayingCount(std::string_view name) {
    State& s = S();
    int index = FindSound(name);
    if (index < 0 || !s.mixer) return 0;
    int n = 0;
    // Leaving out voices that fade out lets a piece limited to one voice start again while its
    // earlier play is still dying away.
    for (int ch = 0; ch < kChannels; ++ch)
        if (s.channels[ch].sound == index && !s.channels[ch].fadingOut && Mix_Playing(ch)) ++n;
    return n;
}

void AudioManager::PlayMusic(std::string_view name, float fadeSeconds) {
    State& s = S();
    // Asking again for the piece that is already playing leaves it alone, so it does not start
    // over.
    if (s.music == name && (s.musicChannel < 0 || (s.mixer && Mix_Playing(s.musicChannel)))) return;
    int index = FindSound(name);
    if (index < 0) {
        Report(std::string(name), "Music", true, 1, SoundReport::Outcome::Unknown);
        return;
    }
    int fadeMs = static_cast<int>(std::max(0.0f, fadeSeconds) * 1000);
    // The two music channels take turns, so the old piece can fade out under the new one: 0 is
    // followed by 1, and both 1 and -1 by 0.
    int next = s.musicChannel == 0 ? 1 : 0;
    StepFades();
    if (s.mixer && s.musicChannel >= 0 && Mix_Playing(s.musicChannel)) FadeOut(s.musicChannel, fadeMs);
    if (s.mixer) Mix_HaltChannel(next);  // a piece still fading out there gives way
    PlayOptions o;
    o.loop = 1;
    SoundInstance played = PlayOn(index, o, next, fadeMs);
    // The piece counts as the current one even if it makes no sound, as in a run without a mixer;
    // the channel is then -1.
    s.music = std::string(name);
    s.musicChannel = played ? played.channel : -1;
}

void AudioManager::StopMusic(float fadeSeconds) {
    State& s = S();
    // The piece is forgotten at once while its channel fades on; StepFades halts it when the fade
    // is over.
    if (s.mixer && s.musicChannel >= 0) FadeOut(s.musicChannel, static_cast<int>(std::max(0.0f, fadeSeconds) * 1000));
    s.music.clear();
    s.musicChannel = -1;
}

const std::string& AudioManager::CurrentMusic() { return S().music; }

void AudioManager::SetBusVolume(std::string_view bus, float volume) {
    State& s = S();
    auto it = s.volumes.find(bus);
    if (it == s.volumes.end()) {
        Log::Warning("no sound bus \"{}\"", bus);
        return;
    }
    // Stored as given and limited to 0 to 1 only in BusGain, so BusVolume returns exactly what was
    // set. Sounding channels are updated at once, in the middle of a fade too.
    it->second = volume;
    for (int ch = 0; ch < kChannels; ++ch)
        if (s.channels[ch].sound >= 0 && s.channels[ch].bus == bus) ApplyVolume(ch);
}

float AudioManager::BusVolume(std::string_view bus) {
    auto it = S().volumes.find(bus);
    return it == S().volumes.end() ? 0.0f : it->second;
}

float AudioManager::BusGain(std::string_view bus) { return Gain(BusVolume(bus)); }

Event<const SoundReport&>& AudioManager::OnSound() { return SoundEvent(); }

// Looks for sound/sounds.json beside the executable and then upwards. SDL's path ends in a
// separator, and the first step up only removes that: from /g/out/bin/ it tries /g/out/bin/,
// /g/out/bin, /g/out and /g. Returns an empty string when none has it.
std::string AudioManager::FindSoundFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path dir(base);
    SDL_free(base);
    for (int up = 0; up < 4 && !dir.empty(); ++up) {
        std::error_code ec;
        if (fs::is_regular_file(dir / "sound" / "sounds.json", ec)) return (dir / "sound").string();
        // The root is its own parent, so going on from there would only repeat the same test.
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return {};
}

}  // namespace engine
