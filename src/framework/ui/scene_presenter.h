#pragma once
// Placeholder until the presenter lands.
#include "framework/scene/scene_controller.h"
namespace Qorv::UI {
class BaseScenePresenter : public engine::Component {
public:
    static void Describe(engine::Fields<BaseScenePresenter>&) {}
    virtual void Initialize(SceneManagement::BaseSceneController& controller) {}
    virtual void Execute() {}
    virtual void Exit() {}
    virtual void Focus() {}
    virtual void Unfocus() {}
};
}  // namespace Qorv::UI
