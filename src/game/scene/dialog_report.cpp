#include "game/scene/dialog_report.h"

#include "framework/dialogs/dialogs.h"

namespace Games {

void DialogReport::Describe(engine::Fields<DialogReport>& f) {
    f.Required("dialogClass", &DialogReport::dialogClass);
    f.Optional("controls", &DialogReport::controls);
}

// The dialog manager gives the dialog its id after the spawn has woken it: report from the first
// frame it stands.
void DialogReport::Update() {
    if (report_ && report_->Showing()) return;
    auto* dialog = GetObject().GetComponent<Qorv::UI::BaseModalDialog>();
    if (!dialog) return;
    report_ = std::make_unique<ViewReport>(dialogClass, Framework::NameOf(dialog->DialogId));
    for (auto& c : controls) report_->AddControl(c.field, c.object.TryGet());
    report_->Shown();
}

void DialogReport::OnDisable() {
    if (report_) report_->Hidden();
}

}  // namespace Games
