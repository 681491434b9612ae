#pragma once
// The fading loading screen and transition. Both fade a UI graphic's alpha with the engine's
// tweens (which belong to the component, so they stop when it is disabled) and give their object
// back to the pool when done.

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "framework/scene/loading_scene.h"
#include "framework/scene/scene_transition.h"

namespace Qorv::SceneManagement {

enum class FadeMode { FadeIn = 0, FadeOut = 1 };

/// FadeIn: the image's alpha 0 to 1 (covering the screen); FadeOut: 1 to 0 (revealing it).
/// Progress follows the alpha; done when the fade ends, and back in the pool 0.5 s later.
class FadeTransition final : public BaseSceneTransition {
public:
    static void Describe(engine::Fields<FadeTransition>& f);
    float _duration = 0.5f;
    FadeMode _fadeMode = FadeMode::FadeIn;

    void Awake() override;
    /// A mode other than FadeIn and FadeOut is std::out_of_range.
    void StartTransition() override;
    void DespawnSelf() { Despawn(); }
    void OnDisable() override;

protected:
    void EndTransition() override { Invoke("DespawnSelf", 0.5f); }

private:
    engine::Ref<engine::Graphic> _image;
};

}  // namespace Qorv::SceneManagement

template <>
struct engine::EnumNames<Qorv::SceneManagement::FadeMode> {
    static constexpr std::pair<const char*, Qorv::SceneManagement::FadeMode> entries[] = {
        {"FadeIn", Qorv::SceneManagement::FadeMode::FadeIn}, {"FadeOut", Qorv::SceneManagement::FadeMode::FadeOut}};
};

namespace Lumora {

/// Covers the screen while loading (fade in), and uncovers it when loading ends (fade out),
/// then goes back to the pool.
class FadeImageLoadingScene final : public Qorv::SceneManagement::BaseLoadingScene {
public:
    static void Describe(engine::Fields<FadeImageLoadingScene>& f);
    engine::Ref<engine::Graphic> bgImage;
    float exitSceneFadeDuration = 0.3f;
    float enterSceneFadeDuration = 0.3f;

    void StartLoading(Qorv::SceneManagement::BaseContext& context) override;
    void LoadingProgress(float) override {}
    void EndLoading() override;
    void OnDisable() override;
};

}  // namespace Lumora
