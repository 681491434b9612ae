#pragma once
// The save record of version 0 (SaveRoot with its PlayerSave) and the two strategies that copy
// between it and the live game. The live game is seen through IPlayerSaveContext, which the
// composition root provides.

#include <memory>
#include <string>
#include <vector>

#include "data/save/base_game_saver.h"
#include "data/save/shared_codec.h"

namespace Games {
class GameData;
}
namespace Framework {
class CurrencyRepository;
}
namespace RemoteLevel {
class ILevelRepository;
}

namespace SaveLoad {

class PlayerSave {
public:
    bool Vibration = true;
    bool Sound = true;
    bool Music = true;
    int CurrentLevel = 1;
    int LastCompleteLevel = 0;
    int TopLevel = 1;
    int LevelIndex = 0;
    int TopContainer = 1;
    int CurrentContainer = 1;
    int LastCompleteContainer = 1;
    int SpecialLevelIndex = 0;
    int CurrentSpecialContainer = 1;
    int CurrentLevelChallenge = 0;
    int LastCompleteLevelChallenge = 0;
    int TopLevelChallenge = 0;
    std::shared_ptr<std::vector<int>> lstBonusUnlock = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<std::string>> completeBonusLevels = std::make_shared<std::vector<std::string>>();
    int Coin = 0;
    bool Rated = false;
    bool IsReceiveReward = false;
    std::shared_ptr<std::vector<int>> lstErase = std::make_shared<std::vector<int>>();
    int currentErase = 0;
    std::string firstSessionTime;

    static void Describe(engine::Fields<PlayerSave>& f);
};

class SaveRoot final : public Qorv::SaveLoad::ISaveRoot {
public:
    std::shared_ptr<SaveLoad::PlayerSave> PlayerSave = std::make_shared<SaveLoad::PlayerSave>();

    int SaveRootVersion() const override { return 0; }
    void FixNullSaveContainers() override;
    static void Describe(engine::Fields<SaveRoot>& f);
};

/// What the player strategies need of the live game.
class IPlayerSaveContext {
public:
    virtual ~IPlayerSaveContext() = default;
    virtual Games::GameData& Game() = 0;
    virtual Framework::CurrencyRepository& Currencies() = 0;
    virtual const RemoteLevel::ILevelRepository& Levels() = 0;
    /// 100 for on, 0 for off.
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void EnableVibration(bool enabled) = 0;
    /// The local time as the first-session text.
    virtual std::string Now() = 0;
};

class PlayerSaver final : public Qorv::SaveLoad::ISaveStrategy<SaveRoot, IPlayerSaveContext> {
public:
    void Save(int version, SaveRoot& root, IPlayerSaveContext& context) override;
};

class PlayerLoader final : public Qorv::SaveLoad::ILoadStrategy<SaveRoot, IPlayerSaveContext> {
public:
    void Load(int version, SaveRoot& root, IPlayerSaveContext& context, bool firstLoad) override;
};

}  // namespace SaveLoad
