/*
 * Shows the loading screen and runs the boot stages behind it. The presenter's Load awaits sound,
 * settings and services in that order, wrapping them in Stage, while MoveBar eases a shared
 * progress value and passes it to the view. The view animates the loading text in a routine of its
 * own, which Hide and ShowFailure stop through a stored handle. A failed stage puts its message on
 * the label and rethrows, so the later stages don't start.
 */
#include "game/splash/splash_view.h"

#include <algorithm>

#include "data/config/config_provider.h"
#include "data/player/game_session.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_service.h"
#include "framework/widgets/aspect_ratio.h"
#include "game/config/remote_keys.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"

namespace Games {

// ---- the view

void SplashView::Describe(engine::Fields<SplashView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("loadingImage", &SplashView::loadingImage);
    f.Optional("txtLoading", &SplashView::txtLoading);
    f.Optional("spineTrans", &SplashView::spineTrans);
}

void SplashView::Initialize() {
    BaseView::Initialize();
    report_.AddText(txtLoading.TryGet());
}

void SplashView::Show() {
    BaseView::Show();
    if (engine::Object* art = spineTrans.TryGet()) art->SetActive(true);
    report_.Shown();
    engine::Ref<SplashView> self(this);
    // The routine is tied to the view by a check on self, so it ends with the view even if Hide is
    // not called.
    animateLoadingCoroutineHandle =
        engine::RoutineRunner::Main().Start(AnimateLoading(), [self] { return bool(self); }, nullptr, true);
    if (engine::Object* art = spineTrans.TryGet()) {
        engine::Vec2 screen = AspectRatio::ScreenSize();
        AspectRatio::Pair ratio;
        if (AspectRatio::GetAspectRatio(screen.x, screen.y, ratio)) {
            engine::Vec3 s = art->LocalScale();
            // Stretches the art for tall screens. The factors are absolute, so showing the splash
            // twice does not stretch it twice, and a ratio not listed keeps its scale.
            if (ratio == AspectRatio::Pair{18, 39})
                s.y = 1.15f;
            else if (ratio == AspectRatio::Pair{9, 18})
                s.y = 1.13f;
            else if (ratio == AspectRatio::Pair{9, 21})
                s = {1.1f, 1.3f, s.z};
            else if (ratio == AspectRatio::Pair{9, 20})
                s.y = 1.15f;
            art->SetLocalScale(s);
        }
    }
}

void SplashView::Hide() {
    BaseView::Hide();
    // The art stands in the world, under the canvas: it goes with the view.
    if (engine::Object* art = spineTrans.TryGet()) art->SetActive(false);
    report_.Hidden();
    if (animateLoadingCoroutineHandle) engine::RoutineRunner::Main().Kill(animateLoadingCoroutineHandle);
    // An emptied handle tells a later Hide or ShowFailure that there is nothing left to kill.
    animateLoadingCoroutineHandle = {};
}

void SplashView::SetLoadingPercentage(float percentage) {
    // The value is a fraction despite the name: 0.9 fills nine tenths, and anything above 1 counts
    // as full.
    if (auto* image = loadingImage.TryGet()) image->fillAmount = std::clamp(percentage, 0.0f, 1.0f);
}

void SplashView::ShowFailure(const std::string& text) {
    // The animation must stop first, or its next step, at most 0.3 seconds away, would write over
    // the message.
    if (animateLoadingCoroutineHandle) engine::RoutineRunner::Main().Kill(animateLoadingCoroutineHandle);
    animateLoadingCoroutineHandle = {};
    if (auto* label = txtLoading.TryGet()) label->SetText(text);
}

engine::Routine SplashView::AnimateLoading() {
    static constexpr const char* kTexts[] = {"Loading.", "Loading..", "Loading..."};
    // Loops without end, one round in about 0.9 seconds; only the handle or the check given at the
    // start stops it.
    for (int i = 0;; i = (i + 1) % 3) {
        if (auto* label = txtLoading.TryGet()) label->SetText(kTexts[i]);
        co_yield engine::wait::Seconds(0.3f);
    }
}

// ---- the presenter

SplashViewPresenter::SplashViewPresenter(Qorv::UI::BaseScenePresenter& scenePresenter, engine::Object& transform,
                                         std::unique_ptr<SessionManagement::IGameSession> session)
    : BaseViewPresenter(scenePresenter, transform), gameSession(std::move(session)) {}

// Defined here, where IGameSession is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
SplashViewPresenter::~SplashViewPresenter() = default;

void SplashViewPresenter::AddViews() { splashView = AddView<SplashView>(); }

engine::Task<> SplashViewPresenter::MoveBar(float to, float seconds) {
    // Starts from wherever the last segment ended, so segments must run one after another.
    const float from = loadingProgress;
    for (float t = 0; t < seconds;) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        // A long frame can carry t past the end; 2.1 of 2 seconds is cut to 1.
        loadingProgress = from + (to - from) * engine::Evaluate(engine::kDefaultEase, std::min(1.0f, t / seconds));
        if (splashView) splashView->SetLoadingPercentage(loadingProgress);
    }
    // Lands exactly on the goal, also when seconds is 0 and the loop never ran.
    loadingProgress = to;
    if (splashView) splashView->SetLoadingPercentage(loadingProgress);
}

engine::Task<> SplashViewPresenter::Stage(const char* what, engine::Task<> stage) {
    try {
        co_await std::move(stage);
    } catch (const engine::OperationCanceled&) {
        // Cancellation is passed on without a failure message, since no stage went wrong.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[level] boot step failed: ") + what + ": " + e.what());
        if (splashView) splashView->ShowFailure(std::string("Could not start: ") + what + " failed\n" + e.what());
        throw;
    }
}

engine::Task<> SplashViewPresenter::Load(GameContext& context) {
    co_await Stage("sound", context.InitAudioService());
    context.GetAudioService()->PlaySound(Sounds::kBgMusic);
    engine::Task<> bar = MoveBar(0.1f, 2.0f);
    co_await Stage("settings", context.InitConfigService());
    // The next segment waits for both the stage and the bar: a slow stage holds the bar at 0.1,
    // and a quick one still takes the full 2 seconds.
    co_await std::move(bar);
    if (gameSession->IsFirstSession()) context.LogPlainEvent("init_remote_config");
    // The services segment lasts 1 second in the editor and 4 in a first session; later sessions
    // get 15 or 6, depending on a setting that can be read only because the settings stage is
    // done.
    float seconds = 4.0f;
    if (GameContext::Platform().editor)
        seconds = 1.0f;
    else if (!gameSession->IsFirstSession())
        seconds = context.Config()->GetValue(ConfigKeys::kIsShowAoa)->Boolean() ? 15.0f : 6.0f;
    bar = MoveBar(0.9f, seconds);
    co_await Stage("services", context.InitServices());
    co_await std::move(bar);
    co_await MoveBar(1.0f, 0.3f);
}

}  // namespace Games
