/*
 * Builds the longer gestures out of the header's Down, Move and Up, which each queue one event and
 * step the engine once, so a gesture's length is counted in frames. The constructor puts up the
 * camera and starts noting "interaction" broadcasts for Heard. The destructor drops that listener
 * and empties both queues, which are static and would carry leftover events into the next test.
 */
#include "level/mechanics2/touch_fixture.h"

#include <algorithm>

#include "engine/input/fingers.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/flow/timeline.h"

namespace level_test {

TouchTest::TouchTest() {
    engine::Object& camera = World().Create("Camera");
    camera.SetPosition({0, 0, -5});
    camera.AddComponent<engine::Camera>().FitTo(1080, 1920);
    interaction_ = engine::Broadcaster::AddListener<>("interaction", [this] { heard_.push_back("interaction"); });
}

TouchTest::~TouchTest() {
    engine::Broadcaster::RemoveListener<>("interaction", interaction_);
    engine::PointerQueue::Take();
    engine::PointerQueue::TakeDevice();
}

void TouchTest::Flick(engine::Vec2 from, engine::Vec2 to, int frames, int finger) {
    Down(from, finger);
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / frames), finger);
    Up(to, finger);
}

void TouchTest::Hold(engine::Vec2 world, float seconds, int finger) {
    // The half rounds to the nearest frame: 0.5 s gives 30.5, cut to 30 moves.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) Move(world, finger);
}

void TouchTest::Play(engine::Object& level) {
    run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Step();
}

int TouchTest::Heard(const std::string& message) const {
    return static_cast<int>(std::count(heard_.begin(), heard_.end(), message));
}

std::size_t TouchTest::TouchHandlers() {
    using engine::Fingers;
    return Fingers::FingerDown().Count() + Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count() +
           Fingers::FingerTap().Count() + Fingers::FingerSwipe().Count();
}

}  // namespace level_test
