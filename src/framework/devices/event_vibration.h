#pragma once
// EventVibration: the haptic impulse of a screen's button or toggle. Its control's template wires
// the button's click to OnClick (20 ms) and the toggle's change to OnToggle (`timeMs` when it
// turns on; nothing when it turns off).

#include <cstdint>

#include "engine/scene/component.h"
#include "framework/devices/vibration.h"

namespace VibrationService {

class EventVibration final : public engine::Component {
public:
    std::int64_t timeMs = 1000;
    static void Describe(engine::Fields<EventVibration>& f) {
        f.Optional("timeMs", &EventVibration::timeMs);
        f.Method("OnClick", &EventVibration::OnClick);
        f.Method("OnToggle", &EventVibration::OnToggle);
    }
    void Start() override;
    void OnClick();
    void OnToggle(bool on);

private:
    IVibrationService* vibration_ = nullptr;
};

}  // namespace VibrationService
