#pragma once
// What the main thread asks of the GPU, written down in call order for the render thread to carry
// out (see render_thread.h). Internal: nothing outside src/engine/render includes this.
//
// A texture is known here by its slot: made by the main thread when the texture is, filled in by
// the render thread when it runs the texture's Make. Commands point at slots; the free command
// owns one, so a slot lives until the render thread has run everything recorded before its free.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/draw.h"

struct SDL_Texture;

namespace engine::render_detail {

/// The GPU side of a texture. `native` is the render thread's alone.
struct TextureSlot {
    SDL_Texture* native = nullptr;
};

namespace command {
struct Make {
    TextureSlot* slot;
    int width, height;
    bool target;
};
/// Replaces the pixels of `rect` (rows top to bottom, tightly packed); none makes it transparent,
/// so a blank texture costs the recording thread nothing.
struct Upload {
    TextureSlot* slot;
    PixelRect rect;
    std::vector<Pixel> pixels;
};
/// Replaces the pixels of `rect` with white ones of these opacities (a byte a pixel, tightly
/// packed): letters, widened to pixels here rather than on the thread that recorded them.
struct UploadOpacity {
    TextureSlot* slot;
    PixelRect rect;
    std::vector<std::uint8_t> opacity;
};
struct Free {
    std::shared_ptr<TextureSlot> slot;
};
/// Draws into `slot` from now on, or into the window when it is null.
struct Target {
    TextureSlot* slot;
};
/// Overwrites the whole target, or `rect` of it, with `rgba` (no blending).
struct Fill {
    std::array<std::uint8_t, 4> rgba;
    std::optional<PixelRect> rect;
};
struct Clip {
    std::optional<PixelRect> rect;
};
/// Triangles of the list's own vertices and indices (indices count from `firstVertex`).
struct Draw {
    TextureSlot* texture;  // null: flat colour
    Blend blend;
    std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
};
/// Copies `width` x `height` pixels of `slot` (the window when null) from the top left into `out`,
/// rows `width` apart. The main thread waits for it. For the window, no more is read than it has.
struct Read {
    TextureSlot* slot;
    int width, height;
    Pixel* out;
};
struct Present {};
}  // namespace command

using Command = std::variant<command::Make, command::Upload, command::UploadOpacity, command::Free, command::Target,
                             command::Fill, command::Clip, command::Draw, command::Read, command::Present>;

/// One hand-over's worth of commands with the vertices they draw.
struct CommandList {
    std::vector<Command> commands;
    std::vector<GpuVertex> vertices;
    std::vector<int> indices;

    bool Empty() const { return commands.empty(); }
    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine::render_detail
