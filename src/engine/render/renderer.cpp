#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/mask/sprite_mask.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/render_thread.h"
#include "engine/render/shapes.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {
namespace command = render_detail::command;

namespace {
Renderer*& CurrentRenderer() {
    static Renderer* current = nullptr;
    return current;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

bool CoversTarget(const Rect& r, int width, int height) {
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= width - 0.5f && r.y + r.height >= height - 0.5f;
}

double SecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

/// Batches that go nowhere: a renderer without a GPU.
class DiscardSink final : public GeometrySink {
public:
    void Submit(const Batch&) override {}
};

struct SortKey {
    int layer;
    int order;
    std::uint64_t serial;
    Renderable* renderable;
    friend bool operator<(const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    }
};
}  // namespace

void SortForDrawing(std::vector<Renderable*>& list) {
    // Sorting layers are few; looking each name up once per renderable is cheaper than a map.
    thread_local std::vector<SortKey> keys;
    keys.clear();
    keys.reserve(list.size());
    const std::string* lastName = nullptr;
    int lastIndex = 0;
    for (Renderable* r : list) {
        if (!lastName || r->sortingLayer != *lastName) {
            lastIndex = SortingLayers::IndexOf(r->sortingLayer);
            lastName = &r->sortingLayer;
        }
        keys.push_back({lastIndex, r->sortingOrder, r->EnableSerial(), r});
    }
    // Serials are unique, so the order is total and a plain sort is stable enough. Most frames
    // nothing changed order: the check is cheaper than the sort.
    if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size(); ++i) list[i] = keys[i].renderable;
}

/// Records batches for the render thread: the vertices are copied, the clip set only when it changes.
class Renderer::CommandSink final : public GeometrySink {
public:
    explicit CommandSink(render_detail::RenderThread& thread) : thread_(thread) {}
    void Submit(const Batch& b) override {
        if (b.clip != clip_) {
            clip_ = b.clip;
            thread_.Record(command::Clip{clip_});
        }
        render_detail::TextureSlot* slot = render_detail::SlotOf(b.texture);
        if (b.texture && !slot) return;  // a texture without a GPU side (its renderer is gone)
        render_detail::CommandList& list = thread_.Recording();
        command::Draw draw{slot,
                           b.blend,
                           static_cast<std::uint32_t>(list.vertices.size()),
                           static_cast<std::uint32_t>(b.vertices.size()),
                           static_cast<std::uint32_t>(list.indices.size()),
                           static_cast<std::uint32_t>(b.indices.size())};
        list.vertices.insert(list.vertices.end(), b.vertices.begin(), b.vertices.end());
        list.indices.insert(list.indices.end(), b.indices.begin(), b.indices.end());
        list.commands.emplace_back(draw);
    }
    /// Forgets the clip the render thread holds (after the target changed, SDL reset it).
    void ResetClip() {
        clip_.reset();
        thread_.Record(command::Clip{std::nullopt});
    }

private:
    render_detail::RenderThread& thread_;
    std::optional<PixelRect> clip_;
};

Renderer::Renderer(void* sdlWindow, bool vsync)
    : window_(sdlWindow), nullSink_(std::make_unique<DiscardSink>()), batcher_(std::make_unique<Batcher>(*nullSink_)) {
    previous_ = CurrentRenderer();
    CurrentRenderer() = this;
    device_ = std::make_shared<render_detail::Device>();
    if (window_) {
        try {
            thread_ = std::make_unique<render_detail::RenderThread>(static_cast<SDL_Window*>(window_), vsync);
        } catch (...) {
            CurrentRenderer() = previous_;
            throw;
        }
        SetOutputSize(thread_->Width(), thread_->Height());
        device_->thread = thread_.get();
        sink_ = std::make_unique<CommandSink>(*thread_);
    }
    render_detail::CurrentDevice() = device_;
    Shapes::Reset();  // built-in shapes are remade on this device
}

Renderer::~Renderer() {
    Detach();
    if (render_detail::CurrentDevice() == device_) render_detail::CurrentDevice().reset();
    Shapes::Reset();
    // What is still recorded (the shapes' frees among it) is carried out before the renderer goes.
    device_->thread = nullptr;  // textures still held elsewhere now know their GPU side is gone
    sink_.reset();
    thread_.reset();
    CurrentRenderer() = previous_;
}

