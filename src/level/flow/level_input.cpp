/*
 * Keeps one event per finger direction for the whole program, each a function-local static created
 * at its first use.
 */
#include "level/flow/level_input.h"

namespace VisualFlow {

engine::Event<const LevelFinger&>& LevelInput::OnFingerDown() {
    static engine::Event<const LevelFinger&> event;
    return event;
}

engine::Event<const LevelFinger&>& LevelInput::OnFingerUp() {
    static engine::Event<const LevelFinger&> event;
    return event;
}

}  // namespace VisualFlow
