/*
 * Places a hole in an overlay over a point of the game world, then either scales it once or keeps
 * moving it with the point. Both ways get their canvas position from HolePosition, which needs the
 * panel and the camera found in Awake. The scaling is awaited by its caller, while the following
 * is a routine held in follow_ until it is stopped or the component is destroyed.
 */
#include "game/screens/home/focus_fx.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/transform_extension.h"

namespace UIMaskFocus {

void FocusFx::Describe(engine::Fields<FocusFx>& f) {
    f.Optional("holeTransform", &FocusFx::holeTransform);
    f.Optional("canvasGroup", &FocusFx::canvasGroup);
    f.Optional("panelRoot", &FocusFx::panelRoot);
}

void FocusFx::Awake() {
    if (auto* camera = engine::Camera::Main()) mainCamera = engine::Ref<engine::Camera>(camera);
}

void FocusFx::SetActive(bool active) {
    if (auto* group = canvasGroup.TryGet()) group->SetAlpha(active ? 1.0f : 0.0f);
}

// Without a panel or a camera the result is (0, 0), so callers still place the hole, at its
// anchor.
engine::Vec2 FocusFx::HolePosition(engine::Vec3 world) const {
    auto* panel = panelRoot ? panelRoot->GetComponent<engine::RectTransform>() : nullptr;
    auto* camera = mainCamera.TryGet();
    if (!panel || !camera) return engine::Vec2(0);
    return TransformExtension::WorldToCanvasPosition(panel->Size(), panel->pivot, *camera, world);
}

engine::Task<> FocusFx::FocusWorldSpace(engine::Vec3 world, float startHoleSize, float endHoleSize, float duration,
                                        engine::Ease ease) {
    // One number serves all three axes: 0.5 becomes (0.5, 0.5, 0.5).
    co_await FocusWorldSpace(world, engine::Vec3(startHoleSize), engine::Vec3(endHoleSize), duration, ease);
}

engine::Task<> FocusFx::FocusWorldSpace(engine::Vec3 world, engine::Vec3 startHoleSize, engine::Vec3 endHoleSize,
                                        float duration, engine::Ease ease) {
    engine::Object* hole = holeTransform.TryGet();
    if (!hole) co_return;
    // Must come before HolePosition, which reads the panel's size: a layout change still pending
    // would put the hole off the point.
    engine::Canvas::ForceUpdateCanvases();
    if (auto* rect = hole->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(HolePosition(world));
    hole->SetLocalScale(startHoleSize);
    co_await engine::Tweens::Scale(*hole, endHoleSize, duration).SetEase(ease).SetUnscaled().AwaitEnd();
}

void FocusFx::StartHoleFollow(std::function<engine::Vec3()> worldPositionGetter,
                              std::function<void(engine::Vec2)> onUpdateHolePosition) {
    // One follow at a time: two routines would move the same hole to different points.
    StopHoldFollow();
    engine::Ref<FocusFx> self(this);
    follow_ = engine::RoutineRunner::Main().Start(
        Follow(std::move(worldPositionGetter), std::move(onUpdateHolePosition)), [self] { return bool(self); }, nullptr,
        true);
}

void FocusFx::StopHoldFollow() {
    if (follow_) engine::RoutineRunner::Main().Kill(follow_);
    follow_ = {};
}

engine::Routine FocusFx::Follow(std::function<engine::Vec3()> getter, std::function<void(engine::Vec2)> onUpdate) {
    for (;;) {
        // The getter runs each frame without a check, so it must not be empty. The position is
        // worked out even with no hole, because onUpdate still receives it.
        engine::Vec2 at = HolePosition(getter());
        if (auto* hole = holeTransform.TryGet())
            if (auto* rect = hole->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
        if (onUpdate) onUpdate(at);
        co_yield engine::wait::NextFrame();
    }
}

}  // namespace UIMaskFocus
