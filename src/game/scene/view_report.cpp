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

ViewReport::~ViewReport() { std::erase(ShowingReports(), this); }

void ViewReport::AddControl(const std::string& field, engine::Object* object) {
    if (object) controls_.emplace_back(viewClass_ + "/" + field, engine::Ref<engine::Object>(object));
}

void ViewReport::AddText(engine::Label* label) {
    if (label) texts_.emplace_back(label);
}

void ViewReport::Shown() {
    InstallHooks();
    if (showing_) return;
    showing_ = true;
    ShowingReports().push_back(this);
    engine::DriverEvents::Record("view", viewClass_);
}

void ViewReport::Hidden() {
    if (!showing_) return;
    showing_ = false;
    std::erase(ShowingReports(), this);
    engine::DriverEvents::Record("view_hidden", viewClass_);
}

void ViewReport::InstallHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DriverHooks::AddLook([](engine::Data& reply) {
        engine::Data::List views;
        if (auto* existing = reply.Find("views"); existing && existing->IsList()) views = existing->AsList();
        for (ViewReport* v : ShowingReports()) views.emplace_back(v->viewClass_);
        reply.Set("views", engine::Data(std::move(views)));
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
