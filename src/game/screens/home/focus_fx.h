#pragma once
// FocusFx: a screen overlay with a hole that can be placed and grown onto a point of the game
// world, or made to follow one. No game code calls it; scenes bind its operations to controls and
// animations. The hole's tween runs in real time, also while the game is paused.

#include <functional>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

namespace UIMaskFocus {

class FocusFx final : public engine::Component {
public:
    static void Describe(engine::Fields<FocusFx>& f);
    void Awake() override;
    void OnDestroy() override { StopHoldFollow(); }

    void SetActive(bool active);
    engine::Task<> FocusWorldSpace(engine::Vec3 world, float startHoleSize, float endHoleSize, float duration,
                                   engine::Ease ease = engine::Ease::OutQuad);
    engine::Task<> FocusWorldSpace(engine::Vec3 world, engine::Vec3 startHoleSize, engine::Vec3 endHoleSize,
                                   float duration, engine::Ease ease = engine::Ease::OutQuad);
    void StartHoleFollow(std::function<engine::Vec3()> worldPositionGetter,
                         std::function<void(engine::Vec2)> onUpdateHolePosition = {});
    void StopHoldFollow();

    engine::Ref<engine::Object> holeTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> panelRoot;
    engine::Ref<engine::Camera> mainCamera;

private:
    engine::Vec2 HolePosition(engine::Vec3 world) const;
    engine::Routine Follow(std::function<engine::Vec3()> getter, std::function<void(engine::Vec2)> onUpdate);
    engine::RoutineHandle follow_;
};

}  // namespace UIMaskFocus
