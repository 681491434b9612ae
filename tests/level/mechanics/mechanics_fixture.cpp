/*
 * Turns gestures given in world units into queued pointer events and records two broadcasts for
 * the tests to count. Down, Move and Up each push one event and step once, so a gesture is spread
 * over frames; Stroke and Rub are built from these three. The constructor's listeners append to
 * heard_, which Heard counts, and the destructor takes them off again.
 */
#include "level/mechanics/mechanics_fixture.h"

#include <algorithm>

#include "engine/render/draw.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace level_test {

namespace {
constexpr const char* kWatched[] = {"interaction", "stoptimer"};
}

MechanicsTest::MechanicsTest() {
    connections_.push_back(engine::Broadcaster::AddListener<>(kWatched[0], [this] { heard_.push_back(kWatched[0]); }));
    connections_.push_back(
        engine::Broadcaster::AddListener<bool>(kWatched[1], [this](bool) { heard_.push_back(kWatched[1]); }));
}

MechanicsTest::~MechanicsTest() {
    // Connections are looked up by position, so these indices must follow the order of the pushes
    // in the constructor.
    engine::Broadcaster::RemoveListener<>(kWatched[0], connections_[0]);
    engine::Broadcaster::RemoveListener<bool>(kWatched[1], connections_[1]);
    engine::PointerQueue::Take();
}

void MechanicsTest::Down(engine::Vec2 world, int finger) {
    engine::PointerQueue::Push(engine::PointerEvent{engine::PointerEvent::Type::Down, finger, Screen(world)});
    Step();
}

void MechanicsTest::Move(engine::Vec2 world, int finger) {
    engine::PointerQueue::Push(engine::PointerEvent{engine::PointerEvent::Type::Move, finger, Screen(world)});
    Step();
}

void MechanicsTest::Up(engine::Vec2 world, int finger) {
    engine::PointerQueue::Push(engine::PointerEvent{engine::PointerEvent::Type::Up, finger, Screen(world)});
    Step();
}

void MechanicsTest::Stroke(engine::Vec2 from, engine::Vec2 to, int frames, bool lift, int finger) {
    Down(from, finger);
    // The press has a step of its own; from x -2 to 0.5 in 10 frames the finger then moves 0.25 a
    // step and reaches `to` on the last.
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / frames), finger);
    if (lift) Up(to, finger);
}

void MechanicsTest::Rub(engine::Vec2 center, engine::Vec2 size, int rows, int finger) {
    const engine::Vec2 lo = center - size * 0.5f;
    Down(lo, finger);
    // `rows` counts gaps, not passes: 8 rows over a height of 2.2 make 9 passes 0.275 apart. Odd
    // passes run right to left, so the finger does not jump across the box between two of them.
    for (int r = 0; r <= rows; ++r) {
        const float y = lo.y + size.y * static_cast<float>(r) / rows;
        const bool right = r % 2 == 0;
        for (int i = 0; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6;
            Move({lo.x + size.x * (right ? t : 1 - t), y}, finger);
        }
    }
    Up({lo.x, lo.y + size.y}, finger);
}

void MechanicsTest::Paint(engine::Object& object, int width, int height) {
    auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height,
                                      engine::PackPixel(0x9C, 0x9B, 0xB8, 0xFF));
    sprite->SetTexture(engine::CreateTexture(width, height, pixels.data(), true),
                       {static_cast<float>(width) / 100, static_cast<float>(height) / 100});
}

int MechanicsTest::Heard(const std::string& message) const {
    return static_cast<int>(std::count(heard_.begin(), heard_.end(), message));
}

}  // namespace level_test
