#include "level/mechanics/hold/hold.h"

#include <algorithm>
#include "engine/async/scheduler.h"

#include "engine/content/template.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "level/mechanics/feedback.h"
#include "level/mechanics/tap/touch.h"

namespace VisualFlow {

// ---- BaseTapHold

engine::Task<> BaseTapHold::OnInitializing() {
    co_await VisualAction::OnInitializing();
    currentCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
    if (!dragFxTrans && engine::Resources::Has(kHighlightFx)) {
        engine::Object& fx = engine::Resources::Instantiate(kHighlightFx, &GetObject());
        fx.SetActive(false);
        dragFxTrans = engine::Ref<engine::Object>(&fx);
    }
}

engine::Task<> BaseTapHold::OnExecuting(engine::CancellationToken token) {
    complete = false;
    auto& updates = engine::Fingers::FingerUpdate();
    updates.Remove(this, &BaseTapHold::FingerUpdateHandler);
    updates.Add(this, &BaseTapHold::FingerUpdateHandler);
    OnStartExecuting();
    co_await engine::WaitUntil([this] { return complete; }, token);
    ShowFx(false);
    engine::Fingers::FingerUpdate().Remove(this, &BaseTapHold::FingerUpdateHandler);
}

void BaseTapHold::FingerUpdateHandler(const engine::Finger& finger) {
    // A camera that went since the action woke gives way to whichever draws the level now.
    const engine::Camera& camera = currentCamera ? *currentCamera : Touch::MainCamera();
    // A finger's last update comes on the frame it lifts: by then it holds nothing, so the hold
    // ends there and the highlight goes with it rather than glowing on under no finger.
    if (finger.up || !targetArea->Active() || complete ||
        !targetArea->ContainsScreenPosition(finger.screenPosition, camera)) {
        inside = false;
        ShowFx(false);
        return;
    }
    if (!inside) {
        inside = true;
        onStartHold.Invoke();
        OnStartHold();
        if (dragFxTrans) dragFxTrans->SetPosition(targetArea->GetObject().Position());
        ShowFx(true);
        Feedback::Tap();
        Feedback::PlaySound(kFoundSound);
    }
    onHold.Invoke();
    OnHold(finger);
}

void BaseTapHold::InvokeComplete() {
    Feedback::Tap();
    complete = true;
}

void BaseTapHold::ShowFx(bool show) {
    if (dragFxTrans) dragFxTrans->SetActive(show);
}

void BaseTapHold::Dispose() {
    VisualAction::Dispose();
    ShowFx(false);
    engine::Fingers::FingerUpdate().Remove(this, &BaseTapHold::FingerUpdateHandler);
}

// ---- HoldToPlaySpineAnimation

engine::Task<> HoldToPlaySpineAnimation::OnInitializing() {
    co_await BaseTapHold::OnInitializing();
    const engine::Vec3 c = targetArea->Center();
    path_ = {c, c};
}

void HoldToPlaySpineAnimation::OnHold(const engine::Finger&) {
    const float goal = completeAnimDuration.value;
    engine::TrackEntryPtr entry = skeletonAnimation->SetAnimation(track, animation, false);
    currentLerpTime = std::min(currentLerpTime + engine::Time::DeltaTime(), goal);
    // The pose is the hold's, not the clock's: the entry stands still and cuts in without a blend.
    entry->timeScale = 0;
    entry->mixDuration = 0;
    const float t = std::clamp(currentLerpTime / goal, 0.0f, 1.0f);
    const float at = t * entry->Duration();
    // Starting and having applied at the same time shows that pose without firing the events of
    // the stretch before it.
    entry->animationStart = at;
    entry->animationLast = at;
    if (at >= entry->Duration()) InvokeComplete();
}

}  // namespace VisualFlow
