#include "engine/render/render_thread.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/opacity.h"

namespace engine::render_detail {
namespace {

SDL_BlendMode ToSdl(Blend b) {
    switch (b) {
        case Blend::Alpha:
            return SDL_BLENDMODE_BLEND;
        case Blend::Additive:
            return SDL_BLENDMODE_ADD;
        case Blend::Multiply:
            return SDL_BLENDMODE_MUL;
        case Blend::None:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Rect ToSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

/// Keeps OpenGL at most a frame behind what was presented. Swapping a window that shows on no
/// screen (an offscreen one) returns at once, and software OpenGL then queues frame after frame for
/// its rasteriser threads, each frame with working memory of its own; on a busy machine that queue
/// held over a gigabyte. A fence set after each present and waited for after the next lets one
/// frame be rasterised while the next is set up, and no more. Drivers that pace their swaps
/// themselves never wait here.
class FramePacer {
public:
    FramePacer() {
        if (!SDL_GL_GetCurrentContext() || !SDL_GL_ExtensionSupported("GL_ARB_sync")) return;
        fence_ = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        wait_ = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        delete_ = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        if (!wait_ || !delete_) fence_ = nullptr;
    }
    ~FramePacer() {
        if (last_) delete_(last_);
    }
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    /// Right after a present: waits for the frame before it, and fences this one.
    void Presented() {
        if (!fence_) return;
        if (last_) {
            constexpr GLuint64 kSecond = 1'000'000'000;  // a frame that never ends is not waited for longer
            wait_(last_, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
            delete_(last_);
        }
        last_ = fence_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }

private:
    PFNGLFENCESYNCPROC fence_ = nullptr;
    PFNGLCLIENTWAITSYNCPROC wait_ = nullptr;
    PFNGLDELETESYNCPROC delete_ = nullptr;
    GLsync last_ = nullptr;
};

/// Carries out one list's commands on the renderer, in order.
class Executor {
public:
    Executor(SDL_Renderer* r, CommandList& list, FramePacer& pacer, std::vector<std::string>& errors,
             bool& texturesTouched)
        : r_(r), list_(list), pacer_(pacer), errors_(errors), texturesTouched_(texturesTouched) {}

    void operator()(const command::Make& c) {
        TouchTextures();
        c.slot->native =
            SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32,
                              c.target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, c.width, c.height);
        if (!c.slot->native) {
            errors_.push_back(std::string("[render] could not make a texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(c.slot->native, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.slot->native, SDL_ScaleModeLinear);
    }
    void operator()(command::Upload& c) {
        TouchTextures();
        if (c.pixels.empty()) c.pixels.assign(static_cast<std::size_t>(c.rect.width) * c.rect.height, 0);
        Put(c.slot, c.rect, c.pixels.data());
        // The texture has its copy now. A level start uploads tens of megabytes in one list, so
        // each upload's pixels go as soon as they are in, not with the list.
        std::vector<Pixel>().swap(c.pixels);
    }
    void operator()(command::UploadOpacity& c) {
        TouchTextures();
        std::vector<Pixel> white(c.opacity.size());
        WidenOpacity(c.opacity.data(), c.opacity.size(), white.data());
        std::vector<std::uint8_t>().swap(c.opacity);
        Put(c.slot, c.rect, white.data());
    }
    void operator()(const command::Free& c) {
        if (c.slot->native) SDL_DestroyTexture(c.slot->native);
        c.slot->native = nullptr;
    }
    void operator()(const command::Target& c) {
        if (c.slot && !c.slot->native) return;  // never made: nothing to draw into
        SDL_SetRenderTarget(r_, c.slot ? c.slot->native : nullptr);
    }
    void operator()(const command::Fill& c) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, c.rgba[0], c.rgba[1], c.rgba[2], c.rgba[3]);
        if (!c.rect) {
            SDL_RenderClear(r_);
            return;
        }
        SDL_Rect rect = ToSdl(*c.rect);
        SDL_RenderFillRect(r_, &rect);
    }
    void operator()(const command::Clip& c) {
        if (!c.rect) {
            SDL_RenderSetClipRect(r_, nullptr);
            return;
        }
        SDL_Rect rect = ToSdl(*c.rect);
        SDL_RenderSetClipRect(r_, &rect);
    }
    void operator()(const command::Draw& c) {
        SDL_Texture* t = c.texture ? c.texture->native : nullptr;
        if (c.texture && !t) return;
        if (texturesTouched_) SettleTexturing();
        if (t)
            SDL_SetTextureBlendMode(t, ToSdl(c.blend));
        else
            SDL_SetRenderDrawBlendMode(r_, ToSdl(c.blend));
        SDL_RenderGeometry(r_, t, reinterpret_cast<const SDL_Vertex*>(list_.vertices.data() + c.firstVertex),
                           static_cast<int>(c.vertexCount), list_.indices.data() + c.firstIndex,
                           static_cast<int>(c.indexCount));
    }
    void operator()(const command::Read& c) {
        if (!c.slot) {
            SDL_SetRenderTarget(r_, nullptr);
            // Never more than the window really has, whatever size we were told.
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(r_, &w, &h);
            SDL_Rect rect{0, 0, std::min(w, c.width), std::min(h, c.height)};
            SDL_RenderReadPixels(r_, &rect, SDL_PIXELFORMAT_RGBA32, c.out, c.width * 4);
            return;
        }
        if (!c.slot->native) return;
        SDL_Texture* old = SDL_GetRenderTarget(r_);
        SDL_SetRenderTarget(r_, c.slot->native);
        SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, c.out, c.width * 4);
        SDL_SetRenderTarget(r_, old);
    }
    void operator()(const command::Present&) {
        SDL_RenderPresent(r_);
        pacer_.Presented();
    }

private:
    // SDL makes and fills a texture with GL calls of its own that switch texturing off behind the
    // back of its draw-state cache, which still says on: textured draws after it came out flat
    // white. What is queued goes first, under the state it was queued in; then an untextured
    // draw of nothing, before the next draw, brings the cache and GL together again.
    void TouchTextures() {
        if (!texturesTouched_) SDL_RenderFlush(r_);
        texturesTouched_ = true;
    }
    void SettleTexturing() {
        const SDL_Vertex nothing[3] = {};
        SDL_RenderGeometry(r_, nullptr, nothing, 3, nullptr, 0);
        texturesTouched_ = false;
    }
    static void Put(TextureSlot* slot, const PixelRect& r, const Pixel* pixels) {
        if (!slot->native) return;
        SDL_Rect rect = ToSdl(r);
        SDL_UpdateTexture(slot->native, &rect, pixels, r.width * 4);
    }

    SDL_Renderer* r_;
    CommandList& list_;
    FramePacer& pacer_;
    std::vector<std::string>& errors_;
    bool& texturesTouched_;  // since the last draw, from one list to the next
};

}  // namespace

static_assert(sizeof(GpuVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(GpuVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(GpuVertex, u) == offsetof(SDL_Vertex, tex_coord));

RenderThread::RenderThread(SDL_Window* window, bool vsync)
    : windowId_(SDL_GetWindowID(window)), owner_(std::this_thread::get_id()) {
    // Added before the renderer adds its own, so it runs first.
    SDL_AddEventWatch(&RenderThread::WatchWindow, this);
    thread_ = std::thread([this, window, vsync] { Run(window, vsync); });
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return started_; });
    if (!sdl_) {
        std::string error = errors_.empty() ? std::string("could not make a renderer") : errors_.back();
        lock.unlock();
        thread_.join();
        SDL_DelEventWatch(&RenderThread::WatchWindow, this);
        throw std::runtime_error(error);
    }
    lock.unlock();
    ReportErrors();
}

RenderThread::~RenderThread() {
    Finish();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    work_.notify_one();
    thread_.join();
    SDL_DelEventWatch(&RenderThread::WatchWindow, this);
    ReportErrors();
}

bool RenderThread::Create(SDL_Window* window, bool vsync) {
    // Naming a driver turns SDL's own batching off unless asked for again.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // What the game draws (textures, vertex colours, the four blend modes) the fixed pipeline
    // draws the same, pixel for pixel. With its shaders SDL's renderer compiles a dozen programs
    // up front, most for video formats the game never shows, and software OpenGL keeps each one's
    // set-up and code as long as the renderer lives: about 7 MiB.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    std::lock_guard lock(mutex_);
    if (!r) {
        errors_.push_back(std::string("[render] no OpenGL renderer (") + SDL_GetError() +
                          "); falling back to software, which leaves seams");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) {
        errors_.push_back(std::string("could not make a renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    name_ = SDL_GetRendererInfo(r, &info) == 0 ? info.name : "unknown";
    SDL_GetRendererOutputSize(r, &width_, &height_);
    sdl_ = r;
    return true;
}

void RenderThread::Run(SDL_Window* window, bool vsync) {
    // SDL keeps state for each thread it meets (its error text); a thread it did not start must
    // hand that back itself.
    struct TlsCleanup {
        ~TlsCleanup() { SDL_TLSCleanup(); }
    } tls;
    bool made = Create(window, vsync);
    {
        std::lock_guard lock(mutex_);
        started_ = true;
    }
    done_.notify_all();
    if (!made) return;
    {
        FramePacer pacer;  // its fence goes before the renderer
        std::vector<std::string> errors;
        bool texturesTouched = false;
        for (;;) {
            CommandList* list = nullptr;
            {
                std::unique_lock lock(mutex_);
                work_.wait(lock, [&] { return pending_ || quit_; });
                if (!pending_) break;
                list = pending_;
            }
            Executor run(sdl_, *list, pacer, errors, texturesTouched);
            for (Command& c : list->commands) std::visit(run, c);
            list->Clear();  // frees the slots of freed textures, here
            {
                std::lock_guard lock(mutex_);
                pending_ = nullptr;
                errors_.insert(errors_.end(), errors.begin(), errors.end());
            }
            errors.clear();
            done_.notify_all();
        }
    }
    SDL_DestroyRenderer(sdl_);
}

double RenderThread::Submit() {
    auto start = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return !pending_; });
        pending_ = &lists_[recording_];
        recording_ = 1 - recording_;
    }
    work_.notify_one();
    ReportErrors();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RenderThread::WaitIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !pending_; });
}

void RenderThread::Finish() {
    if (!Recording().Empty()) Submit();
    WaitIdle();
}

void RenderThread::ReportErrors() {
    std::vector<std::string> errors;
    {
        std::lock_guard lock(mutex_);
        errors.swap(errors_);
    }
    for (auto& e : errors) Log::Warning(std::move(e));
}

namespace {
/// The window events SDL's renderer acts on: the size and place (its viewport), and whether the
/// window shows (it draws nothing while hidden).
bool ChangesTheRenderer(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return true;
        default:
            return false;
    }
}
}  // namespace

int RenderThread::WatchWindow(void* self, SDL_Event* event) {
    auto* t = static_cast<RenderThread*>(self);
    // What was recorded before the window changed is drawn before SDL's watch changes the
    // viewport, as it was called. Window events arrive while the main thread pumps or resizes,
    // never in the middle of recording a frame.
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == t->windowId_ &&
        ChangesTheRenderer(event->window.event) && std::this_thread::get_id() == t->owner_)
        t->Finish();
    return 0;
}

}  // namespace engine::render_detail
