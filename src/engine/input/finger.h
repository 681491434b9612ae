#pragma once
// Finger: one touch, from the moment it comes down until the frame it is lifted (the mouse is
// finger 0, touches and the driver's fingers count from 1). Positions are window pixels, y up from
// the bottom, kept inside the window: a finger dragged or lifted outside stays on the edge.
// A Finger given to a handler is valid for the rest of that frame.

#include <array>

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine {

enum class SwipeDirection : unsigned char { Up, Down, Right, Left };

class Finger {
public:
    int index = 0;
    Vec2 screenPosition{0};
    Vec2 startScreenPosition{0};
    /// Where it was at the previous frame (at the start on its first frame).
    Vec2 lastScreenPosition{0};
    /// Real seconds since it came down.
    float age = 0;
    /// Touching the screen (false on the frame it is lifted).
    bool down = false;
    /// Lifted this frame.
    bool up = false;
    /// Ended by the system (focus lost, a lost touch) rather than lifted: no tap, no swipe.
    bool cancelled = false;
    /// Lifted with the pointer outside the window.
    bool releasedOutside = false;
    /// Lifted this frame as a tap (short and still) or a swipe (a quick flick).
    bool tap = false;
    bool swipe = false;
    /// It came down on one of the screen's controls.
    bool startedOverGui = false;

    Vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    /// From where it came down to where it is.
    Vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    /// The way of SwipeScreenDelta: up or down when it is more vertical than horizontal.
    SwipeDirection Direction() const;

    /// The world point under it at depth 0, through `camera` (the main camera by default).
    Vec3 GetWorldPosition(const Camera* camera = nullptr) const;
    Vec3 GetStartWorldPosition(const Camera* camera = nullptr) const;
    Vec3 GetLastWorldPosition(const Camera* camera = nullptr) const;
    /// How far it moved in the world this frame.
    Vec3 GetWorldDelta(const Camera* camera = nullptr) const;
    Ray GetRay(const Camera* camera = nullptr) const;
    Ray GetStartRay(const Camera* camera = nullptr) const;
    /// Whether it is over one of the screen's controls now.
    bool IsOverGui() const;

    /// Where it was `secondsAgo` before now (its start when younger).
    Vec2 PositionAgo(float secondsAgo) const;

private:
    friend class FingerTracker;
    struct Snapshot {
        float age;
        Vec2 position;
    };
    void Record();
    std::array<Snapshot, 64> snapshots_{};
    int snapshotCount_ = 0;
    int snapshotNext_ = 0;
    // Pointer shake: reversals of a fast stroke.
    int shakeSign_ = 0;
    int shakeAxis_ = -1;
    std::array<float, 8> reversals_{};
    int reversalNext_ = 0;
    bool downThisFrame_ = false;
};

/// Screen point to world at depth 0 and to a ray, through `camera` or the main camera. With no
/// camera at all the reference screen is assumed, centred on the window.
Vec3 ScreenToWorldPoint(Vec2 screen, const Camera* camera = nullptr);
Ray ScreenToRay(Vec2 screen, const Camera* camera = nullptr);

}  // namespace engine
