/*
 * Passes this layer's component classes one by one to the engine's ComponentRegistry, which needs
 * each class's header included here.
 */
#include "framework/register_components.h"

#include "framework/widgets/wait_for_anim_ui.h"

#include "engine/scene/component.h"
#include "framework/devices/event_vibration.h"
#include "framework/dialogs/dialogs.h"
#include "framework/extensions/string_modifiers.h"
#include "framework/network/internet_monitor.h"
#include "framework/plugins/plugins.h"
#include "framework/pools/pool_helpers.h"
#include "framework/pools/pool_manager.h"
#include "framework/scene/fades.h"
#include "framework/scene/loading_scene.h"
#include "framework/scene/scene_transition.h"
#include "framework/states/state_machine.h"
#include "framework/util/persistent.h"
#include "framework/widgets/camera_fit.h"
#include "framework/widgets/small_widgets.h"
#include "framework/widgets/sorting.h"

namespace framework_layer {
// Nothing is returned or checked. A new component in this layer needs both its include above and a
// Register line below.
void RegisterComponents() {
    using engine::ComponentRegistry;
    // Names are written with their full namespace because this function lives in framework_layer.
    // Unqualified ones, such as ParticleAutoDestruct, must be visible from that namespace or the
    // global one.
    ComponentRegistry::Register<TessivoGames::Utils::Persistent>();
    // Its Describe declares root as optional. Without one, InstantiatePrefab leaves warmed copies
    // where they were created.
    ComponentRegistry::Register<Qorv::Pooling::PoolManager>();
    ComponentRegistry::Register<Qorv::Pooling::AutoDestroyPool>();
    ComponentRegistry::Register<ParticleAutoDestruct>();
    ComponentRegistry::Register<WaitForAnimUI>();
    // BaseContext asks spawned copies for BaseLoadingScene or BaseSceneTransition. Those base
    // types are not in this list, so a template has to name a concrete class.
    ComponentRegistry::Register<Qorv::SceneManagement::NullLoadingScene>();
    ComponentRegistry::Register<Qorv::SceneManagement::NullSceneTransition>();
    ComponentRegistry::Register<SceneTransitions::AutoPlayTransition>();
    ComponentRegistry::Register<Qorv::SceneManagement::FadeTransition>();
    ComponentRegistry::Register<Lumora::FadeImageLoadingScene>();
    ComponentRegistry::Register<Qorv::UI::DialogManager>();
    ComponentRegistry::Register<Qorv::UI::AutoHideNotificationDialog>();
    ComponentRegistry::Register<Qorv::UI::NotificationOkDialog>();
    ComponentRegistry::Register<Qorv::UI::YesNoDialog>();
    ComponentRegistry::Register<Qorv::UI::InputDialog>();
    ComponentRegistry::Register<Qorv::UI::RateDialog>();
    ComponentRegistry::Register<VibrationService::EventVibration>();
    ComponentRegistry::Register<Tavo::Games::Plugins::MonoPluginInstaller>();
    ComponentRegistry::Register<Tavo::Games::Plugins::PluginAutoInstaller>();
    ComponentRegistry::Register<Module::AutoModuleInstaller>();
    // The two monitors come from different namespace trees, Tavo::Network and Qorv::Networking, so
    // the qualifiers are not interchangeable.
    ComponentRegistry::Register<Tavo::Network::Monitors::UnityInternetMonitor>();
    ComponentRegistry::Register<Qorv::Networking::Monitors::NetworkMonitor>();
    ComponentRegistry::Register<Qorv::StateMachine::MachineBehaviour>();
    ComponentRegistry::Register<Qorv::Strings::AppendModifier>();
    ComponentRegistry::Register<Qorv::Strings::PrefixModifier>();
    ComponentRegistry::Register<Qorv::Strings::FirstCharUpperModifier>();
    ComponentRegistry::Register<Qorv::Strings::TitleCaseModifier>();
    ComponentRegistry::Register<Qorv::Strings::UpperCaseModifier>();
    ComponentRegistry::Register<CameraFit>();
    ComponentRegistry::Register<CameraAnchor>();
    ComponentRegistry::Register<Game::CameraUnitAspectRatio>();
    ComponentRegistry::Register<Game::CameraRatioOffset>();
    ComponentRegistry::Register<ScreenSizeScaler>();
    ComponentRegistry::Register<Qorv::Utils::SortingLayerUpdater>();
    ComponentRegistry::Register<Qorv::Utils::AutoSortingLayer>();
    ComponentRegistry::Register<TweenScaleY>();
    ComponentRegistry::Register<MultipleTweenScale>();
    ComponentRegistry::Register<CoinFlyUp>();
    ComponentRegistry::Register<TapScreenEffect>();
    ComponentRegistry::Register<SliderSpriteChange>();
    ComponentRegistry::Register<SettingsMenu>();
    ComponentRegistry::Register<SettingsMenuItem>();
    ComponentRegistry::Register<MechanicBars::MechanicSlot>();
    ComponentRegistry::Register<MechanicBars::MechanicBar>();
    ComponentRegistry::Register<Game::CanvasAutoRatio>();
}
}  // namespace framework_layer
