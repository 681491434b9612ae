#pragma once
// The game's plug-ins and their installer. The installer waits for the composition root's
// start-up to finish, then installs and begins every plug-in below it, so their listeners come
// before the level cycle's and the screens' on a shared name.

#include <memory>

#include "engine/async/task.h"
#include "framework/core/disposable.h"
#include "framework/plugins/plugins.h"

namespace Games {

class GameContext;

class GamePluginInstaller final : public Tavo::Games::Plugins::MonoPluginInstaller {
public:
    static void Describe(engine::Fields<GamePluginInstaller>& f);
    void Awake() override;
    void OnDisable() override;

    engine::Ref<GameContext> gameContext;
    bool persistent = false;

private:
    engine::Task<> InstallWhenReady();
    engine::Task<> EndAndUninstall();
};

/// An empty marker.
class FastGame final : public engine::Component {
public:
    static void Describe(engine::Fields<FastGame>&) {}
};

}  // namespace Games

/// Counts the current level's failed tries: the first brings the hint button, the second the skip.
class LevelInteractionPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<LevelInteractionPlugin>& f) { f.Inherit<Tavo::Games::Plugins::MonoPlugin>(); }
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    void InteractionHandler();
    void PlayLevelHandler(int) { interactionNumber = 0; }
    void PlayAgainHandler() { interactionNumber = 0; }
    int InteractionNumber() const { return interactionNumber; }

    static constexpr int hintInteractionNumber = 1;
    static constexpr int skipInteractionNumber = 2;

private:
    int interactionNumber = 0;
};

/// Mutes the level's effects while a popup holds the level, when the player has sound off.
class PauseLevelSoundPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<PauseLevelSoundPlugin>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    void PauseLevelSound();
    void ResumeLevelSound();

    engine::Ref<Games::GameContext> gameContext;
};

namespace AudioService {

/// Silences sound and music while the application is paused; restores them from the player's
/// settings when it comes back.
class PauseAudioOnPausedPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<PauseAudioOnPausedPlugin>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    void GamePausedHandler();
    void GameResumedHandler();

    engine::Ref<Games::GameContext> gameContext;

private:
    Tavo::Games::DisposableBag disposableBag;
};

}  // namespace AudioService
