#pragma once
// GameScene: the controller of the game's one scene. It runs the level cycle above the frame
// loop: choose a level by play order, load its template by address, spawn it, start its logic,
// answer the win by saving the progress and showing the win screen, and go on to the next level.
// GamePresenter runs the boot's splash and makes the scene's screens.
//
// Starts never stack: when a start overtakes one still waiting for its template, the later one
// wins and the earlier one spawns nothing. A template that cannot be loaded is noticed on screen
// and the cycle moves on to the next level.

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/content/preload.h"
#include "engine/content/template.h"
#include "engine/input/finger.h"
#include "framework/scene/scene_controller.h"
#include "framework/ui/scene_presenter.h"

namespace Qorv::UI {
class BaseModalDialog;
class RateDialog;
}  // namespace Qorv::UI
namespace LeveLoaders {
class ILevelLoader;
}
namespace RemoteLevel {
class LevelRuntime;
}

class IMechanicInitializer;

namespace Games {

class GameContext;
class GameScene;
class HintPlayer;
class LevelPlayer;
class SplashViewPresenter;

class GamePresenter final : public Qorv::UI::BaseScenePresenterOf<GameScene> {
public:
    static void Describe(engine::Fields<GamePresenter>& f) { f.Inherit<Qorv::UI::BaseScenePresenterOf<GameScene>>(); }

    /// The boot: shows the splash and awaits its load (audio, configuration, services), then
    /// publishes BootGameCompleted and makes the screens. A failed step is told on the splash and
    /// passed on.
    engine::Task<> StartLoadingScene();
    void InitPresenters(GameContext& context);
    SplashViewPresenter* Splash() const { return splash_; }

private:
    SplashViewPresenter* splash_ = nullptr;
};

class GameScene final : public Qorv::SceneManagement::BaseSceneControllerOf<GameContext, GamePresenter> {
public:
    static void Describe(engine::Fields<GameScene>& f);
    GameScene();
    ~GameScene() override;

    engine::Task<> RequestAssets() override { return engine::CompletedTask(); }
    void Exit(bool reload) override;
    void OnDestroy() override;

    // Message handlers.
    void PlayLevelHandler(int levelOrder);
    void LevelCompleteHandler();
    void PlayAgain();
    void HintHandler();
    void SkipHandler();
    void CleanCurrentLevel();
    void DeepLinkLevelHandler();
    void LowMemoryHandler();
    void LimitedTimeViewClickPlayHandler();
    void AlmediaClaimPendingHandler();

    /// Every level start passes here; the last one asked for wins.
    engine::Task<> StartNewLevel(RemoteLevel::LevelRuntime current, RemoteLevel::LevelRuntime next);

    engine::Object* LevelRoot() const { return levelRoot.TryGet(); }
    /// A level is spawned and its logic has been started.
    bool IsPlaying() const { return playing_ && levelRoot; }
    const RemoteLevel::LevelRuntime* CurrentLevel() const { return currentLevel.get(); }

protected:
    void OnEnter() override;

private:
    engine::Task<> Run();
    engine::Task<> PlayLevel(int levelOrder);
    engine::Task<> PlayHint();
    /// The door corridor into the first level of the run.
    engine::Task<> PlayEnterSequence();
    void UpdateLevelProgress();
    void SkipLevel();
    bool TryShowLevelCompletePopup(int completedLevelOrder);
    bool ShowRate();
    void RateHandler(int stars);
    void CloseRateHandler(Qorv::UI::BaseModalDialog* dialog);
    void ShowLevelComplete();
    void LogLevelStarted();
    void LogLevelCompleted();
    engine::Task<> UnloadUnusedAssetsNextFrame();
    void FingerDownHandler(const engine::Finger& finger);
    void ShowLoadFailure(const RemoteLevel::LevelRuntime& level);
    engine::Task<> WaitForPictures(engine::Ref<engine::Object> root);
    /// The catalogue's level of `order`, else of the saved order, else the nearest one.
    const RemoteLevel::LevelRuntime* ChooseLevel(int order) const;
    void InstallDriverHooks();
    void RemoveDriverHooks();
    /// Figures read their rigs at once as they wake, so the next level's rigs are read in the
    /// background as soon as its template is in; its start takes them over (waiting for one still
    /// being read) and holds them while it plays.
    engine::Task<> PreloadNextLevel(std::string levelId, std::uint64_t version);

    engine::Ref<engine::Object> levelRoot;
    engine::Ref<LevelPlayer> levelPlayer;
    engine::Ref<HintPlayer> hintPlayer;
    std::unique_ptr<RemoteLevel::LevelRuntime> currentLevel;
    std::unique_ptr<RemoteLevel::LevelRuntime> nextLevel;
    IMechanicInitializer* mechanicInitializer = nullptr;  // on levelRoot
    std::unique_ptr<LeveLoaders::ILevelLoader> levelLoader;
    bool isFirstLevelInSession = true;
    int levelsSinceUnusedAssetsUnload = 0;
    static constexpr int UnusedAssetsUnloadInterval = 3;
    bool playing_ = false;
    std::uint64_t startVersion_ = 0;  // grows with every start asked for
    std::vector<engine::HeldAsset> currentRigs_, nextRigs_;
    engine::Ref<Qorv::UI::RateDialog> rateDialog_;  // while it shows
    int lookHook_ = 0, gestureHook_ = 0;
};

}  // namespace Games
