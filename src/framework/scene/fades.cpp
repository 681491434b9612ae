#include "framework/scene/fades.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/object.h"
#include "framework/ui/ui_bridge.h"

namespace Qorv::SceneManagement {

void FadeTransition::Describe(engine::Fields<FadeTransition>& f) {
    f.Inherit<BaseSceneTransition>();
    f.Optional("_duration", &FadeTransition::_duration);
    f.Optional("_fadeMode", &FadeTransition::_fadeMode);
    f.Method("DespawnSelf", &FadeTransition::DespawnSelf);
}

void FadeTransition::Awake() {
    // The first image on the object or below it.
    for (const char* kind : {"Image", "Picture", "Graphic"}) {
        auto found = UI::UiBridge::FindBelow(GetObject(), kind);
        if (!found.empty()) {
            _image = engine::Ref<engine::Component>(found.front());
            return;
        }
    }
}

void FadeTransition::StartTransition() {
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
    const float difference = std::abs(end - start);
    engine::Ref<engine::Component> image = _image;
    UI::UiBridge::SetAlpha(image.TryGet(), start);
    engine::Ref<FadeTransition> self(this);
    StartRoutine(UI::Tween(
        start, end, _duration, UI::Ease::OutQuad,
        [image, self, start, difference](float a) {
            UI::UiBridge::SetAlpha(image.TryGet(), a);
            if (auto* t = self.TryGet()) t->SetProgress(std::abs(a - start) / difference);
        },
        [self] {
            if (auto* t = self.TryGet()) {
                t->SetIsDone(true);
                t->SetProgress(1);
            }
        }));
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
    engine::Ref<engine::Component> bg = bgImage;
    Qorv::UI::UiBridge::SetAlpha(bg.TryGet(), 0);
    StartRoutine(Qorv::UI::Tween(0, 1, exitSceneFadeDuration, Qorv::UI::Ease::OutQuad,
                                 [bg](float a) { Qorv::UI::UiBridge::SetAlpha(bg.TryGet(), a); }));
}

void FadeImageLoadingScene::EndLoading() {
    StopAllRoutines();
    engine::Ref<engine::Component> bg = bgImage;
    Qorv::UI::UiBridge::SetAlpha(bg.TryGet(), 1);
    engine::Ref<FadeImageLoadingScene> self(this);
    StartRoutine(Qorv::UI::Tween(
        1, 0, enterSceneFadeDuration, Qorv::UI::Ease::OutQuad,
        [bg](float a) { Qorv::UI::UiBridge::SetAlpha(bg.TryGet(), a); },
        [self] {
            if (auto* s = self.TryGet()) s->Despawn();
        }));
}

}  // namespace Lumora
