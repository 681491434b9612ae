#include "ads/display/link_screens.h"

#include "engine/content/template.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Ads {

namespace {

engine::Object* Child(const engine::Ref<engine::Object>& root, std::string_view path) {
    auto* o = root.TryGet();
    return o ? o->Find(path) : nullptr;
}

void Report(std::vector<engine::DriverControl>& out, const std::string& name, engine::Object* o) {
    if (!o || !o->ActiveInHierarchy()) return;
    if (auto* rect = o->GetComponent<engine::RectTransform>()) out.push_back({name, rect->ScreenRect().Center()});
}

void OnClick(const engine::Ref<engine::Object>& root, std::string_view path, std::function<void()> f) {
    auto* o = Child(root, path);
    if (auto* button = o ? o->GetComponent<engine::Button>() : nullptr) button->clicked.Add(std::move(f));
}

}  // namespace

LinkScreens::LinkScreens() {
    controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
        engine::Canvas::ForceUpdateCanvases();
        if (LinkShowing()) {
            Report(out, "AlmediaLink/linkButton", Child(link_, "Panel/Link"));
            Report(out, "AlmediaLink/cancelButton", Child(link_, "Panel/Cancel"));
        }
        if (HubShowing()) Report(out, "AlmediaHub/closeButton", Child(hub_, "Panel/Close"));
    });
}

LinkScreens::~LinkScreens() {
    engine::DriverHooks::Remove(controlsHook_);
    for (auto* slot : {&link_, &hub_})
        if (auto* o = slot->TryGet()) o->GetWorld().Destroy(o);
}

engine::Object& LinkScreens::Build(engine::Ref<engine::Object>& slot, const char* address, const char* name) {
    if (auto* o = slot.TryGet()) return *o;
    auto& o = engine::Templates::InstantiateNow(address);
    o.SetName(name);
    o.KeepAcrossLoads();
    o.SetActive(false);
    slot = engine::Ref<engine::Object>(o);
    return o;
}

void LinkScreens::ShowLinkScreen(services::AlmediaPlacementType, std::function<void(bool)> answered) {
    const bool fresh = !link_;
    auto& root = Build(link_, "ads/link_screen", "AlmediaLink");
    if (fresh) {
        std::weak_ptr<LinkScreens> weak = weak_from_this();
        OnClick(link_, "Panel/Link", [weak] {
            if (auto self = weak.lock()) self->Answer(true);
        });
        OnClick(link_, "Panel/Cancel", [weak] {
            if (auto self = weak.lock()) self->Answer(false);
        });
    }
    answered_ = std::move(answered);
    root.SetActive(true);
    engine::DriverEvents::Record("view", "AlmediaLink");
}

void LinkScreens::Answer(bool linked) {
    if (!answered_) return;
    auto answered = std::move(answered_);
    answered_ = nullptr;
    if (auto* o = link_.TryGet()) o->SetActive(false);
    engine::DriverEvents::Record("view_hidden", "AlmediaLink");
    answered(linked);
}

void LinkScreens::ShowRewardHub(const std::string& accountId, std::function<void()> closed) {
    const bool fresh = !hub_;
    auto& root = Build(hub_, "ads/reward_hub", "AlmediaHub");
    if (fresh) {
        std::weak_ptr<LinkScreens> weak = weak_from_this();
        OnClick(hub_, "Panel/Close", [weak] {
            if (auto self = weak.lock()) self->CloseHub();
        });
    }
    // Only the end of the account id: enough to recognise it, not to copy it.
    std::string tail = accountId.size() > 4 ? accountId.substr(accountId.size() - 4) : accountId;
    if (auto* o = Child(hub_, "Panel/Account"))
        if (auto* label = o->GetComponent<engine::Label>()) label->SetText("Account ending in " + tail);
    closed_ = std::move(closed);
    root.SetActive(true);
    engine::DriverEvents::Record("view", "AlmediaHub");
}

void LinkScreens::CloseHub() {
    if (!closed_) return;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (auto* o = hub_.TryGet()) o->SetActive(false);
    engine::DriverEvents::Record("view_hidden", "AlmediaHub");
    closed();
}

}  // namespace Ads
