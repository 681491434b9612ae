#pragma once
// The renderer's GPU device as the render module's own files share it. Internal: nothing outside
// src/engine/render includes this.

#include <memory>

#include "engine/render/commands.h"
#include "engine/render/draw.h"

namespace engine::render_detail {

class RenderThread;

/// Outlives the renderer in every texture that holds it: once `thread` is null the textures
/// know their GPU side is gone (SDL frees a renderer's textures with it). Main thread only.
struct Device {
    RenderThread* thread = nullptr;
};

/// The device textures are made on now; null when no renderer has a window.
std::shared_ptr<Device>& CurrentDevice();

/// The GPU side of `texture`, or null for one that lives in memory only (or whose renderer is gone).
inline TextureSlot* SlotOf(const Texture* texture) {
    return texture ? static_cast<TextureSlot*>(texture->Native()) : nullptr;
}

}  // namespace engine::render_detail
