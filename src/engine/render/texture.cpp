// Textures in memory and on the GPU. A texture on the GPU holds the device, so one that outlives
// the renderer (a cached picture at shutdown) does not free what SDL already freed.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <stdexcept>

#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/opacity.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_thread.h"

namespace engine {
namespace render_detail {
// Shared ownership lets each device texture keep the device it was made on, even after this slot
// is changed.
std::shared_ptr<Device>& CurrentDevice() {
    static std::shared_ptr<Device> device;
    return device;
}
}  // namespace render_detail

namespace {
using render_detail::Device;
using render_detail::RenderThread;
using render_detail::TextureSlot;
namespace command = render_detail::command;

std::atomic<std::size_t>& LiveCount() {
    static std::atomic<std::size_t> count{0};
    return count;
}

// Base of both texture classes, so construction and destruction keep the count in step. Copying is
// deleted because an implicit copy would skip the increment but still decrement when destroyed.
struct Counted {
    Counted() { ++LiveCount(); }
    ~Counted() { --LiveCount(); }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

// The pitch is in pixels, not bytes: with width 5 and pitch 8, row 2 is read from offset 16 and
// written at offset 10.
void CopyRows(std::vector<std::uint32_t>& to, int width, int height, const std::uint32_t* rgba, int pitchPixels) {
    to.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&to[static_cast<std::size_t>(y) * width], rgba + static_cast<std::size_t>(y) * pitchPixels,
                    sizeof(std::uint32_t) * width);
}

// Copies a rectangle into a kept copy of a texture's pixels (when there is one); false when the
// rectangle does not lie inside the texture.
bool CopyRegion(std::vector<std::uint32_t>* to, int width, int height, int x, int y, int w, int h,
                const std::uint32_t* rgba, int pitchPixels) {
    // The check runs even when `to` is null, since DeviceTexture relies on the result before it
    // records an upload. In a texture 16 wide, x = 12 fits with w = 4 but not with w = 5.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) return false;
    // A kept copy that was never filled is left alone, and the call still returns true.
    if (to && to->size() == static_cast<std::size_t>(width) * height)
        for (int row = 0; row < h; ++row)
            std::memcpy(&(*to)[static_cast<std::size_t>(y + row) * width + x],
                        rgba + static_cast<std::size_t>(row) * pitchPixels, sizeof(std::uint32_t) * w);
    return true;
}
bool CopyRegion(std::vector<std::uint32_t>& to, int width, int height, int x, int y, int w, int h,
                const std::uint32_t* rgba, int pitchPixels) {
    return CopyRegion(&to, width, height, x, y, w, h, rgba, pitchPixels);
}

/// Pixels in memory only: the texture of a run with no window (unit tests).
class MemoryTexture final : public RenderTexture, Counted {
public:
    // Takes the pixels as they are, without checking their number; CreateTexture has done so
    // before it gets here.
    MemoryTexture(int w, int h, std::vector<std::uint32_t>&& rgba) : w_(w), h_(h), pixels_(std::move(rgba)) {}
    MemoryTexture(int w, int h, const std::uint32_t* rgba) : w_(w), h_(h) {
        if (rgba)
            CopyRows(pixels_, w, h, rgba, w);
        else
            pixels_.assign(static_cast<std::size_t>(w) * h, 0);
    }
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Update(const std::uint32_t* rgba, int pitchPixels) override { CopyRows(pixels_, w_, h_, rgba, pitchPixels); }
    void UpdateRegion(int x, int y, int w, int h, const std::uint32_t* rgba, int pitchPixels) override {
        // The result is dropped: a rectangle that does not fit leaves the pixels unchanged,
        // without an error.
        CopyRegion(pixels_, w_, h_, x, y, w, h, rgba, pitchPixels);
    }
    const std::vector<std::uint32_t>* Pixels() const override { return &pixels_; }
    void Clear(const Color& c) override { std::fill(pixels_.begin(), pixels_.end(), PackPixel(c)); }
    std::vector<std::uint32_t> ReadPixels() const override { return pixels_; }

private:
    int w_, h_;
    std::vector<std::uint32_t> pixels_;
};

/// Rows of `rgba` (`pitchPixels` apart) packed tightly, as an upload takes them.
std::vector<Pixel> Packed(const std::uint32_t* rgba, int w, int h, int pitchPixels) {
    // Copies even when the rows are already tight, because the upload runs later on the render
    // thread, when the caller may have reused its buffer.
    if (pitchPixels == w) return {rgba, rgba + static_cast<std::size_t>(w) * h};
    std::vector<Pixel> out;
    CopyRows(out, w, h, rgba, pitchPixels);
    return out;
}

/// A texture on the GPU, with an optional copy of its pixels for alpha tests. Its GPU work is
/// recorded for the render thread in call order; the texture is usable at once.
class DeviceTexture final : public RenderTexture, Counted {
public:
    // Needs a device whose thread is running, which LiveDevice makes sure of. Commands carry a
    // bare pointer to the slot, so the slot has to outlive everything recorded for it.
    DeviceTexture(std::shared_ptr<Device> device, int w, int h, bool target, bool keep)
        : device_(std::move(device)), slot_(std::make_shared<TextureSlot>()), w_(w), h_(h), keep_(keep) {
        device_->thread->Record(command::Make{slot_.get(), w, h, target});
    }
    ~DeviceTexture() override {
        // Destroyed on the render thread once what was recorded before it has been drawn.
        if (device_->thread) device_->thread->Record(command::Free{std::move(slot_)});
    }
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void* Native() const override { return device_->thread ? slot_.get() : nullptr; }
    const std::vector<std::uint32_t>* Pixels() const override { return keep_ ? &pixels_ : nullptr; }

