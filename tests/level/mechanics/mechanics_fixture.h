#pragma once
// Mechanics played by fingers through the ordinary input path: pointer events are queued as the
// host queues them, and the engine's fingers step turns them into finger events. With no camera
// the reference screen is assumed: a world point (x, y) is the pixel (540 + 100 x, 960 + 100 y).

#include <string>
#include <vector>

#include "engine/core/broadcaster.h"
#include "engine/input/pointer_events.h"
#include "level/doubles.h"
#include "level/level_fixture.h"

namespace level_test {

class MechanicsTest : public LevelTest {
protected:
    MechanicsTest();
    ~MechanicsTest() override;

    static engine::Vec2 Screen(engine::Vec2 world) { return {540 + 100 * world.x, 960 + 100 * world.y}; }
    void Down(engine::Vec2 world, int finger = 1);
    void Move(engine::Vec2 world, int finger = 1);
    void Up(engine::Vec2 world, int finger = 1);
    /// Down at `from`, along to `to` over `frames` frames, and up unless `lift` is false.
    void Stroke(engine::Vec2 from, engine::Vec2 to, int frames = 12, bool lift = true, int finger = 1);
    /// A back-and-forth rub over the box centred at `center`, `size` wide and high, ending lifted.
    void Rub(engine::Vec2 center, engine::Vec2 size, int rows = 8, int finger = 1);

    /// Gives the sprite of `object` a solid picture of `pixels` at 100 pixels a unit.
    void Paint(engine::Object& object, int width, int height);

    int Heard(const std::string& message) const;

    RecordingServices services;

private:
    std::vector<std::string> heard_;
    std::vector<engine::Connection> connections_;
};

}  // namespace level_test
