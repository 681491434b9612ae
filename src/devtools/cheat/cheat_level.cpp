#include "devtools/cheat/cheat_level.h"

#include <charconv>

#include "engine/core/broadcaster.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace CheatLevels {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<int> ParseLevelNumber(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void CheatLevelView::Describe(engine::Fields<CheatLevelView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("inputField", &CheatLevelView::inputField);
    f.Optional("loadBtn", &CheatLevelView::loadBtn);
    f.Optional("hintBtn", &CheatLevelView::hintBtn);
    f.Optional("forceAlmediaLinkBtn", &CheatLevelView::forceAlmediaLinkBtn);
}

CheatLevelView::~CheatLevelView() { RemoveDriverHooks(); }

void CheatLevelView::Initialize() {
    BaseView::Initialize();
    if (auto* b = loadBtn.TryGet()) b->clicked.Add(this, &CheatLevelView::LoadClicked);
    if (auto* b = hintBtn.TryGet()) b->clicked.Add(this, &CheatLevelView::HintClicked);
    if (auto* b = forceAlmediaLinkBtn.TryGet()) b->clicked.Add(this, &CheatLevelView::ForceAlmediaLinkClicked);
    // Return on the number loads it, as the load button would.
    if (auto* field = inputField.TryGet()) field->submitted.Add(this, &CheatLevelView::Submitted);
}

void CheatLevelView::Show() {
    BaseView::Show();
    InstallDriverHooks();
    engine::DriverEvents::Record("view", "CheatLevelView");
}

void CheatLevelView::Hide() {
    if (auto* field = inputField.TryGet(); field && field->IsFocused()) field->Unfocus();
    bool was = controlsHook_ != 0;
    BaseView::Hide();
    RemoveDriverHooks();
    if (was) engine::DriverEvents::Record("view_hidden", "CheatLevelView");
}

void CheatLevelView::LoadClicked() {
    auto* field = inputField.TryGet();
    if (!field) return;
    if (auto order = ParseLevelNumber(field->text)) OnClickLoadLevel.Invoke(*order);
}

void CheatLevelView::InstallDriverHooks() {
    if (controlsHook_) return;
    controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
        auto add = [&out](const char* field, engine::Component* c) {
            if (!c || !c->GetObject().ActiveInHierarchy()) return;
            auto* rect = c->GetObject().GetComponent<engine::RectTransform>();
            if (!rect) return;
            auto corners = rect->ScreenCorners();
            out.push_back({std::string("CheatLevelView/") + field, (corners[0] + corners[2]) * 0.5f});
        };
        add("inputField", inputField.TryGet());
        add("loadBtn", loadBtn.TryGet());
        add("hintBtn", hintBtn.TryGet());
        add("forceAlmediaLinkBtn", forceAlmediaLinkBtn.TryGet());
    });
    lookHook_ = engine::DriverHooks::AddLook([](engine::Data& reply) {
        engine::Data::List views;
        if (auto* existing = reply.Find("views"); existing && existing->IsList()) views = existing->AsList();
        views.emplace_back("CheatLevelView");
        reply.Set("views", engine::Data(std::move(views)));
    });
}

void CheatLevelView::RemoveDriverHooks() {
    if (controlsHook_) engine::DriverHooks::Remove(controlsHook_);
    if (lookHook_) engine::DriverHooks::Remove(lookHook_);
    controlsHook_ = lookHook_ = 0;
}

CheatLevelPresenter::CheatLevelPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform)
    : BaseViewPresenter(scenePresenter, transform) {}

CheatLevelPresenter::~CheatLevelPresenter() {
    if (auto* v = view_.TryGet()) {
        v->OnClickLoadLevel.Remove(this, &CheatLevelPresenter::LoadLevelHandler);
        v->OnClickHint.Remove(this, &CheatLevelPresenter::HintHandler);
        v->OnClickForceShowAlmediaLink.Remove(this, &CheatLevelPresenter::ForceShowAlmediaLinkHandler);
    }
}

void CheatLevelPresenter::AddViews() {
    cheatLevelView = AddView<CheatLevelView>("default", true);
    if (!cheatLevelView) return;
    view_ = engine::Ref<CheatLevelView>(cheatLevelView);
    cheatLevelView->OnClickLoadLevel.Add(this, &CheatLevelPresenter::LoadLevelHandler);
    cheatLevelView->OnClickHint.Add(this, &CheatLevelPresenter::HintHandler);
    cheatLevelView->OnClickForceShowAlmediaLink.Add(this, &CheatLevelPresenter::ForceShowAlmediaLinkHandler);
}

void CheatLevelPresenter::LoadLevelHandler(int levelOrder) { engine::Broadcaster::Broadcast("playlv", levelOrder); }
void CheatLevelPresenter::HintHandler() { engine::Broadcaster::Broadcast("hint"); }
void CheatLevelPresenter::ForceShowAlmediaLinkHandler() { engine::Broadcaster::Broadcast("cheatforceshowalmedialink"); }

}  // namespace CheatLevels
