/*
 * Opens and closes the debug console by a hidden gesture. AdminTool drives an activator through
 * Initialize, Begin, End and Dispose, and reacts to its OnActivated and OnDeactivated events. The
 * activator may count taps near the top of the screen, watch a set of click regions, or forward to
 * one of two others chosen by build type. The gestures work as toggles, so repeating one reverses
 * its effect.
 */
#include "devtools/admin/admin_tool.h"

#include <algorithm>

#include "devtools/console/debug_console.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace Tavo::Testing::AdminTools {

// Build info decides whenever it has text: "1.0-dev" gives true and "1.0" gives false, even in the
// editor. If it is missing, empty or unreadable, running in the editor counts as a development
// build.
bool BuildProfile::IsDevelopmentBuild() {
    std::string info;
    try {
        if (engine::Content::Exists(kBuildInfoAddress)) info = engine::Content::Read(kBuildInfoAddress);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[AdminTool] build info unreadable: ") + e.what());
    }
    if (!info.empty()) return info.find("-dev") != std::string::npos;
    return RunningInEditor();
}

// ---- AutoSwitchBuildProfileActivator

void AutoSwitchBuildProfileActivator::Describe(engine::Fields<AutoSwitchBuildProfileActivator>& f) {
    f.Optional("devActivator", &AutoSwitchBuildProfileActivator::devActivator);
    f.Optional("releaseActivator", &AutoSwitchBuildProfileActivator::releaseActivator);
}

void AutoSwitchBuildProfileActivator::Initialize() {
    // The choice is made once, here. Begin, End and Dispose act on activeActivator, so Initialize
    // has to come first; the activator not chosen is left untouched.
    activeActivator = BuildProfile::IsDevelopmentBuild() ? devActivator : releaseActivator;
    if (auto* a = activeActivator.TryGet()) a->Initialize();
}

void AutoSwitchBuildProfileActivator::Begin() {
    auto* a = activeActivator.TryGet();
    if (!a) return;
    // Subscribed before the inner Begin, so an event raised during it is still passed on.
    a->OnActivated.Add(this, &AutoSwitchBuildProfileActivator::Activated);
    a->OnDeactivated.Add(this, &AutoSwitchBuildProfileActivator::Deactivated);
    a->Begin();
}

void AutoSwitchBuildProfileActivator::End() {
    auto* a = activeActivator.TryGet();
    if (!a) return;
    a->OnActivated.Remove(this, &AutoSwitchBuildProfileActivator::Activated);
    a->OnDeactivated.Remove(this, &AutoSwitchBuildProfileActivator::Deactivated);
    a->End();
}

void AutoSwitchBuildProfileActivator::Dispose() {
    if (auto* a = activeActivator.TryGet()) a->Dispose();
}

// ---- TapCountActivator

void TapCountActivator::Describe(engine::Fields<TapCountActivator>& f) {
    f.Optional("tapRequired", &TapCountActivator::tapRequired);
    f.Optional("resetInputAfterSecs", &TapCountActivator::resetInputAfterSecs);
    f.Optional("activeZoneTopPercent", &TapCountActivator::activeZoneTopPercent);
}

void TapCountActivator::Initialize() { GetObject().Root()->KeepAcrossLoads(); }
void TapCountActivator::Begin() {
    GetObject().SetActive(true);
    lastTapTime = engine::WallClockNow();
}
void TapCountActivator::End() { GetObject().SetActive(false); }
void TapCountActivator::Dispose() { GetObject().GetWorld().Destroy(&GetObject()); }

// Despite its name, activeZoneTopPercent is a fraction. With 0.2 and an area 1000 high starting at
// y = 0, a tap counts from y = 800 upwards; 1 covers the full height.
bool TapCountActivator::IsInActiveZone(engine::Vec2 screen) const {
    engine::Rect area = engine::Canvas::ScreenArea();
    return screen.y - area.y >= (1.0f - activeZoneTopPercent) * area.height;
}

