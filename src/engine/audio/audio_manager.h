#pragma once
// AudioManager: the game's named sounds on named buses ("SFX", "SFX_UI", "Music"), over
// SDL2_mixer. The sounds are the build's rendered folder `sound/` beside the executables, with its
// manifest `sounds.json` (bus, loop, own volume and how many copies may play at once for every
// name). Start loads them all off the main thread; IsReady tells when that is done. Music (kind
// "music" in the manifest) is only checked then, and decoded the first time it plays.
//
// Volumes are plain floats: 0 is silent and anything above 1 is full volume (the settings pass
// 100 for "on", the pause code 1). A sound plays at its own volume times its bus's.
//
// With no sound device the game runs silent: everything answers as usual and the sounds still
// report ready. Every request to play is reported through OnSound and to the driver as a
// "sound" event.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct SoundReport {
    enum class Outcome { Played, Silent, Dropped, Unknown, NotReady };
    std::string name;
    std::string bus;
    bool loop = false;
    float volume = 1;  // the caller's, before the sound's own and the bus's
    Outcome outcome = Outcome::Played;
};

/// One playing copy of a sound; stale once it has stopped.
struct SoundInstance {
    int channel = -1;
    std::uint64_t serial = 0;
    explicit operator bool() const { return serial != 0; }
};

struct PlayOptions {
    float volume = 1;
    /// Plays on this bus instead of the sound's own; empty keeps the manifest's.
    std::string bus;
    /// -1 keeps the manifest's choice, 0 plays once, 1 loops until stopped.
    int loop = -1;
};

class AudioManager {
public:
    struct Options {
        /// The rendered sound folder; empty finds `sound/` beside the executable or above it.
        std::string folder;
        /// An SDL audio driver to use instead of the usual choice (tests).
        std::string driver;
    };

    /// Opens the device (or goes silent without one), reads the manifest and starts loading.
    /// A missing folder or manifest is logged and leaves no sounds, ready at once.
    static void Start(const Options& options);
    static void Start() { Start(Options{}); }
    /// Stops every sound and closes the device.
    static void Shutdown();
    static bool IsStarted();
    /// Every sound has loaded (a damaged file is logged, naming it, and plays nothing).
    static bool IsReady();
    /// A real device is playing what the game plays.
    static bool HasDevice();

    static bool HasSound(std::string_view name);
    static std::vector<std::string> SoundNames();
    static const std::vector<std::string>& Buses();

    /// Plays a sound once (or looped, as its manifest says); empty when it does not play.
    static SoundInstance Play(std::string_view name, const PlayOptions& options = {});
    static SoundInstance PlayLooped(std::string_view name, float volume = 1);
    /// Stops every playing copy of the named sound.
    static void Stop(std::string_view name);
    static void Stop(SoundInstance instance);
    static void StopBus(std::string_view bus);
    static void StopAll();
    /// Holds everything that plays while the application is paused (minimised, sent to the
    /// background), whichever audio front end started it: nothing is mixed or decoded, and on
    /// resuming each sound and the music go on where they stopped. What the game itself had
    /// paused stays paused.
    static void PauseOutput(bool paused);
    static bool IsPlaying(SoundInstance instance);
    /// Copies of the named sound playing now.
    static int PlayingCount(std::string_view name);

    /// Starts a piece of music, cross-fading from the one playing over `fadeSeconds`. The same
    /// piece again does nothing.
    static void PlayMusic(std::string_view name, float fadeSeconds = 1);
    static void StopMusic(float fadeSeconds = 1);
    static const std::string& CurrentMusic();

    /// Sets a bus's volume as given (0 silent, above 1 full) and applies it to what plays there.
    static void SetBusVolume(std::string_view bus, float volume);
    /// The volume last set on the bus (1 until set; 0 for a bus that does not exist).
    static float BusVolume(std::string_view bus);
    /// What the bus multiplies its sounds by: its volume held to 0..1.
    static float BusGain(std::string_view bus);

    /// Hears every request to play.
    static Event<const SoundReport&>& OnSound();

    /// The folder `sound/` found from the executable's path upwards; empty when there is none.
    static std::string FindSoundFolder();
};

}  // namespace engine
