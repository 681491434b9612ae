#pragma once
// The game's saver and loader of save-format version 0: one player strategy each, over the live
// game as IPlayerSaveContext sees it. The composition root adapts itself to that interface,
// registers the pair on the save manager and loads as the last step of its start-up.

#include <functional>
#include <memory>

#include "data/save/convertible_save_manager.h"
#include "data/save/player_save.h"

namespace SaveLoad {

class GameSaver final : public Qorv::SaveLoad::BaseGameSaver<SaveRoot, IPlayerSaveContext> {
public:
    explicit GameSaver(IPlayerSaveContext& context, Qorv::SaveLoad::SaveGameSettings settings = {});
    int SaveFileVersion() const override { return 0; }
    Qorv::SaveLoad::SaveGameSettings Settings() const override { return settings_; }

private:
    Qorv::SaveLoad::SaveGameSettings settings_;
};

class GameLoader final : public Qorv::SaveLoad::BaseGameLoader<SaveRoot, IPlayerSaveContext> {
public:
    explicit GameLoader(IPlayerSaveContext& context, Qorv::SaveLoad::SaveGameSettings settings = {});
    int SaveFileVersion() const override { return 0; }
    Qorv::SaveLoad::SaveGameSettings Settings() const override { return settings_; }
    /// The game takes no save from raw text: the root is emptied and the answer is false.
    bool LoadFromRaw(const std::string& raw, std::shared_ptr<Qorv::SaveLoad::ISaveRoot>& root,
                     bool runStrategies) override;

private:
    Qorv::SaveLoad::SaveGameSettings settings_;
};

/// The live game for the player strategies, from its parts: what the composition root hands over.
class PlayerSaveContext final : public IPlayerSaveContext {
public:
    struct Parts {
        Games::GameData* game = nullptr;
        Framework::CurrencyRepository* currencies = nullptr;
        const RemoteLevel::ILevelRepository* levels = nullptr;
        std::function<void(float)> setSoundVolume;  // the sound-effect buses
        std::function<void(float)> setMusicVolume;
        std::function<void(bool)> enableVibration;
    };
    explicit PlayerSaveContext(Parts parts) : parts_(std::move(parts)) {}
    Games::GameData& Game() override { return *parts_.game; }
    Framework::CurrencyRepository& Currencies() override { return *parts_.currencies; }
    const RemoteLevel::ILevelRepository& Levels() override { return *parts_.levels; }
    void SetSoundVolume(float v) override {
        if (parts_.setSoundVolume) parts_.setSoundVolume(v);
    }
    void SetMusicVolume(float v) override {
        if (parts_.setMusicVolume) parts_.setMusicVolume(v);
    }
    void EnableVibration(bool on) override {
        if (parts_.enableVibration) parts_.enableVibration(on);
    }
    std::string Now() override;

private:
    Parts parts_;
};

/// Registers the version-0 saver and loader on `manager`.
void AddGameSaveStrategies(Qorv::SaveLoad::ISaveManager& manager, IPlayerSaveContext& context,
                           Qorv::SaveLoad::SaveGameSettings settings = {});

}  // namespace SaveLoad
