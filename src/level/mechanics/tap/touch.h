#pragma once
// What the touch mechanics share: the camera a finger is judged through.

#include "engine/input/finger.h"
#include "engine/render/camera.h"
#include "level/areas/areas.h"

namespace VisualFlow::Touch {

/// The camera that draws the level; a level without one is a broken scene (MissingReference).
const engine::Camera& MainCamera();
/// Whether `finger`'s current screen position lies in `area`, seen through the main camera.
bool FingerIn(const BaseArea& area, const engine::Finger& finger);

}  // namespace VisualFlow::Touch
