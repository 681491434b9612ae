// The UI on the engine's fingers: each finger's down, move and lift becomes a pointer event of
// the event system, and the fingers learn which touches began on the controls.

#include <memory>

#include "engine/input/fingers.h"
#include "engine/scene/engine.h"
#include "engine/ui/events.h"

namespace engine {
namespace {
bool& Attached() {
    static bool attached = false;
    return attached;
}

/// Lives as long as the engine's hooks: when that engine goes, the next one attaches afresh.
struct Link {
    ~Link() { Attached() = false; }
};

void Down(const Finger& f) { EventSystem::Dispatch({PointerEvent::Type::Down, f.index, f.screenPosition}); }
void Move(const Finger& f) {
    if (f.down && !f.up && f.ScreenDelta() != Vec2(0))
        EventSystem::Dispatch({PointerEvent::Type::Move, f.index, f.screenPosition});
}
void Up(const Finger& f) {
    EventSystem::Dispatch(
        {f.cancelled ? PointerEvent::Type::Cancel : PointerEvent::Type::Up, f.index, f.screenPosition});
}
}  // namespace

void EventSystem::Attach() {
    if (Attached() || !Engine::HasCurrent()) return;
    Attached() = true;
    auto link = std::make_shared<Link>();
    Engine::Current().Hook(Phase::EndOfFrame, [link] {});
    Fingers::SetControlsTest([](Vec2 screen) { return EventSystem::IsOverUi(screen); });
    Fingers::FingerDown().Add(&Down);
    Fingers::FingerUpdate().Add(&Move);
    Fingers::FingerUp().Add(&Up);
}

}  // namespace engine
