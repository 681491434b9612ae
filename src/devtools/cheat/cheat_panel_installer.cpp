/*
 * Polls on Update until the game scene is ready, then builds the cheat panel and its button once.
 * A set presenter_ is what ends the polling, and Toggle later works on that same presenter.
 */
#include "devtools/cheat/cheat_panel_installer.h"

#include "devtools/cheat/cheat_level.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "game/scene/game_scene.h"
#include "game/scene/level_player.h"
#include "meta/common/meta_common.h"

namespace CheatLevels {

void CheatPanelInstaller::Update() {
    if (!presenter_) Install();
}

void CheatPanelInstaller::Install() {
    Games::GamePresenter* scene = nullptr;
    bool levelUp = false;
    // The scene presenter and the level player may sit under different roots, so each is searched
    // for until its first match; if either is missing, the next Update tries again.
    for (const auto& root : GetObject().GetWorld().Roots()) {
        if (!scene) scene = root->GetComponentInChildren<Games::GamePresenter>(true);
        if (!levelUp) levelUp = root->GetComponentInChildren<Games::LevelPlayer>() != nullptr;
    }
    if (!scene || !levelUp) return;
    try {
        engine::Object& panel = engine::Templates::InstantiateNow("devtools/cheat_level", &scene->GetObject());
        presenter_ = std::make_shared<CheatLevelPresenter>(*scene, panel);
        // cheatLevelView is null until AddViews has run, so it is read only after the
        // registration.
        scene->AddViewPresenter(presenter_);
        // Hidden until the cheat button asks for it.
        if (auto* view = presenter_->cheatLevelView) view->Hide();
        engine::Object& button = engine::Templates::InstantiateNow("devtools/cheat_button", &GetObject());
        if (auto* b = button.GetComponentInChildren<engine::Button>()) {
            b->clicked.Add(this, &CheatPanelInstaller::Toggle);
            Games::Meta::CellControls::Set(b->GetObject(), "DevTools/cheatButton");
        }
    } catch (const std::exception& e) {
        // Removing the installer stops Update from retrying, so a failed placement is logged once
        // and not on every frame.
        engine::Log::Error(std::string("[dev] the cheat panel cannot be placed: ") + e.what());
        GetObject().GetWorld().Destroy(this);
    }
}

void CheatPanelInstaller::Toggle() {
    if (!presenter_) return;
    if (presenter_->IsShowing())
        presenter_->Hide();
    else
        presenter_->Show();
}

}  // namespace CheatLevels
