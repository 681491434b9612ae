#pragma once
// Raw pointer events as the host reads them (mouse, touch, the driver), queued for the input
// module, which turns them into fingers in the fingers step. Positions are window pixels, y up
// from the bottom.

#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up, Cancel };
    Type type = Type::Down;
    int id = 0;  // 0 for the mouse; touches and driver fingers count from 1
    Vec2 position{0};
};

/// Device motion and keys the game reads as gestures (a shake, the space bar).
struct DeviceEvent {
    enum class Type { Acceleration, Shake, Key };
    Type type = Type::Acceleration;
    Vec3 acceleration{0};
    int key = 0;
};

class PointerQueue {
public:
    static void Push(const PointerEvent& e) { Events().push_back(e); }
    static void Push(const DeviceEvent& e) { Devices().push_back(e); }
    /// Takes what arrived since the last call (the input module, once a frame).
    static std::vector<PointerEvent> Take() { return std::exchange(Events(), {}); }
    static std::vector<DeviceEvent> TakeDevice() { return std::exchange(Devices(), {}); }

private:
    static std::vector<PointerEvent>& Events() {
        static std::vector<PointerEvent> events;
        return events;
    }
    static std::vector<DeviceEvent>& Devices() {
        static std::vector<DeviceEvent> events;
        return events;
    }
};

}  // namespace engine
