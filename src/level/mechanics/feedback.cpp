/*
 * Forwards sound and haptic requests to LevelServices, dropping a request when MissingService is
 * thrown; other exceptions still reach the caller.
 */
#include "level/mechanics/feedback.h"

#include "level/flow/level_services.h"

namespace VisualFlow::Feedback {

void PlaySound(const std::string& name) {
    // An empty name, the default of SmoothDelete's soundFX, returns before the service is looked
    // up.
    if (name.empty()) return;
    try {
        LevelServices::Audio().PlaySound(name);
    } catch (const MissingService&) {
    }
}

void StopSound(const std::string& name) {
    if (name.empty()) return;
    try {
        LevelServices::Audio().StopSound(name);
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

}  // namespace VisualFlow::Feedback
