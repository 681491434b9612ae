#pragma once
// A level's recorded gestures, as the driver's `solve` and `miss` play them: the `gestures.yaml`
// beside the level's template holds `win` and `miss`, each a list of
// {touch: [[x, y], ...], seconds} (world units about the level's origin), {shake: true} or
// {wait: seconds}.

#include <string>
#include <vector>

#include "engine/host/driver_hooks.h"

namespace Games {

/// The gestures of the level whose template is at `address` ("levels/L_004"); empty when it has
/// none.
std::vector<engine::DriverGesture> ReadRecordedGestures(const std::string& address, bool winning);

}  // namespace Games
