#pragma once
// The renderer's GPU device as the render module's own files share it. Internal: nothing outside
// src/engine/render includes this.

#include <memory>

#include "engine/render/draw.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render_detail {

/// Outlives the renderer in every texture that holds it: once `renderer` is null the textures
/// know their GPU side is gone (SDL frees a renderer's textures with it).
struct Device {
    SDL_Renderer* renderer = nullptr;
};

/// The device textures are made on now; null when no renderer has a window.
std::shared_ptr<Device>& CurrentDevice();

inline SDL_Texture* NativeOf(const Texture* texture) {
    return texture ? static_cast<SDL_Texture*>(texture->Native()) : nullptr;
}

}  // namespace engine::render_detail