void TapCountActivator::HandleTap() {
    double now = engine::WallClockNow();
    double gap = now - lastTapTime;
    // The limit applies to the pause between two taps, not to the whole series. With a limit of 1
    // second, taps at 0, 0.8 and 1.6 count as three, while a next one at 2.8 starts again at 1.
    tapCount = gap >= resetInputAfterSecs ? 1 : tapCount + 1;
    lastTapTime = now;
    if (tapCount < tapRequired) return;
    if (isActivated)
        OnDeactivated.Invoke();
    else
        OnActivated.Invoke();
    // Flipped after the event, so handlers run while isActivated still has its old value. With
    // tapRequired at 5, five taps activate and the next five deactivate.
    isActivated = !isActivated;
    tapCount = 0;
}

void TapCountActivator::HandleMouseInput(bool pressedThisFrame, engine::Vec2 screen) {
    // Only the frame of the press counts, so holding the button down adds a single tap.
    if (pressedThisFrame && IsInActiveZone(screen)) HandleTap();
}

void TapCountActivator::OnEnable() { engine::Fingers::FingerDown().Add(this, &TapCountActivator::FingerDownHandler); }
void TapCountActivator::OnDisable() {
    engine::Fingers::FingerDown().Remove(this, &TapCountActivator::FingerDownHandler);
}

void TapCountActivator::FingerDownHandler(const engine::Finger& finger) {
    // Only the first touch counts, in the frame it comes down: a finger joining one already on
    // the screen is no tap of the series. (On the desktop the mouse is that first touch.)
    for (const auto& f : engine::Fingers::All()) {
        // Fingers already lifted may still be in the list; skipping them lets a quick following
        // tap count as the first touch.
        if (f->up) continue;
        if (f.get() != &finger) return;
        break;
    }
    if (IsInActiveZone(finger.screenPosition)) HandleTap();
}

// ---- UnlockRegion and ClickRegionActivator

void UnlockRegion::Describe(engine::Fields<UnlockRegion>& f) {
    f.Optional("button", &UnlockRegion::button);
    f.Optional("requiredTouchCount", &UnlockRegion::requiredTouchCount);
    f.Optional("resetStateAfterSeconds", &UnlockRegion::resetStateAfterSeconds);
    f.Method("Clicked", &UnlockRegion::Clicked);
}

void UnlockRegion::Awake() {
    if (auto* b = button.TryGet()) b->clicked.Add(this, &UnlockRegion::Clicked);
}

void UnlockRegion::OnDestroy() {
    if (auto* b = button.TryGet()) b->clicked.Remove(this, &UnlockRegion::Clicked);
}

// Counts clicks towards requiredTouchCount, each one restarting the countdown. With 3 clicks
// required and a reset time of 2 seconds, pauses of 1.5 seconds still complete the series,
// although it lasts 3 seconds in all.
void UnlockRegion::Clicked() {
    if (!isWatching) {
        isWatching = true;
        scheduleResetCoroutine = StartRoutine(ScheduleReset());
    }
    inputTimer = resetStateAfterSeconds;
    ++touchCount;
    if (touchCount < requiredTouchCount) return;
    touchCount = 0;
    isWatching = false;
    // Without this stop the old countdown would run on into the next series and clear its count,
    // while the next click would start a second one.
    StopRoutine(scheduleResetCoroutine);
    scheduleResetCoroutine = {};
    // The state changes before the event is raised, because ClickRegionActivator's handlers ask
    // the regions for HasBeenActivated during it.
    hasBeenActivated_ = !hasBeenActivated_;
    if (hasBeenActivated_)
        OnActivated.Invoke();
    else
        OnDeactivated.Invoke();
}

// Runs while a series is open and drops the unfinished count once the timer, refilled by Clicked,
// runs out.
engine::Routine UnlockRegion::ScheduleReset() {
    inputTimer = resetStateAfterSeconds;
    for (;;) {
        co_yield engine::wait::NextFrame();
        // Scaled time: the series stands still while the game is paused.
        inputTimer -= engine::Time::DeltaTime();
        if (inputTimer <= 0) break;
    }
    touchCount = 0;
    isWatching = false;
    // The routine is ending by itself, so the handle is cleared to leave nothing for a later stop.
    scheduleResetCoroutine = {};
}

