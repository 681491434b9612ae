/*
 * Tests the audio service against a fake manager, then the mixer manager against real sound
 * folders that the tests write to the temporary directory. The mixer manager reads its manifest in
 * the background, so each test runs frames with Step before it expects IsReady. Tests that open
 * audio use SDL's dummy driver and inspect SDL_mixer's own counters and volumes. They keep the
 * manager in an inner block, so that it is destroyed before the SDL audio subsystem is shut down
 * and the folder removed.
 */
#include "framework/audio/audio_service.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/audio/sound_bank.h"
#include "support/engine_fixture.h"

namespace {

// Stands in for the mixer: the test decides when it is ready, and it records calls instead of
// making sound. Stops go into the same list as plays, with a prefix, so one comparison checks both
// the calls and their order.
struct FakeManager : AudioService::IAudioManager {
    bool ready = false;
    std::map<std::string, float> buses{{"SFX", 1}, {"SFX_UI", 1}, {"Music", 1}};
    std::vector<std::string> played;
    bool IsReady() const override { return ready; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    void StopSound(const std::string& name) override { played.push_back("stop " + name); }
    void SetBusVolume(const std::string& bus, float v) override { buses[bus] = v; }
    float BusVolume(const std::string& bus) const override {
        auto it = buses.find(bus);
        // An unknown bus reads as 0, as the mixer manager also answers for "Nowhere" below.
        return it == buses.end() ? 0 : it->second;
    }
};

class AudioTest : public testing_support::EngineTest {};

TEST_F(AudioTest, InitWaitsForTheManagerAndVolumesGoToTheirBuses) {
    auto manager = std::make_shared<FakeManager>();
    AudioService::AudioService audio(manager);
    auto init = audio.Init();
    Step(3);
    EXPECT_FALSE(init.IsDone());
    // Init ends within one frame of the manager turning ready; the three frames before that left
    // it waiting.
    manager->ready = true;
    Step();
    EXPECT_TRUE(init.IsCompletedSuccessfully());

    // The general setter reaches both effect buses, while SetSoundVolByBus changes just the one it
    // names.
    audio.SetSoundVol(100);
    EXPECT_EQ(manager->buses["SFX"], 100);
    EXPECT_EQ(manager->buses["SFX_UI"], 100);
    audio.SetSoundVolByBus("SFX", 0);
    EXPECT_EQ(manager->buses["SFX"], 0);
    EXPECT_EQ(manager->buses["SFX_UI"], 100);
    audio.SetMusicVol(1);
    EXPECT_EQ(audio.MusicVol(), 1);
    // SoundVol follows the SFX bus: it reads 0 although SFX_UI is still at 100.
    EXPECT_EQ(audio.SoundVol(), 0);
    audio.PlaySound("SFX_Click");
    audio.StopSound("BgMusic");
    EXPECT_EQ(manager->played, (std::vector<std::string>{"SFX_Click", "stop BgMusic"}));
}

TEST_F(AudioTest, TheMixerManagerReadsItsManifestOffTheMainThreadAndNamesItsSounds) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    auto folder = std::filesystem::temp_directory_path() / ("mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the manager can read it.
    std::ofstream(folder / "sounds.json")
        << R"({"buses": ["SFX", "SFX_UI", "Music"], "sounds": {"SFX_Click": {"file": "SFX_Click.ogg", "bus": "SFX_UI",
              "loop": false, "volume": 0.45, "voices": 0}}})";
    // No SFX_Click.ogg is written: with false as the second argument the manager still becomes
    // ready and announces sounds by their manifest names. The tests that look at SDL_mixer pass
    // true.
    AudioService::MixerAudioManager manager(folder.string(), false);
    EXPECT_FALSE(manager.IsReady());
    Step(2);
    ASSERT_TRUE(manager.IsReady());
    std::vector<std::string> heard;
    auto c = AudioService::MixerAudioManager::onSoundPlayed.Add([&](const std::string& n) { heard.push_back(n); });
    manager.PlaySound("SFX_Click");
    manager.PlaySound("NoSuchSound");
    // The event is static and the listener holds a reference to the local list, so it has to be
    // removed before this test returns.
    AudioService::MixerAudioManager::onSoundPlayed.Remove(c);
    EXPECT_EQ(heard, std::vector<std::string>{"SFX_Click"});
    EXPECT_EQ(manager.BusVolume("Music"), 1);
    EXPECT_EQ(manager.BusVolume("Nowhere"), 0);
    std::filesystem::remove_all(folder);

    AudioService::MixerAudioManager broken("/nonexistent-folder", false);
    Step(2);
    EXPECT_TRUE(broken.IsReady());  // silent, but the game does not wait for ever
    EXPECT_EQ(Logged(engine::LogLevel::Error, "[Audio]"), 1);
}

