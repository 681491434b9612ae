/*
 * Keeps one process-wide list of the reports now showing, which Shown and Hidden edit and the
 * driver hooks read. The hooks hold no report of their own but walk the list when called, so a
 * destroyed report must not stay in it. Controls and labels are kept as refs and looked up again
 * at each query, so one that has gone is passed over.
 */
#include "game/scene/view_report.h"

#include <algorithm>

#include "engine/host/driver_hooks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Games {
namespace {

std::vector<ViewReport*>& ShowingReports() {
    // Never destroyed: views that go with the last objects at exit still take themselves off.
    static auto* list = new std::vector<ViewReport*>();
    return *list;
}

}  // namespace

// Takes the report off the list without recording a hidden event; after Hidden there is nothing
// left to erase.
ViewReport::~ViewReport() { std::erase(ShowingReports(), this); }

void ViewReport::AddControl(const std::string& field, engine::Object* object) {
    if (object) controls_.emplace_back(viewClass_ + "/" + field, engine::Ref<engine::Object>(object));
}

void ViewReport::AddText(engine::Label* label) {
    if (label) texts_.emplace_back(label);
}

void ViewReport::Shown() {
    InstallHooks();
    // Without this a repeated Shown would list the report twice, doubling its entries in every
    // reply, and record its event again.
    if (showing_) return;
    showing_ = true;
    ShowingReports().push_back(this);
    if (dialogId_.empty())
        engine::DriverEvents::Record("view", viewClass_);
    else
        engine::DriverEvents::Record("dialog", dialogId_);
}

void ViewReport::Hidden() {
    if (!showing_) return;
    showing_ = false;
    std::erase(ShowingReports(), this);
    if (dialogId_.empty())
        engine::DriverEvents::Record("view_hidden", viewClass_);
    else
        engine::DriverEvents::Record("dialog_hidden", dialogId_);
}

void ViewReport::InstallHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DriverHooks::AddLook([](engine::Data& reply) {
        engine::Data::List views, dialogs;
        // Starts from the entries already in the reply, because Set below writes the whole list
        // back and would otherwise drop them.
        if (auto* existing = reply.Find("views"); existing && existing->IsList()) views = existing->AsList();
        if (auto* existing = reply.Find("dialogs"); existing && existing->IsList()) dialogs = existing->AsList();
        for (ViewReport* v : ShowingReports()) {
            if (v->dialogId_.empty())
                views.emplace_back(v->viewClass_);
            else
                dialogs.emplace_back(v->dialogId_);
        }
        reply.Set("views", engine::Data(std::move(views)));
        reply.Set("dialogs", engine::Data(std::move(dialogs)));
    });
    engine::DriverHooks::AddControls([](std::vector<engine::DriverControl>& out) {
        // Without a window nothing is drawn between commands, so lay the screens out now.
        engine::Canvas::ForceUpdateCanvases();
        for (ViewReport* v : ShowingReports())
            for (auto& [name, ref] : v->controls_) {
                engine::Object* o = ref.TryGet();
                if (!o || !o->ActiveInHierarchy()) continue;
                auto* rect = o->GetComponent<engine::RectTransform>();
                if (!rect) continue;
                auto corners = rect->ScreenCorners();
                // The mean of two opposite corners is the control's centre: (100, 40) and (300,
                // 80) give (200, 60).
                out.push_back({name, (corners[0] + corners[2]) * 0.5f});
            }
    });
    engine::DriverHooks::AddTexts([](std::vector<std::string>& out) {
        for (ViewReport* v : ShowingReports())
            for (auto& ref : v->texts_)
                if (auto* label = ref.TryGet(); label && label->GetObject().ActiveInHierarchy() && !label->text.empty())
                    out.push_back(label->text);
    });
}

}  // namespace Games
