#include "engine/scene/time.h"

namespace engine {

Time::Clock& Time::State() {
    static Clock clock;
    return clock;
}

void Time::Advance(double realSeconds) {
    Clock& c = State();
    // A long stall (a breakpoint, a dragged window) must not become one huge game step.
    if (realSeconds > 0.1) realSeconds = 0.1;
    if (realSeconds < 0) realSeconds = 0;
    c.unscaledDelta = static_cast<float>(realSeconds);
    c.delta = c.unscaledDelta * c.scale;
    c.unscaledTime += realSeconds;
    c.time += c.delta;
    ++c.frame;
}

void Time::Reset() { State() = Clock{}; }

}  // namespace engine
