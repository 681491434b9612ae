#pragma once
// Haptics: short, light impulses through the first SDL haptic device that can rumble (a phone's
// vibrator, a game pad), and cancelling them. Without one every call still works and is
// reported; it simply is not felt. Every request is reported through OnVibration and to the
// driver as a "vibration" event. Main thread only.

#include "engine/core/event.h"

namespace engine {

struct VibrationReport {
    enum class Kind { Impulse, Cancel };
    Kind kind = Kind::Impulse;
    float strength = 0;  // 0..1
    int milliseconds = 0;
    bool felt = false;  // a vibrator took it
};

class Haptics {
public:
    /// Looks for a device that can rumble. Safe to call again (it looks anew).
    static void Start();
    static void Shutdown();
    static bool HasVibrator();
    /// One light impulse.
    static void Impulse(float strength = 0.35f, int milliseconds = 30);
    /// Stops any vibration now.
    static void Cancel();
    static Event<const VibrationReport&>& OnVibration();
};

}  // namespace engine
