#pragma once

namespace level_layer {

/// The tap, hold, swipe, shake, scrub and finger-down mechanics, the erase-target conditions and
/// the story captions.
void RegisterTouchMechanics();

}  // namespace level_layer
