#pragma once
// Renderer: draws the scene each frame in the engine's draw step. Every enabled camera, by depth,
// draws the world renderables of its culling mask into the window (letterboxed: bars outside its
// viewport) or into its target texture; then screen-space renderables (UI) are drawn over the
// window. Within a pass renderables go in draw order (see draw.h) and consecutive triangles that
// share a texture and blend are one SDL_RenderGeometry call.
//
// Made by the host with its SDL window, or with none: then textures live in memory, passes still
// run (so tests see the calls), and nothing reaches a screen. Main thread only.
//
// With a window, the GPU work is done by a render thread that owns the SDL renderer: the main
// thread records the frame (texture work, targets, clears, clips, batches) in call order, and
// Present hands it over once the frame before it is done, so that drawing one frame overlaps
// with making the next. Whatever must answer now (reading pixels back, a screenshot) waits for
// all that was recorded.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/draw.h"
#include "engine/render/render_texture.h"

namespace engine {

class Engine;
class Camera;
namespace render_detail {
struct Device;
class RenderThread;
}  // namespace render_detail

/// Puts renderables in draw order: sorting layer, sorting order, then the order they were enabled.
void SortForDrawing(std::vector<Renderable*>& list);

class Renderer {
public:
    /// `sdlWindow` is an SDL_Window*, or null for a renderer without a GPU.
    explicit Renderer(void* sdlWindow = nullptr, bool vsync = true);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer of the running game, or null.
    static Renderer* Current();
    bool HasDevice() const;
    /// The SDL renderer's name ("opengl", "software"), or "memory".
    std::string DeviceName() const;

    /// Hooks drawing into `engine`'s draw step (undone by Detach or the destructor).
    void Attach(Engine& engine);
    void Detach();
    /// False: the draw step draws nothing and the host asks for pictures (the driver's screenshots).
    void SetDrawEveryFrame(bool every) { everyFrame_ = every; }

    /// The window's drawable size in pixels; window cameras fit it every frame.
    void SetOutputSize(int width, int height);
    int OutputWidth() const { return width_; }
    int OutputHeight() const { return height_; }
    /// Fits every window camera to the output (done by Render; hosts call it after a resize).
    void FitCameras();

    /// Draws one whole picture (not presented).
    void Render();
    /// The same passes into `sink` instead of the GPU (tests, tools).
    void Render(GeometrySink& sink);
    /// Hands the frame to the render thread, once it is done with the one before.
    void Present();
    /// The window's pixels as last rendered (see Pixel).
    std::vector<std::uint32_t> ReadPixels() const;
    /// Renders and writes the window's picture as a PNG. Returns an error text, empty on success.
    std::string SaveScreenshot(const std::string& path);

    /// Draws into `target` through `projection` now (the mask, the scanner): what `draw` adds
    /// goes on top of the texture's pixels.
    void DrawInto(RenderTexture& target, const Projection& projection, const std::function<void(DrawList&)>& draw);

    /// Window pixels per world unit of the main camera: the density pictures are rasterised at.
    float Density() const;

    /// The colour of the letterbox bars.
    Color barColor = Color::Rgb(0x2E2440);

    struct FrameStats {
        int renderables = 0;
        int batches = 0;
        int triangles = 0;
        double drawSeconds = 0;     // building and recording the picture
        double presentSeconds = 0;  // waiting for the frame before it, and handing this one over
        double slowestSeconds = 0;  // the renderable that took longest to draw
        std::string slowest;        // its kind and object, when it took over a millisecond
    };
    const FrameStats& LastFrame() const { return stats_; }

private:
    class CommandSink;
    void DrawStep();
    void RenderPasses(GeometrySink& sink, bool clearTargets);
    void DrawCamera(Camera& camera, Batcher& batcher, GeometrySink& sink, bool clearTargets);
    template <class F>
    void Timed(const Renderable& r, F&& draw);
    const Renderable* slowest_ = nullptr;
    void SetTarget(Texture* target);
    void ClearRect(const Rect* viewport, float targetHeight, const Color& color);

    GeometrySink& NullSink();

    void* window_ = nullptr;
    std::unique_ptr<GeometrySink> nullSink_;
    std::unique_ptr<Batcher> batcher_;  // kept: its buffers grow once, not every frame
    std::unique_ptr<render_detail::RenderThread> thread_;
    std::unique_ptr<CommandSink> sink_;
    std::shared_ptr<render_detail::Device> device_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    bool everyFrame_ = true;
    int width_ = 540, height_ = 960;
    FrameStats stats_;
    std::vector<Renderable*> pass_;
    Renderer* previous_ = nullptr;
};

}  // namespace engine
