#include "app/dev_tools.h"

#include "devtools/admin/admin_tool.h"
#include "devtools/cheat/cheat_panel_installer.h"
#include "devtools/harness/level_auto_play.h"
#include "devtools/screens/dev_screens.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/host/text_input_forwarding.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace app {

std::string FirstScene(const Options& options, const std::string& gameScene) {
    return options.level.empty() ? gameScene : "level-harness";
}

void WireDevTools(const Options& options) {
    Tavo::Testing::AdminTools::BuildProfile::SetRunningInEditor(options.dev);
    engine::ForwardTextInput();  // the console's and the cheat panel's fields take the keyboard
    Games::LevelAutoPlay::SetRequestedLevel(options.level);
    // Kept at once: the first scene replaces the roots before the tool has woken.
    engine::Templates::InstantiateNow("devtools/admin_tool").KeepAcrossLoads();
    if (options.dev && options.level.empty()) {
        auto& cheats = engine::Engine::Current().GetWorld().Create("CheatPanelInstaller");
        cheats.KeepAcrossLoads();
        cheats.AddComponent<CheatLevels::CheatPanelInstaller>();
    }
    if (options.screen.empty()) return;
    std::string screen = devtools::DevScreenTemplate(options.screen);
    if (screen.empty()) return;  // a screen of the meta-game: its own layer opens it
    auto& opener = engine::Engine::Current().GetWorld().Create("DevScreenOpener");
    opener.KeepAcrossLoads();
    opener.AddComponent<devtools::DevScreenOpener>().screen = screen;
}

}  // namespace app