// A second of a quiet tone as 16-bit stereo PCM at 48 kHz: what the mixer plays without converting.
void WriteWav(const std::filesystem::path& path) {
    // A frame is two 16-bit samples, 4 bytes, so one second takes 48000 * 4 = 192000 bytes.
    const std::uint32_t frames = 48000, bytes = frames * 4;
    std::vector<std::int16_t> samples(frames * 2);
    // Samples are interleaved, so i / 2 is the frame and both channels get the same value. It
    // climbs from -2000 to 1960 over 100 frames and starts again, which gives 480 Hz.
    for (std::uint32_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>((i / 2 % 100) * 40 - 2000);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the host's byte order. WAV fields are little-endian, so the header relies
    // on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 36 bytes of remaining header plus the samples,
    // 192036 here.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // From here the format fields: PCM, two channels, the rate, bytes per second, bytes per frame
    // and bits per sample. They must agree with the sample layout above.
    u16(1);
    u16(2);
    u32(48000);
    u32(48000 * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

/// A fresh sound folder under the temporary one: the named short WAV files and a manifest.
std::filesystem::path SoundFolder(const std::string& name, std::initializer_list<const char*> files,
                                  const char* manifest) {
    // The caller removes the folder when done; the name tells the folders of one process apart.
    auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* file : files) WriteWav(folder / file);
    std::ofstream(folder / "sounds.json") << manifest;
    return folder;
}

TEST_F(AudioTest, MusicStreamsOnePieceAtATimeAtItsBusVolume) {
    auto folder =
        SoundFolder("mixer-music", {"Home.wav", "Level.wav", "Click.wav"}, R"({"buses": ["SFX", "Music"], "sounds": {
        "Home": {"file": "Home.wav", "kind": "music", "bus": "Music", "loop": true, "volume": 0.5, "voices": 1},
        "Level": {"file": "Level.wav", "kind": "music", "bus": "Music", "loop": true, "volume": 1, "voices": 1},
        "Click": {"file": "Click.wav", "kind": "click", "bus": "SFX", "loop": false, "volume": 1, "voices": 0}}})");
    // Override priority beats a driver set in the environment. It must come before the manager
    // opens the device, and is reset at the end for later tests.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    {
        AudioService::MixerAudioManager manager(folder.string(), true);
        Step(2);
        ASSERT_TRUE(manager.IsReady());
        manager.PlaySound("Home");
        EXPECT_TRUE(manager.MusicPlaying("Home"));
        // SDL_mixer's full volume is 128, so 0.5 for the piece times 1 for the bus gives 64. With
        // the bus at 0.5 it drops to 32.
        EXPECT_EQ(Mix_VolumeMusic(-1), 64);  // its own volume on a full bus
        manager.PlaySound("Click");          // short sounds play beside it
        EXPECT_TRUE(manager.MusicPlaying("Home"));
        // Mix_Playing counts channels and leaves music out, so the 1 is the click alone.
        EXPECT_EQ(Mix_Playing(-1), 1);
        manager.SetBusVolume("Music", 0.5f);
        EXPECT_EQ(Mix_VolumeMusic(-1), 32);
        manager.SetBusVolume("SFX", 0);
        EXPECT_EQ(Mix_VolumeMusic(-1), 32);
        manager.PlaySound("Level");  // the home piece gives way
        EXPECT_FALSE(manager.MusicPlaying("Home"));
        EXPECT_TRUE(manager.MusicPlaying("Level"));
        // The new piece takes the bus volume already set: 1 * 0.5 * 128 = 64.
        EXPECT_EQ(Mix_VolumeMusic(-1), 64);
        manager.StopSound("Home");  // not playing: the level's goes on
        EXPECT_TRUE(manager.MusicPlaying("Level"));
        manager.StopSound("Level");
        EXPECT_FALSE(manager.MusicPlaying("Level"));
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove_all(folder);
}

TEST_F(AudioTest, BothAudioManagersPlayOneDecodedCopyOfEachShortSound) {
    auto folder =
        SoundFolder("mixer-shared", {"Home.wav", "Click.wav", "Rub.wav"}, R"({"buses": ["SFX", "Music"], "sounds": {
        "Home": {"file": "Home.wav", "kind": "music", "bus": "Music", "loop": true, "volume": 1, "voices": 1},
        "Click": {"file": "Click.wav", "bus": "SFX", "loop": false, "volume": 1, "voices": 0},
        "Rub": {"file": "Rub.wav", "bus": "SFX", "loop": true, "volume": 1, "voices": 0}}})");
    // The bank is shared by the process, so the test compares with what was held at the start
    // instead of with zero.
    std::size_t before = engine::SoundBank::Held();
    engine::AudioManager::Start({folder.string(), "dummy"});
    {
        AudioService::MixerAudioManager manager(folder.string(), true);
        Step(2);
        ASSERT_TRUE(manager.IsReady() && engine::AudioManager::IsReady());
        EXPECT_EQ(engine::SoundBank::Held(), before + 2);  // the short ones, once; music is not decoded
        manager.PlaySound("Click");
        EXPECT_TRUE(engine::AudioManager::Play("Click"));
        // One channel from each manager: they share the decoded sound, not the playback.
        EXPECT_EQ(Mix_Playing(-1), 2);
        engine::AudioManager::Shutdown();                  // as the game quits: the engine's manager goes first
        EXPECT_EQ(engine::SoundBank::Held(), before + 2);  // the very copies the game's manager holds
    }
    // The last holder is gone with the block, so both decoded sounds have been released.
    EXPECT_EQ(engine::SoundBank::Held(), before);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove_all(folder);
}

}  // namespace
