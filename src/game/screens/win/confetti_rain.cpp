/*
 * Draws a shower of paper pieces as one mesh, with a single clock and a running flag as its only
 * changing state. Rain zeroes the clock, Update advances it, and Populate turns the answers of At
 * into rotated quads. At depends on nothing but the piece number and the time, so no piece carries
 * state from frame to frame.
 */
#include "game/screens/win/confetti_rain.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/time.h"
#include "engine/tween/ease.h"

namespace WinViews {
namespace {

constexpr std::uint32_t kColors[] = {0xFFD24D, 0xF0785A, 0x4FA8E0, 0x7CC96B, 0x9C9BB8, 0xF2A03D};

/// When the last piece is down.
constexpr float kLongestFall = [] {
    // The slowest pieces have i % 7 == 6 and take 2.0 + 6 * 0.25 = 3.5 seconds.
    float longest = 0;
    for (std::size_t i = 0; i < ConfettiRain::kPieces; ++i) longest = std::max(longest, ConfettiRain::FallSeconds(i));
    return longest;
}();

}  // namespace

void ConfettiRain::Rain() {
    elapsed_ = 0;
    falling_ = true;
}

void ConfettiRain::Update() {
    if (!falling_) return;
    elapsed_ += engine::Time::DeltaTime();
    if (elapsed_ < kLongestFall) return;
    // Stale is false from here on, so the mesh needs one explicit rebuild, in which Populate
    // returns early and adds nothing.
    falling_ = false;
    SetDirty();  // the last picture of the rain leaves with it
}

ConfettiRain::Piece ConfettiRain::At(std::size_t i, float seconds) {
    // Spread across the top and above it, each starting turned its own way.
    const engine::Vec2 from(static_cast<float>((i * 263) % 1200) - 600.0f,
                            1000.0f + static_cast<float>((i * 97) % 500));
    const float fall = FallSeconds(i), side = i % 2 ? 1.0f : -1.0f;
    const float t = std::clamp(seconds / fall, 0.0f, 1.0f);
    // Out to its side and back once over the fall, easing in and out at each end.
    const float across = 2 * t;
    // At t = 0.25 across is 0.5; at t = 0.75 it is 1.5, folded back to 0.5, so both moments have
    // the same sway.
    const float sway = engine::Evaluate(engine::Ease::InOutSine, across <= 1 ? across : 2 - across);
    // Piece 0 falls for 2 seconds: fading starts at 1.6, and at 1.8 fade is 0.5 and alpha 0.25.
    const float fade = std::clamp((seconds - (fall - kFadeSeconds)) / kFadeSeconds, 0.0f, 1.0f);
    Piece p;
    p.centre = {from.x + side * kDrift * sway, from.y - kDrop * engine::Evaluate(engine::Ease::InQuad, t)};
    p.size = i % 3 == 0 ? engine::Vec2(26, 26) : engine::Vec2(34, 18);
    p.degrees = static_cast<float>((i * 41) % 360) + side * kSpin * engine::Evaluate(engine::Ease::OutQuad, t);
    p.color = engine::Color::Rgb(kColors[i % std::size(kColors)]);
    p.color.a = 1 - engine::Evaluate(engine::Ease::OutQuad, fade);
    return p;
}

void ConfettiRain::Populate(engine::UiMesh& mesh, const engine::Rect&, float) {
    if (!falling_) return;
    engine::UiMesh::Batch& batch = mesh.For(nullptr);
    batch.vertices.reserve(kPieces * 4);
    batch.indices.reserve(kPieces * 6);
    for (std::size_t i = 0; i < kPieces; ++i) {
        const Piece p = At(i, elapsed_);
        if (p.color.a <= 0) continue;
        const float radians = p.degrees * engine::kPi / 180.0f;
        const engine::Vec2 along = engine::Vec2(std::cos(radians), std::sin(radians)) * (p.size.x / 2);
        const engine::Vec2 up = engine::Vec2(-std::sin(radians), std::cos(radians)) * (p.size.y / 2);
        // Faded pieces are skipped, so the first corner's index comes from the batch, not from i *
        // 4.
        const int base = static_cast<int>(batch.vertices.size());
        for (engine::Vec2 corner : {-along - up, along - up, along + up, -along + up})
            batch.vertices.push_back({p.centre + corner, p.color, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + k);
    }
}

}  // namespace WinViews
