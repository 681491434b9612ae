#pragma once
// Leaf actions that change the objects of a level: show, hide, enable, destroy, spawn, place and
// turn them, and the tween actions that scale, fade and move them. The instant ones complete
// before Execute returns; the tween ones wait for their tween's end (completion or kill). Only
// TweenScale uses the token, and it turns a cancellation into the log line "Tween scale canceled"
// and a normal end; nothing else here catches anything.

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "level/flow/graphics.h"
#include "level/flow/visual_action.h"

namespace VisualFlow {

class CopyPosition final : public VisualAction {
public:
    static void Describe(engine::Fields<CopyPosition>& f) {
        f.Inherit<VisualAction>();
        f.Optional("dest", &CopyPosition::dest);
        f.Optional("source", &CopyPosition::source);
    }
    engine::Ref<engine::Object> dest;
    engine::Ref<engine::Object> source;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Destroys `target` at the end of the frame.
class DestroyGameObject final : public VisualAction {
public:
    static void Describe(engine::Fields<DestroyGameObject>& f) {
        f.Inherit<VisualAction>();
        f.Optional("target", &DestroyGameObject::target);
    }
    engine::Ref<engine::Object> target;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class SetActiveGameObject final : public VisualAction {
public:
    static void Describe(engine::Fields<SetActiveGameObject>& f) {
        f.Inherit<VisualAction>();
        f.Optional("go", &SetActiveGameObject::go);
        f.Optional("active", &SetActiveGameObject::active);
    }
    engine::Ref<engine::Object> go;
    bool active = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Enables or disables a component (the first component of the object the path names).
class SetEnableComponent final : public VisualAction {
public:
    static void Describe(engine::Fields<SetEnableComponent>& f) {
        f.Inherit<VisualAction>();
        f.Optional("component", &SetEnableComponent::component);
        f.Optional("enable", &SetEnableComponent::enable);
    }
    engine::Ref<engine::Component> component;
    bool enable = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Puts a picture on the sorting layer at index `layer` of the game's sorting layers.
class SetLayerImage final : public VisualAction {
public:
    static void Describe(engine::Fields<SetLayerImage>& f) {
        f.Inherit<VisualAction>();
        f.Optional("image", &SetLayerImage::image);
        f.Optional("layer", &SetLayerImage::layer);
    }
    engine::Ref<Graphic> image;
    int layer = 0;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class SetPosition final : public VisualAction {
public:
    static void Describe(engine::Fields<SetPosition>& f) {
        f.Inherit<VisualAction>();
        f.Optional("target", &SetPosition::target);
        f.Optional("position", &SetPosition::position);
    }
    engine::Ref<engine::Object> target;
    engine::Vec3 position{0};

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// `rotation` is a quaternion written [x, y, z, w].
class SetRotation final : public VisualAction {
public:
    static void Describe(engine::Fields<SetRotation>& f) {
        f.Inherit<VisualAction>();
        f.Optional("target", &SetRotation::target);
        f.Optional("rotation", &SetRotation::rotation);
    }
    engine::Ref<engine::Object> target;
    engine::Vec4 rotation{0, 0, 0, 1};

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Builds a copy of a template at the top of the scene; the copy is not part of the level, so
/// clearing the level leaves it.
class SpawnPrefab final : public VisualAction {
public:
    static void Describe(engine::Fields<SpawnPrefab>& f) {
        f.Inherit<VisualAction>();
        f.Optional("prefab", &SpawnPrefab::prefab);
    }
    engine::AssetPath prefab;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class TweenScale final : public VisualAction {
public:
    static void Describe(engine::Fields<TweenScale>& f) {
        f.Inherit<VisualAction>();
        f.Optional("target", &TweenScale::target);
        f.Optional("startScale", &TweenScale::startScale);
        f.Optional("endScale", &TweenScale::endScale);
        f.Optional("ease", &TweenScale::ease);
        f.Optional("duration", &TweenScale::duration);
        f.Optional("setStartValueOnInit", &TweenScale::setStartValueOnInit);
    }
    engine::Ref<engine::Object> target;
    engine::Vec3 startScale{0};
    engine::Vec3 endScale{1};
    engine::Ease ease = engine::Ease::Linear;
    float duration = 0.1f;
    bool setStartValueOnInit = false;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Fades a picture's alpha from where it stands to `endAlpha`; `startAlpha` is not applied.
/// Cannot be cancelled: it lasts until its tween ends.
class FadeGraphic : public VisualAction {
public:
    static void Describe(engine::Fields<FadeGraphic>& f) {
        f.Inherit<VisualAction>();
        f.Optional("target", &FadeGraphic::target);
        f.Optional("startAlpha", &FadeGraphic::startAlpha);
        f.Optional("endAlpha", &FadeGraphic::endAlpha);
        f.Optional("ease", &FadeGraphic::ease);
        f.Optional("duration", &FadeGraphic::duration);
    }
    engine::Ref<Graphic> target;
    float startAlpha = 0;
    float endAlpha = 0;
    engine::Ease ease = engine::Ease::Unset;
    float duration = 1;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// On a UI image.
class FadeImage final : public FadeGraphic {
public:
    static void Describe(engine::Fields<FadeImage>& f) { f.Inherit<FadeGraphic>(); }
};

/// On a sprite.
class FadeSprite final : public FadeGraphic {
public:
    static void Describe(engine::Fields<FadeSprite>& f) { f.Inherit<FadeGraphic>(); }
};

}  // namespace VisualFlow

namespace VisualFlow::Actions {

class SetActiveMultipleGameObjects final : public VisualAction {
public:
    static void Describe(engine::Fields<SetActiveMultipleGameObjects>& f) {
        f.Inherit<VisualAction>();
        f.Optional("gos", &SetActiveMultipleGameObjects::gos);
        f.Optional("active", &SetActiveMultipleGameObjects::active);
    }
    std::vector<engine::Ref<engine::Object>> gos;
    bool active = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace VisualFlow::Actions

namespace Modules::VisualFlow::GameObject::Scripts {

/// Moves `objectToMove` to where `target` stands when the run starts. With `speedBase`,
/// `duration` is a speed in units per second.
class DoMove final : public ::VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<DoMove>& f) {
        f.Inherit<::VisualFlow::VisualAction>();
        f.Optional("objectToMove", &DoMove::objectToMove);
        f.Optional("target", &DoMove::target);
        f.Optional("duration", &DoMove::duration);
        f.Optional("ease", &DoMove::ease);
        f.Optional("speedBase", &DoMove::speedBase);
    }
    engine::Ref<engine::Object> objectToMove;
    engine::Ref<engine::Object> target;
    float duration = 1;
    engine::Ease ease = engine::Ease::Linear;
    bool speedBase = false;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace Modules::VisualFlow::GameObject::Scripts

/// Kills the tweens of a template-made tween; until then, "pauselevel" pauses and resumes them.
class KillTween final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<KillTween>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("target", &KillTween::target);
    }
    void Dispose() override;
    engine::Ref<engine::TweenAnimation> target;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    void PauseLevel(bool paused);
};

/// Puts its sources back where they stood when the level woke.
class ResetPosition final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<ResetPosition>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("sources", &ResetPosition::sources);
    }
    std::vector<engine::Ref<engine::Object>> sources;
    std::vector<engine::Vec3> startPositions;

protected:
    engine::Task<> OnInitializing() override;
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

class SetPositionMultiGameObjects final : public VisualFlow::VisualAction {
public:
    static void Describe(engine::Fields<SetPositionMultiGameObjects>& f) {
        f.Inherit<VisualFlow::VisualAction>();
        f.Optional("gos", &SetPositionMultiGameObjects::gos);
        f.Optional("destination", &SetPositionMultiGameObjects::destination);
    }
    std::vector<engine::Ref<engine::Object>> gos;
    engine::Vec3 destination{0};

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

/// Hides its object on its first frame, shrinking it away after `delayTime`.
class AutoDestroy final : public engine::Component {
public:
    static void Describe(engine::Fields<AutoDestroy>& f) { f.Optional("delayTime", &AutoDestroy::delayTime); }
    void Start() override;
    float delayTime = 0;
};

/// Tag names, for scripts that compare them.
struct Tags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* PhysicObject = "PhysicObject";
    static constexpr const char* Hp = "Hp";
    static constexpr const char* MoveSpeed = "MoveSpeed";
};
