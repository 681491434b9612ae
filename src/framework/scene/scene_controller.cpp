/*
 * Carries a scene's controller from Initialize through Enter to Exit, passing each stage on to the
 * presenter if one is set. A controller without a presenter still runs its own hooks and flags.
 */
#include "framework/scene/scene_controller.h"

#include "engine/async/routine.h"
#include "engine/core/broadcaster.h"
#include "framework/scene/context.h"
#include "framework/ui/scene_presenter.h"

namespace Qorv::SceneManagement {

void BaseSceneController::Describe(engine::Fields<BaseSceneController>& f) {
    f.Optional("_scenePresenter", &BaseSceneController::_scenePresenter);
}

UI::BaseScenePresenter* BaseSceneController::ScenePresenter() const { return _scenePresenter.TryGet(); }

void BaseSceneController::Initialize(BaseContext& context) {
    context_ = &context;
    // Context() tests this reference before handing out the raw pointer, so it answers null once
    // the context is gone.
    contextRef_ = engine::Ref<engine::Component>(&context);
    isInitialized_ = true;
}

void BaseSceneController::Enter() {
    if (auto* presenter = ScenePresenter()) presenter->Initialize(*this);
    AfterPresenterInitialization();
    OnEnter();
    isEnter_ = true;
}

void BaseSceneController::Exit(bool) {
    isInitialized_ = false;
    isEnter_ = false;
    if (auto* presenter = ScenePresenter()) presenter->Exit();
    engine::RoutineRunner::Main().KillAllScheduled();
    engine::Broadcaster::Cleanup();
}

void BaseSceneController::Execute() {
    // Exit clears this flag, so a frame forwarded after it no longer reaches the presenter.
    if (!isInitialized_) return;
    if (auto* presenter = ScenePresenter()) presenter->Execute();
}

void BaseSceneController::Focus() {
    if (auto* presenter = ScenePresenter()) presenter->Focus();
}

void BaseSceneController::Unfocus() {
    if (auto* presenter = ScenePresenter()) presenter->Unfocus();
}

}  // namespace Qorv::SceneManagement
