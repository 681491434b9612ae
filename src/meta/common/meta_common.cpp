/*
 * Gives the meta screens their shared helpers: text lookup, the rewarded video with its fallback
 * notice, showing and hiding of scene screens, and driver names for controls in list cells. The
 * screen helpers do nothing when the scene lacks the presenter. The cell names live in one
 * process-wide map, which CellControls edits and a driver hook reads whenever controls are
 * collected.
 */
#include "meta/common/meta_common.h"

#include <map>

#include "engine/core/ref.h"
#include "engine/host/driver_hooks.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialogs.h"
#include "framework/localization/localization.h"
#include "framework/services/service_locator.h"
#include "framework/ui/scene_presenter.h"
#include "game/screens/home/home_view.h"
#include "game/screens/settings/setting_view.h"
#include "meta/common/reward_video.h"

namespace Games::Meta {

std::string Localized(const std::string& id) {
    auto* service = Qorv::Services::ServiceLocator::GetService<Qorv::Localization::ILocalizationService>();
    return service ? service->GetLocalizedString(id) : id;
}

// The notice pointer is set by the dialog manager, so the text is written only when the call
// succeeded and handed a dialog back.
void ShowAdNetworkError(Qorv::UI::DialogManager* dialogs) {
    if (!dialogs) return;
    Qorv::UI::AutoHideNotificationDialog* notice = nullptr;
    if (dialogs->TryShowModalDialogOnce(Framework::DialogId::GenericAutoHide, notice) && notice)
        notice->SetText(Localized(MetaTexts::kAdNetworkError));
}

// A missing adapter, a missing video and a video that is not ready all end in the same notice.
// Showing grants nothing here; the outcome reaches whoever subscribed through HeardRewardVideo.
void ShowRewardVideo(Tavo::Ads::Adapters::IAdAdapter* ads, const std::string& reward, const std::string& placement,
                     Qorv::UI::DialogManager* dialogs) {
    auto video = ads ? ads->RewardVideo() : nullptr;
    if (!video || !video->IsReady()) {
        ShowAdNetworkError(dialogs);
        return;
    }
    video->Show(Tavo::Ads::Adapters::AdReward(reward), Tavo::Ads::Adapters::AdPlacement(placement));
}

namespace {
// Asks HasViewPresenter first, so a scene without the screen yields null and GetViewPresenter is
// not called for it.
template <class P>
P* Screen(Qorv::UI::BaseScenePresenter& scene) {
    return scene.HasViewPresenter<P>() ? scene.GetViewPresenter<P>() : nullptr;
}
}  // namespace

void ShowHomeScreen(Qorv::UI::BaseScenePresenter& scene) {
    if (auto* home = Screen<Game::HomeViewPresenter>(scene)) home->Show();
}
void HideHomeScreen(Qorv::UI::BaseScenePresenter& scene) {
    if (auto* home = Screen<Game::HomeViewPresenter>(scene)) home->Hide();
}
void ShowSettingScreen(Qorv::UI::BaseScenePresenter& scene) {
    if (auto* setting = Screen<SettingViewPresenter>(scene)) setting->Show();
}

namespace {

struct Entry {
    std::string name;
    engine::Ref<engine::Object> object;
};

std::map<const engine::Object*, Entry>& Entries() {
    // Never destroyed: cells that go with the last objects at exit still take themselves off.
    static auto* entries = new std::map<const engine::Object*, Entry>();
    return *entries;
}

// The flag lets the hook be added once however often Set runs; a second hook would report every
// control twice.
void InstallHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::DriverHooks::AddControls([](std::vector<engine::DriverControl>& out) {
        // Brings the canvases up to date first, so the corners read below match the current
        // layout.
        engine::Canvas::ForceUpdateCanvases();
        for (auto& [key, entry] : Entries()) {
            // The raw key is never dereferenced. The object is reached through its Ref, which
            // yields null once the object is gone.
            engine::Object* o = entry.object.TryGet();
            if (!o || !o->ActiveInHierarchy()) continue;
            auto* rect = o->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            auto corners = rect->ScreenCorners();
            // The midpoint of two opposite corners is the control's centre: (100, 200) and (300,
            // 260) give (200, 230).
            out.push_back({entry.name, (corners[0] + corners[2]) * 0.5f});
        }
    });
}

}  // namespace

void CellControls::Set(engine::Object& control, std::string name) {
    InstallHook();
    Entries()[&control] = Entry{std::move(name), engine::Ref<engine::Object>(&control)};
}

void CellControls::Remove(engine::Object& control) { Entries().erase(&control); }

// Drops entries whose object has died without a Remove before counting. Inactive controls still
// count, although the hook leaves them out.
std::size_t CellControls::Count() {
    std::erase_if(Entries(), [](const auto& e) { return !e.second.object; });
    return Entries().size();
}

}  // namespace Games::Meta
