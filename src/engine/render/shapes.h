#pragma once
// Built-in textures for what is drawn without a picture: a soft-edged disc (round line caps and
// joins, sparkles) and a white square (confetti, flat panels). The disc's edge fades over a few
// texels, so shapes drawn with it have smooth edges at any size. Made on first use by the
// current renderer; main thread only.

#include "engine/render/draw.h"

namespace engine {

class Shapes {
public:
    /// A white disc filling the texture, opaque inside, fading to clear at its rim.
    static const Texture& Disc();
    /// A white square with softened edges.
    static const Texture& Square();
    /// The disc's texture width; its soft rim is this many times thinner than the texture.
    static constexpr int kDiscSize = 128;
    /// Drops the textures (when the renderer that made them goes).
    static void Reset();
};

}  // namespace engine