Renderer* Renderer::Current() { return CurrentRenderer(); }
bool Renderer::HasDevice() const { return thread_ != nullptr; }

std::string Renderer::DeviceName() const { return thread_ ? thread_->Name() : "memory"; }

void Renderer::Attach(Engine& engine) {
    Detach();
    engine_ = &engine;
    hook_ = engine.Hook(Phase::Draw, [this] { DrawStep(); });
}

void Renderer::Detach() {
    if (engine_ && hook_ && Engine::HasCurrent() && &Engine::Current() == engine_) engine_->Unhook(hook_);
    engine_ = nullptr;
    hook_ = 0;
}

void Renderer::SetOutputSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    FitCameras();
}

void Renderer::FitCameras() {
    for (Camera* c : Camera::All()) {
        if (c->targetTexture)
            c->FitTo(c->targetTexture->Width(), c->targetTexture->Height(), false);
        else
            c->FitTo(width_, height_);
    }
}

float Renderer::Density() const {
    Camera* main = Camera::Main();
    if (!main) return kPixelsPerUnit * static_cast<float>(width_) / 1080.0f;
    return main->PixelsPerUnit();
}

void Renderer::DrawStep() {
    if (!everyFrame_) {
        // Nothing is drawn, but cameras must still fit the window: fingers convert through them.
        FitCameras();
        // Textures made and freed meanwhile still go to the GPU, a frame's worth at a time.
        if (thread_ && !thread_->Recording().Empty()) thread_->Submit();
        return;
    }
    Render();
    Present();
}

GeometrySink& Renderer::NullSink() { return *nullSink_; }

void Renderer::Render() { RenderPasses(sink_ ? static_cast<GeometrySink&>(*sink_) : NullSink(), true); }

void Renderer::Render(GeometrySink& sink) { RenderPasses(sink, false); }

void Renderer::SetTarget(Texture* target) {
    if (!thread_) return;
    render_detail::TextureSlot* slot = render_detail::SlotOf(target);
    if (slot == thread_->recordedTarget) return;
    thread_->Record(command::Target{slot});
    thread_->recordedTarget = slot;
    sink_->ResetClip();
}

void Renderer::ClearRect(const Rect* viewport, float targetHeight, const Color& color) {
    if (!thread_) return;
    std::optional<PixelRect> rect;
    if (viewport)
        rect =
            PixelRect{static_cast<int>(std::lround(viewport->x)),
                      static_cast<int>(std::lround(targetHeight - viewport->y - viewport->height)),
                      static_cast<int>(std::lround(viewport->width)), static_cast<int>(std::lround(viewport->height))};
    thread_->Record(command::Fill{{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}, rect});
}

template <class F>
void Renderer::Timed(const Renderable& r, F&& draw) {
    auto start = std::chrono::steady_clock::now();
    draw();
    double s = SecondsSince(start);
    if (s > stats_.slowestSeconds) {
        stats_.slowestSeconds = s;
        slowest_ = &r;
    }
}

void Renderer::RenderPasses(GeometrySink& sink, bool clearTargets) {
    auto start = std::chrono::steady_clock::now();
    stats_ = {};
    FitCameras();
    Batcher& batcher = *batcher_;
    batcher.SetSink(sink);
    // A camera's depth may change while enabled: draw from a sorted copy.
    std::vector<Camera*> cameras = Camera::All();
    std::sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (clearTargets) {
        // The bars need their own clear only when no opaque camera covers the whole window.
        SetTarget(nullptr);
        bool covered = false;
        for (Camera* c : cameras)
            covered = covered || (c->IsActiveAndEnabled() && !c->targetTexture && c->background.a >= 1 &&
                                  CoversTarget(c->Viewport(), width_, height_));
        if (!covered) ClearRect(nullptr, 0, barColor);
    }
    for (Camera* c : cameras)
        if (c->IsActiveAndEnabled()) DrawCamera(*c, batcher, sink, clearTargets);

    pass_.clear();
    for (Renderable* r : Renderable::Enabled())
        if (r->screenSpace && r->IsActiveAndEnabled()) pass_.push_back(r);
    if (!pass_.empty()) {
        SortForDrawing(pass_);
        batcher.Begin(Projection::Screen(static_cast<float>(height_)), static_cast<float>(height_));
        for (Renderable* r : pass_) Timed(*r, [&] { r->Draw(batcher); });
        batcher.Flush();
        stats_.batches += batcher.BatchCount();
        stats_.triangles += batcher.TriangleCount();
        stats_.renderables += static_cast<int>(pass_.size());
    }
    batcher.SetSink(NullSink());  // `sink` may not outlive this call
    if (slowest_ && stats_.slowestSeconds > 0.001)
        stats_.slowest = DemangledName(typeid(*slowest_)) + " on " + slowest_->GetObject().Path();
    slowest_ = nullptr;
    stats_.drawSeconds = SecondsSince(start);
}

