#pragma once
// A DrawList that rasterises into memory, for UI tests and screenshots: triangles with bilinear
// texture sampling and straight-alpha blending, rows stored top to bottom, y up like the window.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw.h"

namespace testing_support {

class SoftDrawList final : public engine::DrawList {
public:
    SoftDrawList(int width, int height, engine::Color clear = engine::Color::Rgb(0xFFF4E0));

    void Triangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                   std::span<const int> indices, engine::Blend blend = engine::Blend::Alpha) override;
    void PushClip(const engine::Rect& screenRect) override { clips_.push_back(screenRect); }
    void PopClip() override {
        if (!clips_.empty()) clips_.pop_back();
    }
    float PixelsPerUnit() const override { return 100; }

    /// The pixel at (x, y) from the lower left, RGBA 0..255.
    engine::Color At(int x, int y) const;
    bool SavePng(const std::string& path) const;
    int TriangleCount() const { return triangles_; }

private:
    int w_, h_;
    std::vector<float> rgba_;  // rows bottom to top
    std::vector<engine::Rect> clips_;
    int triangles_ = 0;
};

/// Draws every enabled canvas, in sorting order, into a fresh list.
void DrawCanvases(SoftDrawList& list);

}  // namespace testing_support
