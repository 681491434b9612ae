/*
 * Plays real sounds through the static audio manager and compares three views of the result: what
 * its calls return, the reports it raises and the state SDL_mixer holds for its channels. The
 * fixture writes a sound folder and its table, then gathers reports in reports_. Most tests start
 * the manager and step one frame, because nothing can play until the loaded sounds have landed.
 * The manager and its signal outlive a test, so TearDown shuts one down and clears the other. The
 * haptics test at the end needs no fixture and removes its own listener.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A sound folder of its own, made from the build's rendered sounds, with one damaged file; "tune"
// is music, decoded only when it first plays.
class Audio : public testing_support::EngineTest {
protected:
    void SetUp() override {
        std::string rendered = AudioManager::FindSoundFolder();
        ASSERT_FALSE(rendered.empty()) << "the build renders sound/ beside the programs";
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests in one process share the path, which is why the copies below may overwrite.
        folder_ = fs::temp_directory_path() / ("trickdoor_audio_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        for (const char* f : {"SFX_Click.ogg", "SFX_delete.ogg", "BgMusic.ogg", "HomeMusic.ogg"})
            fs::copy_file(fs::path(rendered) / f, folder_ / f, fs::copy_options::overwrite_existing);
        // Plain text cannot be decoded as Ogg, so loading this entry logs an error that names the
        // file. The temporary stream closes at the end of the statement, so the text is on disk
        // before the manager looks.
        std::ofstream(folder_ / "broken.ogg") << "not a sound at all";
        std::ofstream(folder_ / "sounds.json") << R"({
          "buses": ["SFX", "SFX_UI", "Music"],
          "sounds": {
            "tick": {"bus": "SFX_UI", "loop": false, "volume": 0.5, "voices": 2, "file": "SFX_Click.ogg"},
            "rub": {"bus": "SFX", "loop": true, "volume": 0.8, "voices": 1, "file": "SFX_delete.ogg"},
            "tune": {"bus": "Music", "kind": "music", "loop": true, "volume": 0.6, "voices": 1, "file": "BgMusic.ogg"},
            "waltz": {"bus": "Music", "loop": true, "volume": 0.6, "voices": 1, "file": "HomeMusic.ogg"},
            "broken": {"bus": "SFX", "loop": false, "volume": 1, "voices": 0, "file": "broken.ogg"}
          }})";
        // The handler holds this fixture's address, so it must be cleared in TearDown before the
        // fixture goes.
        AudioManager::OnSound().Add([this](const SoundReport& r) { reports_.push_back(r); });
    }
    void TearDown() override {
        // Shutdown comes first, while the listener and the sound files still exist.
        AudioManager::Shutdown();
        AudioManager::OnSound().Clear();
        fs::remove_all(folder_);
    }
    // SDL's silent "dummy" driver stands in for a sound card.
    void Start(std::string driver = "dummy") {
        AudioManager::Start({folder_.string(), std::move(driver)});
        Step();  // the sounds load off the main thread and land a frame later
    }
    // Passing -1 makes Mix_Volume return the channel's volume without changing it. The scale runs
    // from 0 to MIX_MAX_VOLUME, which is 128.
    static int ChannelVolume(SoundInstance i) { return Mix_Volume(i.channel, -1); }

    fs::path folder_;
    std::vector<SoundReport> reports_;
};

}  // namespace

TEST_F(Audio, SoundsLoadAndADamagedFileIsNamed) {
    // Calls the manager directly because the fixture's Start also steps a frame, and the checks
    // below need the moment before the sounds land.
    AudioManager::Start({folder_.string(), "dummy"});
    EXPECT_FALSE(AudioManager::IsReady());
    EXPECT_FALSE(AudioManager::Play("tick"));
    EXPECT_EQ(reports_.back().outcome, SoundReport::Outcome::NotReady);
    Step();
    EXPECT_TRUE(AudioManager::IsReady());
    EXPECT_TRUE(AudioManager::HasDevice());
    EXPECT_EQ(Logged(engine::LogLevel::Error, "broken.ogg"), 1);
    EXPECT_FALSE(AudioManager::Play("broken"));
    EXPECT_FALSE(AudioManager::Play("nothing by that name"));
    EXPECT_EQ(reports_.back().outcome, SoundReport::Outcome::Unknown);
    std::vector<DriverEvent> recorded;
    // The recorder writes to a local vector, so it is taken off again right after the one play it
    // is meant to see.
    DriverEvents::SetRecorder([&](DriverEvent e) { recorded.push_back(std::move(e)); });
    auto tick = AudioManager::Play("tick");
    DriverEvents::SetRecorder(nullptr);
    ASSERT_EQ(recorded.size(), 1u);  // the driver hears it as a "sound" event
    EXPECT_EQ(recorded[0].kind, "sound");
    EXPECT_EQ(recorded[0].name, "tick");
    EXPECT_EQ(recorded[0].extra.Find("outcome")->AsString(), "played");
    EXPECT_TRUE(AudioManager::IsPlaying(tick));
    EXPECT_EQ(reports_.back().name, "tick");
    EXPECT_EQ(reports_.back().bus, "SFX_UI");
    EXPECT_EQ(reports_.back().outcome, SoundReport::Outcome::Played);
}

TEST_F(Audio, BusVolumesAboveOneAreFullAndApplyToWhatPlays) {
    Start();
    auto rub = AudioManager::Play("rub");
    ASSERT_TRUE(rub);
    // 0.8 * 128 = 102.4, which rounds to 102.
    EXPECT_EQ(ChannelVolume(rub), 102);  // 0.8 of full at bus volume 1
    // The gain is the set volume held to the range 0 to 1: 100 gives 1 and -3 gives 0. BusVolume
    // still returns the number that was set, so a caller reads back its own value.
    struct Case {
        float set, gain;
    } cases[] = {{100, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-3, 0}};
    for (auto c : cases) {
        AudioManager::SetBusVolume("SFX", c.set);
        EXPECT_EQ(AudioManager::BusVolume("SFX"), c.set);
        EXPECT_EQ(AudioManager::BusGain("SFX"), c.gain);
        // The sound is already playing, so each change has to reach its live channel. At 0.5 the
        // sum is 0.5 * 0.8 * 128 + 0.5 = 51.7, cut to 51.
        EXPECT_EQ(ChannelVolume(rub), static_cast<int>(c.gain * 0.8f * MIX_MAX_VOLUME + 0.5f)) << c.set;
    }
    EXPECT_EQ(AudioManager::BusGain("SFX_UI"), 1);  // the buses are independent
    AudioManager::StopBus("SFX");
    EXPECT_FALSE(AudioManager::IsPlaying(rub));
}

TEST_F(Audio, VoicesLimitCopiesAndStopEndsThemAll) {
    Start();
    EXPECT_TRUE(AudioManager::Play("tick"));
    EXPECT_TRUE(AudioManager::Play("tick"));
    // The table allows "tick" two voices, so a third copy is refused and the two that play go on.
    EXPECT_FALSE(AudioManager::Play("tick"));
    EXPECT_EQ(reports_.back().outcome, SoundReport::Outcome::Dropped);
    EXPECT_EQ(AudioManager::PlayingCount("tick"), 2);
    EXPECT_TRUE(AudioManager::PlayLooped("rub"));
    EXPECT_FALSE(AudioManager::PlayLooped("rub"));
    AudioManager::Stop("tick");
    EXPECT_EQ(AudioManager::PlayingCount("tick"), 0);
    EXPECT_EQ(AudioManager::PlayingCount("rub"), 1);
    AudioManager::StopAll();
    EXPECT_EQ(AudioManager::PlayingCount("rub"), 0);
}

TEST_F(Audio, APausedApplicationHoldsWhatPlaysAndLeavesTheGamesOwnPauses) {
    Start();
    ASSERT_TRUE(AudioManager::PlayLooped("rub"));
    ASSERT_TRUE(AudioManager::PlayLooped("tick"));
    std::vector<int> playing;
    // Mix_AllocateChannels(-1) returns the number of channels without changing it. The channels
    // are searched for, so the test does not depend on which ones the manager picked.
    for (int i = 0, n = Mix_AllocateChannels(-1); i < n; ++i)
        if (Mix_Playing(i)) playing.push_back(i);
    ASSERT_EQ(playing.size(), 2u);
    Mix_Pause(playing[0]);  // paused by the game itself
    AudioManager::PauseOutput(true);
    EXPECT_EQ(Mix_Paused(playing[1]), 1);
    AudioManager::PauseOutput(false);
    // Letting output go again may resume just the channels that PauseOutput itself held; resuming
    // every channel would also restart this one.
    EXPECT_EQ(Mix_Paused(playing[0]), 1);
    EXPECT_EQ(Mix_Paused(playing[1]), 0);
    // Mix_Playing counts a paused channel as playing, so a pause does not lower the count.
    EXPECT_EQ(AudioManager::PlayingCount("tick"), 1);
}

TEST_F(Audio, MusicCrossFadesAndAMutedBusHoldsThroughTheFade) {
    Start();
    AudioManager::PlayMusic("tune", 0);
    AudioManager::PlayMusic("tune", 0.5f);  // the same piece goes on
    EXPECT_EQ(AudioManager::PlayingCount("tune"), 1);
    AudioManager::PlayMusic("waltz", 0.05f);
    EXPECT_EQ(AudioManager::CurrentMusic(), "waltz");
    EXPECT_EQ(AudioManager::PlayingCount("waltz"), 1);
    EXPECT_EQ(AudioManager::PlayingCount("tune"), 0);  // fading out, no longer counted
    // The fade is still running here. Its later steps must be scaled by the bus gain, or they
    // would raise the volume again while the bus is muted.
    AudioManager::SetBusVolume("Music", 0);            // the game pauses while it fades in
    // 80 ms outlasts the 0.05 s fade; the Step after it lets the manager act on the time that has
    // passed.
    SDL_Delay(80);                                     // fades run on the wall clock
    Step();
    for (int ch = 0; ch < 2; ++ch)
        if (Mix_Playing(ch)) EXPECT_EQ(Mix_Volume(ch, -1), 0);
    AudioManager::SetBusVolume("Music", 1);
    int playing = 0;
    for (int ch = 0; ch < 2; ++ch)
        if (Mix_Playing(ch)) {
            ++playing;
            // 0.6 * 128 = 76.8, which rounds to 77.
            EXPECT_EQ(Mix_Volume(ch, -1), 77);  // 0.6 of full, the fade done
        }
    EXPECT_EQ(playing, 1);  // the old piece has gone
    AudioManager::StopMusic(0);
    EXPECT_EQ(AudioManager::CurrentMusic(), "");
    EXPECT_EQ(AudioManager::PlayingCount("waltz"), 0);
}

TEST_F(Audio, WithoutADeviceTheGameRunsSilentAndReady) {
    // SDL has no driver by this name, so opening the device fails. The manager must still become
    // ready, or a game waiting for its sounds would never go on.
    Start("no-such-driver");
    EXPECT_FALSE(AudioManager::HasDevice());
    EXPECT_TRUE(AudioManager::IsReady());
    EXPECT_EQ(Logged(engine::LogLevel::Error, "broken.ogg"), 1);  // still checked
    AudioManager::Play("tick");
    EXPECT_EQ(reports_.back().outcome, SoundReport::Outcome::Silent);
    AudioManager::SetBusVolume("Music", 100);
    EXPECT_EQ(AudioManager::BusGain("Music"), 1);
}

TEST_F(Audio, AudioSourcePlaysOnEnableAndStopsOnDisable) {
    Start();
    auto& object = World().Create("Radio");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = "rub";
    source.loop = true;
    source.volume = 0.5f;
    source.playOnEnable = true;
    // The component joined an object that was already active, before its fields were set.
    // Switching the object off and on raises the enable with the fields in place.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // The report carries the source's own 0.5, not its product with the 0.8 in the table.
    EXPECT_EQ(reports_.back().volume, 0.5f);
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Haptics, ImpulsesAreReportedWithOrWithoutAVibrator) {
    std::vector<VibrationReport> seen;
    auto c = Haptics::OnVibration().Add([&](const VibrationReport& r) { seen.push_back(r); });
    Haptics::Start();
    Haptics::Impulse();
    Haptics::Cancel();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, VibrationReport::Kind::Impulse);
    // Compared with HasVibrator rather than a fixed value, so the test holds on machines of both
    // kinds.
    EXPECT_EQ(seen[0].felt, Haptics::HasVibrator());
    EXPECT_EQ(seen[1].kind, VibrationReport::Kind::Cancel);
    Haptics::Shutdown();
    Haptics::OnVibration().Remove(c);
}
