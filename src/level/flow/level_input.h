#pragma once
// The global finger events that level actions, hints and conditions listen to. The touch input
// raises them once per finger going down or up, anywhere on the screen; handlers are identified
// by object and member function and go with their object. Until the engine's touch input is in,
// whoever owns the input (the host, the driver, a test) raises them through Raise*.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace VisualFlow {

struct LevelFinger {
    int index = 0;
    engine::Vec2 screenPosition{0};
    engine::Vec2 startScreenPosition{0};
    /// The finger began over the screen's controls.
    bool startedOverGui = false;
};

class LevelInput {
public:
    static engine::Event<const LevelFinger&>& OnFingerDown();
    static engine::Event<const LevelFinger&>& OnFingerUp();
    static void RaiseFingerDown(const LevelFinger& finger) { OnFingerDown().Invoke(finger); }
    static void RaiseFingerUp(const LevelFinger& finger) { OnFingerUp().Invoke(finger); }
    /// Handlers on both events (for leak checks).
    static std::size_t HandlerCount() { return OnFingerDown().Count() + OnFingerUp().Count(); }
};

/// An object the player may select and drag; disabling the component takes that away.
class ISelectable : public engine::Component {};

}  // namespace VisualFlow
