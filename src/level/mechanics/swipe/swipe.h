#pragma once
// Swipe: one quick stroke that starts inside `startingArea` and goes in `direction`. The engine
// classifies a release as a swipe; this action asks where the finger went down and which way the
// whole stroke went: up or down when it is more vertical than horizontal, else right or left (a
// stroke of no length counts as left). A swipe from the area the wrong way is not accepted, and
// it takes back an acceptance earlier in the same frame. Nothing is broadcast.
//
// A cancelled run ends as cancelled; its handler stays until the component is disposed.

#include "engine/core/fields.h"
#include "engine/input/finger.h"
#include "level/areas/areas.h"
#include "level/flow/visual_action.h"
#include "level/mechanics/mechanic.h"

namespace VisualFlow {

enum class SwipeDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

/// The way a stroke of screen delta `delta` (pixels, y up) goes.
SwipeDirection ClassifySwipe(engine::Vec2 delta);

class Swipe final : public VisualAction, public IMechanic {
public:
    static void Describe(engine::Fields<Swipe>& f) {
        f.Inherit<VisualAction>();
        f.Optional("startingArea", &Swipe::startingArea);
        f.Optional("direction", &Swipe::direction);
    }
    engine::Ref<BaseArea> startingArea;
    SwipeDirection direction = SwipeDirection::Up;
    bool complete = false;

    void FingerSwipeHandler(const engine::Finger& finger);
    void Dispose() override;

protected:
    engine::Task<> OnExecuting(engine::CancellationToken token) override;
};

}  // namespace VisualFlow

template <>
struct engine::EnumNames<VisualFlow::SwipeDirection> {
    static constexpr std::pair<const char*, VisualFlow::SwipeDirection> entries[] = {
        {"Up", VisualFlow::SwipeDirection::Up},
        {"Down", VisualFlow::SwipeDirection::Down},
        {"Right", VisualFlow::SwipeDirection::Right},
        {"Left", VisualFlow::SwipeDirection::Left}};
};
