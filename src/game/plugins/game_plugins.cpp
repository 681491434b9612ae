/*
 * Installs the game's plug-ins once the game context is ready and holds the plug-ins for failed
 * tries, level sound and audio during an application pause. The installer drives the life cycle:
 * it waits for the context, runs Install and then Begin, and on its own destruction runs End and
 * then Uninstall. Each plug-in hooks its handlers up in Install and takes them off in Uninstall.
 * The two audio plug-ins read the player's settings when a message arrives, so they keep no copy
 * that could grow stale.
 */
#include "game/plugins/game_plugins.h"

#include "data/player/game_data.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "framework/audio/audio_service.h"
#include "framework/events/async_message_bus.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"

namespace Games {

void GamePluginInstaller::Describe(engine::Fields<GamePluginInstaller>& f) {
    f.Inherit<Tavo::Games::Plugins::MonoPluginInstaller>();
    f.Optional("gameContext", &GamePluginInstaller::gameContext);
    f.Optional("persistent", &GamePluginInstaller::persistent);
}

void GamePluginInstaller::Awake() {
    MonoPluginInstaller::Awake();
    // Set before the install starts, so a scene change during the wait does not take the installer
    // away.
    if (persistent) GetObject().KeepAcrossLoads();
    // Awake cannot suspend, so the waiting and installing go on as a task of their own.
    InstallWhenReady().Forget();
}

engine::Task<> GamePluginInstaller::InstallWhenReady() {
    // The reference is resolved anew on each check, so a context that appears later is still
    // found; a missing one just means waiting on.
    co_await engine::WaitUntil([this] {
        GameContext* context = gameContext.TryGet();
        return context && context->IsInitialized();
    });
    co_await Install();
    co_await Begin();
}

// A plain disable leaves the plug-ins installed; the teardown runs only when the object is dying
// and is not persistent.
void GamePluginInstaller::OnDisable() {
    // Destruction disables the whole tree before anything is destroyed: the plug-ins still stand.
    if (IsDying() && !persistent) EndAndUninstall().Forget();
}

// Reverses InstallWhenReady: plug-ins are ended while their listeners are still attached, and only
// then uninstalled.
engine::Task<> GamePluginInstaller::EndAndUninstall() {
    co_await End();
    co_await Uninstall();
}

}  // namespace Games

// ---- level interactions

engine::Task<> LevelInteractionPlugin::Install() {
    engine::Broadcaster::AddListener(Games::Messages::kInteraction, this, &LevelInteractionPlugin::InteractionHandler);
    engine::Broadcaster::AddListener(Games::Messages::kPlayLevel, this, &LevelInteractionPlugin::PlayLevelHandler);
    engine::Broadcaster::AddListener(Games::Messages::kPlayAgain, this, &LevelInteractionPlugin::PlayAgainHandler);
    co_return;
}

// Each removal names the same key, object and method as its AddListener in Install; a handler
// added there needs its partner here.
engine::Task<> LevelInteractionPlugin::Uninstall() {
    engine::Broadcaster::RemoveListener(Games::Messages::kInteraction, this,
                                        &LevelInteractionPlugin::InteractionHandler);
    engine::Broadcaster::RemoveListener(Games::Messages::kPlayLevel, this, &LevelInteractionPlugin::PlayLevelHandler);
    engine::Broadcaster::RemoveListener(Games::Messages::kPlayAgain, this, &LevelInteractionPlugin::PlayAgainHandler);
    co_return;
}

// The count goes up first and is then compared for equality, so each button is announced once per
// level: try 1 sends kShowHint, try 2 sends kShowSkip, try 3 and later send nothing. kPlayLevel
// and kPlayAgain set the count back to 0.
void LevelInteractionPlugin::InteractionHandler() {
    ++interactionNumber;
    if (interactionNumber == hintInteractionNumber)
        engine::Broadcaster::Broadcast(Games::Messages::kShowHint);
    else if (interactionNumber == skipInteractionNumber)
        engine::Broadcaster::Broadcast(Games::Messages::kShowSkip);
}

// ---- level sound

