#pragma once
// UI pictures: SVG files of the content folder rasterised at the density they are seen at (the
// renderer's Picture assets). A request returns at once: the picture when it is ready, else null
// while a worker rasterises it (the next frames draw it). Pictures are kept per file and density
// step, so every button body of a screen shares one texture with the sprites of the same file,
// until nothing draws them any more and assets are next unloaded.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {

struct UiPicture {
    std::shared_ptr<Texture> texture;
    /// The picture's own size in reference pixels (canvas units), from the SVG.
    Vec2 size{0, 0};
};

class UiPictures {
public:
    /// `address` rasterised at `pixelsPerUnit` window pixels per canvas unit.
    static std::shared_ptr<const UiPicture> Request(const std::string& address, float pixelsPerUnit);
    /// The SVG's size in reference pixels (its width and height, or its view box); 0 when unknown.
    static Vec2 NativeSize(const std::string& svgText);
    /// The picture could not be drawn at that density (missing, not an SVG); the error was logged.
    static bool Failed(const std::string& address, float pixelsPerUnit);
    /// Gives back the pictures that no image holds and no mesh draws (Assets::UnloadUnused asks
    /// for it, so a screen or level gone leaves none of its pictures behind).
    static void ReleaseUnused();
    /// Pictures kept now.
    static std::size_t Count();
    static void Clear();
};

}  // namespace engine
