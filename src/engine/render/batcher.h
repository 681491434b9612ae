#pragma once
// Batcher: the DrawList the renderer hands to renderables. It projects positions into target
// pixels (y down, as the GPU wants them), turns colours into bytes, and merges consecutive
// triangles that share a texture, a blend and a clip into one batch. Whenever one of those
// changes, or on Flush, the batch goes to the sink as a single geometry call.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw.h"

namespace engine {

/// One vertex as the GPU takes it; the same layout as SDL_Vertex.
struct GpuVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

/// A rectangle of target pixels, y down from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Batch {
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    std::optional<PixelRect> clip;
    std::span<const GpuVertex> vertices;
    std::span<const int> indices;
};

/// Where finished batches go: the SDL renderer, or a recorder in tests.
class GeometrySink {
public:
    virtual ~GeometrySink() = default;
    virtual void Submit(const Batch& batch) = 0;
};

/// World (or screen) positions to target pixels: x' = x * scaleX + offsetX, y' = y * scaleY +
/// offsetY, with y' down.
struct Projection {
    float scaleX = 1, scaleY = -1, offsetX = 0, offsetY = 0;
    /// Target pixels per unit, for renderables that size themselves on screen.
    float pixelsPerUnit = 1;

    /// The view of `eye` showing `viewSize` units in the viewport (pixels, y up) of a target
    /// `targetHeight` pixels high.
    static Projection World(Vec2 eye, Vec2 viewSize, const Rect& viewport, float targetHeight);
    /// Pixels with y up from the bottom of a target `targetHeight` pixels high.
    static Projection Screen(float targetHeight);
};

class Batcher final : public DrawList {
public:
    explicit Batcher(GeometrySink& sink) : sink_(&sink) {}

    /// Sends later batches to `sink` (the renderer keeps one batcher, and its buffers, for good).
    void SetSink(GeometrySink& sink) {
        Flush();
        sink_ = &sink;
    }
    /// Starts drawing into a target `targetHeight` pixels high, seen through `projection`.
    void Begin(const Projection& projection, float targetHeight);
    /// Hands over what is pending.
    void Flush();

    void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                   Blend blend = Blend::Alpha) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    float PixelsPerUnit() const override { return projection_.pixelsPerUnit; }

    /// Batches handed over and triangles drawn since Begin.
    int BatchCount() const { return batches_; }
    int TriangleCount() const { return triangles_; }

private:
    GeometrySink* sink_;
    Projection projection_;
    float targetHeight_ = 0;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::Alpha;
    std::vector<std::optional<PixelRect>> clips_;
    std::vector<GpuVertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
    int triangles_ = 0;
};

}  // namespace engine