void PauseLevelSoundPlugin::Describe(engine::Fields<PauseLevelSoundPlugin>& f) {
    f.Inherit<Tavo::Games::Plugins::MonoPlugin>();
    f.Optional("gameContext", &PauseLevelSoundPlugin::gameContext);
}

engine::Task<> PauseLevelSoundPlugin::Install() {
    engine::Broadcaster::AddListener(Games::Messages::kPauseLevelSound, this, &PauseLevelSoundPlugin::PauseLevelSound);
    engine::Broadcaster::AddListener(Games::Messages::kResumeLevelSound, this,
                                     &PauseLevelSoundPlugin::ResumeLevelSound);
    co_return;
}

engine::Task<> PauseLevelSoundPlugin::Uninstall() {
    engine::Broadcaster::RemoveListener(Games::Messages::kPauseLevelSound, this,
                                        &PauseLevelSoundPlugin::PauseLevelSound);
    engine::Broadcaster::RemoveListener(Games::Messages::kResumeLevelSound, this,
                                        &PauseLevelSoundPlugin::ResumeLevelSound);
    co_return;
}

// Touches the effects bus only, and only when the setting is off; with sound on, the volume stays
// as it was.
void PauseLevelSoundPlugin::PauseLevelSound() {
    Games::GameContext* context = gameContext.TryGet();
    if (!context || !context->GetAudioService()) return;
    if (!context->GetGameData().Sound) context->GetAudioService()->SetSoundVolByBus(AudioService::kBusSfx, 0);
}

// The setting is read again here, so a player who turned sound on while the level was held gets
// volume 1, and one who left it off stays muted.
void PauseLevelSoundPlugin::ResumeLevelSound() {
    Games::GameContext* context = gameContext.TryGet();
    if (!context || !context->GetAudioService()) return;
    if (context->GetGameData().Sound) context->GetAudioService()->SetSoundVolByBus(AudioService::kBusSfx, 1);
}

// ---- application pause

namespace AudioService {

void PauseAudioOnPausedPlugin::Describe(engine::Fields<PauseAudioOnPausedPlugin>& f) {
    f.Inherit<Tavo::Games::Plugins::MonoPlugin>();
    f.Optional("gameContext", &PauseAudioOnPausedPlugin::gameContext);
}

engine::Task<> PauseAudioOnPausedPlugin::Install() {
    Games::GameContext* context = gameContext.TryGet();
    // Without a subscriber the plug-in counts as installed but hears no pause or resume; Uninstall
    // then disposes of an empty bag.
    if (!context || !context->EventSubscriber()) co_return;
    auto& subscriber = *context->EventSubscriber();
    // The bag holds the subscriptions, whose lambdas capture this; Uninstall disposes of them so
    // that no message calls into a plug-in that has been taken down.
    disposableBag.Add(subscriber.Subscribe<Games::GamePaused>([this](Games::GamePaused, engine::CancellationToken) {
        GamePausedHandler();
        return engine::CompletedTask();
    }));
    disposableBag.Add(subscriber.Subscribe<Games::GameResumed>([this](Games::GameResumed, engine::CancellationToken) {
        GameResumedHandler();
        return engine::CompletedTask();
    }));
}

engine::Task<> PauseAudioOnPausedPlugin::Uninstall() {
    disposableBag.Dispose();
    co_return;
}

// Changes the volumes but not the settings, which is what lets GameResumedHandler work out the
// right levels afterwards.
void PauseAudioOnPausedPlugin::GamePausedHandler() {
    Games::GameContext* context = gameContext.TryGet();
    if (!context) return;
    if (auto* audio = context->GetAudioService()) audio->SetSoundVol(0);
    if (auto* audio = context->GetAudioService()) audio->SetMusicVol(0);
}

void PauseAudioOnPausedPlugin::GameResumedHandler() {
    Games::GameContext* context = gameContext.TryGet();
    if (!context) return;
    // Sound and music are restored apart: with Sound on and Music off the volumes become 1 and 0.
    if (auto* audio = context->GetAudioService()) audio->SetSoundVol(context->GetGameData().Sound ? 1.0f : 0.0f);
    if (auto* audio = context->GetAudioService()) audio->SetMusicVol(context->GetGameData().Music ? 1.0f : 0.0f);
}

}  // namespace AudioService
