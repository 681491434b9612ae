/*
 * Runs the two dialogs of the rewards link. For the offer, Show hides the close button and starts
 * a cancellable wait that brings it back, and Hiding ends the showing whether the dialog closed or
 * its object was disabled. The claim notice does its bookkeeping in its own Show and Hide. Both
 * register a callback that captures `this` with the driver, so it has to be removed before they
 * are destroyed.
 */
#include "ads/almedia/almedia_dialogs.h"

#include "ads/display/screen_parts.h"
#include "data/config/config_provider.h"
#include "engine/async/scheduler.h"
#include "engine/host/driver_hooks.h"

namespace AlmediaLink {

namespace {

using Ads::ScreenParts::Report;
constexpr const char* kCloseDelayKey = "almedia_link_close_delay_seconds";

// Held in a function so that it exists on first use. It stores a way to find the configuration,
// not the configuration, which is therefore looked up afresh at every show.
std::function<Tavo::Configs::IConfigProvider*()>& RootConfig() {
    static std::function<Tavo::Configs::IConfigProvider*()> find;
    return find;
}

}  // namespace

// ---- the link dialog

void AlmediaLinkDialog::Describe(engine::Fields<AlmediaLinkDialog>& f) {
    f.Optional("noButtonObject", &AlmediaLinkDialog::noButtonObject);
    f.Optional("dialog", &AlmediaLinkDialog::dialog);
    f.Method("Show", &AlmediaLinkDialog::Show);
    f.Method("Hide", &AlmediaLinkDialog::Hide);
    f.Method("EnableCloseButton", &AlmediaLinkDialog::EnableCloseButton);
}

void AlmediaLinkDialog::Awake() {
    if (auto* yesNo = dialog.TryGet()) {
        // The clicks go to the yes/no dialog's own handlers; this component only connects them and
        // works without either button.
        if (auto* yes = yesNo->yesButton.TryGet()) yes->clicked.Add(yesNo, &Qorv::UI::YesNoDialog::OnClickYes);
        if (auto* no = yesNo->noButton.TryGet()) no->clicked.Add(yesNo, &Qorv::UI::YesNoDialog::OnClickNo);
    }
    controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
        // The hook stays for the component's whole life, so a dialog that is not up must report
        // nothing.
        if (!showing_) return;
        auto* yesNo = dialog.TryGet();
        Report(out, "AlmediaLinkDialog/yesButton",
               yesNo && yesNo->yesButton ? &yesNo->yesButton->GetObject() : nullptr);
        Report(out, "AlmediaLinkDialog/noButtonObject", noButtonObject.TryGet());
    });
}

void AlmediaLinkDialog::OnDestroy() { engine::DriverHooks::Remove(controlsHook_); }

void AlmediaLinkDialog::Show() {
    // A wait left from an earlier show would reveal the button too early in this one.
    pending_.Cancel();
    pending_ = engine::CancellationSource();
    if (auto* no = noButtonObject.TryGet()) no->SetActive(false);
    // A second Show while the dialog is up restarts the wait but neither records another event nor
    // adds a second handler.
    if (!showing_) {
        showing_ = true;
        engine::DriverEvents::Record("dialog", Framework::NameOf(Framework::DialogId::AlmediaLink));
        if (auto* yesNo = dialog.TryGet()) yesNo->OnHiding.Add(this, &AlmediaLinkDialog::Hiding);
    }
    RevealLater(GetCloseDelaySeconds(), pending_.Token()).Forget();
}

engine::Task<> AlmediaLinkDialog::RevealLater(float seconds, engine::CancellationToken token) {
    // A cancelled wait leaves by exception here, so the button stays hidden.
    co_await engine::Delay(seconds, token);
    EnableCloseButton();
}

void AlmediaLinkDialog::Hiding(Qorv::UI::BaseModalDialog*) {
    pending_.Cancel();
    if (auto* yesNo = dialog.TryGet()) yesNo->OnHiding.Remove(this, &AlmediaLinkDialog::Hiding);
    // The handler can be reached by the dialog's hiding and by OnDisable; this test keeps it to
    // one "dialog_hidden" for each showing.
    if (!showing_) return;
    showing_ = false;
    engine::DriverEvents::Record("dialog_hidden", Framework::NameOf(Framework::DialogId::AlmediaLink));
}

void AlmediaLinkDialog::Hide() {
    pending_.Cancel();
    if (auto* yesNo = dialog.TryGet()) yesNo->Hide();
}

void AlmediaLinkDialog::OnDisable() {
    pending_.Cancel();
    // Covers an object switched off without its dialog hiding, which would otherwise keep
    // reporting its buttons.
    if (showing_) Hiding(nullptr);
}

void AlmediaLinkDialog::EnableCloseButton() {
    if (auto* no = noButtonObject.TryGet()) no->SetActive(true);
}

void AlmediaLinkDialog::UseRootConfig(std::function<Tavo::Configs::IConfigProvider*()> find) {
    RootConfig() = std::move(find);
}

float AlmediaLinkDialog::GetCloseDelaySeconds() {
    // Both a finder that was never set and one that finds nothing lead to the default of 5
    // seconds.
    if (auto* config = RootConfig() ? RootConfig()() : nullptr)
        return static_cast<float>(config->GetValue(kCloseDelayKey)->Int());
    return DefaultCloseDelaySeconds;
}

// ---- the claim dialog

void AlmediaClaimDialog::Describe(engine::Fields<AlmediaClaimDialog>& f) {
    f.Inherit<Qorv::UI::SimpleAnimModalDialog>();
    f.Optional("okButton", &AlmediaClaimDialog::okButton);
    f.Method("Hide", &AlmediaClaimDialog::Hide);
}

void AlmediaClaimDialog::Awake() {
    if (auto* ok = okButton.TryGet()) ok->clicked.Add(this, &AlmediaClaimDialog::Hide);
}

void AlmediaClaimDialog::Show() {
    SimpleAnimModalDialog::Show();
    engine::DriverEvents::Record("dialog", Framework::NameOf(Framework::DialogId::AlmediaClaim));
    // Shown twice without a Hide, the dialog must not register twice: the first id would be lost
    // and could not be removed.
    if (!controlsHook_)
        controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
            if (!IsHiding()) Report(out, "AlmediaClaimDialog/okButton", okButton ? &okButton->GetObject() : nullptr);
        });
}

void AlmediaClaimDialog::Hide() {
    // A second tap during the closing animation stops here, so the event is recorded once.
    if (IsHiding()) return;
    engine::DriverEvents::Record("dialog_hidden", Framework::NameOf(Framework::DialogId::AlmediaClaim));
    engine::DriverHooks::Remove(controlsHook_);
    // Zero means no hook, which lets a later Show register again.
    controlsHook_ = 0;
    SimpleAnimModalDialog::Hide();
}

// For a dialog destroyed without a Hide, whose callback would still point at it.
void AlmediaClaimDialog::OnDestroy() { engine::DriverHooks::Remove(controlsHook_); }

}  // namespace AlmediaLink
