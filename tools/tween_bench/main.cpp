// What the tween step costs: N objects, each moved by its own endless sine yoyo and turned by an
// endless rotation, stepped at 60 frames a second. The step alone is measured (the rest of the
// frame has nothing to do here), and so is making and killing tweens.
//
//     build/release/tools/tween_bench/trickdoor-tween-bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

struct Scene {
    Engine engine;
    std::vector<Object*> objects;

    explicit Scene(int n) {
        for (int i = 0; i < n; ++i) {
            Object& o = engine.GetWorld().Create("Sprite");
            o.SetPosition({static_cast<float>(i % 50) * 0.2f - 5, static_cast<float>(i / 50) * 0.2f - 9, 0});
            objects.push_back(&o);
        }
    }
};

void StepMovingTweens(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (Object* o : scene.objects) {
        Tweens::MoveY(*o, 1, 1).SetRelative().SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        if (state.range(1)) Tweens::LocalRotateZ(*o, 360, 2).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
    }
    TweenSystem& system = TweenSystem::Get();
    for (int i = 0; i < 60; ++i) system.Step(1.0f / 60, 1.0f / 60);  // warm up
    for (auto _ : state) system.Step(1.0f / 60, 1.0f / 60);
    state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(Tweens::ActiveCount()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(StepMovingTweens)->Args({5000, 0})->Args({5000, 1})->Args({20000, 0})->Unit(benchmark::kMicrosecond);

void StepSequences(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (Object* o : scene.objects) {
        Sequence s = Tweens::NewSequence(*o);
        s.Append(Tweens::ScaleY(*o, 1.2f, 0.4f))
            .Append(Tweens::ScaleY(*o, 1, 0.4f))
            .AppendInterval(0.2f)
            .AppendCallback([] {});
        s.SetLoops(-1);
    }
    TweenSystem& system = TweenSystem::Get();
    for (int i = 0; i < 60; ++i) system.Step(1.0f / 60, 1.0f / 60);
    for (auto _ : state) system.Step(1.0f / 60, 1.0f / 60);
}
BENCHMARK(StepSequences)->Arg(5000)->Unit(benchmark::kMicrosecond);

void MakeAndKill(benchmark::State& state) {
    Scene scene(1000);
    for (auto _ : state) {
        for (Object* o : scene.objects) Tweens::Move(*o, {1, 1, 0}, 0.5f);
        for (Object* o : scene.objects) Tweens::Kill(*o);
        TweenSystem::Get().Step(1.0f / 60, 1.0f / 60);  // recycles the slots
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(MakeAndKill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
