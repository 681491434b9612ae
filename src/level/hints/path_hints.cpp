#include "level/hints/path_hints.h"

#include "engine/async/scheduler.h"
#include "engine/scene/object.h"
#include "level/flow/level_services.h"
#include "level/flow/tween.h"

namespace VisualFlow {

engine::Task<> ShowTextHint::OnExecuting(engine::CancellationToken) {
    if (NotificationDialog* dialog = LevelServices::Dialogs().ShowNotificationOnce(kHintDialogId))
        dialog->SetContentText(LevelServices::Texts().GetLocalizedString(hintTextId));
    co_return;
}

// ---- ShowHintPath

std::vector<engine::Vec3> ShowHintPath::CurrentPath() const {
    auto* source = dynamic_cast<const IPathHint*>(hintedAction.TryGet());
    return source ? source->Path() : std::vector<engine::Vec3>{};
}

engine::Task<> ShowHintPath::OnInitializing() {
    co_await BaseHint::OnInitializing();
    if (auto* g = hintGraphic.TryGet()) g->SetActive(false);
}

engine::Task<> ShowHintPath::OnEnter(engine::CancellationToken token) {
    co_await BaseHint::OnEnter(token);
    LevelInput::OnFingerDown().Add(this, &ShowHintPath::FingerDown);
    LevelInput::OnFingerUp().Add(this, &ShowHintPath::FingerUp);
}

void ShowHintPath::FingerDown(const LevelFinger&) {
    if (auto* g = hintGraphic.TryGet()) g->SetEnabled(false);
}

void ShowHintPath::FingerUp(const LevelFinger&) {
    if (auto* g = hintGraphic.TryGet()) g->SetEnabled(true);
}

engine::Task<> ShowHintPath::OnExecuting(engine::CancellationToken token) {
    std::exception_ptr error;
    try {
        co_await engine::WaitUntil([this] { return Completed() || !CurrentPath().empty(); }, token);
        if (!Completed()) {
            auto path = CurrentPath();
            BaseHintGraphic& graphic = *hintGraphic;
            engine::Object& marker = graphic.GetObject();
            marker.SetPosition(path.front());
            graphic.SetActive(true);
            auto walk = Tweens::Sequence(GetObject());
            walk->Append(Tweens::PathStep(marker, std::move(path), moveDuration)).SetLoops(-1, LoopType::Restart);
            co_await engine::WaitUntil([this] { return Completed(); }, token);
        }
    } catch (...) {
        error = std::current_exception();
    }
    LevelInput::OnFingerDown().Remove(this, &ShowHintPath::FingerDown);
    LevelInput::OnFingerUp().Remove(this, &ShowHintPath::FingerUp);
    if (auto* g = hintGraphic.TryGet()) {
        g->SetEnabled(false);
        g->SetActive(false);
    }
    Tweens::Kill(GetObject());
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
    VisualFlow::LevelInput::OnFingerDown().Add(this, &ShowHintPathOldMechanic::FingerDown);
    VisualFlow::LevelInput::OnFingerUp().Add(this, &ShowHintPathOldMechanic::FingerUp);
}

void ShowHintPathOldMechanic::FingerDown(const VisualFlow::LevelFinger&) {
    if (auto* r = renderer.TryGet()) r->SetEnabled(false);
}

void ShowHintPathOldMechanic::FingerUp(const VisualFlow::LevelFinger&) {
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
            engine::Ref<Graphic> ref(sprite);
            sprite.SetEnabled(true);
            sprite.GetObject().SetPosition(path.front());
            sprite.SetColor(engine::Color{1, 1, 1, 1});
            auto walk = Tweens::Sequence(GetObject());
            walk->Append(Tweens::PathStep(sprite.GetObject(), std::move(path), moveDuration));
            auto from = std::make_shared<float>(1.0f);
            walk->Append(Tween::Step{fadeDuration, Ease::Unset,
                                     [ref, from](float e) {
                                         if (auto* s = ref.TryGet()) s->SetAlpha(*from + (0 - *from) * e);
                                     },
                                     [ref, from] {
                                         if (auto* s = ref.TryGet()) *from = s->Alpha();
                                     }});
            walk->SetLoops(-1, LoopType::Restart);
            co_await engine::WaitUntil([this] { return HintedActionComplete(); }, token);
        }
    } catch (...) {
        error = std::current_exception();
    }
    LevelInput::OnFingerDown().Remove(this, &ShowHintPathOldMechanic::FingerDown);
    LevelInput::OnFingerUp().Remove(this, &ShowHintPathOldMechanic::FingerUp);
    if (auto* r = renderer.TryGet()) r->SetEnabled(false);
    Tweens::Kill(GetObject());
    if (error) std::rethrow_exception(error);
}

}  // namespace Hint
