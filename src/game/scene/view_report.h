#pragma once
// ViewReport: what a screen of the game tells the driver while it shows: a "view" event when it
// shows and "view_hidden" when it hides, its class among the views of `look`, its visible labels
// among the texts, and its buttons as controls named "<ViewClass>/<field>". Costs nothing when no
// driver runs beyond a flag test.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace Games {

class ViewReport {
public:
    explicit ViewReport(std::string viewClass) : viewClass_(std::move(viewClass)) {}
    /// A dialog: its controls are named after its class, its events and its entry among the
    /// dialogs of `look` after its id.
    ViewReport(std::string dialogClass, std::string dialogId)
        : viewClass_(std::move(dialogClass)), dialogId_(std::move(dialogId)) {}
    ~ViewReport();
    ViewReport(const ViewReport&) = delete;
    ViewReport& operator=(const ViewReport&) = delete;

    /// A clickable control: `field` is the name of the view's field that refers to it.
    void AddControl(const std::string& field, engine::Object* object);
    void AddText(engine::Label* label);
    /// Hears the control in `ref`, when it is set, with `handler` of `owner`, and reports it as
    /// `field`: a button's clicks, or a toggle's changes of value.
    template <class Control, class Owner, class... Args>
    void Hear(engine::Ref<Control>& ref, const char* field, Owner* owner, void (Owner::*handler)(Args...)) {
        Control* control = ref.TryGet();
        if (!control) return;
        if constexpr (sizeof...(Args) == 0)
            control->clicked.Add(owner, handler);
        else
            control->valueChanged.Add(owner, handler);
        AddControl(field, &control->GetObject());
    }

    void Shown();
    void Hidden();
    bool Showing() const { return showing_; }
    const std::string& ViewClass() const { return viewClass_; }

    /// Installs the driver's look, control and text hooks (once per process).
    static void InstallHooks();

private:
    std::string viewClass_;
    std::string dialogId_;  // empty for a view
    std::vector<std::pair<std::string, engine::Ref<engine::Object>>> controls_;
    std::vector<engine::Ref<engine::Label>> texts_;
    bool showing_ = false;
};

}  // namespace Games
