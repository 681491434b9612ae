/*
 * Fetches the main camera anew on each call, throws if there is none, and tests a finger's screen
 * position against an area through it.
 */
#include "level/mechanics/tap/touch.h"

#include "engine/core/ref.h"

namespace VisualFlow::Touch {

const engine::Camera& MainCamera() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw engine::MissingReference("the level has no main camera");
    return *camera;
}

bool FingerIn(const BaseArea& area, const engine::Finger& finger) {
    return area.ContainsScreenPosition(finger.screenPosition, MainCamera());
}

}  // namespace VisualFlow::Touch