    void Update(const std::uint32_t* rgba, int pitchPixels) override {
        // The kept copy is updated before the thread is looked at, so alpha tests stay current
        // even once the device has no thread.
        if (keep_) CopyRows(pixels_, w_, h_, rgba, pitchPixels);
        if (!device_->thread) return;
        device_->thread->Record(command::Upload{slot_.get(), {0, 0, w_, h_}, Packed(rgba, w_, h_, pitchPixels)});
    }
    void UpdateRegion(int x, int y, int w, int h, const std::uint32_t* rgba, int pitchPixels) override {
        // A rectangle that does not fit is refused here, so neither the kept copy nor the GPU
        // changes.
        if (!CopyRegion(keep_ ? &pixels_ : nullptr, w_, h_, x, y, w, h, rgba, pitchPixels)) return;
        if (!device_->thread) return;
        device_->thread->Record(command::Upload{slot_.get(), {x, y, w, h}, Packed(rgba, w, h, pitchPixels)});
    }
    /// Pixels taken whole, tightly packed, for the render thread to upload as they are (a
    /// texture that keeps no copy of them).
    void Take(std::vector<Pixel>&& rgba) {
        // Leaves pixels_ unfilled, so it is for textures made with keep_ false, as CreateTexture
        // does.
        if (device_->thread) device_->thread->Record(command::Upload{slot_.get(), {0, 0, w_, h_}, std::move(rgba)});
    }
    /// Transparent, made so on the render thread.
    void Blank() {
        if (keep_) pixels_.assign(static_cast<std::size_t>(w_) * h_, 0);
        if (device_->thread) device_->thread->Record(command::Upload{slot_.get(), {0, 0, w_, h_}, {}});
    }
    void UpdateOpacity(int x, int y, int w, int h, const std::uint8_t* alpha, int pitch) {
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > w_ || y + h > h_) return;
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h);
        // Here the pitch is in bytes, one per texel. The offset is computed as signed, so a
        // negative pitch walks the rows backwards through memory.
        for (int row = 0; row < h; ++row)
            std::memcpy(&rows[static_cast<std::size_t>(row) * w], alpha + static_cast<std::ptrdiff_t>(row) * pitch,
                        static_cast<std::size_t>(w));
        // The kept copy needs full pixels, so the opacity is widened to white for it; the thread
        // is sent just the one byte per texel.
        if (keep_) {
            std::vector<Pixel> white(rows.size());
            WidenOpacity(rows.data(), rows.size(), white.data());
            CopyRegion(pixels_, w_, h_, x, y, w, h, white.data(), w);
        }
        if (device_->thread)
            device_->thread->Record(command::UploadOpacity{slot_.get(), {x, y, w, h}, std::move(rows)});
    }
    void Clear(const Color& c) override {
        RenderThread* t = device_->thread;
        if (!t) return;
        std::array<std::uint8_t, 4> rgba;
        Pixel p = PackPixel(c);
        std::memcpy(rgba.data(), &p, 4);
        t->Record(command::Target{slot_.get()});
        t->Record(command::Fill{rgba, std::nullopt});
        // Points drawing back at the thread's recordedTarget. Without this, batches recorded next
        // would land in this texture.
        t->Record(command::Target{t->recordedTarget});
    }
    std::vector<std::uint32_t> ReadPixels() const override {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(w_) * h_, 0);
        RenderThread* t = device_->thread;
        if (!t) return out;
        // The command holds a pointer into the local vector, so Finish must wait for the read
        // before the function returns. The wait covers all work recorded so far, which makes this
        // costly within a frame. Without a thread the result is all zeros.
        t->Record(command::Read{slot_.get(), w_, h_, out.data()});
        t->Finish();
        return out;
    }

