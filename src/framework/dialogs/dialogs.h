#pragma once
// Modal dialogs: small pop-up screens that any screen or level action raises without owning them.
// Each kind is a template registered in the dialog data under a dialog class and a DialogId. The
// DialogManager spawns a dialog's template from the pool, tracks which dialogs are up (until their
// OnHiding), and refuses a second copy when asked to. Every show raises a class-wide count that
// lifts the newest dialog's canvas above the older ones; every hide lowers the count (not the
// canvas). Buttons are wired in the dialog templates to the dialogs' bindable operations.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/core/type_name.h"
#include "framework/pools/object_template.h"

namespace Framework {

enum class DialogId {
    GenericOk = 0,
    GenericYesNo = 1,
    GenericAutoHide = 2,
    GenericSliderValue = 3,
    RequestRetry = 100,
    PatchNotes = 200,
    Rate = 300,
    GenericOkNoTitle = 400,
    Hint = 500,
    GDPR = 600,
    CCPA = 700,
    RequireInternet = 800,
    BonusLevel = 900,
    ComingSoon = 1100,
    AlmediaLink = 1200,
    AlmediaClaim = 1300,
};

const char* NameOf(DialogId id);

}  // namespace Framework

template <>
struct engine::EnumNames<Framework::DialogId> {
    using D = Framework::DialogId;
    static constexpr std::pair<const char*, D> entries[] = {{"GenericOk", D::GenericOk},
                                                            {"GenericYesNo", D::GenericYesNo},
                                                            {"GenericAutoHide", D::GenericAutoHide},
                                                            {"GenericSliderValue", D::GenericSliderValue},
                                                            {"RequestRetry", D::RequestRetry},
                                                            {"PatchNotes", D::PatchNotes},
                                                            {"Rate", D::Rate},
                                                            {"GenericOkNoTitle", D::GenericOkNoTitle},
                                                            {"Hint", D::Hint},
                                                            {"GDPR", D::GDPR},
                                                            {"CCPA", D::CCPA},
                                                            {"RequireInternet", D::RequireInternet},
                                                            {"BonusLevel", D::BonusLevel},
                                                            {"ComingSoon", D::ComingSoon},
                                                            {"AlmediaLink", D::AlmediaLink},
                                                            {"AlmediaClaim", D::AlmediaClaim}};
};

namespace Qorv::UI {

/// One dialog the game can show: the dialog class (as templates spell it), its id, its template.
struct ModalDialogData {
    std::string modelType;
    Framework::DialogId id = Framework::DialogId::GenericOk;
    Pools::ObjectTemplate modalPrefab;
    const std::string& ModelType() const { return modelType; }
    Framework::DialogId Id() const { return id; }
    const Pools::ObjectTemplate& ModalPrefab() const { return modalPrefab; }
    static void Describe(engine::Fields<ModalDialogData>& f) {
        f.Required("modelType", &ModalDialogData::modelType);
        f.Required("id", &ModalDialogData::id);
        f.Required("modalPrefab", &ModalDialogData::modalPrefab);
    }
};

class BaseModalDialog : public engine::Component {
public:
    static void Describe(engine::Fields<BaseModalDialog>& f);

    /// The sound played on show.
    std::string showSound;
    /// Raised when hiding starts; handlers may remove themselves while it runs.
    engine::Event<BaseModalDialog*> OnHiding;
    Framework::DialogId DialogId = Framework::DialogId::GenericOk;
    /// Shows minus hides over the process, all dialogs together.
    static int AdditionalSortOrder;

    virtual void Show();
    virtual void Hide();
    /// A dialog's animations end when it is disabled (given back to the pool).
    void OnDisable() override;

protected:
    /// Gives the dialog's object back to the pool.
    void Despawn();
};

/// Fades its background in and scales its panel up from nothing; hiding (once per showing)
/// reverses both and then calls OnHideComplete.
class SimpleAnimModalDialog : public BaseModalDialog {
public:
    static void Describe(engine::Fields<SimpleAnimModalDialog>& f);
    engine::Ref<engine::CanvasGroup> bgCanvasGroup;
    engine::Ref<engine::Object> contentRoot;
    float fadeDuration = 0.2f;
    float scaleDuration = 0.3f;

