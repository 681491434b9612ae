/*
 * Reduces a screen size to a width:height pair in two ways: a search for the exact whole-number
 * ratio, and a table of thresholds that tolerates odd sizes. Both work on width divided by height.
 */
#include "framework/widgets/aspect_ratio.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace {
// Under the default rounding mode nearbyint sends halves to the even neighbour, so 2.5 becomes 2.
double RoundEven(double x, int decimals) {
    double scale = std::pow(10.0, decimals);
    return std::nearbyint(x * scale) / scale;
}
}  // namespace

AspectRatio::Pair AspectRatio::GetAspectRatio(float width, float height, bool debug) {
    float r = width / height;
    if (!std::isfinite(r) || !(width > 0) || !(height > 0)) return {0, 0};
    // Every ratio of floats turns whole within 100 steps at two decimals; the bound keeps a
    // strange size from searching for ever.
    for (int i = 1; i <= 100000; ++i) {
        float f = r * static_cast<float>(i);
        // For 1080x1920 r is 0.5625: i = 9 gives 5.06 against 5 and goes on, i = 16 gives 9 on
        // both sides and returns (9, 16).
        if (RoundEven(f, 2) == RoundEven(f, 0)) {
            if (debug) engine::Log::Info(fmt::format("Aspect ratio is {}:{} (Resolution: {}x{})", f, i, width, height));
            return {static_cast<int>(RoundEven(f, 0)), i};
        }
    }
    return {0, 0};
}

bool AspectRatio::GetAspectRatio(float width, float height, Pair& pair) {
    float r = width / height;
    pair = {0, 0};
    // Written as a negation so that NaN, from 0 by 0, is refused too. 1080x2340 is about 0.4615
    // and lands in (18, 39).
    if (!(r >= 0.42f)) return false;
    if (r < 0.44f)
        pair = {9, 21};
    else if (r < 0.46f)
        pair = {9, 20};
    else if (r < 0.5f)
        pair = {18, 39};
    else if (r < 0.56f)
        pair = {9, 18};
    else if (r < 0.6f)
        pair = {9, 16};
    else if (r < 0.7f)
        pair = {2, 3};
    else
        pair = {3, 4};
    return true;
}

engine::Vec2 AspectRatio::ScreenSize() {
    if (auto* camera = engine::Camera::Main())
        return {static_cast<float>(camera->WindowWidth()), static_cast<float>(camera->WindowHeight())};
    return {1080, 1920};
}
