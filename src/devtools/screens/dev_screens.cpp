#include "devtools/screens/dev_screens.h"

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/scene/level_player.h"

namespace devtools {

std::string DevScreenTemplate(const std::string& name) {
    if (name == "world-time") return "devtools/world_time";
    if (name == "demo-shop") return "devtools/demo_shop";
    return {};
}

void DevScreenOpener::Describe(engine::Fields<DevScreenOpener>& f) { f.Required("screen", &DevScreenOpener::screen); }

void DevScreenOpener::Update() {
    if (done_) return;
    bool levelUp = false;
    for (const auto& root : GetObject().GetWorld().Roots())
        if (root->GetComponentInChildren<Games::LevelPlayer>()) {
            levelUp = true;
            break;
        }
    if (!levelUp) return;
    done_ = true;
    try {
        engine::Templates::InstantiateNow(screen);
    } catch (const std::exception& e) {
        engine::Log::Error("[dev] the screen \"" + screen + "\" cannot be opened: " + e.what());
    }
    GetObject().GetWorld().Destroy(&GetObject());
}

}  // namespace devtools
