#include "level/mechanics/tap/touch.h"

#include "engine/core/ref.h"
#include "level/flow/level_services.h"

namespace VisualFlow::Touch {

const engine::Camera& MainCamera() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw engine::MissingReference("the level has no main camera");
    return *camera;
}

bool FingerIn(const BaseArea& area, const engine::Finger& finger) {
    return area.ContainsScreenPosition(finger.screenPosition, MainCamera());
}

void PlaySound(const std::string& name) {
    if (name.empty()) return;
    try {
        LevelServices::Audio().PlaySound(name);
    } catch (const MissingService&) {
    }
}

void Vibrate(std::int64_t milliseconds) {
    try {
        LevelServices::Vibration().Play(milliseconds);
    } catch (const MissingService&) {
    }
}

void Tap() {
    try {
        LevelServices::Vibration().PlayLoopDefault();
    } catch (const MissingService&) {
    }
}

}  // namespace VisualFlow::Touch
