/*
 * Tests points against a flat box and plays the star animations of a scan level. Occupying a
 * target first silences its hit tests, then starts a chain of awaited tweens that nobody waits
 * for. MoveStarEffect plays the same fade, flight and pulse, but is set off by another object's
 * active state. UpdateScanProgress reads active states too, so switching an object off is the
 * signal they share.
 */
#include "level/mechanics/scan/scan_target.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/async/scheduler.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

namespace Modules::VisualFlow::Mechanics::Tricky {

namespace {

constexpr engine::Vec3 kPulseWide{0.85f, 1.3f, 1};
// The second pulse ends here and no later tween follows, so the frame keeps this scale rather than
// the one it started with.
constexpr engine::Vec3 kPulseSettle{0.8f, 1.25f, 1};
constexpr float kPulseSeconds = 0.5f;

// The reference is taken by value, so the coroutine holds its own copy while it is suspended.
engine::Task<> Fade(engine::Ref<engine::SpriteRenderer> sprite, float alpha, float seconds,
                    engine::CancellationToken token) {
    co_await engine::Tweens::Fade(*sprite, &engine::SpriteRenderer::color, alpha, seconds).Await(token);
}

}  // namespace

engine::Task<> PulseFrame(engine::Ref<engine::Object> frame, engine::CancellationToken token) {
    co_await engine::Tweens::Scale(*frame, kPulseWide, kPulseSeconds).SetEase(engine::Ease::OutBack).Await(token);
    co_await engine::Tweens::Scale(*frame, kPulseSettle, kPulseSeconds).SetEase(engine::Ease::OutBack).Await(token);
}

// ---- ScanTarget: a box with no depth, blind while switched off

engine::Vec3 ScanTarget::Center() const { return GetObject().Position(); }

std::vector<engine::Vec2> ScanTarget::Outline() const {
    const engine::Vec3 c = Center();
    const engine::Vec2 h = size * 0.5f;
    // Corners run round the box from the low x, low y one: centre (2, 1) and size (4, 2) give (0,
    // 0), (4, 0), (4, 2), (0, 2).
    return {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
}

bool ScanTarget::ContainsWorldSpace(engine::Vec2 p) const {
    if (!Active()) return false;
    const engine::Vec3 c = Center();
    // A world point here has no z and is taken to lie in the plane z = 0, so a box off that plane
    // contains none.
    if (c.z != 0) return false;
    return std::abs(p.x - c.x) <= size.x / 2 && std::abs(p.y - c.y) <= size.y / 2;
}

bool ScanTarget::ContainsScreenPosition(engine::Vec2 screen, const engine::Camera& camera) const {
    if (!Active()) return false;
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    const engine::Vec3 c = Center();
    // A ray parallel to the box's plane never meets it, and would divide by zero below. Otherwise
    // t is where the ray crosses the plane: from z -10 with direction z 1 to a box at z 0, t is
    // 10. A negative t lies behind the origin.
    if (ray.direction.z == 0) return false;
    const float t = (c.z - ray.origin.z) / ray.direction.z;
    if (t < 0) return false;
    const engine::Vec3 hit = ray.origin + ray.direction * t;
    return std::abs(hit.x - c.x) <= size.x / 2 && std::abs(hit.y - c.y) <= size.y / 2;
}

void ScanTarget::Occupy(engine::Vec2) {
    SetActive(false);
    CompleteEffect().Forget();
}

engine::Task<> ScanTarget::CompleteEffect() {
    // Only the cover is optional. With the default times the reveal lasts 0.3 + 0.3 + 0.6 + 0.3 +
    // 2 x 0.5 = 2.5 s, or 2.2 s without a cover. The empty tokens keep it independent of the
    // level's cancellation.
    if (coverImage) co_await Fade(coverImage, 0, fadeDuration, {});
    co_await Fade(star, 1, fadeDuration, {});
    co_await engine::Tweens::Move(star->GetObject(), targetPos->Position(), duration).Await();
    co_await Fade(star, 0, fadeDuration, {});
    co_await PulseFrame(starFrame);
}

// ---- UpdateScanProgress

void UpdateScanProgress::FixedUpdate() {
    // Counted afresh at each step, so an object switched on again drops out of the number.
    int found = 0;
    for (const auto& target : targets)
        if (!target->ActiveSelf()) ++found;
    progressTxt->SetText(fmt::format("{}/{}", found, targets.size()));
    progress = 0;
}

// ---- MoveStarEffect

void MoveStarEffect::Start() { Fly().Forget(); }

engine::Task<> MoveStarEffect::Fly() {
    // While `go` is unset the condition stays false and the star does not fly.
    co_await engine::WaitUntil([this] { return go && !go->ActiveSelf(); });
    co_await Fade(star, 1, fadeDuration, {});
    co_await engine::Tweens::Move(GetObject(), targetPos->Position(), duration).Await();
    co_await Fade(star, 0, fadeDuration, {});
    co_await PulseFrame(starFrame);
}

}  // namespace Modules::VisualFlow::Mechanics::Tricky
