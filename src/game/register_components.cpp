#include "game/register_components.h"

#include "engine/scene/component.h"
#include "game/actions/level_end_actions.h"
#include "game/analytics/analytics_plugins.h"
#include "game/ads/register_ad_components.h"
#include "game/context/game_context.h"
#include "game/plugins/game_plugins.h"
#include "game/scene/game_scene.h"
#include "game/scene/level_player.h"
#include "game/screens/gameplay/gameplay_view.h"
#include "game/screens/win/win_view.h"
#include "game/splash/splash_view.h"

namespace game_layer {
void RegisterComponents() {
    engine::ComponentRegistry::Register<Games::GameContext>();
    engine::ComponentRegistry::Register<Games::GameScene>();
    engine::ComponentRegistry::Register<Games::GamePresenter>();
    engine::ComponentRegistry::Register<Games::LevelPlayer>();
    engine::ComponentRegistry::Register<Games::SplashView>();
    engine::ComponentRegistry::Register<Games::GameplayView>();
    engine::ComponentRegistry::Register<Games::WinView>();
    engine::ComponentRegistry::Register<Games::LevelWin>();
    engine::ComponentRegistry::Register<Games::Actions::LevelComplete>();
    engine::ComponentRegistry::Register<Games::LevelLose>();
    engine::ComponentRegistry::Register<Games::LevelBonusComplete>();
    engine::ComponentRegistry::Register<Games::PlayCompleteStage>();
    engine::ComponentRegistry::Register<Games::ShowPopupContinue>();
    engine::ComponentRegistry::Register<Games::WaitPlayAgain>();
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
    Ads::RegisterAdComponents();
}
}  // namespace game_layer
