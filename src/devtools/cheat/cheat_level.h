#pragma once
// The cheat panel: a development screen that jumps to any level, grants a hint or forces the
// rewards-link offer, by sending the game's own messages ("playlv", "hint",
// "cheatforceshowalmedialink") on the broadcaster. A level number that is no whole number is
// ignored without a word.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace CheatLevels {

/// The whole number a typed text stands for: an optional sign and decimal digits, blanks around
/// them allowed; nothing for anything else, or a number beyond int.
std::optional<int> ParseLevelNumber(std::string_view text);

class CheatLevelView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<CheatLevelView>& f);
    CheatLevelView() : report_("CheatLevelView") {}

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> loadBtn;
    engine::Ref<engine::Button> hintBtn;
    engine::Ref<engine::Button> forceAlmediaLinkBtn;

    engine::Event<int> OnClickLoadLevel;
    engine::Event<> OnClickHint;
    engine::Event<> OnClickForceShowAlmediaLink;

    void Initialize() override;
    void Show() override;
    void Hide() override;

private:
    void LoadClicked();
    void HintClicked() { OnClickHint.Invoke(); }
    void ForceAlmediaLinkClicked() { OnClickForceShowAlmediaLink.Invoke(); }
    void Submitted(const std::string&) { LoadClicked(); }
    Games::ViewReport report_;
};

class CheatLevelPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    CheatLevelPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform);
    ~CheatLevelPresenter() override;

    CheatLevelView* cheatLevelView = nullptr;

protected:
    void AddViews() override;
    void AddChildren() override {}

private:
    void LoadLevelHandler(int levelOrder);
    void HintHandler();
    void ForceShowAlmediaLinkHandler();
    engine::Ref<CheatLevelView> view_;  // the view may go before its presenter
};

}  // namespace CheatLevels
