#pragma once
// Fingers: the engine's touch input. In the fingers step of each frame it takes the host's
// pointer events (PointerQueue) and raises, in this order:
//   FingerDown   for each finger that came down (after the selectables under it are selected),
//   FingerUpdate once for every finger touching the screen, and for those lifted this frame,
//   FingerUp     for each finger lifted, then FingerTap or FingerSwipe when it was one.
// A tap is a touch of at most `tapThreshold` seconds that moved less than `swipeThreshold`; a
// swipe is a release after the finger moved at least `swipeThreshold` within the last
// `tapThreshold` seconds (its delta is the whole stroke). Distances are pixels at `referenceDpi`,
// scaled from the screen's density. Handlers are kept per engine.
//
//     Fingers::FingerTap().Add(this, &TapArea::FingerTapHandler);   // void FingerTapHandler(const Finger&)
//
// Fingers attaches itself to the running engine on first use; the host calls Attach once after it
// makes the engine, so nothing it queues is left lying.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/finger.h"

namespace engine {

struct FingerSettings {
    float tapThreshold = 0.2f;   // seconds
    float swipeThreshold = 100;  // pixels at the reference density
    float referenceDpi = 200;
    /// The screen's density; 0 takes it from the window, counting a 960 pixel high window as the
    /// reference density, so a phone-shaped window of any size feels the same.
    float screenDpi = 0;
    float shakeSpeed = 1500;   // pixels a second at the reference density
    int shakeReversals = 4;    // of a fast stroke within shakeWindow
    float shakeWindow = 0.8f;  // seconds
};

class Fingers {
public:
    static void Attach();

    static Event<const Finger&>& FingerDown();
    static Event<const Finger&>& FingerUpdate();
    static Event<const Finger&>& FingerUp();
    static Event<const Finger&>& FingerTap();
    static Event<const Finger&>& FingerSwipe();

    /// Fingers touching now, and those lifted this frame.
    static const std::vector<std::shared_ptr<Finger>>& All();
    /// The finger of that index touching now (or lifted this frame), or null.
    static const Finger* Find(int index);
    static std::shared_ptr<const Finger> Share(const Finger& finger);

    static FingerSettings& Settings();
    /// Pixels to reference pixels.
    static float ScalingFactor();

    /// The UI layer's test of whether a screen point lies on one of its controls.
    static void SetControlsTest(std::function<bool(Vec2 screen)> test);
    static bool IsOverControls(Vec2 screen);
};

}  // namespace engine
