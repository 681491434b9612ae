#pragma once
// The game's two dialogs of the rewards link. AlmediaLinkDialog sits beside the yes/no dialog
// that offers the link and keeps its close button away for a few seconds after every show, so
// the offer is read before it can be waved off. AlmediaClaimDialog is the one-button notice that
// a link was made. Both tell the driver they show ("dialog" AlmediaLink / AlmediaClaim) and
// report their buttons.

#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "framework/dialogs/dialogs.h"

namespace Tavo::Configs {
class IConfigProvider;
}

namespace AlmediaLink {

class AlmediaLinkDialog final : public engine::Component {
public:
    static constexpr float DefaultCloseDelaySeconds = 5.0f;
    static void Describe(engine::Fields<AlmediaLinkDialog>& f);

    engine::Ref<engine::Object> noButtonObject;
    engine::Ref<Qorv::UI::YesNoDialog> dialog;

    /// Called once the yes/no dialog is up: hides the close button and reveals it later.
    void Show();
    /// Cancels the reveal and hides the dialog.
    void Hide();
    void EnableCloseButton();
    /// "almedia_link_close_delay_seconds" of the game's configuration; 5 without one.
    static float GetCloseDelaySeconds();
    /// How to find the composition root's configuration (the game sets it; it may find none).
    static void UseRootConfig(std::function<Tavo::Configs::IConfigProvider*()> find);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> RevealLater(float seconds, engine::CancellationToken token);
    void Hiding(Qorv::UI::BaseModalDialog*);
    engine::CancellationSource pending_;
    bool showing_ = false;
    int controlsHook_ = 0;
};

class AlmediaClaimDialog final : public Qorv::UI::SimpleAnimModalDialog {
public:
    static void Describe(engine::Fields<AlmediaClaimDialog>& f);
    engine::Ref<engine::Button> okButton;

    void Awake() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

protected:
    void OnHideComplete() override { Despawn(); }

private:
    int controlsHook_ = 0;
};

}  // namespace AlmediaLink
