#include "engine/physics/physics_step.h"

#include <memory>

#include "engine/physics/world2d.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace engine::detail {
namespace {
struct StepToken {};
struct HookState {
    // The hook's lambda owns the token: when the engine goes, so does its hook, and this expires.
    std::weak_ptr<StepToken> token;
    int generation = 0;
};
HookState& Hook() {
    static HookState state;
    return state;
}
void RunPhysicsStep() {
    if (auto* world = PhysicsWorld2D::Existing()) world->Step(Time::kFixedDeltaTime);
    StepTriggers3D();
}
}  // namespace

int EnsurePhysicsStep() {
    HookState& h = Hook();
    if (h.token.expired()) {
        auto token = std::make_shared<StepToken>();
        h.token = token;
        ++h.generation;
        Engine::Current().Hook(Phase::FixedStep, [token] { RunPhysicsStep(); });
    }
    return h.generation;
}

}  // namespace engine::detail
