// Textures in memory only, for programs that link no renderer (tests of other layers, tools): the
// UI still lays out, measures text and answers raycasts there. The definition is weak, so the
// renderer's own CreateTexture takes its place wherever the renderer is linked in.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/draw.h"

namespace engine {
namespace {
class MemoryTexture final : public Texture {
public:
    MemoryTexture(int w, int h, const std::uint32_t* rgba)
        : w_(std::max(w, 0)), h_(std::max(h, 0)), pixels_(static_cast<std::size_t>(w_) * h_, 0) {
        if (rgba) std::copy(rgba, rgba + pixels_.size(), pixels_.begin());
    }
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Update(const std::uint32_t* rgba, int pitch) override {
        for (int y = 0; y < h_; ++y)
            std::copy(rgba + static_cast<std::size_t>(y) * pitch, rgba + static_cast<std::size_t>(y) * pitch + w_,
                      pixels_.begin() + static_cast<std::ptrdiff_t>(y) * w_);
    }
    const std::vector<std::uint32_t>* Pixels() const override { return &pixels_; }

private:
    int w_, h_;
    std::vector<std::uint32_t> pixels_;
};
}  // namespace

[[gnu::weak]] std::shared_ptr<Texture> CreateTexture(int width, int height, const std::uint32_t* rgba, bool) {
    return std::make_shared<MemoryTexture>(width, height, rgba);
}

}  // namespace engine
