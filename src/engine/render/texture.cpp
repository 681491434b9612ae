// Textures in memory and on the GPU. A texture on the GPU holds the device, so one that outlives
// the renderer (a cached picture at shutdown) does not free what SDL already freed.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>

#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace render_detail {
std::shared_ptr<Device>& CurrentDevice() {
    static std::shared_ptr<Device> device;
    return device;
}
}  // namespace render_detail

namespace {
using render_detail::Device;

std::atomic<std::size_t>& LiveCount() {
    static std::atomic<std::size_t> count{0};
    return count;
}

struct Counted {
    Counted() { ++LiveCount(); }
    ~Counted() { --LiveCount(); }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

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
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) return false;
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
        CopyRegion(pixels_, w_, h_, x, y, w, h, rgba, pitchPixels);
    }
    const std::vector<std::uint32_t>* Pixels() const override { return &pixels_; }
    void Clear(const Color& c) override { std::fill(pixels_.begin(), pixels_.end(), PackPixel(c)); }
    std::vector<std::uint32_t> ReadPixels() const override { return pixels_; }

private:
    int w_, h_;
    std::vector<std::uint32_t> pixels_;
};

/// A texture on the GPU, with an optional copy of its pixels for alpha tests.
class DeviceTexture final : public RenderTexture, Counted {
public:
    DeviceTexture(std::shared_ptr<Device> device, int w, int h, bool target, bool keep)
        : device_(std::move(device)), w_(w), h_(h), keep_(keep) {
        texture_ = SDL_CreateTexture(device_->renderer, SDL_PIXELFORMAT_RGBA32,
                                     target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture_) throw std::runtime_error(std::string("could not make a texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    ~DeviceTexture() override {
        if (device_->renderer && texture_) SDL_DestroyTexture(texture_);
    }
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void* Native() const override { return device_->renderer ? texture_ : nullptr; }
    const std::vector<std::uint32_t>* Pixels() const override { return keep_ ? &pixels_ : nullptr; }

    void Update(const std::uint32_t* rgba, int pitchPixels) override {
        if (keep_) CopyRows(pixels_, w_, h_, rgba, pitchPixels);
        if (!device_->renderer) return;
        SDL_UpdateTexture(texture_, nullptr, rgba, pitchPixels * 4);
    }
    void UpdateRegion(int x, int y, int w, int h, const std::uint32_t* rgba, int pitchPixels) override {
        if (!CopyRegion(keep_ ? &pixels_ : nullptr, w_, h_, x, y, w, h, rgba, pitchPixels)) return;
        if (!device_->renderer) return;
        SDL_Rect rect{x, y, w, h};
        SDL_UpdateTexture(texture_, &rect, rgba, pitchPixels * 4);
    }
    void Clear(const Color& c) override {
        if (!device_->renderer) return;
        SDL_Renderer* r = device_->renderer;
        SDL_Texture* old = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, texture_);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
        SDL_SetRenderDrawColor(r, b(c.r), b(c.g), b(c.b), b(c.a));
        SDL_RenderClear(r);
        SDL_SetRenderTarget(r, old);
    }
    std::vector<std::uint32_t> ReadPixels() const override {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(w_) * h_, 0);
        if (!device_->renderer) return out;
        SDL_Renderer* r = device_->renderer;
        SDL_Texture* old = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, texture_);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w_ * 4);
        SDL_SetRenderTarget(r, old);
        return out;
    }

private:
    std::shared_ptr<Device> device_;
    SDL_Texture* texture_ = nullptr;
    int w_, h_;
    bool keep_;
    std::vector<std::uint32_t> pixels_;
};

std::shared_ptr<Device> LiveDevice() {
    auto& d = render_detail::CurrentDevice();
    return d && d->renderer ? d : nullptr;
}
}  // namespace

std::size_t LiveTextureCount() { return LiveCount(); }

std::shared_ptr<Texture> CreateTexture(int width, int height, const std::uint32_t* rgba, bool keepPixels) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto device = LiveDevice();
    if (!device) return std::make_shared<MemoryTexture>(width, height, rgba);
    auto t = std::make_shared<DeviceTexture>(device, width, height, false, keepPixels);
    if (rgba) {
        t->Update(rgba, width);
    } else {
        std::vector<std::uint32_t> clear(static_cast<std::size_t>(width) * height, 0);
        t->Update(clear.data(), width);
    }
    return t;
}

std::shared_ptr<RenderTexture> CreateRenderTexture(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto device = LiveDevice();
    if (!device) return std::make_shared<MemoryTexture>(width, height, nullptr);
    auto t = std::make_shared<DeviceTexture>(device, width, height, true, false);
    t->Clear(Color{0, 0, 0, 0});
    return t;
}

}  // namespace engine
