#pragma once
// A small software rasteriser for looking at skeletons in tests: a DrawList that paints triangles
// (textured, straight alpha) into a pixel buffer, pictures rasterised from SVG through SDL_image
// the way the game loads them, and PNG output.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw.h"

namespace testing_support {

/// A texture that lives in memory only: 0xRRGGBBAA words, rows top to bottom.
class MemoryTexture final : public engine::Texture {
public:
    MemoryTexture(int w, int h, std::vector<std::uint32_t> pixels) : w_(w), h_(h), pixels_(std::move(pixels)) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Update(const std::uint32_t* rgba, int pitch) override;
    const std::vector<std::uint32_t>* Pixels() const override { return &pixels_; }

private:
    int w_, h_;
    std::vector<std::uint32_t> pixels_;
};

/// SVG files by content address, rasterised once at one scale.
class SvgTextures {
public:
    explicit SvgTextures(float scale) : scale_(scale) {}
    const engine::Texture* Get(const std::string& address);

private:
    float scale_;
    std::map<std::string, std::unique_ptr<MemoryTexture>> cache_;
};

class SoftCanvas final : public engine::DrawList {
public:
    /// `width` x `height` pixels showing world point `center` at `pixelsPerUnit`.
    SoftCanvas(int width, int height, engine::Vec2 center, float pixelsPerUnit, std::uint32_t background);

    void Triangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                   std::span<const int> indices, engine::Blend blend = engine::Blend::Alpha) override;
    void PushClip(const engine::Rect&) override {}
    void PopClip() override {}
    float PixelsPerUnit() const override { return ppu_; }

    /// Pixels whose colour differs from the background.
    int Painted() const;
    bool SavePng(const std::string& path) const;
    /// Copies this canvas into `sheet` with its top-left at (x, y).
    void BlitInto(SoftCanvas& sheet, int x, int y) const;

private:
    int w_, h_;
    engine::Vec2 center_;
    float ppu_;
    std::uint32_t background_;
    std::vector<float> rgba_;  // 4 floats a pixel, straight alpha over an opaque page
};

}  // namespace testing_support