    void Show() override;
    void Hide() override;
    bool IsHiding() const { return isHiding; }

protected:
    virtual void OnHideComplete() {}

private:
    bool isHiding = false;
};

/// A toast: rises by `upDistance` (the panel's local units: reference pixels under a canvas) over
/// `duration` seconds, then hides and goes back to the pool.
class AutoHideNotificationDialog final : public BaseModalDialog {
public:
    static void Describe(engine::Fields<AutoHideNotificationDialog>& f);
    engine::Ref<engine::Object> rectTransform;
    engine::Ref<engine::Label> textUi;
    float duration = 1.5f;
    float upDistance = 1;
    void SetText(const std::string& text);
    void Show() override;
    void Hide() override;
};

class NotificationOkDialog final : public SimpleAnimModalDialog {
public:
    static void Describe(engine::Fields<NotificationOkDialog>& f);
    engine::Ref<engine::Label> titleText, contentText, buttonText;
    engine::Ref<engine::Button> okButton;
    engine::Event<> OnHide;
    void SetTitleText(const std::string& text);
    void SetContentText(const std::string& text);
    void SetButtonText(const std::string& text);
    void AddOnHideAction(std::function<void()> action) { OnHide.Add(std::move(action)); }
    /// The animated hide, then OnHide (also when the hide was already under way).
    void Hide() override;

protected:
    void OnHideComplete() override { Despawn(); }
};

class YesNoDialog final : public SimpleAnimModalDialog {
public:
    static void Describe(engine::Fields<YesNoDialog>& f);
    engine::Ref<engine::Label> contentText, yestText, noText;
    engine::Ref<engine::Button> yesButton, noButton;
    engine::EventList onClickYesEvent, onClickNoEvent;
    void SetContentText(const std::string& text);
    void SetYesText(const std::string& text);
    void SetNoText(const std::string& text);
    void SetYesCallback(std::function<void()> callback) { onClickYesEvent.AddListener(std::move(callback)); }
    void SetNoCallback(std::function<void()> callback) { onClickNoEvent.AddListener(std::move(callback)); }
    void OnClickYes();
    void OnClickNo();
    /// The animated hide, then every listener of both lists goes: each callback runs at most once.
    void Hide() override;

protected:
    void OnHideComplete() override { Despawn(); }
};

/// A text prompt; nothing in the game shows it, and it stays spawned after hiding.
class InputDialog final : public SimpleAnimModalDialog {
public:
    static void Describe(engine::Fields<InputDialog>& f);
    engine::Ref<engine::Label> contentText;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> okButton, closeButton;
    std::function<void(const std::string&)> onOk;
    void OnOk();
};

/// The star rating: choosing stars fills them and enables submit; submitting five stars opens the
/// store page. Any way of closing marks "isAppRated".
class RateDialog final : public BaseModalDialog {
public:
    static void Describe(engine::Fields<RateDialog>& f);
    std::vector<engine::Ref<engine::Object>> starButton;
    engine::Ref<engine::Button> submitBut, laterBut;
    engine::Ref<engine::Label> tmTittle;
    int ratedApp = 0;
    engine::Event<int> OnRated;

    void Show() override;
    void Hide() override;
    void RateApplication(int stars);
    void Submit();
    /// The store page of a five-star rating.
    static std::string StoreLink();
};

class DialogManager final : public engine::Component {
public:
    static void Describe(engine::Fields<DialogManager>& f);
    std::vector<ModalDialogData> modalDialogData;

    /// Builds the lookup; must run before anything else.
    void Initialize();

    template <class T>
    bool TryShowModalDialog(Framework::DialogId id, T*& dialog) {
        if (!TryShowModalDialogDelayShow(id, dialog)) return false;
        dialog->Show();
        return true;
    }
    template <class T>
    bool TryShowModalDialogOnce(Framework::DialogId id, T*& dialog) {
        dialog = nullptr;
        if (IsShowingDialogType<T>(id)) return false;
        return TryShowModalDialog(id, dialog);
    }
    /// Spawns and tracks the dialog; the caller shows it.
    template <class T>
    bool TryShowModalDialogDelayShow(Framework::DialogId id, T*& dialog) {
        dialog = nullptr;
        const ModalDialogData* data = FindDialogData<T>(id);
        if (!data) {
            engine::Log::Error(std::string("No Modal Dialog Data with Id") + Framework::NameOf(id));
            return false;
        }
        engine::Object* spawned = Spawn(*data);
        T* typed = spawned ? spawned->GetComponent<T>() : nullptr;
        if (!typed) throw engine::MissingReference("the dialog template has no " + framework::ShortTypeName<T>());
        Track(*typed, id);
        dialog = typed;
        return true;
    }
    template <class T>
    bool IsShowingDialogType(Framework::DialogId id) const {
        for (auto& d : currentShowDialogs)
            if (auto* live = d.TryGet(); live && live->DialogId == id && typeid(*live) == typeid(T)) return true;
        return false;
    }
    template <class T>
    void PoolDialog(Framework::DialogId id, int amount) {
        if (const ModalDialogData* data = FindDialogData<T>(id))
            Preload(*data, amount);
        else
            engine::Log::Error(std::string("No Modal Dialog Data with Id") + Framework::NameOf(id));
    }
    template <class T>
    const ModalDialogData* FindDialogData(Framework::DialogId id) const {
        return FindDialogData(engine::ComponentTypeOf<T>().name, framework::FullTypeName<T>(), id);
    }
    std::size_t ShowingCount() const;

private:
    const ModalDialogData* FindDialogData(const std::string& className, const std::string& fullName,
                                          Framework::DialogId id) const;
    engine::Object* Spawn(const ModalDialogData& data);
    void Preload(const ModalDialogData& data, int amount);
    void Track(BaseModalDialog& dialog, Framework::DialogId id);
    void OnDialogHiding(BaseModalDialog* dialog);

    std::map<std::string, std::vector<const ModalDialogData*>> modalLookup;
    std::vector<engine::Ref<BaseModalDialog>> currentShowDialogs;
    bool initialized_ = false;
};

}  // namespace Qorv::UI
