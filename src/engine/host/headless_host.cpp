#include "engine/host/headless_host.h"

#include "engine/async/jobs.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/gpu_driver.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace engine {

HeadlessHost::HeadlessHost(HostOptions options) : options_(std::move(options)) {
    if (options_.width > 0 && options_.height > 0) {
        width_ = options_.width;
        height_ = options_.height;
    }
}

HeadlessHost::~HeadlessHost() {
    SetWallClock(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void HeadlessHost::Open(Engine& engine) {
    // The offscreen driver draws with OpenGL through EGL: the same pixels as a window, no display.
    KeepGpuDriverLoaded();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw HostError(std::string("could not start the offscreen video driver: ") + SDL_GetError());
    sdlStarted_ = true;
    window_ = SDL_CreateWindow("Trickdoor", 0, 0, width_, height_, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) throw HostError(std::string("could not make an offscreen surface: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(window_, false);
    renderer_->SetOutputSize(width_, height_);
    renderer_->SetDrawEveryFrame(false);
    renderer_->Attach(engine);
    engine_ = &engine;
    Random::Seed(options_.seed);
    SetWallClock(this);
    Log::Info("[host] headless {}x{}, renderer {}", width_, height_, renderer_->DeviceName());
}

void HeadlessHost::Frame() {
    ++frames_;
    engine_->Step(kFrameSeconds);
}

void HeadlessHost::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    SDL_SetWindowSize(window_, width_, height_);
    renderer_->SetOutputSize(width_, height_);
}

std::string HeadlessHost::Screenshot(const std::string& path) {
    // Nothing is drawn between screenshots, so pictures are first asked for now: draw, let the
    // loads finish (no game time passes), and draw again until nothing more is waiting.
    for (int round = 0; round < 4; ++round) {
        renderer_->Render();
        if (Jobs::Pending() == 0) break;
        Jobs::Drain();
    }
    return renderer_->SaveScreenshot(path);
}

}  // namespace engine
