#pragma once
// The colours of the picture a sprite draws now, for a mask that takes the picture over (a
// scratch mask, a destructible sprite). A sprite keeps no copy of its picture's colours (they live
// in the texture alone), so they are rasterised again from the same address off the main thread,
// held only until the mask has taken them, and then let go.

#include <cstdint>

#include "engine/content/assets.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

/// A picture's pixels as a mask reads them (rows top to bottom, see Pixel); empty when `data` is null.
struct PixelsView {
    const std::uint32_t* data = nullptr;
    int width = 0, height = 0;
    explicit operator bool() const { return data != nullptr; }
};

class SpritePixels {
public:
    SpritePixels() = default;
    ~SpritePixels() { Drop(); }
    SpritePixels(const SpritePixels&) = delete;
    SpritePixels& operator=(const SpritePixels&) = delete;

    /// The pixels of what `sprite` draws now; empty while they load (ask again in a later frame),
    /// when the sprite draws nothing yet, or when its texture keeps no pixels. Asked while the
    /// sprite's picture still loads, they are rasterised beside it and ready in the same frame.
    /// They stay valid until Drop, or until the next Take of another picture.
    PixelsView Take(SpriteRenderer& sprite);
    /// Lets the pixels go.
    void Drop();

private:
    AssetHandle<PicturePixels> load_;
};

}  // namespace engine
