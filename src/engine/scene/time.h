#pragma once
// The frame clock. The host supplies real time; game time is real time times the time scale.

#include <cstdint>

namespace engine {

class Time {
public:
    /// Scaled seconds of the current frame.
    static float DeltaTime() { return State().delta; }
    static float UnscaledDeltaTime() { return State().unscaledDelta; }
    /// Scaled seconds since start.
    static double GameTime() { return State().time; }
    static double UnscaledTime() { return State().unscaledTime; }
    static float TimeScale() { return State().scale; }
    static void SetTimeScale(float scale) { State().scale = scale < 0 ? 0 : scale; }
    static std::uint64_t FrameCount() { return State().frame; }
    static constexpr float kFixedDeltaTime = 0.02f;
    static float FixedDeltaTime() { return kFixedDeltaTime; }

    /// Called by the engine at the start of each frame with the real seconds since the last.
    static void Advance(double realSeconds);
    static void Reset();

private:
    struct Clock {
        float delta = 0, unscaledDelta = 0, scale = 1;
        double time = 0, unscaledTime = 0;
        std::uint64_t frame = 0;
    };
    static Clock& State();
};

}  // namespace engine
