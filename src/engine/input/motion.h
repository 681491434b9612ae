#pragma once
// DeviceMotion: the device's acceleration, in units of standard gravity, so a device lying still
// reads about (0, 0, -1). The host feeds real readings as DeviceEvents; on the desktop a shake is
// the space bar (a Shake event) or a quick shake of the held pointer, and either reads as a strong
// jolt for a moment, long enough for code that polls once a frame.

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class DeviceMotion {
public:
    static Vec3 Acceleration();
    /// Raised at a shake (a Shake event or a shaken pointer), in the fingers step.
    static Event<>& Shaken();
    /// What a shake reads as, and for how long.
    static constexpr Vec3 kShakeReading{3.5f, 2.0f, -1.0f};
    static constexpr float kShakeSeconds = 0.15f;
};

}  // namespace engine
