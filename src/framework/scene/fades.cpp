/*
 * Runs two alpha fades on engine tweens: a scene transition that reports progress and completion,
 * and a loading screen that covers, then uncovers. Both make themselves the target of their
 * tweens, so a single Kill on the component stops whatever is running when it is disabled. The end
 * of a fade drives what follows: the transition marks itself done, which schedules its return to
 * the pool, and the loading screen despawns directly.
 */
#include "framework/scene/fades.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace Qorv::SceneManagement {

void FadeTransition::Describe(engine::Fields<FadeTransition>& f) {
    f.Inherit<BaseSceneTransition>();
    f.Optional("_duration", &FadeTransition::_duration);
    f.Optional("_fadeMode", &FadeTransition::_fadeMode);
    f.Method("DespawnSelf", &FadeTransition::DespawnSelf);
}

void FadeTransition::Awake() {
    // The first image on the object or below it, else any graphic there.
    engine::Graphic* image = GetObject().GetComponentInChildren<engine::Image>(true);
    if (!image) image = GetObject().GetComponentInChildren<engine::Graphic>(true);
    _image = engine::Ref<engine::Graphic>(image);
}

void FadeTransition::OnDisable() { engine::Tweens::Kill(*this); }

void FadeTransition::StartTransition() {
    // The base call clears the done flag, so an instance reused from the pool can finish again;
    // SetIsDone runs EndTransition only on a change from false to true.
    BaseSceneTransition::StartTransition();
    float start = 0, end = 0;
    switch (_fadeMode) {
        case FadeMode::FadeIn:
            start = 0, end = 1;
            break;
        case FadeMode::FadeOut:
            start = 1, end = 0;
            break;
        default:
            throw std::out_of_range("the fade mode is neither FadeIn nor FadeOut");
    }
    // This is 1 in both modes and scales progress to run from 0 to 1: for FadeOut at alpha 0.25,
    // |0.25 - 1| / 1 gives 0.75.
    const float difference = std::abs(end - start);
    engine::Ref<engine::Graphic> image = _image;
    if (auto* g = image.TryGet()) g->SetAlpha(start);
    // A value tween of the transition itself, so that it reports progress and ends with or
    // without an image to fade.
    engine::Tweens::To(
        *this, [start] { return start; },
        [this, image, start, difference](float a) {
            if (auto* g = image.TryGet()) g->SetAlpha(a);
            SetProgress(std::abs(a - start) / difference);
        },
        end, _duration)
        .OnComplete([this] {
            // EndTransition runs inside this call and schedules DespawnSelf.
            SetIsDone(true);
            SetProgress(1);
        });
}

}  // namespace Qorv::SceneManagement

namespace Lumora {

void FadeImageLoadingScene::Describe(engine::Fields<FadeImageLoadingScene>& f) {
    f.Inherit<Qorv::SceneManagement::BaseLoadingScene>();
    f.Optional("bgImage", &FadeImageLoadingScene::bgImage);
    f.Optional("exitSceneFadeDuration", &FadeImageLoadingScene::exitSceneFadeDuration);
    f.Optional("enterSceneFadeDuration", &FadeImageLoadingScene::enterSceneFadeDuration);
}

void FadeImageLoadingScene::StartLoading(Qorv::SceneManagement::BaseContext&) {
    if (auto* bg = bgImage.TryGet()) {
        bg->SetAlpha(0);
        engine::Tweens::Fade(*bg, 1, exitSceneFadeDuration).SetTarget(*this);
    }
}

void FadeImageLoadingScene::EndLoading() {
    StopAllRoutines();
    // A load may end before the covering fade does; that fade must stop first, or two tweens would
    // write the same alpha.
    engine::Tweens::Kill(*this);
    // Without an image the screen still goes once the fade would have ended.
    engine::Tween uncover;
    if (auto* bg = bgImage.TryGet()) {
        bg->SetAlpha(1);
        uncover = engine::Tweens::Fade(*bg, 0, enterSceneFadeDuration);
    } else {
        uncover = engine::Tweens::NewSequence(*this).AppendInterval(enterSceneFadeDuration);
    }
    uncover.SetTarget(*this).OnComplete([this] { Despawn(); });
}

void FadeImageLoadingScene::OnDisable() { engine::Tweens::Kill(*this); }

}  // namespace Lumora
