/*
 * Takes pop-up dialogs from spawning to their return to the pool. The manager finds a template by
 * class and id, spawns it and tracks the dialog until OnHiding. The Hide overrides all reach
 * BaseModalDialog::Hide, which lowers the shared count and raises that event, so a dialog leaves
 * the tracked list when hiding starts, before its closing animation has ended.
 * DialogManager::Initialize has to run first, since it fills the map that the lookups read.
 */
#include "framework/dialogs/dialogs.h"

#include "engine/core/broadcaster.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_service.h"
#include "framework/core/application.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"

namespace Framework {

const char* NameOf(DialogId id) {
    // The ids have wide gaps (3, then 100, 200), so the table is searched by value and not
    // indexed.
    for (auto& [name, value] : engine::EnumNames<DialogId>::entries)
        if (value == id) return name;
    return "Unknown";
}

}  // namespace Framework

namespace Qorv::UI {
namespace {

Pools::IPoolService& Pool() { return Services::ServiceLocator::RequireService<Pools::IPoolService>(); }

constexpr const char* kRateMessage = "rate";
constexpr const char* kRatedKey = "isAppRated";

void SetLabelText(engine::Label* label, const std::string& text) {
    // The labels are optional in the templates; text for a missing one is dropped.
    if (label) label->SetText(text);
}

void SetButtonInteractable(engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

int BaseModalDialog::AdditionalSortOrder = 0;

// ---- base

void BaseModalDialog::Describe(engine::Fields<BaseModalDialog>& f) {
    f.Optional("showSound", &BaseModalDialog::showSound);
}

void BaseModalDialog::Show() {
    // Raised before it is used: with nothing showing, the first dialog adds 1 to its canvas order,
    // and a second one opened over it adds 2.
    ++AdditionalSortOrder;
    if (auto* canvas = GetObject().GetComponent<engine::Canvas>()) canvas->sortingOrder += AdditionalSortOrder;
    Services::ServiceLocator::RequireService<AudioService::IAudioService>().PlaySound(showSound);
}

void BaseModalDialog::Hide() {
    --AdditionalSortOrder;
    OnHiding.Invoke(this);
}

// One call reaches all of a dialog's tweens because each is given the component as its target; a
// new tween needs the same SetTarget to be stopped here.
void BaseModalDialog::OnDisable() { engine::Tweens::Kill(*this); }

void BaseModalDialog::Despawn() {
    if (GetObject().IsAlive()) Pool().Despawn(&GetObject());
}

// ---- scale and fade

void SimpleAnimModalDialog::Describe(engine::Fields<SimpleAnimModalDialog>& f) {
    f.Inherit<BaseModalDialog>();
    f.Optional("bgCanvasGroup", &SimpleAnimModalDialog::bgCanvasGroup);
    f.Optional("contentRoot", &SimpleAnimModalDialog::contentRoot);
    f.Optional("fadeDuration", &SimpleAnimModalDialog::fadeDuration);
    f.Optional("scaleDuration", &SimpleAnimModalDialog::scaleDuration);
}

void SimpleAnimModalDialog::Show() {
    BaseModalDialog::Show();
    if (auto* bg = bgCanvasGroup.TryGet()) {
        // The start values are set on each show, so the tweens run from 0 to 1 whatever alpha and
        // scale an earlier use left behind.
        bg->SetAlpha(0);
        engine::Tweens::Fade(*bg, 1, fadeDuration).SetTarget(*this);
    }
    if (auto* content = contentRoot.TryGet()) {
        content->SetLocalScale(engine::Vec3(0));
        engine::Tweens::Scale(*content, 1, scaleDuration).SetEase(engine::Ease::OutExpo).SetTarget(*this);
    }
    // A pooled instance still carries true from its last hide; without this reset its next Hide
    // would return at once and the dialog would stay up.
    isHiding = false;
}

void SimpleAnimModalDialog::Hide() {
    // A repeated call stops here, so the shared count falls once per showing and OnHiding is not
    // raised again.
    if (isHiding) return;
    BaseModalDialog::Hide();
    isHiding = true;
    engine::Tweens::Kill(*this);  // the hide takes over from a show still under way
    if (auto* bg = bgCanvasGroup.TryGet()) {
        bg->SetInteractable(false);
        bg->SetBlocksRaycasts(false);
        engine::Tweens::Fade(*bg, 0, fadeDuration).SetTarget(*this);
    }
    // The hide ends with the shrink, which is timed also when there is no panel to shrink.
    engine::Tween shrink;
    if (auto* content = contentRoot.TryGet()) {
        // The shrink starts from full size, even when the hide interrupts the opening at half
        // scale.
        content->SetLocalScale(engine::Vec3(1));
        shrink = engine::Tweens::Scale(*content, 0, scaleDuration).SetEase(engine::Ease::OutExpo);
    } else {
        shrink = engine::Tweens::NewSequence(*this).AppendInterval(scaleDuration);
    }
    shrink.SetTarget(*this).OnComplete([this] { OnHideComplete(); });
}

// ---- toast

void AutoHideNotificationDialog::Describe(engine::Fields<AutoHideNotificationDialog>& f) {
    f.Inherit<BaseModalDialog>();
    f.Optional("rectTransform", &AutoHideNotificationDialog::rectTransform);
    f.Optional("textUi", &AutoHideNotificationDialog::textUi);
    f.Optional("duration", &AutoHideNotificationDialog::duration);
    f.Optional("upDistance", &AutoHideNotificationDialog::upDistance);
    f.Method("Hide", &AutoHideNotificationDialog::Hide);
}

void AutoHideNotificationDialog::SetText(const std::string& text) { SetLabelText(textUi.TryGet(), text); }

void AutoHideNotificationDialog::Show() {
    BaseModalDialog::Show();
    if (auto* panel = rectTransform.TryGet())
        engine::Tweens::LocalMoveY(*panel, panel->LocalPosition().y + upDistance, duration).SetTarget(*this);
    // The timer and the rise share one duration, so the toast hides as the panel reaches its top.
    Invoke("Hide", duration);
}

void AutoHideNotificationDialog::Hide() {
    BaseModalDialog::Hide();
    // There is no closing animation to wait for, so the object goes back at once, after OnHiding
    // has let the manager drop it.
    Despawn();
}

// ---- ok

void NotificationOkDialog::Describe(engine::Fields<NotificationOkDialog>& f) {
    f.Inherit<SimpleAnimModalDialog>();
    f.Optional("titleText", &NotificationOkDialog::titleText);
    f.Optional("contentText", &NotificationOkDialog::contentText);
    f.Optional("okButton", &NotificationOkDialog::okButton);
    f.Optional("buttonText", &NotificationOkDialog::buttonText);
    f.Method("Hide", &NotificationOkDialog::Hide);
}

void NotificationOkDialog::SetTitleText(const std::string& text) { SetLabelText(titleText.TryGet(), text); }
void NotificationOkDialog::SetContentText(const std::string& text) { SetLabelText(contentText.TryGet(), text); }
void NotificationOkDialog::SetButtonText(const std::string& text) { SetLabelText(buttonText.TryGet(), text); }

void NotificationOkDialog::Hide() {
    SimpleAnimModalDialog::Hide();
    // Runs as closing starts, not when the shrink ends; the dialog is given back to the pool
    // later, in OnHideComplete.
    OnHide.Invoke();
}

// ---- yes / no

void YesNoDialog::Describe(engine::Fields<YesNoDialog>& f) {
    f.Inherit<SimpleAnimModalDialog>();
    f.Optional("contentText", &YesNoDialog::contentText);
    f.Optional("yesButton", &YesNoDialog::yesButton);
    f.Optional("noButton", &YesNoDialog::noButton);
    f.Optional("yestText", &YesNoDialog::yestText);
    f.Optional("noText", &YesNoDialog::noText);
    f.Optional("onClickYesEvent", &YesNoDialog::onClickYesEvent);
    f.Optional("onClickNoEvent", &YesNoDialog::onClickNoEvent);
    f.Method("OnClickYes", &YesNoDialog::OnClickYes);
    f.Method("OnClickNo", &YesNoDialog::OnClickNo);
    f.Method("Hide", &YesNoDialog::Hide);
}

void YesNoDialog::SetContentText(const std::string& text) { SetLabelText(contentText.TryGet(), text); }
void YesNoDialog::SetYesText(const std::string& text) { SetLabelText(yestText.TryGet(), text); }
void YesNoDialog::SetNoText(const std::string& text) { SetLabelText(noText.TryGet(), text); }

void YesNoDialog::OnClickYes() {
    // The listeners must run before Hide, which empties both lists. A second click during the
    // closing animation then finds nothing to call.
    onClickYesEvent.Invoke();
    Hide();
}

void YesNoDialog::OnClickNo() {
    onClickNoEvent.Invoke();
    Hide();
}

void YesNoDialog::Hide() {
    SimpleAnimModalDialog::Hide();
    // The instance is reused from the pool, so callbacks left here would run again for the next
    // caller's question.
    onClickYesEvent.RemoveAllListeners();
    onClickNoEvent.RemoveAllListeners();
}

// ---- input

void InputDialog::Describe(engine::Fields<InputDialog>& f) {
    f.Inherit<SimpleAnimModalDialog>();
    f.Optional("contentText", &InputDialog::contentText);
    f.Optional("input", &InputDialog::input);
    f.Optional("okButton", &InputDialog::okButton);
    f.Optional("closeButton", &InputDialog::closeButton);
    f.Method("OnOk", &InputDialog::OnOk);
    f.Method("Hide", &InputDialog::Hide);
}

void InputDialog::OnOk() {
    // Without an input field the callback receives an empty string.
    if (onOk) onOk(input ? input->text : std::string());
    Hide();
}

// ---- rating

void RateDialog::Describe(engine::Fields<RateDialog>& f) {
    f.Inherit<BaseModalDialog>();
    f.Optional("starButton", &RateDialog::starButton);
    f.Optional("submitBut", &RateDialog::submitBut);
    f.Optional("laterBut", &RateDialog::laterBut);
    f.Optional("tmTittle", &RateDialog::tmTittle);
    f.Method("RateApplication", &RateDialog::RateApplication);
    f.Method("Submit", &RateDialog::Submit);
    f.Method("Hide", &RateDialog::Hide);
}

std::string RateDialog::StoreLink() { return "market://details?id=" + framework::Application::Identifier(); }

void RateDialog::Show() {
    BaseModalDialog::Show();
    SetButtonInteractable(submitBut.TryGet(), false);
    ratedApp = 0;
    // Choosing zero stars empties any that an earlier use of the dialog left filled.
    RateApplication(0);
    SetButtonInteractable(submitBut.TryGet(), false);
    SetLabelText(tmTittle.TryGet(), "How would you rate " + framework::Application::ProductName() + "?");
}

void RateDialog::RateApplication(int stars) {
    ratedApp = stars;
    SetButtonInteractable(submitBut.TryGet(), stars > 0);
    // All stars are emptied before the chosen ones are filled, so going from four to two clears
    // the third and fourth.
    for (auto& star : starButton)
        if (auto* s = star.TryGet())
            for (auto& child : s->Children()) child->SetActive(false);
    // The second bound stops at the buttons the template has; ratedApp still keeps the number as
    // given.
    for (int i = 0; i < stars && i < static_cast<int>(starButton.size()); ++i)
        if (auto* s = starButton[static_cast<std::size_t>(i)].TryGet())
            for (auto& child : s->Children()) child->SetActive(true);
}

void RateDialog::Submit() {
    if (!OnRated.Empty()) OnRated.Invoke(ratedApp);
    // Copied before Hide gives the dialog back to the pool, so the test below does not depend on
    // the member afterwards.
    int stars = ratedApp;
    Hide();
    if (stars == 5) {
        engine::Broadcaster::Broadcast(kRateMessage);
        framework::Application::OpenURL(StoreLink());  // nothing opening it is logged; the game goes on
        framework::Application::SetInt(kRatedKey, 1);
    }
}

void RateDialog::Hide() {
    BaseModalDialog::Hide();
    framework::Application::SetInt(kRatedKey, 1);
    Despawn();
}

// ---- manager

void DialogManager::Describe(engine::Fields<DialogManager>& f) {
    f.Optional("modalDialogData", &DialogManager::modalDialogData);
}

void DialogManager::Initialize() {
    // Running this again rebuilds the lookup from scratch and forgets the dialogs tracked so far,
    // even those still up.
    modalLookup.clear();
    currentShowDialogs.clear();
    // The lookup holds pointers into modalDialogData. Adding or removing entries there can leave
    // them dangling, so Initialize must run again after such a change.
    for (const ModalDialogData& data : modalDialogData) modalLookup[data.ModelType()].push_back(&data);
    initialized_ = true;
}

const ModalDialogData* DialogManager::FindDialogData(const std::string& className, const std::string& fullName,
                                                     Framework::DialogId id) const {
    // An unknown class is logged here; a known class without the id just returns null, and the
    // callers log the missing id in both cases. If two entries share a class and an id, the first
    // one wins.
    auto it = modalLookup.find(className);
    if (it == modalLookup.end()) {
        engine::Log::Error("Modal Dialog Type does not exist " + fullName);
        return nullptr;
    }
    for (const ModalDialogData* data : it->second)
        if (data->Id() == id) return data;
    return nullptr;
}

engine::Object* DialogManager::Spawn(const ModalDialogData& data) {
    return Pool().Spawn(data.ModalPrefab(), engine::Vec3(0), engine::Quat(1, 0, 0, 0));
}

void DialogManager::Preload(const ModalDialogData& data, int amount) { Pool().Preload(data.ModalPrefab(), amount); }

void DialogManager::Track(BaseModalDialog& dialog, Framework::DialogId id) {
    // The id is stored on the instance because IsShowingDialogType compares it. Tracking begins at
    // spawn, so a dialog obtained through the delayed variant counts as showing before its Show is
    // called.
    dialog.DialogId = id;
    currentShowDialogs.emplace_back(&dialog);
    dialog.OnHiding.Add(this, &DialogManager::OnDialogHiding);
}

void DialogManager::OnDialogHiding(BaseModalDialog* dialog) {
    for (auto it = currentShowDialogs.begin(); it != currentShowDialogs.end(); ++it)
        if (it->TryGet() == dialog) {
            // Erasing invalidates the iterator, so the walk has to end here. A dialog that is not
            // in the list changes nothing.
            currentShowDialogs.erase(it);
            return;
        }
}

std::size_t DialogManager::ShowingCount() const {
    // The list is not pruned when a dialog is destroyed without hiding; its dead reference stays
    // and is left out of the count.
    std::size_t n = 0;
    for (auto& d : currentShowDialogs)
        if (d) ++n;
    return n;
}

}  // namespace Qorv::UI
