#pragma once
// The live game as the save strategies see it, for tests: game data, currencies, a catalogue of
// three levels (first level order 1) and the settings the load applies.

#include <memory>
#include <string>

#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/save/player_save.h"

namespace testing_support {

class ThreeLevels final : public RemoteLevel::LevelList {
public:
    ThreeLevels() {
        levels_.emplace_back("L_004", "L_004", 1);
        levels_.emplace_back("L_002", "L_002", 2);
        levels_.emplace_back("L_021", "L_021", 3);
    }
};

class PlayerContext final : public SaveLoad::IPlayerSaveContext {
public:
    Games::GameData game = Games::GameData::New();
    std::unique_ptr<Framework::CurrencyRepository> currencies = Framework::CurrencyRepository::CreateDefault();
    ThreeLevels levels;
    float sound = -1, music = -1;
    int vibration = -1;

    Games::GameData& Game() override { return game; }
    Framework::CurrencyRepository& Currencies() override { return *currencies; }
    const RemoteLevel::ILevelRepository& Levels() override { return levels; }
    void SetSoundVolume(float v) override { sound = v; }
    void SetMusicVolume(float v) override { music = v; }
    void EnableVibration(bool on) override { vibration = on ? 1 : 0; }
    std::string Now() override { return "12/29/2026 09:30:00"; }

    int Coins() const { return currencies->GetCurrency(Framework::CurrencyType::Coin).TotalAmount(); }
    /// Progress worth keeping: a level, coins and an eraser that a first load would not give.
    void Play(int level, int coins, int eraser) {
        game.CurrentLevelOrder = level;
        game.LevelTop = level;
        game.gamedatalistEraseCurrent->push_back(eraser);
        game.CurrentErase = eraser;
        currencies->SetAmount(Framework::CurrencyType::Coin, static_cast<float>(coins));
    }
};

}  // namespace testing_support
