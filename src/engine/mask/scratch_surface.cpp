/*
 * Keeps four views of one picture in step: source_ never changes after Reset, kept_ holds the
 * mask, shown_ is their product, and dirty_ says where shown_ is behind. Stroke, Clear and Fill
 * change kept_, adjust erased_, raise the version and mark tiles; Flush alone composes and clears
 * the marks. Shown() is therefore current only after a Flush.
 */
#include "engine/mask/scratch_surface.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A pixel counts as erased once less than half of it is kept.
constexpr std::uint8_t kErasedBelow = 128;
}  // namespace

void ScratchSurface::Reset(const std::uint32_t* rgba, int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    std::size_t n = static_cast<std::size_t>(width_) * height_;
    source_.assign(rgba, rgba ? rgba + n : rgba);
    source_.resize(n, 0);
    shown_ = source_;
    kept_.assign(n, 255);
    // Rounds up so that a partial tile at the edge counts: 130 pixels take 3 tiles.
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    dirty_.assign(static_cast<std::size_t>(tilesX_) * tilesY_, PixelBounds{});
    dirtyCount_ = 0;
    opaque_ = 0;
    for (std::size_t i = 0; i < n; ++i) opaque_ += IsOpaque(i) ? 1 : 0;
    erased_ = 0;
    ++version_;
    MarkAllDirty();
}

bool ScratchSurface::Stroke(const BrushStroke& stroke, ScratchMode mode) {
    if (!Valid()) return false;
    bool changed = false;
    int rowY = -1, rowX0 = 0, rowX1 = 0;
    auto endRow = [&] {
        if (rowY >= 0) MarkDirty(rowX0, rowX1, rowY);
        rowY = -1;
    };
    RasterizeStroke(stroke, width_, height_, [&](int x, int y, float coverage) {
        std::size_t i = static_cast<std::size_t>(y) * width_ + x;
        std::uint8_t old = kept_[i];
        int c = static_cast<int>(std::lround(coverage * 255.0f));
        // Takes the lower of old and new, so passing twice over a soft rim doesn't wear it
        // further. Coverage 0.5 rounds to 128 and leaves 127, just under kErasedBelow, so an
        // opaque pixel that was whole adds 1 to erased_; restoring it to 128 or more takes that 1
        // back.
        std::uint8_t now = mode == ScratchMode::Erase ? static_cast<std::uint8_t>(std::min<int>(old, 255 - c))
                                                      : static_cast<std::uint8_t>(std::max<int>(old, c));
        if (now == old) return;
        kept_[i] = now;
        changed = true;
        if (IsOpaque(i)) erased_ += (now < kErasedBelow) - (old < kErasedBelow);
        if (y != rowY) {
            endRow();
            rowY = y;
            rowX0 = x;
        }
        // The span is right only if a row's pixels come together and from left to right.
        rowX1 = x + 1;
    });
    // No later row follows to close the last one, so it is marked here.
    endRow();
    if (changed) ++version_;
    return changed;
}

void ScratchSurface::Clear() {
    std::fill(kept_.begin(), kept_.end(), 255);
    erased_ = 0;
    ++version_;
    MarkAllDirty();
}

void ScratchSurface::Fill() {
    std::fill(kept_.begin(), kept_.end(), 0);
    erased_ = opaque_;
    ++version_;
    MarkAllDirty();
}

void ScratchSurface::MarkDirty(int x0, int x1, int y) {
    int ty = y / kTile;
    // x1 is exclusive, hence the - 1. A span from 60 to 130 touches tiles 0 to 2, as 60-64, 64-128
    // and 128-130.
    for (int tx = x0 / kTile, end = (x1 - 1) / kTile; tx <= end; ++tx) {
        PixelBounds& d = dirty_[static_cast<std::size_t>(ty) * tilesX_ + tx];
        if (d.Empty()) ++dirtyCount_;
        d = d.Union({std::max(x0, tx * kTile), y, std::min(x1, (tx + 1) * kTile), y + 1});
    }
}

void ScratchSurface::MarkAllDirty() {
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_; ++tx)
            dirty_[static_cast<std::size_t>(ty) * tilesX_ + tx] = {
                tx * kTile, ty * kTile, std::min(width_, (tx + 1) * kTile), std::min(height_, (ty + 1) * kTile)};
    dirtyCount_ = static_cast<int>(dirty_.size());
}

void ScratchSurface::Compose(const PixelBounds& r) {
    for (int y = r.y0; y < r.y1; ++y) {
        std::size_t row = static_cast<std::size_t>(y) * width_;
        for (int x = r.x0; x < r.x1; ++x) {
            std::uint32_t p = source_[row + x];
            unsigned a = AlphaOf(p) * kept_[row + x];
            // Adding 127 rounds to nearest: alpha 200 with 128 kept gives 25727 / 255 = 100, and
            // 255 kept returns the alpha unchanged.
            shown_[row + x] = WithAlpha(p, static_cast<std::uint8_t>((a + 127) / 255));
        }
    }
}

void ScratchSurface::Flush(const std::function<void(const PixelBounds&, const std::uint32_t*, int pitch)>& upload) {
    if (!dirtyCount_) return;
    for (int ty = 0; ty < tilesY_; ++ty) {
        for (int tx = 0; tx < tilesX_;) {
            PixelBounds* d = &dirty_[static_cast<std::size_t>(ty) * tilesX_ + tx];
            if (d->Empty()) {
                ++tx;
                continue;
            }
            // A run of changed tiles in this row goes up as one rectangle: the union of what
            // changed in each, so the cost stays with the brush, not the tiles.
            PixelBounds r;
            while (tx < tilesX_ && !(d = &dirty_[static_cast<std::size_t>(ty) * tilesX_ + tx])->Empty()) {
                r = r.Union(*d);
                *d = {};
                ++tx;
            }
            Compose(r);
            // The pointer is at the rectangle's top left pixel while the pitch stays the full
            // picture width. With no `upload` the marks are cleared all the same, so the caller
            // must then take Shown() whole.
            if (upload) upload(r, shown_.data() + static_cast<std::size_t>(r.y0) * width_ + r.x0, width_);
        }
    }
    dirtyCount_ = 0;
}

}  // namespace engine
