#pragma once
// The splash screen: what the player sees while the game boots. Its presenter drives the boot's
// service stages (audio, remote configuration, the rest) and moves the loading bar in timed
// segments, each awaited together with one stage, so the bar never runs ahead of the boot and
// never jumps. A stage that fails stops the boot; the splash then says what failed.

#include <memory>
#include <string>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "framework/ui/view.h"
#include "framework/ui/view_presenter.h"
#include "game/scene/view_report.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace SessionManagement {
class IGameSession;
}

namespace Games {

class GameContext;

class SplashView final : public Qorv::UI::BaseView {
public:
    static void Describe(engine::Fields<SplashView>& f);
    SplashView() : report_("SplashView") {}

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetLoadingPercentage(float percentage);
    /// Stops the "Loading" animation and puts `text` in its place.
    void ShowFailure(const std::string& text);

    engine::Ref<engine::Image> loadingImage;
    engine::Ref<engine::Label> txtLoading;
    engine::Ref<engine::Object> spineTrans;

private:
    engine::Routine AnimateLoading();
    engine::RoutineHandle animateLoadingCoroutineHandle;
    ViewReport report_;
};

class SplashViewPresenter final : public Qorv::UI::BaseViewPresenter {
public:
    SplashViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                        std::unique_ptr<SessionManagement::IGameSession> gameSession);
    ~SplashViewPresenter() override;

    /// The boot's service stages beside the bar. Fails with the stage's fault.
    engine::Task<> Load(GameContext& context);
    float LoadingProgress() const { return loadingProgress; }

protected:
    void AddViews() override;
    void AddChildren() override {}

private:
    engine::Task<> Stage(const char* what, engine::Task<> stage);
    engine::Task<> MoveBar(float to, float seconds);

    std::unique_ptr<SessionManagement::IGameSession> gameSession;
    SplashView* splashView = nullptr;
    float loadingProgress = 0;
};

}  // namespace Games