void Renderer::DrawCamera(Camera& camera, Batcher& batcher, GeometrySink& sink, bool clearTargets) {
    Texture* target = camera.targetTexture.get();
    float targetHeight = target ? static_cast<float>(target->Height()) : static_cast<float>(height_);
    if (clearTargets) {
        SetTarget(target);
        Rect vp = camera.Viewport();
        bool whole =
            CoversTarget(vp, static_cast<int>(target ? target->Width() : width_), static_cast<int>(targetHeight));
        if (camera.background.a > 0) ClearRect(whole ? nullptr : &vp, targetHeight, camera.background);
    }
    pass_.clear();
    for (Renderable* r : Renderable::Enabled()) {
        if (r->screenSpace || !r->IsActiveAndEnabled()) continue;
        int layer = r->GetObject().Layer();
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
        pass_.push_back(r);
    }
    SortForDrawing(pass_);
    Vec3 eye = camera.GetObject().Position();
    batcher.Begin(Projection::World({eye.x, eye.y}, camera.ViewSize(), camera.Viewport(), targetHeight), targetHeight);
    // Nothing spills into the letterbox bars (a viewport that is the whole target needs no clip).
    bool clip = !CoversTarget(camera.Viewport(), target ? target->Width() : width_, static_cast<int>(targetHeight));
    if (clip) batcher.PushClip(camera.Viewport());
    for (Renderable* r : pass_) {
        try {
            Timed(*r, [&] { DrawMasked(*r, batcher); });  // through the sprite masks when it meets them
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    if (clip) batcher.PopClip();
    batcher.Flush();
    stats_.batches += batcher.BatchCount();
    stats_.triangles += batcher.TriangleCount();
    stats_.renderables += static_cast<int>(pass_.size());
    if (clearTargets && target) SetTarget(nullptr);
}

void Renderer::Present() {
    if (!thread_) return;
    thread_->Record(command::Present{});
    // Waiting for the frame before this one to be done is this frame's presenting.
    stats_.presentSeconds = thread_->Submit();
}

std::vector<std::uint32_t> Renderer::ReadPixels() const {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width_) * height_, 0);
    if (!thread_) return out;
    thread_->Record(command::Read{nullptr, width_, height_, out.data()});
    thread_->recordedTarget = nullptr;  // reading the window draws into it from then on
    thread_->Finish();
    return out;
}

std::string Renderer::SaveScreenshot(const std::string& path) {
    if (!thread_) return "no picture to take: the renderer has no window";
    Render();
    auto pixels = ReadPixels();
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return std::string("could not hold the picture: ") + SDL_GetError();
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) return "could not write \"" + path + "\": " + SDL_GetError();
    return {};
}

void Renderer::DrawInto(RenderTexture& target, const Projection& projection,
                        const std::function<void(DrawList&)>& draw) {
    float h = static_cast<float>(target.Height());
    Batcher& b = *batcher_;
    if (sink_) {
        SetTarget(&target);
        b.SetSink(*sink_);
    }
    b.Begin(projection, h);
    draw(b);
    b.Flush();
    b.SetSink(NullSink());
    if (sink_) SetTarget(nullptr);
}

}  // namespace engine
