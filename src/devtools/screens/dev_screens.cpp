/*
 * Finds the template of a development screen and opens it over the running game. DevScreenOpener
 * checks the world each frame until a LevelPlayer appears, then makes a single attempt and
 * destroys its own object. The attempt takes one of three paths: the demo shop and the meta-game
 * screens get a presenter tied to the game scene, and any other template is simply placed.
 */
#include "devtools/screens/dev_screens.h"

#include "devtools/screens/meta_screens.h"
#include "devtools/shop/demo_shop.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/context/game_context.h"
#include "game/scene/game_scene.h"
#include "game/scene/level_player.h"

namespace devtools {

std::string DevScreenTemplate(const std::string& name) {
    if (name == "world-time") return "devtools/world_time";
    if (name == "demo-shop") return "devtools/demo_shop";
    return MetaScreenTemplate(name);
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
    // Set before the attempt, so a screen that throws is logged once and not tried again on the
    // next frame.
    done_ = true;
    try {
        // The field holds a template address, not a name, so the choice goes by address:
        // "devtools/world_time" matches neither test and is just instantiated.
        if (screen == DevScreenTemplate("demo-shop"))
            OpenDemoShop();
        else if (std::string name = MetaScreenName(screen); !name.empty())
            devtools::OpenMetaScreen(name, *GameScene().first, *GameScene().second);
        else
            engine::Templates::InstantiateNow(screen);
    } catch (const std::exception& e) {
        engine::Log::Error("[dev] the screen \"" + screen + "\" cannot be opened: " + e.what());
    }
    GetObject().GetWorld().Destroy(&GetObject());
}

std::pair<Games::GamePresenter*, Games::GameContext*> DevScreenOpener::GameScene() const {
    Games::GamePresenter* scene = nullptr;
    Games::GameContext* context = nullptr;
    for (const auto& root : GetObject().GetWorld().Roots()) {
        if (!scene) scene = root->GetComponentInChildren<Games::GamePresenter>(true);
        // Presenter and context are searched for separately, as they may sit under different
        // roots; if either is missing the throw below is caught and logged by Update.
        if (!context) context = root->GetComponentInChildren<Games::GameContext>(true);
    }
    if (!scene || !context) throw std::runtime_error("the game scene is not up");
    return {scene, context};
}

void DevScreenOpener::OpenDemoShop() {
    auto [scene, context] = GameScene();
    engine::Object& root = engine::Templates::InstantiateNow(screen, &scene->GetObject());
    auto shop =
        std::make_shared<Games::Demo_ShopViewPresenter>(*scene, root, Games::LoadPimloRows(), context->GetGameData());
    scene->AddViewPresenter(shop);
    shop->Show();
}

}  // namespace devtools
