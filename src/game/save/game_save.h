#pragma once
// The game's saver and loader of save-format version 0: one player strategy each, over the live
// game as IPlayerSaveContext sees it. The composition root adapts itself to that interface,
// registers the pair on the save manager and loads as the last step of its start-up.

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

/// Registers the version-0 saver and loader on `manager`.
void AddGameSaveStrategies(Qorv::SaveLoad::ISaveManager& manager, IPlayerSaveContext& context,
                           Qorv::SaveLoad::SaveGameSettings settings = {});

}  // namespace SaveLoad
