#pragma once
// Picture: an SVG drawing rasterised at one density, as an asset of engine::Assets. One SVG pixel
// is one reference pixel (100 to a world unit); a picture made at scale 0.5 (a 540-wide window)
// of a 430x230 SVG is 215x115 pixels. The SVG is read and rasterised on a worker (a full screen
// takes tens of milliseconds) and uploaded in Finish on the main thread. Pictures are cached by
// file and scale, so every sprite of one file at one density shares a texture.
//
//     auto handle = Assets::Load<Picture>(Picture::Address("art/props/cloud.svg", 0.5f));
//
// Once uploaded, a picture keeps in memory only a coarse plane of its opacity for hit tests; its
// colours live in the texture alone. What must edit the colours (a mask that rubs or cuts a
// sprite's picture) loads PicturePixels of the same address, a copy rasterised for it alone.
//
// A file that is missing or is no SVG is a load error naming the file.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"
#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {

/// The opacity of a picture, one byte for each cell of kCell x kCell pixels (their mean), rows
/// top to bottom: a sixteenth of the memory of the pixels, and finer than a fingertip.
struct OpacityPlane {
    static constexpr int kCell = 2;
    int width = 0, height = 0;  // in cells
    std::vector<std::uint8_t> values;

    /// The plane of `width` x `height` pixels (see Pixel).
    static OpacityPlane Of(const std::vector<std::uint32_t>& pixels, int width, int height);
    /// Opacity 0..1 at `uv` (0,0 top left, 1,1 bottom right); 0 outside or when empty.
    float At(Vec2 uv) const;
};

struct Picture {
    std::string file;     // the SVG's address
    float scale = 1;      // texture pixels per SVG pixel
    Vec2 naturalSize{0};  // the drawing's own size, in SVG (reference) pixels
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // the worker's result, until Finish uploads it
    std::shared_ptr<Texture> texture;
    OpacityPlane opacity;  // for hit tests

    /// The drawing's size in world units.
    Vec2 SizeInUnits() const { return naturalSize / kPixelsPerUnit; }
    /// Opacity 0..1 at `uv` (0,0 top left, 1,1 bottom right); 0 outside.
    float AlphaAt(Vec2 uv) const;

    /// The asset address of `file` rasterised at `scale`, rounded so near densities share.
    static std::string Address(std::string_view file, float scale);
    /// Splits an address made by Address; false when it is not one.
    static bool ParseAddress(std::string_view address, std::string& file, float& scale);
    /// Rounds a wanted scale to the one Address keeps.
    static float QuantizeScale(float scale);
};

/// A picture's pixels in memory, rasterised from the same address as the Picture (so of the same
/// size), with no texture: for what takes a sprite's picture over and edits it.
struct PicturePixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // see Pixel
};

/// The natural size (SVG pixels) written in an SVG's root element: its width and height, else
/// its view box. Throws ContentError naming `file` when there is none.
Vec2 SvgNaturalSize(std::string_view text, const std::string& file);

template <>
struct AssetKind<Picture> {
    static std::shared_ptr<Picture> Load(const std::string& address);
    static void Finish(Picture& picture);
};

template <>
struct AssetKind<PicturePixels> {
    static std::shared_ptr<PicturePixels> Load(const std::string& address);
};

}  // namespace engine
