/*
 * Moves the player's state between the live game and the version 0 record. One list of member
 * pairs, EachSharedMember, serves both directions, so saving and loading cannot drift apart; the
 * coin amount is handled separately because it lives in the currency repository. Both strategies
 * repair null containers before they touch the record. On a first load the record holds only
 * defaults, and PlayerLoader then sets the starting values on top of them.
 */
#include "data/save/player_save.h"

#include "data/currency/currency.h"
#include "data/levels/level_repository.h"
#include "data/player/game_data.h"

namespace SaveLoad {

// The strings are the keys in stored files. Renaming one cuts off existing saves: the old key is
// skipped as unknown and the member keeps its default, so a renamed "CurrentLevel" would load as
// 1.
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

// A stored file can leave these pointers null, and the strategies dereference them or hand them to
// the game. Only null ones are replaced, so calling this twice, as the loader and then its
// strategy do, changes nothing more.
void SaveRoot::FixNullSaveContainers() {
    // The type is qualified because the member of the same name hides it inside this class.
    if (!PlayerSave) PlayerSave = std::make_shared<SaveLoad::PlayerSave>();
    auto& p = *PlayerSave;
    if (!p.lstBonusUnlock) p.lstBonusUnlock = std::make_shared<std::vector<int>>();
    if (!p.completeBonusLevels) p.completeBonusLevels = std::make_shared<std::vector<std::string>>();
    if (!p.lstErase) p.lstErase = std::make_shared<std::vector<int>>();
}

void SaveRoot::Describe(engine::Fields<SaveRoot>& f) { f.Optional("PlayerSave", &SaveRoot::PlayerSave); }

namespace {
// The members the record carries for GameData, in the record's order, each as (live, saved). The
// lists are shared objects: copying the pointer is what keeps the two on the same list.
template <class F>
void EachSharedMember(Games::GameData& g, SaveLoad::PlayerSave& p, F&& f) {
    // The live member always comes first, since the callers' lambdas tell the direction by
    // position. A new member needs a line here as well as in Describe, or it is stored but never
    // filled.
    f(g.Vibration, p.Vibration);
    f(g.Sound, p.Sound);
    f(g.Music, p.Music);
    f(g.CurrentLevelOrder, p.CurrentLevel);
    f(g.LastCompletedLevelOrder, p.LastCompleteLevel);
    f(g.LevelTop, p.TopLevel);
    f(g.LevelIndex, p.LevelIndex);
    f(g.ContainerTop, p.TopContainer);
    f(g.CurrentContainer, p.CurrentContainer);
    f(g.LastCompleteContainer, p.LastCompleteContainer);
    f(g.SpecialLevelIndex, p.SpecialLevelIndex);
    f(g.CurrentSpecialContainer, p.CurrentSpecialContainer);
    f(g.completeBonusLevels, p.completeBonusLevels);
    f(g.Rated, p.Rated);
    f(g.IsReceiveReward, p.IsReceiveReward);
    f(g.gamedatalistEraseCurrent, p.lstErase);
    f(g.CurrentErase, p.currentErase);
    f(g.firstSessionTime, p.firstSessionTime);
}
}  // namespace

void PlayerSaver::Save(int, SaveRoot& root, IPlayerSaveContext& context) {
    root.FixNullSaveContainers();
    SaveLoad::PlayerSave& p = *root.PlayerSave;
    // The challenge fields and lstBonusUnlock always keep the record's defaults.
    EachSharedMember(context.Game(), p, [](auto& game, auto& saved) { saved = game; });
    p.Coin = context.Currencies().GetCurrency(Framework::CurrencyType::Coin).TotalAmount();
}

// The shared members are copied before the first-load block, because the record's defaults would
// otherwise overwrite the starting values set there.
void PlayerLoader::Load(int, SaveRoot& root, IPlayerSaveContext& context, bool firstLoad) {
    root.FixNullSaveContainers();
    Games::GameData& g = context.Game();
    SaveLoad::PlayerSave& p = *root.PlayerSave;
    EachSharedMember(g, p, [](auto& game, auto& saved) { game = saved; });
    context.Currencies().SetAmount(Framework::CurrencyType::Coin, static_cast<float>(p.Coin));
    context.SetMusicVolume(p.Music ? 100.0f : 0.0f);
    context.SetSoundVolume(p.Sound ? 100.0f : 0.0f);
    context.EnableVibration(p.Vibration);
    if (firstLoad) {
        const auto* first = context.Levels().First();
        // The list is the record's own, shared by the copy above and never null after the repair.
        // It is empty on a first load, so it ends up holding just 1, matching CurrentErase.
        g.gamedatalistEraseCurrent->push_back(1);
        g.CurrentErase = 1;
        // Without any level in the repository the record's default order of 1 stays.
        if (first) g.CurrentLevelOrder = first->Order();
        g.LevelIndex = 0;
        g.SpecialLevelIndex = 0;
        // Stamped on the first load only; later loads restore the saved text.
        g.firstSessionTime = context.Now();
    }
}

}  // namespace SaveLoad
