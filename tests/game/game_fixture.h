#pragma once
// The game's one scene booted on a headless engine, over the shipped content and a throw-away data
// folder, with the local remote configuration reading a file the test writes, a silent audio
// manager that records what it plays, and reachability as the driver's switch (no probe).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "framework/audio/audio_service.h"
#include "support/engine_fixture.h"

namespace Games {
class GameContext;
class GameScene;
struct GamePlatform;
}  // namespace Games

namespace game_test {

class SilentAudio final : public AudioService::IAudioManager {
public:
    bool IsReady() const override { return true; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    void StopSound(const std::string&) override {}
    void SetBusVolume(const std::string& bus, float volume) override { buses[bus] = volume; }
    float BusVolume(const std::string& bus) const override {
        auto it = buses.find(bus);
        return it == buses.end() ? 1.0f : it->second;
    }
    std::vector<std::string> played;
    std::map<std::string, float> buses;
};

/// A data folder that outlives one boot, so a second boot sees the first one's save.
struct DataDir {
    DataDir();
    ~DataDir();
    std::filesystem::path path;
};

/// A copy of the content folder made of links, with every level but one, used as the content
/// root while it lives: a level that the sheets list and whose template cannot be found.
class ContentWithoutLevel {
public:
    explicit ContentWithoutLevel(const std::string& level);
    ~ContentWithoutLevel();
    ContentWithoutLevel(const ContentWithoutLevel&) = delete;
    ContentWithoutLevel& operator=(const ContentWithoutLevel&) = delete;

private:
    std::filesystem::path copy_;
};

class GameTest : public testing_support::EngineTest {
protected:
    /// `levelProd` replaces the shipped level list ("Id,PrefabAddress 1,L_004 ..."); empty keeps it.
    explicit GameTest(std::string levelProd = "", const DataDir* data = nullptr);
    ~GameTest() override;

    /// Loads the game scene and runs frames until the first level is spawned (or `seconds` pass).
    void Boot(double seconds = 20, bool withConfig = true);
    /// Runs frames until `done` or `seconds` of game time pass; false on the time-out.
    template <class F>
    bool RunUntil(F done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    Games::GameContext* Context() const;
    Games::GameScene* Scene() const;
    /// The spawned level's address and order; "" and 0 when none is spawned.
    std::string LevelAddress() const;
    int LevelOrder() const;
    int Broadcasts(const std::string& name) const;

    /// Adds to the services the boot is given (the fixture's: configuration and audio).
    virtual void ConfigurePlatform(Games::GamePlatform&) {}

    std::shared_ptr<SilentAudio> audio = std::make_shared<SilentAudio>();
    /// More members of the remote configuration, written as JSON ("\"hard_level\": \"1\"").
    std::string extraConfig;
    std::vector<std::string> broadcasts;

private:
    std::unique_ptr<DataDir> ownData_;
    const DataDir* data_;
    std::string levelProd_;
    std::unique_ptr<engine::StoredSettings> settings_;
    std::string previousContent_;
};

}  // namespace game_test
