#pragma once
// ScratchSurface: the pixels behind a scratch mask, on the CPU. It keeps the picture, a mask of
// how much of each pixel is kept (255 whole, 0 rubbed away), the picture as it shows through the
// mask, and what changed in each 64 x 64 tile since the last flush. Counts of opaque and erased pixels
// are kept up to date pixel by pixel as the brush passes, so progress is exact and reading it
// costs nothing; a stroke costs what the brush covers, whatever the picture's size.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/mask/brush.h"

namespace engine {

enum class ScratchMode { Erase = 0, Restore = 1 };

class ScratchSurface {
public:
    static constexpr int kTile = 64;

    /// Takes a copy of the picture (Pixel words of draw.h, rows top to bottom); everything is kept.
    void Reset(const std::uint32_t* rgba, int width, int height);
    bool Valid() const { return width_ > 0 && height_ > 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Rubs (or paints back) along a stroke. Returns whether any pixel changed.
    bool Stroke(const BrushStroke& stroke, ScratchMode mode);
    /// Every pixel whole again.
    void Clear();
    /// Every pixel rubbed away.
    void Fill();

    /// Erased opaque pixels over opaque pixels, 0 to 1; 0 for a picture with none.
    float Progress() const { return opaque_ ? static_cast<float>(erased_) / static_cast<float>(opaque_) : 0.0f; }
    int OpaqueCount() const { return opaque_; }
    int ErasedCount() const { return erased_; }
    /// Grows on every change of the mask.
    std::uint64_t Version() const { return version_; }

    /// How much of pixel (x, y) is kept, 0 to 255.
    std::uint8_t Kept(int x, int y) const { return kept_[static_cast<std::size_t>(y) * width_ + x]; }
    /// The picture as it shows through the mask (alpha times kept), rows top to bottom.
    const std::uint32_t* Shown() const { return shown_.data(); }

    bool Dirty() const { return dirtyCount_ > 0; }
    /// Brings the shown pixels up to date where they changed and hands each changed run of tiles
    /// (one rectangle per run of a tile row, as tight as the changes) to `upload` with a pointer
    /// into Shown() and its pitch.
    void Flush(const std::function<void(const PixelBounds&, const std::uint32_t*, int pitch)>& upload);

private:
    void MarkDirty(int x0, int x1, int y);
    void MarkAllDirty();
    void Compose(const PixelBounds& r);
    bool IsOpaque(std::size_t i) const { return AlphaOf(source_[i]) >= kOpaqueAlpha; }

    int width_ = 0, height_ = 0;
    int tilesX_ = 0, tilesY_ = 0;
    std::vector<std::uint32_t> source_;
    std::vector<std::uint32_t> shown_;
    std::vector<std::uint8_t> kept_;
    std::vector<PixelBounds> dirty_;  // what changed in each tile since the last flush
    int dirtyCount_ = 0;
    int opaque_ = 0;
    int erased_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
