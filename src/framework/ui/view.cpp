#include "framework/ui/view.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/core/type_name.h"
#include "framework/ui/ui_bridge.h"

namespace Qorv::UI {

void BaseView::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    GetObject().SetActive(true);
    canvas_ = engine::Ref<engine::Component>(UiBridge::Canvas(GetObject()));
    raycasters_.clear();
    for (auto* r : UiBridge::FindBelow(GetObject(), "GraphicRaycaster")) raycasters_.emplace_back(r);
    if (!canvas_) engine::Log::Error("Canvas not found on view " + framework::ShortTypeName(typeid(*this)));
}

bool BaseView::IsShowing() const {
    auto* canvas = canvas_.TryGet();
    return canvas && canvas->Enabled();
}

void BaseView::SetIsShowing(bool showing) {
    if (auto* canvas = canvas_.TryGet()) canvas->SetEnabled(showing);
}

engine::Component* BaseView::CanvasGroup() {
    if (!group_) group_ = engine::Ref<engine::Component>(UiBridge::FindOrAdd(GetObject(), "CanvasGroup"));
    return group_.TryGet();
}

void BaseView::Show() {
    auto* canvas = canvas_.TryGet();
    if (!canvas) return;
    canvas->SetEnabled(true);
    OnShowing.Invoke();
    UiBridge::SetGroup(CanvasGroup(), 1, true, true);
    for (auto& r : raycasters_)
        if (auto* raycaster = r.TryGet()) raycaster->SetEnabled(true);
    GetObject().SetActive(true);
}

void BaseView::Hide() {
    auto* canvas = canvas_.TryGet();
    if (!canvas) return;
    canvas->SetEnabled(false);
    UiBridge::SetGroup(CanvasGroup(), 0, false, false);
    for (auto& r : raycasters_)
        if (auto* raycaster = r.TryGet()) raycaster->SetEnabled(false);
    GetObject().SetActive(false);
}

}  // namespace Qorv::UI
