#pragma once
// Screen proportions: the exact ratio of a size as whole numbers, and the bucket of ratios the
// game's cameras and canvases are tuned for. Ratios are written width:height in portrait use.

#include <utility>

#include "engine/core/math.h"

struct AspectRatio {
    using Pair = std::pair<int, int>;
    /// The smallest i with width/height * i whole to two decimals: 1080x1920 gives (9, 16). A zero,
    /// negative or non-finite size gives (0, 0).
    static Pair GetAspectRatio(float width, float height, bool debug = false);
    static Pair GetAspectRatio(engine::Vec2 size, bool debug = false) { return GetAspectRatio(size.x, size.y, debug); }
    /// The bucket of width/height: (9, 21), (9, 20), (18, 39), (9, 18), (9, 16), (2, 3) or (3, 4);
    /// false with (0, 0) below 0.42.
    static bool GetAspectRatio(float width, float height, Pair& pair);
    /// The drawable size of the main camera's window, or the reference 1080x1920 without one.
    static engine::Vec2 ScreenSize();
};
