/*
 * Builds the version-0 saver and loader, gives each its single player strategy, and registers them
 * as a pair on the save manager.
 */
#include "game/save/game_save.h"

#include "data/player/game_data.h"

namespace SaveLoad {

GameSaver::GameSaver(IPlayerSaveContext& context, Qorv::SaveLoad::SaveGameSettings settings)
    : BaseGameSaver(context), settings_(settings) {
    AddSaveStrategy(std::make_shared<PlayerSaver>());
}

GameLoader::GameLoader(IPlayerSaveContext& context, Qorv::SaveLoad::SaveGameSettings settings)
    : BaseGameLoader(context), settings_(settings) {
    AddLoadStrategy(std::make_shared<PlayerLoader>());
}

bool GameLoader::LoadFromRaw(const std::string&, std::shared_ptr<Qorv::SaveLoad::ISaveRoot>& root, bool) {
    // The root is cleared before returning false, so a caller's earlier root cannot pass for a
    // loaded one.
    root.reset();
    return false;
}

std::string PlayerSaveContext::Now() { return Games::GameData::NowAsSessionTime(); }

void AddGameSaveStrategies(Qorv::SaveLoad::ISaveManager& manager, IPlayerSaveContext& context,
                           Qorv::SaveLoad::SaveGameSettings settings) {
    // Both halves get the same context and settings, so saving and loading agree.
    manager.AddSaveLoadStrategy(std::make_shared<GameSaver>(context, settings),
                                std::make_shared<GameLoader>(context, settings));
}

}  // namespace SaveLoad
