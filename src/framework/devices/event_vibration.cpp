/*
 * Plays an impulse through the registered vibration service on a click or when a toggle turns on.
 * The handlers look the service up as they fire and do nothing when the lookup gives null.
 */
#include "framework/devices/event_vibration.h"

#include "framework/services/service_locator.h"

namespace VibrationService {

void EventVibration::Start() { vibration_ = Qorv::Services::ServiceLocator::GetService<IVibrationService>(); }

void EventVibration::OnClick() {
    if (auto* v = Qorv::Services::ServiceLocator::GetService<IVibrationService>()) v->Play(20);
}

void EventVibration::OnToggle(bool on) {
    if (!on) return;
    if (auto* v = Qorv::Services::ServiceLocator::GetService<IVibrationService>()) v->Play(timeMs);
}

}  // namespace VibrationService
