// sprites N: the shared picture drawn the engine's way: N scene objects, each with a sprite
// renderer showing the one 32x32 texture, moved along x by its own endless 1 s sine yoyo and
// turned by an endless rotation, both tweens. It joins the harness when the harness is built.
#if __has_include("bench.h")

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "bench.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

void PlaceCamera(World& world) {
    if (Camera::Main()) return;
    Object& eye = world.Create("Camera");
    eye.SetPosition({0, 0, -5});
    eye.AddComponent<Camera>().FitTo(bench::kWidth, bench::kHeight);
}

void PlaceSprites(World& world, int n) {
    std::vector<std::uint32_t> pixels = bench::SpritePixels();
    std::shared_ptr<const Texture> texture = CreateTexture(bench::kSpriteSize, bench::kSpriteSize, pixels.data());
    const float side = bench::kSpriteSize / (bench::kHeight / kReferenceHeight);  // 32 pixels, in units
    for (const bench::Mover& m : bench::Mover::Make(n)) {
        Object& o = world.Create("Sprite");
        o.SetPosition({m.x - m.amplitude, m.y, 0});
        o.AddComponent<SpriteRenderer>().SetTexture(texture, {side, side});
        // The yoyo starts at its own phase of the 2 s round trip, as the bare case's does.
        Tween move = Tweens::MoveX(o, m.x + m.amplitude, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        move.Goto(m.phase * 2, true);
        Tweens::LocalRotateZ(o, 360, 360 / m.spin).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
    }
}

std::string RunSprites(const bench::Args& args) {
    const int n = bench::Count(args, 0, "N (sprites)");
    bench::EngineWindow window;
    World& world = window.Engine().GetWorld();
    PlaceCamera(world);
    PlaceSprites(world, n);
    auto samples = bench::Run([&] { return window.Frame(); });
    return bench::Report(fmt::format("\"case\":\"sprites\",\"n\":{},\"tweens\":{}", n, Tweens::ActiveCount()), samples);
}

}  // namespace

TRICKDOOR_BENCH_CASE(sprites, "sprites N", RunSprites);

#endif
