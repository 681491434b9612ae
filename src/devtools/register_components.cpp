/*
 * Hands the developer tools' component classes to the engine's registry and installs the driver's
 * typing, all in a single call.
 */
#include "devtools/register_components.h"

#include "devtools/admin/admin_tool.h"
#include "devtools/cheat/cheat_level.h"
#include "devtools/cheat/cheat_panel_installer.h"
#include "devtools/console/debug_console.h"
#include "devtools/console/typing.h"
#include "devtools/harness/level_auto_play.h"
#include "devtools/screens/dev_screens.h"
#include "devtools/shop/demo_shop.h"
#include "devtools/world_time/world_time_api.h"
#include "engine/scene/component.h"

namespace devtools_layer {
// A template can name a class of this layer once it is registered, so a new component needs its
// own line here.
void RegisterComponents() {
    using engine::ComponentRegistry;
    namespace admin = Tavo::Testing::AdminTools;
    ComponentRegistry::Register<devtools::DebugConsole>();
    ComponentRegistry::Register<devtools::ConsoleLogDrag>();
    ComponentRegistry::Register<admin::AdminTool>();
    ComponentRegistry::Register<admin::BaseAdminToolActivator>();
    ComponentRegistry::Register<admin::AutoSwitchBuildProfileActivator>();
    ComponentRegistry::Register<admin::TapCountActivator>();
    ComponentRegistry::Register<admin::ClickRegionActivator>();
    ComponentRegistry::Register<admin::UnlockRegion>();
    ComponentRegistry::Register<CheatLevels::CheatLevelView>();
    ComponentRegistry::Register<CheatLevels::CheatPanelInstaller>();
    ComponentRegistry::Register<Games::LevelAutoPlay>();
    ComponentRegistry::Register<devtools::DevScreenOpener>();
    ComponentRegistry::Register<Games::ItemShopPimlo>();
    ComponentRegistry::Register<Games::Demo_ShopView>();
    ComponentRegistry::Register<Games::WorldTimeAPI>();
    ComponentRegistry::Register<Games::TestWorldTime>();
    // Typing is not a component but a command for the whole process, to be installed once;
    // RegisterComponents is therefore to be called once per process as well.
    devtools::InstallDriverTyping();
}
}  // namespace devtools_layer
