/*
 * Runs the hints as coroutines. The text hint fills a dialog and ends at once, while the two path
 * hints go through one cycle, each for its own kind of hinted action: initializing hides the
 * marker, entering hooks the finger handlers, and executing waits for a path, loops a tween along
 * it and then takes it all down. The tween sequence is tied to the hint's own object, and the
 * final kill finds it by that object. The finger handlers switch just the enabled flag, so the
 * walk itself goes on unseen under a finger.
 */
#include "level/hints/path_hints.h"

#include "engine/async/scheduler.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "framework/dialogs/dialogs.h"
#include "level/flow/level_services.h"

namespace VisualFlow {

// The walk: straight lines between the points, at an even speed.
const engine::PathOptions kWalk{engine::PathType::Linear, 10};

engine::Task<> ShowTextHint::OnExecuting(engine::CancellationToken) {
    // With no dialog returned there is no text to set, and the hint still ends normally.
    if (Qorv::UI::NotificationOkDialog* dialog = LevelServices::ShowHintNotification())
        dialog->SetContentText(LevelServices::Texts().GetLocalizedString(hintTextId));
    co_return;
}

// ---- ShowHintPath

std::vector<engine::Vec3> ShowHintPath::CurrentPath() const {
    // The cast of a null pointer gives null, so an unset action and one without this interface
    // both yield an empty path, which OnExecuting takes as "not there yet".
    auto* source = dynamic_cast<const IPathHint*>(hintedAction.TryGet());
    return source ? source->Path() : std::vector<engine::Vec3>{};
}

engine::Task<> ShowHintPath::OnInitializing() {
    co_await BaseHint::OnInitializing();
    // The active flag is used here because FingerUp sets the enabled flag: a tap before the walk
    // starts cannot bring the marker up.
    if (auto* g = hintGraphic.TryGet()) g->SetActive(false);
}

engine::Task<> ShowHintPath::OnEnter(engine::CancellationToken token) {
    co_await BaseHint::OnEnter(token);
    engine::Fingers::FingerDown().Add(this, &ShowHintPath::FingerDown);
    engine::Fingers::FingerUp().Add(this, &ShowHintPath::FingerUp);
}

void ShowHintPath::FingerDown(const engine::Finger&) {
    if (auto* g = hintGraphic.TryGet()) g->SetEnabled(false);
}

void ShowHintPath::FingerUp(const engine::Finger&) {
    if (auto* g = hintGraphic.TryGet()) g->SetEnabled(true);
}

engine::Task<> ShowHintPath::OnExecuting(engine::CancellationToken token) {
    std::exception_ptr error;
    try {
        // Completion also ends this wait, possibly with the path still empty. The check below then
        // skips the walk, since front() on an empty vector is undefined.
        co_await engine::WaitUntil([this] { return Completed() || !CurrentPath().empty(); }, token);
        if (!Completed()) {
            auto path = CurrentPath();
            BaseHintGraphic& graphic = *hintGraphic;
            engine::Object& marker = graphic.GetObject();
            // Placed on the first point before it is activated, so it does not flash at its old
            // position.
            marker.SetPosition(path.front());
            graphic.SetActive(true);
            engine::Tweens::NewSequence(GetObject())
                .Append(engine::Tweens::Path(marker, std::move(path), moveDuration, kWalk))
                .SetLoops(-1, engine::LoopType::Restart);
            co_await engine::WaitUntil([this] { return Completed(); }, token);
        }
    } catch (...) {
        error = std::current_exception();
    }
    // Once the handlers are gone, a later finger lift cannot enable the graphic again.
    engine::Fingers::FingerDown().Remove(this, &ShowHintPath::FingerDown);
    engine::Fingers::FingerUp().Remove(this, &ShowHintPath::FingerUp);
    if (auto* g = hintGraphic.TryGet()) {
        g->SetEnabled(false);
        g->SetActive(false);
    }
    // The sequence loops without end (-1), so it has to be killed here.
    engine::Tweens::Kill(GetObject());
    if (error) std::rethrow_exception(error);
}

}  // namespace VisualFlow

namespace Hint {

std::vector<engine::Vec3> ShowHintPathOldMechanic::CurrentPath() const {
    auto* source = dynamic_cast<const IPathHintable*>(hintedAction.TryGet());
    return source ? source->Path() : std::vector<engine::Vec3>{};
}

engine::Task<> ShowHintPathOldMechanic::OnInitializing() {
    co_await VisualFlow::VisualAction::OnInitializing();
    if (auto* r = renderer.TryGet()) r->SetEnabled(false);
}

engine::Task<> ShowHintPathOldMechanic::OnEnter(engine::CancellationToken token) {
    co_await VisualFlow::VisualAction::OnEnter(token);
    engine::Fingers::FingerDown().Add(this, &ShowHintPathOldMechanic::FingerDown);
    engine::Fingers::FingerUp().Add(this, &ShowHintPathOldMechanic::FingerUp);
}

void ShowHintPathOldMechanic::FingerDown(const engine::Finger&) {
    if (auto* r = renderer.TryGet()) r->SetEnabled(false);
}

void ShowHintPathOldMechanic::FingerUp(const engine::Finger&) {
    if (auto* r = renderer.TryGet()) r->SetEnabled(true);
}

engine::Task<> ShowHintPathOldMechanic::OnExecuting(engine::CancellationToken token) {
    using namespace VisualFlow;
    std::exception_ptr error;
    try {
        co_await engine::WaitUntil([this] { return HintedActionComplete() || !CurrentPath().empty(); }, token);
        if (!HintedActionComplete()) {
            auto path = CurrentPath();
            Graphic& sprite = *renderer;
            sprite.SetEnabled(true);
            sprite.GetObject().SetPosition(path.front());
            // Full alpha gives the fade at the end of each walk its whole range, from 1 down to 0.
            sprite.SetColor(engine::Color{1, 1, 1, 1});
            // The fade is appended, so it starts when the walk is done: with the defaults one
            // round lasts 1 + 0.3 = 1.3.
            engine::Tweens::NewSequence(GetObject())
                .Append(engine::Tweens::Path(sprite.GetObject(), std::move(path), moveDuration, kWalk))
                .Append(engine::Tweens::Fade(sprite, 0, fadeDuration))
                .SetLoops(-1, engine::LoopType::Restart);
            co_await engine::WaitUntil([this] { return HintedActionComplete(); }, token);
        }
    } catch (...) {
        error = std::current_exception();
    }
    engine::Fingers::FingerDown().Remove(this, &ShowHintPathOldMechanic::FingerDown);
    engine::Fingers::FingerUp().Remove(this, &ShowHintPathOldMechanic::FingerUp);
    if (auto* r = renderer.TryGet()) r->SetEnabled(false);
    engine::Tweens::Kill(GetObject());
    if (error) std::rethrow_exception(error);
}

}  // namespace Hint
