#include "framework/audio/audio_service.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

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
    manager->ready = true;
    Step();
    EXPECT_TRUE(init.IsCompletedSuccessfully());

    audio.SetSoundVol(100);
    EXPECT_EQ(manager->buses["SFX"], 100);
    EXPECT_EQ(manager->buses["SFX_UI"], 100);
    audio.SetSoundVolByBus("SFX", 0);
    EXPECT_EQ(manager->buses["SFX"], 0);
    EXPECT_EQ(manager->buses["SFX_UI"], 100);
    audio.SetMusicVol(1);
    EXPECT_EQ(audio.MusicVol(), 1);
    EXPECT_EQ(audio.SoundVol(), 0);
    audio.PlaySound("SFX_Click");
    audio.StopSound("BgMusic");
    EXPECT_EQ(manager->played, (std::vector<std::string>{"SFX_Click", "stop BgMusic"}));
}

TEST_F(AudioTest, TheMixerManagerReadsItsManifestOffTheMainThreadAndNamesItsSounds) {
    auto folder = std::filesystem::temp_directory_path() / ("mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sounds.json")
        << R"({"buses": ["SFX", "SFX_UI", "Music"], "sounds": {"SFX_Click": {"file": "SFX_Click.ogg", "bus": "SFX_UI",
              "loop": false, "volume": 0.45, "voices": 0}}})";
    AudioService::MixerAudioManager manager(folder.string(), false);
    EXPECT_FALSE(manager.IsReady());
    Step(2);
    ASSERT_TRUE(manager.IsReady());
    std::vector<std::string> heard;
    auto c = AudioService::MixerAudioManager::onSoundPlayed.Add([&](const std::string& n) { heard.push_back(n); });
    manager.PlaySound("SFX_Click");
    manager.PlaySound("NoSuchSound");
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

}  // namespace
