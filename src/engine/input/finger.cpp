/*
 * Maps window points to world points and rays, and works out where a finger was some time ago. The
 * getters of Finger pass one of its stored positions to the two free functions, which hold the
 * camera fallback. Record fills a ring of timed positions that PositionAgo searches backwards.
 */
#include "engine/input/finger.h"

#include <cmath>

#include "engine/input/fingers.h"
#include "engine/scene/object.h"

namespace engine {

Vec3 ScreenToWorldPoint(Vec2 screen, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (camera && camera->IsActiveAndEnabled()) return camera->ScreenToWorld(screen);
    // No camera yet: the reference screen, fitted to a 1080 by 1920 window.
    return {(screen.x - kReferenceWidth * kPixelsPerUnit / 2) / kPixelsPerUnit,
            (screen.y - kReferenceHeight * kPixelsPerUnit / 2) / kPixelsPerUnit, 0};
}

Ray ScreenToRay(Vec2 screen, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (camera && camera->IsActiveAndEnabled()) return camera->ScreenPointToRay(screen);
    Vec3 p = ScreenToWorldPoint(screen, nullptr);
    // Starts 5 units in front of depth 0 and looks along +z.
    return {{p.x, p.y, -5}, {0, 0, 1}};
}

SwipeDirection Finger::Direction() const {
    Vec2 d = SwipeScreenDelta();
    // A tie counts as horizontal, so (3, -3) is Right; no movement at all gives Left.
    if (std::fabs(d.y) > std::fabs(d.x)) return d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
}

Vec3 Finger::GetWorldPosition(const Camera* camera) const { return ScreenToWorldPoint(screenPosition, camera); }
Vec3 Finger::GetStartWorldPosition(const Camera* camera) const {
    return ScreenToWorldPoint(startScreenPosition, camera);
}
Vec3 Finger::GetLastWorldPosition(const Camera* camera) const { return ScreenToWorldPoint(lastScreenPosition, camera); }
Vec3 Finger::GetWorldDelta(const Camera* camera) const {
    // Both points go through the camera as it stands now, so a camera that moved between frames
    // adds nothing to the delta.
    return GetWorldPosition(camera) - GetLastWorldPosition(camera);
}
Ray Finger::GetRay(const Camera* camera) const { return ScreenToRay(screenPosition, camera); }
Ray Finger::GetStartRay(const Camera* camera) const { return ScreenToRay(startScreenPosition, camera); }
bool Finger::IsOverGui() const { return Fingers::IsOverControls(screenPosition); }

void Finger::Record() {
    // Once the ring is full, this overwrites the oldest snapshot.
    snapshots_[static_cast<std::size_t>(snapshotNext_)] = {age, screenPosition};
    snapshotNext_ = (snapshotNext_ + 1) % static_cast<int>(snapshots_.size());
    if (snapshotCount_ < static_cast<int>(snapshots_.size())) ++snapshotCount_;
}

Vec2 Finger::PositionAgo(float secondsAgo) const {
    const float when = age - secondsAgo;
    if (when <= 0) return startScreenPosition;
    const int n = static_cast<int>(snapshots_.size());
    // Newest to oldest; between two snapshots, in proportion.
    Vec2 later = screenPosition;
    float laterAge = age;
    for (int i = 1; i <= snapshotCount_; ++i) {
        // Adding n keeps the index from going negative: with n 64, snapshotNext_ 2 and i 3 it is
        // 63.
        const Snapshot& s = snapshots_[static_cast<std::size_t>((snapshotNext_ - i + n) % n)];
        if (s.age <= when) {
            float span = laterAge - s.age;
            // For snapshots at 0.10 and 0.20 s and `when` 0.15, k is 0.5. The span is 0 if the
            // newest snapshot was taken at the current age.
            float k = span > 0 ? (when - s.age) / span : 0;
            return s.position + (later - s.position) * k;
        }
        later = s.position;
        laterAge = s.age;
    }
    return startScreenPosition;
}

}  // namespace engine
