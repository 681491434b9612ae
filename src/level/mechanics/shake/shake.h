#pragma once
// ShakeDevice: one shake of the phone, read once a frame from the device's acceleration. A single
// reading stronger than `accelerationMagnitude` (in standard gravities: a phone lying still reads
// about 1) is a shake; it buzzes the device directly, whatever the player's vibration setting, and
// completes the action. On a desktop the space bar or a quick shake of the held pointer reads as
// a strong jolt for a moment (DeviceMotion). A weak shake is simply not accepted.
//
// Cancelling the tree ends a run normally; the polling routine is killed either way.

#include "engine/async/routine.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

class ShakeDevice final : public VisualAction, public IMechanic {
public:
    static void Describe(engine::Fields<ShakeDevice>& f) {
        f.Inherit<VisualAction>();
        f.Optional("accelerationMagnitude", &ShakeDevice::accelerationMagnitude);
    }
    float accelerationMagnitude = 2;
    bool complete = false;
    engine::RoutineHandle shakeCoroutineHandle;

    void Dispose() override;

    /// The device's own buzz at a shake.
    static constexpr int kBuzzMs = 400;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;

private:
    engine::Routine PollShake();
    void StopPolling();
};

}  // namespace VisualFlow
