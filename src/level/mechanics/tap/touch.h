#pragma once
// What the touch mechanics share: the camera a finger is judged through, and the sound and haptic
// signals they give from inside finger handlers. A level run without the audio or vibration
// service (a tool, a test without doubles) simply goes without them: a fault raised from a finger
// handler would reach no action, only the log.

#include <cstdint>
#include <string>

#include "engine/input/finger.h"
#include "engine/render/camera.h"
#include "level/areas/areas.h"

namespace VisualFlow::Touch {

/// The camera that draws the level; a level without one is a broken scene (MissingReference).
const engine::Camera& MainCamera();
/// Whether `finger`'s current screen position lies in `area`, seen through the main camera.
bool FingerIn(const BaseArea& area, const engine::Finger& finger);

void PlaySound(const std::string& name);
void Vibrate(std::int64_t milliseconds);
/// One short haptic impulse.
void Tap();

}  // namespace VisualFlow::Touch
