/*
 * Starts a polling routine beside the awaited action and lets the two meet in `complete`: the
 * routine sets the flag, the wait sees it. StopPolling is shared by the start, the end and
 * Dispose, so at most one routine is tracked at a time.
 */
#include "level/mechanics/shake/shake.h"

#include <glm/geometric.hpp>
#include "engine/async/scheduler.h"

#include "engine/audio/haptics.h"
#include "engine/input/motion.h"

namespace VisualFlow {

engine::Task<> ShakeDevice::OnExecuting(engine::CancellationToken token) {
    complete = false;
    StopPolling();
    shakeCoroutineHandle = engine::RoutineRunner::Main().Start(PollShake(), {}, this, true);
    std::exception_ptr fault = co_await WaitForPlayer([this] { return complete; }, token);
    StopPolling();
    if (fault) std::rethrow_exception(fault);
}

engine::Routine ShakeDevice::PollShake() {
    for (;;) {
        const engine::Vec3 a = engine::DeviceMotion::Acceleration();
        // Squared lengths are compared, which saves a root. With a threshold of 2 the limit is 4:
        // (0, 1.5, 1.5) gives 4.5 and counts, (0, -1, 0) gives 1 and does not.
        if (glm::dot(a, a) > accelerationMagnitude * accelerationMagnitude) {
            engine::Haptics::Impulse(1.0f, kBuzzMs);
            complete = true;
            co_return;
        }
        co_yield nullptr;
    }
}

void ShakeDevice::StopPolling() {
    auto& runner = engine::RoutineRunner::Main();
    // After a shake the routine has already returned by itself, hence the running check. Clearing
    // the handle makes a repeated call harmless.
    if (shakeCoroutineHandle && runner.IsRunning(shakeCoroutineHandle)) runner.Kill(shakeCoroutineHandle);
    shakeCoroutineHandle = {};
}

void ShakeDevice::Dispose() {
    VisualAction::Dispose();
    StopPolling();
}

}  // namespace VisualFlow
