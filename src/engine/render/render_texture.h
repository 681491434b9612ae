#pragma once
// RenderTexture: a texture that is also a place to draw. A camera can draw its world into one
// (Camera::targetTexture), and code can draw into one with Renderer::DrawInto (the erase mask,
// the scanner's lens). It is drawn like any other texture. With no window it lives in memory:
// Clear and Update work, drawing into it does nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {

class RenderTexture : public Texture {
public:
    /// Fills every pixel with `color` (straight alpha).
    virtual void Clear(const Color& color) = 0;
    /// The pixels as they are on the GPU now (see Pixel). Slow: it waits
    /// for the GPU; read once per change, not once per frame.
    virtual std::vector<std::uint32_t> ReadPixels() const = 0;
};

/// A render texture of `width` x `height` pixels, cleared to transparent. Main thread only.
std::shared_ptr<RenderTexture> CreateRenderTexture(int width, int height);

}  // namespace engine
