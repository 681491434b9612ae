#pragma once
// LevelAutoPlay: the level harness. It plays one level with no game context, for building and
// testing levels: it makes the few services a level reaches for (pool, localization, dialogs,
// audio, vibration), prepares the level's mechanic with eraser 3, and runs the level's logic to
// its end. The level is the scene's LevelPlayer, or the template at `levelAddress`, placed at the
// world origin when the harness wakes (the game's --level option).
//
// The services it registers replace any registered before under the same interfaces. A level
// without a mechanic initializer plays without one. A fault of the level's logic ends the run and
// is logged as an unhandled error.

#include <memory>
#include <string>

#include "data/player/game_data.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

class IMechanicInitializer;

namespace Qorv::Sheet {
class RSDAsset;
}
namespace Qorv::UI {
class DialogManager;
}

namespace Games {

class LevelPlayer;

class LevelAutoPlay final : public engine::Component {
public:
    static void Describe(engine::Fields<LevelAutoPlay>& f);
    ~LevelAutoPlay() override;

    /// Content addresses of the game's sheets and of the localization sheets.
    std::string gameSheetData = "data/GameSheets";
    std::string localizeAsset = "data/Localization";
    engine::Ref<Qorv::UI::DialogManager> dialogManager;
    /// A level template to play when the scene carries none: "L_004" (under levels/) or a full
    /// address.
    std::string levelAddress;

    engine::Ref<LevelPlayer> levelRoot;
    IMechanicInitializer* mechanicInitializer = nullptr;

    /// The level a harness without its own `levelAddress` places (the app's --level).
    static void SetRequestedLevel(std::string address) { Requested() = std::move(address); }

    const GameData& Data() const { return *gameData_; }
    /// The address the level was placed from ("" when the scene carried it).
    const std::string& PlacedAddress() const { return placed_; }
    bool Finished() const { return finished_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::string& Requested() {
        static std::string address;
        return address;
    }
    engine::Task<> Play();
    std::shared_ptr<Qorv::Sheet::RSDAsset> LoadSheets(const std::string& address);
    void PlaceLevel();
    void InstallDriverHooks();
    void RemoveDriverHooks();

    std::shared_ptr<Qorv::Sheet::RSDAsset> sheets_, localize_;
    std::unique_ptr<GameData> gameData_;
    engine::Ref<engine::Component> mechanicComponent_;  // the initializer's component, for its life
    std::string placed_;
    bool finished_ = false;
    int lookHook_ = 0, gestureHook_ = 0;
};

}  // namespace Games
