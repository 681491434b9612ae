/*
 * Runs two screens that each wait for one click and pass the outcome to a stored callback. Showing
 * a screen builds it if its slot is empty, wires new buttons, stores the callback and activates
 * the object; the click takes the callback out, hides the screen and calls it. A stored callback
 * is what marks a screen as waiting, so callers must pass a non-empty one.
 */
#include "ads/display/link_screens.h"

#include "ads/display/screen_parts.h"

#include "engine/content/template.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Ads {

using ScreenParts::Build;
using ScreenParts::Child;
using ScreenParts::OnClick;
using ScreenParts::Report;

LinkScreens::LinkScreens() {
    controlsHook_ = engine::DriverHooks::AddControls([this](std::vector<engine::DriverControl>& out) {
        // Brings the layout up to date first, because Report takes click positions from the rects.
        engine::Canvas::ForceUpdateCanvases();
        if (LinkShowing()) {
            Report(out, "AlmediaLink/linkButton", Child(link_, "Panel/Link"));
            Report(out, "AlmediaLink/cancelButton", Child(link_, "Panel/Cancel"));
        }
        if (HubShowing()) Report(out, "AlmediaHub/closeButton", Child(hub_, "Panel/Close"));
    });
}

LinkScreens::~LinkScreens() {
    // The hook captured a bare `this`, so it must not outlive the object.
    engine::DriverHooks::Remove(controlsHook_);
    for (auto* slot : {&link_, &hub_})
        if (auto* o = slot->TryGet()) o->GetWorld().Destroy(o);
}

void LinkScreens::ShowLinkScreen(services::AlmediaPlacementType, std::function<void(bool)> answered) {
    // Read before Build fills the slot. It is true again after a world teardown emptied the ref,
    // so the new object gets its buttons wired, while a reused one is not wired twice.
    const bool fresh = !link_;
    auto& root = Build(link_, "ads/link_screen", "AlmediaLink");
    if (fresh) {
        ScreenParts::OnAnswer(link_, "Panel/Link", "Panel/Cancel", weak_from_this(), &LinkScreens::Answer);
    }
    answered_ = std::move(answered);
    root.SetActive(true);
    engine::DriverEvents::Record("view", "AlmediaLink");
}

void LinkScreens::Answer(bool linked) {
    if (!answered_) return;
    // Taken out before the call, so `answered` may open the screen again without its new callback
    // being wiped.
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
    // Set on every show because the screen is reused: "AB123456" reads "Account ending in 3456".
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
