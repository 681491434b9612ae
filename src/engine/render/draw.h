#pragma once
// The drawing contract between what is drawn (sprites, lines, particles, UI, masks, skeletons)
// and the renderer. Each frame the renderer asks every enabled Renderable, in draw order, to add
// triangles to a DrawList; consecutive triangles with the same texture and blend become one
// SDL_RenderGeometry call.
//
// Draw order: sorting layer (by its place in SortingLayers), then sorting order, then the order
// in which renderables were enabled. World renderables give positions in world units; the
// renderer projects them with the camera. Screen-space renderables (UI canvases) give pixels,
// y up from the bottom of the window.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A pixel in memory: the bytes red, green, blue, alpha in that order (what PNG files and the
/// GPU use, so nothing is converted on upload), straight alpha. Rows run top to bottom. Read and
/// make them with these rather than by shifting, which depends on the machine's byte order.
using Pixel = std::uint32_t;
inline Pixel PackPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t bytes[4] = {r, g, b, a};
    Pixel p;
    std::memcpy(&p, bytes, 4);
    return p;
}
inline Pixel PackPixel(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return PackPixel(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}
inline std::uint8_t AlphaOf(Pixel p) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &p, 4);
    return bytes[3];
}

/// Pixels on the GPU (and, when kept, in memory for alpha tests). Made by the renderer.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Replaces the pixels (see Pixel).
    virtual void Update(const std::uint32_t* rgba, int pitchPixels) = 0;
    /// Replaces the pixels of the rectangle at (x, y), `width` x `height` (rows top to bottom);
    /// `rgba` points at its top-left pixel, rows `pitchPixels` apart. Textures should override
    /// this with a real partial upload: the fallback rebuilds the whole from the kept copy.
    virtual void UpdateRegion(int x, int y, int width, int height, const std::uint32_t* rgba, int pitchPixels) {
        const std::vector<std::uint32_t>* kept = Pixels();
        if (!kept || x < 0 || y < 0 || x + width > Width() || y + height > Height()) return;
        std::vector<std::uint32_t> whole(*kept);
        for (int row = 0; row < height; ++row)
            std::copy(rgba + static_cast<std::size_t>(row) * pitchPixels,
                      rgba + static_cast<std::size_t>(row) * pitchPixels + width,
                      whole.begin() + static_cast<std::ptrdiff_t>((y + row) * Width() + x));
        Update(whole.data(), Width());
    }
    /// A copy of the pixels, if the texture keeps one (made with `keepPixels`, or in memory only;
    /// pictures keep a coarse opacity plane of their own instead).
    virtual const std::vector<std::uint32_t>* Pixels() const { return nullptr; }
    /// The renderer's own handle for it, or null for a texture that lives in memory only.
    virtual void* Native() const { return nullptr; }
};

/// Textures alive now, for the driver's statistics.
std::size_t LiveTextureCount();

/// A texture of `width` x `height` pixels (see Pixel; null for transparent). Works with no window too: then it lives in
/// memory only and always keeps its pixels. `keepPixels` keeps a copy in memory for alpha tests. Main thread only.
std::shared_ptr<Texture> CreateTexture(int width, int height, const std::uint32_t* rgba = nullptr,
                                       bool keepPixels = false);
/// The same from pixels handed over whole (`width` x `height`, tightly packed): they go to the
/// renderer as they are, with nothing copied on the calling thread.
std::shared_ptr<Texture> CreateTexture(int width, int height, std::vector<Pixel>&& rgba);

enum class Blend { Alpha, Additive, Multiply, None };

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class DrawList {
public:
    virtual ~DrawList() = default;
    /// Adds triangles; `indices` index `vertices` three at a time. A null texture is flat colour.
    virtual void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           Blend blend = Blend::Alpha) = 0;
    /// Adds one quad: corners in order around it (two triangles 0-1-2 and 0-2-3).
    void Quad(const Texture* texture, const Vertex (&corners)[4], Blend blend = Blend::Alpha) {
        static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
        Triangles(texture, corners, kQuad, blend);
    }
    /// Keeps what follows inside `rect` (pixels of the target, y up) until PopClip. Clips nest:
    /// the inner one is cut to the outer.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    /// The camera in use: target pixels per world unit (1 in screen space).
    virtual float PixelsPerUnit() const = 0;
};

/// Named sorting layers, drawn in this order ("Default" is always there, and a name that is not
/// in the list draws as Default).
class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& Names();
};

class Renderable : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    /// Screen space (UI) instead of world space.
    bool screenSpace = false;

    static void Describe(Fields<Renderable>& f) {
        f.Optional("sortingLayer", &Renderable::sortingLayer);
        f.Optional("sortingOrder", &Renderable::sortingOrder);
    }

    virtual void Draw(DrawList& list) = 0;
    /// The world rectangle it covers, when it knows one (sprites and lines do).
    virtual std::optional<Rect> Bounds() { return std::nullopt; }

    void OnEnable() override;
    void OnDisable() override;
    /// Every enabled renderable, in the order they were enabled.
    static const std::vector<Renderable*>& Enabled();
    std::uint64_t EnableSerial() const { return serial_; }

private:
    std::uint64_t serial_ = 0;
};

}  // namespace engine