private:
    std::shared_ptr<Device> device_;
    std::shared_ptr<TextureSlot> slot_;
    int w_, h_;
    bool keep_;
    std::vector<std::uint32_t> pixels_;
};

// A device can outlast its render thread, held by textures made on it. One without a thread counts
// as none here, and new textures then go to memory.
std::shared_ptr<Device> LiveDevice() {
    auto& d = render_detail::CurrentDevice();
    return d && d->thread ? d : nullptr;
}
}  // namespace

std::size_t LiveTextureCount() { return LiveCount(); }

// Sizes below 1 are raised to 1. `rgba` must be tightly packed, as the width is also passed as its
// pitch. `keepPixels` matters on a device alone; a memory texture has its pixels anyway.
std::shared_ptr<Texture> CreateTexture(int width, int height, const std::uint32_t* rgba, bool keepPixels) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto device = LiveDevice();
    if (!device) return std::make_shared<MemoryTexture>(width, height, rgba);
    auto t = std::make_shared<DeviceTexture>(device, width, height, false, keepPixels);
    if (rgba)
        t->Update(rgba, width);
    else
        t->Blank();
    return t;
}

// Throws where the overload above clamps, since the pixels are moved on without a copy and must
// match exactly: 2 by 3 needs 6. On a device no copy is kept, so Pixels() is null and a
// SpriteRenderer showing the texture treats it as solid.
std::shared_ptr<Texture> CreateTexture(int width, int height, std::vector<Pixel>&& rgba) {
    if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("a texture's pixels must fill it");
    auto device = LiveDevice();
    if (!device) return std::make_shared<MemoryTexture>(width, height, std::move(rgba));
    auto t = std::make_shared<DeviceTexture>(device, width, height, false, false);
    t->Take(std::move(rgba));
    return t;
}

// An opacity of 128 becomes white at alpha 128, so a vertex colour can tint it freely.
void WidenOpacity(const std::uint8_t* alpha, std::size_t count, Pixel* out) {
    for (std::size_t i = 0; i < count; ++i) out[i] = PackPixel(255, 255, 255, alpha[i]);
}

void UpdateOpacity(Texture& texture, int x, int y, int width, int height, const std::uint8_t* alpha, int pitch) {
    // A device texture checks the rectangle itself and uploads bare opacity; other textures get
    // the same picture as full white pixels through UpdateRegion.
    if (auto* device = dynamic_cast<DeviceTexture*>(&texture)) {
        device->UpdateOpacity(x, y, width, height, alpha, pitch);
        return;
    }
    // Must come before the vector is sized: a negative width cast to size_t would ask for an
    // enormous buffer.
    if (width <= 0 || height <= 0) return;
    std::vector<Pixel> white(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        WidenOpacity(alpha + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(width),
                     &white[static_cast<std::size_t>(row) * width]);
    texture.UpdateRegion(x, y, width, height, white.data(), width);
}

std::shared_ptr<RenderTexture> CreateRenderTexture(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto device = LiveDevice();
    if (!device) return std::make_shared<MemoryTexture>(width, height, nullptr);
    auto t = std::make_shared<DeviceTexture>(device, width, height, true, false);
    // Cleared on creation so that the first drawing lands on transparent pixels. No copy is kept
    // in memory, so its contents are had through ReadPixels, not Pixels.
    t->Clear(Color{0, 0, 0, 0});
    return t;
}

}  // namespace engine
