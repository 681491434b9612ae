#include "data/save/player_save.h"

#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"

namespace SaveLoad {

void PlayerSave::Describe(engine::Fields<PlayerSave>& f) {
    f.Optional("Vibration", &PlayerSave::Vibration);
    f.Optional("Sound", &PlayerSave::Sound);
    f.Optional("Music", &PlayerSave::Music);
    f.Optional("CurrentLevel", &PlayerSave::CurrentLevel);
    f.Optional("LastCompleteLevel", &PlayerSave::LastCompleteLevel);
    f.Optional("TopLevel", &PlayerSave::TopLevel);
    f.Optional("LevelIndex", &PlayerSave::LevelIndex);
    f.Optional("TopContainer", &PlayerSave::TopContainer);
    f.Optional("CurrentContainer", &PlayerSave::CurrentContainer);
    f.Optional("LastCompleteContainer", &PlayerSave::LastCompleteContainer);
    f.Optional("SpecialLevelIndex", &PlayerSave::SpecialLevelIndex);
    f.Optional("CurrentSpecialContainer", &PlayerSave::CurrentSpecialContainer);
    f.Optional("CurrentLevelChallenge", &PlayerSave::CurrentLevelChallenge);
    f.Optional("LastCompleteLevelChallenge", &PlayerSave::LastCompleteLevelChallenge);
    f.Optional("TopLevelChallenge", &PlayerSave::TopLevelChallenge);
    f.Optional("lstBonusUnlock", &PlayerSave::lstBonusUnlock);
    f.Optional("completeBonusLevels", &PlayerSave::completeBonusLevels);
    f.Optional("Coin", &PlayerSave::Coin);
    f.Optional("Rated", &PlayerSave::Rated);
    f.Optional("IsReceiveReward", &PlayerSave::IsReceiveReward);
    f.Optional("lstErase", &PlayerSave::lstErase);
    f.Optional("currentErase", &PlayerSave::currentErase);
    f.Optional("firstSessionTime", &PlayerSave::firstSessionTime);
}

void SaveRoot::FixNullSaveContainers() {
    if (!PlayerSave) PlayerSave = std::make_shared<SaveLoad::PlayerSave>();
    auto& p = *PlayerSave;
    if (!p.lstBonusUnlock) p.lstBonusUnlock = std::make_shared<std::vector<int>>();
    if (!p.completeBonusLevels) p.completeBonusLevels = std::make_shared<std::vector<std::string>>();
    if (!p.lstErase) p.lstErase = std::make_shared<std::vector<int>>();
}

void SaveRoot::Describe(engine::Fields<SaveRoot>& f) { f.Optional("PlayerSave", &SaveRoot::PlayerSave); }

void PlayerSaver::Save(int, SaveRoot& root, IPlayerSaveContext& context) {
    root.FixNullSaveContainers();
    Games::GameData& g = context.Game();
    SaveLoad::PlayerSave& p = *root.PlayerSave;
    p.Vibration = g.Vibration;
    p.Sound = g.Sound;
    p.Music = g.Music;
    p.CurrentLevel = g.CurrentLevelOrder;
    p.LastCompleteLevel = g.LastCompletedLevelOrder;
    p.TopLevel = g.LevelTop;
    p.LevelIndex = g.LevelIndex;
    p.TopContainer = g.ContainerTop;
    p.CurrentContainer = g.CurrentContainer;
    p.LastCompleteContainer = g.LastCompleteContainer;
    p.SpecialLevelIndex = g.SpecialLevelIndex;
    p.CurrentSpecialContainer = g.CurrentSpecialContainer;
    // The challenge fields and lstBonusUnlock always keep the record's defaults.
    p.completeBonusLevels = g.completeBonusLevels;
    p.Coin = context.Currencies().GetCurrency(Framework::CurrencyType::Coin).TotalAmount();
    p.Rated = g.Rated;
    p.IsReceiveReward = g.IsReceiveReward;
    p.lstErase = g.gamedatalistEraseCurrent;
    p.currentErase = g.CurrentErase;
    p.firstSessionTime = g.firstSessionTime;
}

void PlayerLoader::Load(int, SaveRoot& root, IPlayerSaveContext& context, bool firstLoad) {
    root.FixNullSaveContainers();
    Games::GameData& g = context.Game();
    SaveLoad::PlayerSave& p = *root.PlayerSave;
    g.Vibration = p.Vibration;
    g.Sound = p.Sound;
    g.Music = p.Music;
    g.CurrentLevelOrder = p.CurrentLevel;
    g.LastCompletedLevelOrder = p.LastCompleteLevel;
    g.LevelTop = p.TopLevel;
    g.LevelIndex = p.LevelIndex;
    g.ContainerTop = p.TopContainer;
    g.CurrentContainer = p.CurrentContainer;
    g.LastCompleteContainer = p.LastCompleteContainer;
    g.SpecialLevelIndex = p.SpecialLevelIndex;
    g.CurrentSpecialContainer = p.CurrentSpecialContainer;
    g.completeBonusLevels = p.completeBonusLevels;
    g.Rated = p.Rated;
    g.IsReceiveReward = p.IsReceiveReward;
    g.gamedatalistEraseCurrent = p.lstErase;
    g.CurrentErase = p.currentErase;
    g.firstSessionTime = p.firstSessionTime;
    context.Currencies().SetAmount(Framework::CurrencyType::Coin, static_cast<float>(p.Coin));
    context.SetMusicVolume(p.Music ? 100.0f : 0.0f);
    context.SetSoundVolume(p.Sound ? 100.0f : 0.0f);
    context.EnableVibration(p.Vibration);
    if (firstLoad) {
        const auto* first = context.Levels().First();
        g.gamedatalistEraseCurrent->push_back(1);
        g.CurrentErase = 1;
        if (first) g.CurrentLevelOrder = first->Order();
        g.LevelIndex = 0;
        g.SpecialLevelIndex = 0;
        g.firstSessionTime = context.Now();
    }
}

}  // namespace SaveLoad
