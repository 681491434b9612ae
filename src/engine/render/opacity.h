#pragma once
// Textures of white pixels that differ only in opacity: letters, drawn white and tinted by
// whoever draws them. Such a texture is kept and sent as a byte a pixel, a quarter of the
// copying, and widened to pixels where it is uploaded: on the render thread for a texture on the
// GPU.

#include <cstddef>
#include <cstdint>

#include "engine/render/draw.h"

namespace engine {

/// White pixels of the opacities `alpha`, `count` of them, into `out`.
void WidenOpacity(const std::uint8_t* alpha, std::size_t count, Pixel* out);

/// Replaces the rectangle at (x, y), `width` x `height`, of `texture` with white pixels of the
/// opacities `alpha` points at (its top-left pixel; rows `pitch` bytes apart). Main thread only.
void UpdateOpacity(Texture& texture, int x, int y, int width, int height, const std::uint8_t* alpha, int pitch);

}  // namespace engine
