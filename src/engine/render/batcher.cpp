/*
 * Projects incoming triangles to target pixels and holds them until the texture, blend or clip
 * changes, then submits them as one batch. Flush pairs the pending buffers with the current
 * texture, blend and innermost clip, so whatever alters that state flushes first; otherwise queued
 * triangles would be drawn with the new state. The last batch waits for a further Flush.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Called four times a vertex: a plain multiply and truncation, no library rounding.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

// Disjoint rectangles give zero size, never negative: outer x 0 to 10 with inner 20 to 30 gives
// width 0, which still counts as a clip.
std::optional<PixelRect> Intersect(const std::optional<PixelRect>& outer, const PixelRect& inner) {
    if (!outer) return inner;
    int x0 = std::max(outer->x, inner.x), y0 = std::max(outer->y, inner.y);
    int x1 = std::min(outer->x + outer->width, inner.x + inner.width);
    int y1 = std::min(outer->y + outer->height, inner.y + inner.height);
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

Projection Projection::World(Vec2 eye, Vec2 viewSize, const Rect& viewport, float targetHeight) {
    Projection p;
    p.scaleX = viewport.width / viewSize.x;
    // Negative because y turns downwards. A 10.8 by 19.2 view from (0, 0) filling a 1080 by 1920
    // target has scales 100 and -100, offsets 540 and 960, so (1, 2) lands on (640, 760).
    p.scaleY = -viewport.height / viewSize.y;
    p.offsetX = viewport.x + viewport.width * 0.5f - eye.x * p.scaleX;
    p.offsetY = targetHeight - viewport.y - viewport.height * 0.5f - eye.y * p.scaleY;
    p.pixelsPerUnit = viewport.height / viewSize.y;
    return p;
}

Projection Projection::Screen(float targetHeight) {
    Projection p;
    p.offsetY = targetHeight;
    return p;
}

void Batcher::Begin(const Projection& projection, float targetHeight) {
    Flush();
    projection_ = projection;
    targetHeight_ = targetHeight;
    clips_.clear();
    batches_ = triangles_ = 0;
}

void Batcher::Flush() {
    if (indices_.empty()) return;
    Batch b;
    b.texture = texture_;
    b.blend = blend_;
    if (!clips_.empty()) b.clip = clips_.back();
    // These spans view buffers that are cleared below, so the sink must use or copy them before
    // Submit returns.
    b.vertices = vertices_;
    b.indices = indices_;
    sink_->Submit(b);
    ++batches_;
    vertices_.clear();
    indices_.clear();
}

void Batcher::Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        Blend blend) {
    if (indices.empty()) return;
    if (texture != texture_ || blend != blend_) {
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
    // Taken after the flush above, which may have emptied the buffer; the caller's indices start
    // at 0 and are shifted by this.
    const int base = static_cast<int>(vertices_.size());
    const Projection& p = projection_;
    // Most triangles of a call share one colour: convert it once.
    Color last{-1, -1, -1, -1};
    std::uint8_t rgba[4] = {};
    for (const Vertex& v : vertices) {
        if (!(v.color == last)) {
            last = v.color;
            rgba[0] = ToByte(v.color.r), rgba[1] = ToByte(v.color.g), rgba[2] = ToByte(v.color.b);
            rgba[3] = ToByte(v.color.a);
        }
        vertices_.push_back({v.position.x * p.scaleX + p.offsetX, v.position.y * p.scaleY + p.offsetY, rgba[0], rgba[1],
                             rgba[2], rgba[3], v.uv.x, v.uv.y});
    }
    for (int i : indices) indices_.push_back(base + i);
    triangles_ += static_cast<int>(indices.size() / 3);
}

void Batcher::PushClip(const Rect& rect) {
    Flush();
    // The rectangle's top edge becomes y: height 50 at y 100 in a 1920 target starts at 1770.
    PixelRect r{static_cast<int>(std::floor(rect.x)),
                static_cast<int>(std::floor(targetHeight_ - rect.y - rect.height)),
                static_cast<int>(std::ceil(rect.width)), static_cast<int>(std::ceil(rect.height))};
    clips_.push_back(Intersect(clips_.empty() ? std::nullopt : clips_.back(), r));
}

void Batcher::PopClip() {
    Flush();
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
