#pragma once
// Touch mechanics played through the ordinary input path: pointer and device events are queued
// as the host queues them and the engine's fingers step turns them into fingers, taps, swipes and
// shakes. A camera fitted to a 1080 x 1920 window stands where the game's does, so a world point
// (x, y) is the window pixel (540 + 100 x, 960 + 100 y), y up.

#include <string>
#include <vector>

#include "engine/core/broadcaster.h"
#include "engine/input/pointer_events.h"
#include "level/doubles.h"
#include "level/level_fixture.h"

namespace level_test {

class TouchTest : public LevelTest {
protected:
    TouchTest();
    ~TouchTest() override;

    static engine::Vec2 Screen(engine::Vec2 world) { return {540 + 100 * world.x, 960 + 100 * world.y}; }
    void Push(engine::PointerEvent::Type type, engine::Vec2 world, int finger = 1) {
        engine::PointerQueue::Push(engine::PointerEvent{type, finger, Screen(world)});
    }
    void Down(engine::Vec2 world, int finger = 1) {
        Push(engine::PointerEvent::Type::Down, world, finger);
        Step();
    }
    void Move(engine::Vec2 world, int finger = 1) {
        Push(engine::PointerEvent::Type::Move, world, finger);
        Step();
    }
    void Up(engine::Vec2 world, int finger = 1) {
        Push(engine::PointerEvent::Type::Up, world, finger);
        Step();
    }
    /// A short, still touch: down, a frame, up.
    void Tap(engine::Vec2 world, int finger = 1) {
        Down(world, finger);
        Up(world, finger);
    }
    /// A quick stroke from `from` to `to` over `frames` frames, then up.
    void Flick(engine::Vec2 from, engine::Vec2 to, int frames = 4, int finger = 1);
    /// Holds a finger still at `world` for `seconds` (it is already down).
    void Hold(engine::Vec2 world, float seconds, int finger = 1);
    /// A device event as the host sends it (the space bar is a Shake).
    void Device(engine::DeviceEvent::Type type, engine::Vec3 acceleration = {0, 0, -1}) {
        engine::PointerQueue::Push(engine::DeviceEvent{type, acceleration, 0});
        Step();
    }

    /// Runs the level's timeline and keeps its task.
    void Play(engine::Object& level);
    int Heard(const std::string& message) const;
    /// Handlers on every finger event the touch mechanics use.
    static std::size_t TouchHandlers();

    RecordingServices services;
    engine::Task<> run;

private:
    std::vector<std::string> heard_;
    engine::Connection interaction_;
};

}  // namespace level_test
