#include "game/screens/win/win_view.h"

#include "data/levels/level_repository.h"
#include "data/player/game_data.h"
#include "data/save/save_interfaces.h"
#include "engine/core/broadcaster.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"

namespace Games {
namespace {
constexpr const char* kWinTitle = "Well done!";
constexpr const char* kComingSoonTitle = "More levels are on the way!";
}  // namespace

void WinView::Describe(engine::Fields<WinView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("txtTitle", &WinView::txtTitle);
    f.Optional("nextButton", &WinView::nextButton);
    f.Optional("panel", &WinView::panel);
    f.Optional("confetti", &WinView::confetti);
}

void WinView::Initialize() {
    BaseView::Initialize();
    if (auto* b = nextButton.TryGet()) {
        b->clicked.Add(this, &WinView::NextClicked);
        report_.AddControl("nextButton", &b->GetObject());
    }
    report_.AddText(txtTitle.TryGet());
}

void WinView::Show() {
    BaseView::Show();
    report_.Shown();
    if (auto* p = panel.TryGet()) {
        p->SetLocalScale(engine::Vec3(0.3f));
        engine::Tweens::Scale(*p, 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
    }
    if (auto* c = confetti.TryGet()) c->Play();
}

void WinView::Hide() {
    BaseView::Hide();
    report_.Hidden();
}

void WinView::SetTitle(const std::string& text) {
    if (auto* label = txtTitle.TryGet()) label->SetText(text);
}

WinViewPresenter::WinViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                   GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

void WinViewPresenter::AddViews() {
    winView = AddView<WinView>("default", false);
    if (winView) winView->Hide();
}

void WinViewPresenter::OnShow() {
    if (!winView) return;
    // A win of the last level leaves the progress where it was: the catalogue has nothing after it.
    const GameData& data = context.GetGameData();
    if (data.CurrentLevelOrder == data.LastCompletedLevelOrder &&
        data.CurrentLevelOrder >= context.LevelRepository()->LevelNumber())
        comingSoon = true;
    winView->SetTitle(comingSoon ? kComingSoonTitle : kWinTitle);
    winView->Show();
    winView->OnClickNext.Add(this, &WinViewPresenter::ClickNextHandler);
}

void WinViewPresenter::OnHide() {
    if (!winView) return;
    winView->OnClickNext.Remove(this, &WinViewPresenter::ClickNextHandler);
    winView->Hide();
}

void WinViewPresenter::ShowComingSoonDialog() {
    comingSoon = true;
    Show();
}

void WinViewPresenter::ClickNextHandler() {
    GameData& data = context.GetGameData();
    int order = data.CurrentLevelOrder;
    if (comingSoon) {
        comingSoon = false;
        order = 1;
        data.SetCurrentLevelOrder(order);
        context.SaveManager()->Save();
    }
    Hide();
    engine::Broadcaster::Broadcast(Messages::kPlayLevel, order);
}

}  // namespace Games
