#pragma once
// Sound and haptics as the mechanics use them from finger handlers and clean-up steps: a level
// run without the service (a tool, a test without doubles) simply goes without, since a fault
// thrown from inside the touch input would reach no action at all.

#include <cstdint>
#include <string>

namespace VisualFlow::Feedback {

void PlaySound(const std::string& name);
void StopSound(const std::string& name);
void Vibrate(std::int64_t milliseconds);
/// One short haptic impulse.
void Tap();

}  // namespace VisualFlow::Feedback
