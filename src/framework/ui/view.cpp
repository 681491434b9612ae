/*
 * Switches a view's canvas, canvas group and raycasters together with its object's active flag.
 * Initialize has to come first, because it gathers the canvas and raycaster references that Show
 * and Hide work through; with no canvas, both return before touching anything.
 */
#include "framework/ui/view.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/core/type_name.h"

namespace Qorv::UI {

void BaseView::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    GetObject().SetActive(true);
    canvas_ = engine::Ref<engine::Canvas>(GetObject().GetComponent<engine::Canvas>());
    raycasters_.clear();
    // Gathered once, so a raycaster added below the view later is not switched by Show or Hide.
    for (auto* r : GetObject().GetComponentsInChildren<engine::GraphicRaycaster>(true)) raycasters_.emplace_back(r);
    if (!canvas_) engine::Log::Error("Canvas not found on view " + framework::ShortTypeName(typeid(*this)));
}

bool BaseView::IsShowing() const {
    // Renderable::Enabled lists every enabled renderable; this is the component's own flag.
    const engine::Component* canvas = canvas_.TryGet();
    return canvas && canvas->Enabled();
}

void BaseView::SetIsShowing(bool showing) {
    if (auto* canvas = canvas_.TryGet()) canvas->SetEnabled(showing);
}

// Looks the group up on first use and keeps the reference, so later calls skip the search.
engine::CanvasGroup* BaseView::CanvasGroup() {
    if (!group_) {
        auto* group = GetObject().GetComponent<engine::CanvasGroup>();
        group_ = engine::Ref<engine::CanvasGroup>(group ? group : &GetObject().AddComponent<engine::CanvasGroup>());
    }
    return group_.TryGet();
}

namespace {
void SetGroup(engine::CanvasGroup* group, float alpha, bool on) {
    if (!group) return;
    group->SetAlpha(alpha);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}
}  // namespace

void BaseView::Show() {
    auto* canvas = canvas_.TryGet();
    if (!canvas) return;
    canvas->SetEnabled(true);
    // Handlers run with the canvas already enabled, but before the group is opaque and the object
    // active; after a Hide they still find alpha 0.
    OnShowing.Invoke();
    SetGroup(CanvasGroup(), 1, true);
    for (auto& r : raycasters_)
        if (auto* raycaster = r.TryGet()) raycaster->SetEnabled(true);
    GetObject().SetActive(true);
}

void BaseView::Hide() {
    auto* canvas = canvas_.TryGet();
    if (!canvas) return;
    canvas->SetEnabled(false);
    SetGroup(CanvasGroup(), 0, false);
    for (auto& r : raycasters_)
        if (auto* raycaster = r.TryGet()) raycaster->SetEnabled(false);
    GetObject().SetActive(false);
}

}  // namespace Qorv::UI
