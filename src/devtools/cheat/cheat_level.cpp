/*
 * Turns clicks and typed input on the cheat panel into broadcast game messages. The view wires its
 * controls in Initialize and raises its own events; the presenter subscribes to those in AddViews
 * and forwards each as one broadcast, so the view knows nothing of the messages. The level number
 * passes through ParseLevelNumber on the way, and text it rejects raises no event.
 */
#include "devtools/cheat/cheat_level.h"

#include <charconv>

#include "engine/core/broadcaster.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "game/game_messages.h"

namespace CheatLevels {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Blanks go first, then one plus sign: " +12 " becomes "12" and gives 12, while "++5", "+" and
// blank text give nothing. No range is checked beyond that of int, so a negative number passes.
std::optional<int> ParseLevelNumber(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus has to be removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must consume the whole text: "12a" stops at the a and is refused, and a number too
    // large for int comes back as an error.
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

void CheatLevelView::Initialize() {
    BaseView::Initialize();
    if (auto* b = loadBtn.TryGet()) b->clicked.Add(this, &CheatLevelView::LoadClicked);
    if (auto* b = hintBtn.TryGet()) b->clicked.Add(this, &CheatLevelView::HintClicked);
    if (auto* b = forceAlmediaLinkBtn.TryGet()) b->clicked.Add(this, &CheatLevelView::ForceAlmediaLinkClicked);
    // Return on the number loads it, as the load button would.
    if (auto* field = inputField.TryGet()) field->submitted.Add(this, &CheatLevelView::Submitted);
    if (auto* field = inputField.TryGet()) report_.AddControl("inputField", &field->GetObject());
    if (auto* b = loadBtn.TryGet()) report_.AddControl("loadBtn", &b->GetObject());
    if (auto* b = hintBtn.TryGet()) report_.AddControl("hintBtn", &b->GetObject());
    if (auto* b = forceAlmediaLinkBtn.TryGet()) report_.AddControl("forceAlmediaLinkBtn", &b->GetObject());
}

void CheatLevelView::Show() {
    BaseView::Show();
    report_.Shown();
}

void CheatLevelView::Hide() {
    // Focus is given up first, since driver typing is accepted for as long as some input field
    // holds it.
    if (auto* field = inputField.TryGet(); field && field->IsFocused()) field->Unfocus();
    BaseView::Hide();
    report_.Hidden();
}

void CheatLevelView::LoadClicked() {
    auto* field = inputField.TryGet();
    if (!field) return;
    if (auto order = ParseLevelNumber(field->text)) OnClickLoadLevel.Invoke(*order);
}

CheatLevelPresenter::CheatLevelPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform)
    : BaseViewPresenter(scenePresenter, transform) {}

CheatLevelPresenter::~CheatLevelPresenter() {
    // Goes through view_ and not the raw cheatLevelView pointer, which would dangle if the view
    // was destroyed first.
    if (auto* v = view_.TryGet()) {
        v->OnClickLoadLevel.Remove(this, &CheatLevelPresenter::LoadLevelHandler);
        v->OnClickHint.Remove(this, &CheatLevelPresenter::HintHandler);
        v->OnClickForceShowAlmediaLink.Remove(this, &CheatLevelPresenter::ForceShowAlmediaLinkHandler);
    }
}

void CheatLevelPresenter::AddViews() {
    cheatLevelView = AddView<CheatLevelView>("default", true);
    // Without a view nothing is subscribed and view_ stays empty, which the destructor accepts.
    if (!cheatLevelView) return;
    view_ = engine::Ref<CheatLevelView>(cheatLevelView);
    cheatLevelView->OnClickLoadLevel.Add(this, &CheatLevelPresenter::LoadLevelHandler);
    cheatLevelView->OnClickHint.Add(this, &CheatLevelPresenter::HintHandler);
    cheatLevelView->OnClickForceShowAlmediaLink.Add(this, &CheatLevelPresenter::ForceShowAlmediaLinkHandler);
}

void CheatLevelPresenter::LoadLevelHandler(int levelOrder) {
    engine::Broadcaster::Broadcast(Games::Messages::kPlayLevel, levelOrder);
}
void CheatLevelPresenter::HintHandler() { engine::Broadcaster::Broadcast(Games::Messages::kHint); }
void CheatLevelPresenter::ForceShowAlmediaLinkHandler() {
    engine::Broadcaster::Broadcast(Games::Messages::kCheatForceShowAlmediaLink);
}

}  // namespace CheatLevels
