#include "devtools/cheat/cheat_panel_installer.h"

#include "devtools/cheat/cheat_level.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "game/scene/game_scene.h"
#include "game/scene/level_player.h"

namespace CheatLevels {

CheatPanelInstaller::~CheatPanelInstaller() {
    if (controlsHook_) engine::DriverHooks::Remove(controlsHook_);
}

void CheatPanelInstaller::OnDestroy() {
    if (controlsHook_) engine::DriverHooks::Remove(controlsHook_);
    controlsHook_ = 0;
}

void CheatPanelInstaller::Update() {
    if (presenter_ || !Install()) return;
}

bool CheatPanelInstaller::Install() {
    Games::GamePresenter* scene = nullptr;
    bool levelUp = false;
    for (const auto& root : GetObject().GetWorld().Roots()) {
        if (!scene) scene = root->GetComponentInChildren<Games::GamePresenter>(true);
        if (!levelUp) levelUp = root->GetComponentInChildren<Games::LevelPlayer>() != nullptr;
    }
    if (!scene || !levelUp) return false;
    try {
        engine::Object& panel = engine::Templates::InstantiateNow("devtools/cheat_level", &scene->GetObject());
        presenter_ = std::make_shared<CheatLevelPresenter>(*scene, panel);
        scene->AddViewPresenter(presenter_);
        // Hidden until the cheat button asks for it.
        if (auto* view = presenter_->cheatLevelView) view->Hide();
        engine::Object& button = engine::Templates::InstantiateNow("devtools/cheat_button", &GetObject());
        if (auto* b = button.GetComponentInChildren<engine::Button>()) {
            button_ = engine::Ref<engine::Button>(b);
            b->clicked.Add(this, &CheatPanelInstaller::Toggle);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[dev] the cheat panel cannot be placed: ") + e.what());
        GetObject().GetWorld().Destroy(this);
        return false;
    }
    controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
        auto* b = button_.TryGet();
        if (!b || !b->GetObject().ActiveInHierarchy()) return;
        if (auto* rect = b->GetComponent<engine::RectTransform>()) {
            auto corners = rect->ScreenCorners();
            out.push_back({"DevTools/cheatButton", (corners[0] + corners[2]) * 0.5f});
        }
    });
    return true;
}

void CheatPanelInstaller::Toggle() {
    if (!presenter_) return;
    if (presenter_->IsShowing())
        presenter_->Hide();
    else
        presenter_->Show();
}

}  // namespace CheatLevels
