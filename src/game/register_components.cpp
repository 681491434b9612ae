/*
 * Registers the game layer's component classes with the engine so that templates can name them,
 * and sets up the read-ahead of the context's sheets. It runs straight through without branches:
 * the context comes first, then the scene, views, level actions and plug-ins, and at the end the
 * ad components through a function of their own. A new component that a template should name needs
 * its line here.
 */
#include "game/register_components.h"

#include "data/sheet/rsd_asset.h"
#include "engine/content/preload.h"
#include "engine/scene/component.h"
#include "game/actions/level_end_actions.h"
#include "game/ads/register_ad_components.h"
#include "game/analytics/analytics_plugins.h"
#include "game/context/game_context.h"
#include "game/plugins/game_plugins.h"
#include "game/scene/dialog_report.h"
#include "game/scene/game_scene.h"
#include "game/scene/level_player.h"
#include "game/screens/common/tween_components.h"
#include "game/screens/gameplay/gameplay_view.h"
#include "game/screens/hard/hard_level_view.h"
#include "game/screens/home/focus_fx.h"
#include "game/screens/home/home_view.h"
#include "game/screens/settings/setting_view.h"
#include "game/screens/transition/level_transition.h"
#include "game/screens/win/win_view.h"
#include "game/splash/splash_view.h"

namespace game_layer {
void RegisterComponents() {
    // The preload entries below refer to this class and its two sheet fields by string, so the
    // compiler will not notice if a rename leaves them behind.
    engine::ComponentRegistry::Register<Games::GameContext>();
    // The composition root reads the game's sheets as it wakes: they are read ahead on a worker.
    for (const char* field : {"gameSheetData", "localizeData"})
        engine::Preloads::Register("GameContext", field, Qorv::Sheet::RSDAsset::ReadAhead);
    // GameScene is built on the base controller for GameContext and GamePresenter, so these three
    // classes work as one set.
    engine::ComponentRegistry::Register<Games::GameScene>();
    engine::ComponentRegistry::Register<Games::GamePresenter>();
    // GameScene looks for this component on the root of each level it spawns; a level without one
    // is logged as an error and never starts playing.
    engine::ComponentRegistry::Register<Games::LevelPlayer>();
    // Only the views are registered. Their presenters are plain objects that GamePresenter creates
    // in StartLoadingScene and InitPresenters.
    engine::ComponentRegistry::Register<Games::SplashView>();
    engine::ComponentRegistry::Register<Games::GameplayView>();
    engine::ComponentRegistry::Register<WinViews::WinView>();
    engine::ComponentRegistry::Register<Games::SettingView>();
    engine::ComponentRegistry::Register<Games::SpriteSwapToggle>();
    engine::ComponentRegistry::Register<HomeView>();
    engine::ComponentRegistry::Register<Tutorial>();
    engine::ComponentRegistry::Register<UIMaskFocus::FocusFx>();
    engine::ComponentRegistry::Register<HardLevelView>();
    engine::ComponentRegistry::Register<LevelDoorMap::LevelDoor>();
    engine::ComponentRegistry::Register<LevelDoorMap::LevelTransitionView>();
    // Its DialogControl entries need no line of their own: they are a described struct inside the
    // controls field, not a component.
    engine::ComponentRegistry::Register<Games::DialogReport>();
    engine::ComponentRegistry::Register<Games::TweenRotation>();
    engine::ComponentRegistry::Register<Games::TweenScaleAuto>();
    engine::ComponentRegistry::Register<Games::TweenShake>();
    engine::ComponentRegistry::Register<Games::SettingView>();
    engine::ComponentRegistry::Register<Games::SpriteSwapToggle>();
    engine::ComponentRegistry::Register<HomeView>();
    engine::ComponentRegistry::Register<Tutorial>();
    engine::ComponentRegistry::Register<UIMaskFocus::FocusFx>();
    engine::ComponentRegistry::Register<LevelDoorMap::LevelDoor>();
    engine::ComponentRegistry::Register<LevelDoorMap::LevelTransitionView>();
    engine::ComponentRegistry::Register<Games::LevelWin>();
    engine::ComponentRegistry::Register<Games::Actions::LevelComplete>();
    engine::ComponentRegistry::Register<Games::LevelLose>();
    engine::ComponentRegistry::Register<Games::LevelBonusComplete>();
    engine::ComponentRegistry::Register<Games::PlayCompleteStage>();
    engine::ComponentRegistry::Register<Games::ShowPopupContinue>();
    engine::ComponentRegistry::Register<Games::WaitPlayAgain>();
    // The installer handles the plug-ins below it in the object tree, so a template that uses it
    // needs the plug-in classes registered too.
    engine::ComponentRegistry::Register<Games::GamePluginInstaller>();
    engine::ComponentRegistry::Register<Games::FastGame>();
    engine::ComponentRegistry::Register<LevelInteractionPlugin>();
    engine::ComponentRegistry::Register<PauseLevelSoundPlugin>();
    engine::ComponentRegistry::Register<AudioService::PauseAudioOnPausedPlugin>();
    engine::ComponentRegistry::Register<Tracking::LogLevelStartPlugin>();
    engine::ComponentRegistry::Register<Tracking::LogLevelCompletedPlugin>();
    engine::ComponentRegistry::Register<Tracking::LogUnlockEraser>();
    engine::ComponentRegistry::Register<LogAdLtvPlugin>();
    engine::ComponentRegistry::Register<LogHintLevelShow>();
    engine::ComponentRegistry::Register<LogLevelSkipPlugin>();
    // Ad components are listed in their own function, so additions of that kind do not belong in
    // this list.
    Ads::RegisterAdComponents();
}
}  // namespace game_layer
