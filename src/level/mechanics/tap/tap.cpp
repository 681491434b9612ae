/*
 * Waits for classified taps in three variants that share one pattern: clear the flag, register the
 * handler, wait, remove it, then raise any stored fault. The handlers run from finger events and
 * only judge the tap and set `complete`; WaitForFlag polls that flag through a pointer. The area
 * variants also run `endAction` between the removal and the fault.
 */
#include "level/mechanics/tap/tap.h"

#include <exception>
#include "engine/async/scheduler.h"

#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "level/mechanics/feedback.h"
#include "level/mechanics/tap/touch.h"

namespace VisualFlow {

namespace {

/// The feel of an accepted tap.
constexpr std::int64_t kTapVibrationMs = 20;

/// Waits until `*done`, treating a cancellation as the end of the wait; any other fault is handed
/// back for the caller to raise once it has cleaned up.
engine::Task<std::exception_ptr> WaitForFlag(const bool* done, engine::CancellationToken token) {
    // C++ allows no co_await inside a catch handler, so the fault is returned as a value. The
    // caller can then unsubscribe and await `endAction` before raising it. A null result means the
    // flag was set or the run was cancelled.
    try {
        co_await engine::WaitUntil([done] { return *done; }, token);
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

}  // namespace

// ---- TapArea

engine::Task<> TapArea::OnInitializing() {
    co_await VisualAction::OnInitializing();
    path_ = {target->Center()};
}

engine::Task<> TapArea::OnExecuting(engine::CancellationToken token) {
    complete = false;
    auto& taps = engine::Fingers::FingerTap();
    // Taking the handler off first means a repeated run does not register it twice.
    taps.Remove(this, &TapArea::FingerTapHandler);
    taps.Add(this, &TapArea::FingerTapHandler);
    // The pointer is to a member, so this object must outlive the wait.
    std::exception_ptr fault = co_await WaitForFlag(&complete, token);
    engine::Fingers::FingerTap().Remove(this, &TapArea::FingerTapHandler);
    // Awaited before the stored fault is raised; a fault thrown by `endAction` itself replaces the
    // stored one.
    if (endAction.IsSet()) co_await endAction->Execute(token);
    if (fault) std::rethrow_exception(fault);
}

void TapArea::FingerTapHandler(const engine::Finger& finger) {
    if (!Touch::FingerIn(*target, finger)) return;
    Feedback::Vibrate(kTapVibrationMs);
    complete = true;
}

void TapArea::Dispose() {
    VisualAction::Dispose();
    engine::Fingers::FingerTap().Remove(this, &TapArea::FingerTapHandler);
}

// ---- TapScreen

engine::Task<> TapScreen::OnExecuting(engine::CancellationToken token) {
    complete = false;
    auto& taps = engine::Fingers::FingerTap();
    taps.Remove(this, &TapScreen::FingerTapHandler);
    taps.Add(this, &TapScreen::FingerTapHandler);
    std::exception_ptr fault = co_await WaitForFlag(&complete, token);
    engine::Fingers::FingerTap().Remove(this, &TapScreen::FingerTapHandler);
    if (fault) std::rethrow_exception(fault);
}

// A tap on the screen's own controls (the hint or skip button) is meant for them, not the level.
void TapScreen::FingerTapHandler(const engine::Finger& finger) {
    // Both ends of the touch are asked, so one that began on a control and slid off is ignored, as
    // is one that ended on a control.
    if (finger.startedOverGui || finger.IsOverGui()) return;
    complete = true;
}

void TapScreen::Dispose() {
    VisualAction::Dispose();
    engine::Fingers::FingerTap().Remove(this, &TapScreen::FingerTapHandler);
}

}  // namespace VisualFlow

namespace Modules::VisualFlow::Mechanics::Tricky {

engine::Task<> TapMultiArea::OnExecuting(engine::CancellationToken token) {
    // Cleared before the handler is added, or a flag left from an earlier run would end the wait
    // at once.
    complete = false;
    auto& taps = engine::Fingers::FingerTap();
    taps.Remove(this, &TapMultiArea::FingerTapHandler);
    taps.Add(this, &TapMultiArea::FingerTapHandler);
    std::exception_ptr fault = co_await ::VisualFlow::WaitForFlag(&complete, token);
    engine::Fingers::FingerTap().Remove(this, &TapMultiArea::FingerTapHandler);
    if (endAction.IsSet()) co_await endAction->Execute(token);
    if (fault) std::rethrow_exception(fault);
}

void TapMultiArea::FingerTapHandler(const engine::Finger& finger) {
    for (const auto& area : targets) {
        if (!::VisualFlow::Touch::FingerIn(*area, finger)) continue;
        complete = true;
        // The star is optional. It goes to the area's object, not to the point of the tap.
        if (starFx) {
            starFx->SetActive(true);
            starFx->SetPosition(area->GetObject().Position());
        }
        // Where areas overlap, stopping here keeps the star on the first match instead of moving
        // it to a later one.
        break;
    }
    ::VisualFlow::Feedback::Vibrate(::VisualFlow::kTapVibrationMs);
}

void TapMultiArea::Dispose() {
    ::VisualFlow::VisualAction::Dispose();
    // Covers a disposal in mid-run, when the removal in OnExecuting may not have been reached.
    engine::Fingers::FingerTap().Remove(this, &TapMultiArea::FingerTapHandler);
}

}  // namespace Modules::VisualFlow::Mechanics::Tricky