void ClickRegionActivator::Describe(engine::Fields<ClickRegionActivator>& f) {
    f.Optional("unlockRegions", &ClickRegionActivator::unlockRegions);
}

void ClickRegionActivator::Initialize() { GetObject().Root()->KeepAcrossLoads(); }

void ClickRegionActivator::Begin() {
    GetObject().SetActive(true);
    for (auto& r : unlockRegions)
        if (auto* region = r.TryGet()) {
            region->OnActivated.Add(this, &ClickRegionActivator::RegionActivatedHandler);
            region->OnDeactivated.Add(this, &ClickRegionActivator::RegionDeactivatedHandler);
        }
}

void ClickRegionActivator::End() {
    GetObject().SetActive(false);
    for (auto& r : unlockRegions)
        if (auto* region = r.TryGet()) {
            region->OnActivated.Remove(this, &ClickRegionActivator::RegionActivatedHandler);
            region->OnDeactivated.Remove(this, &ClickRegionActivator::RegionDeactivatedHandler);
        }
}

void ClickRegionActivator::Dispose() { GetObject().GetWorld().Destroy(&GetObject()); }

// Runs whenever a region switches on, but passes the event on only when the whole set is on. An
// empty reference in the list counts as not activated and so blocks activation.
void ClickRegionActivator::RegionActivatedHandler() {
    bool all = std::all_of(unlockRegions.begin(), unlockRegions.end(),
                           [](const engine::Ref<UnlockRegion>& r) { return r && r->HasBeenActivated(); });
    if (all) OnActivated.Invoke();
}

// Waits until no region is on. With regions A and B both on, switching A off raises nothing;
// switching B off as well raises OnDeactivated. Empty references do not hold this back.
void ClickRegionActivator::RegionDeactivatedHandler() {
    bool none = std::none_of(unlockRegions.begin(), unlockRegions.end(),
                             [](const engine::Ref<UnlockRegion>& r) { return r && r->HasBeenActivated(); });
    if (none) OnDeactivated.Invoke();
}

// ---- AdminTool

void AdminTool::Describe(engine::Fields<AdminTool>& f) {
    f.Required("activator", &AdminTool::activator);
    f.Optional("debugLogPopup", &AdminTool::debugLogPopup);
}

void AdminTool::Awake() {
    GetObject().Root()->KeepAcrossLoads();
    auto* a = activator.TryGet();
    if (!a) return;
    // Initialize comes before Begin because the auto-switching activator picks its target there,
    // and its Begin does nothing without one.
    a->Initialize();
    a->OnActivated.Add(this, &AdminTool::ActivateAdminToolHandler);
    a->OnDeactivated.Add(this, &AdminTool::DeactivateAdminToolHandler);
    a->Begin();
    // Tells OnDestroy that there is something to undo; it stays unset when no activator was found.
    begun_ = true;
}

// Puts the console into the hidden, disabled state at the start, without waiting for a gesture.
void AdminTool::Start() { DeactivateAdminToolHandler(); }

void AdminTool::OnDestroy() {
    if (!begun_) return;
    begun_ = false;
    auto* a = activator.TryGet();
    if (!a) return;
    // Handlers are removed before End and Dispose, so nothing raised during shutdown reaches this
    // object.
    a->OnActivated.Remove(this, &AdminTool::ActivateAdminToolHandler);
    a->OnDeactivated.Remove(this, &AdminTool::DeactivateAdminToolHandler);
    a->End();
    a->Dispose();
}

void AdminTool::ActivateAdminToolHandler() {
    auto* console = debugLogPopup.TryGet();
    if (!console) return;
    // Enabled first and shown second; DeactivateAdminToolHandler undoes the two steps in reverse
    // order.
    console->SetPopupEnabled(true);
    console->ShowPopup();
}

void AdminTool::DeactivateAdminToolHandler() {
    auto* console = debugLogPopup.TryGet();
    if (!console) return;
    console->HidePopup();
    console->SetPopupEnabled(false);
}

}  // namespace Tavo::Testing::AdminTools
