#include "engine/host/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/gpu_driver.h"
#include "engine/input/pointer_events.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {
// A frame after a stall (a debugger, a dragged window) advances at most this much, so the game
// does not leap ahead.
constexpr double kLongestFrame = 0.1;
// While minimised the loop wakes this often: enough for timers, nothing for the processor.
constexpr int kMinimisedWaitMs = 100;
// The frame rate the game is made for. Vsync usually holds the loop to it; where presenting does
// not wait (no compositor, a virtual display) the loop sleeps out the rest of the frame instead.
constexpr double kFrameSeconds = 1.0 / 60.0;

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // the caller chose; SDL will say if it cannot
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

/// The touch fingers of SDL by id, numbered from 1 as the engine counts them.
std::map<SDL_FingerID, int>& Fingers() {
    static std::map<SDL_FingerID, int> fingers;
    return fingers;
}
int FingerNumber(SDL_FingerID id, bool adding) {
    auto& f = Fingers();
    if (auto it = f.find(id); it != f.end()) return it->second;
    if (!adding) return 0;
    int n = 1;
    for (bool used = true; used; ++n) {
        used = false;
        for (auto& [k, v] : f) used = used || v == n;
        if (!used) break;
    }
    f[id] = n;
    return n;
}
}  // namespace

WindowHost::WindowHost(HostOptions options) : options_(std::move(options)) {
    seed_ = options_.seedGiven ? options_.seed : std::random_device{}();
}

WindowHost::~WindowHost() {
    if (engine_ && hook_ && Engine::HasCurrent() && &Engine::Current() == engine_) engine_->Unhook(hook_);
    SetWallClock(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowHost::Open(Engine& engine) {
    const char* noDisplay =
        "trickdoor: there is no display to open a window on; run build/release/trickdoor-drive to play "
        "the game without one";
    if (!HasDisplay()) throw HostError(noDisplay);
    KeepGpuDriverLoaded();
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    // The pump takes every queued event and queues none of its own, so it needs no marker for
    // where a poll began; that marker went through every event watch each frame.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw HostError(noDisplay);
    sdlStarted_ = true;

    int w = options_.width, h = options_.height;
    if (w <= 0 || h <= 0) {
        // Portrait at 9:16, as tall as the desktop's usable area allows.
        SDL_Rect usable{0, 0, 540, 960};
        SDL_GetDisplayUsableBounds(0, &usable);
        h = std::max(480, static_cast<int>(usable.h * 0.92));
        w = h * 9 / 16;
        if (w > usable.w) {
            w = usable.w;
            h = w * 16 / 9;
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) throw HostError(std::string("trickdoor: could not open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 180, 240);
    renderer_ = std::make_unique<Renderer>(window_, options_.vsync);
    renderer_->Attach(engine);
    engine_ = &engine;
    hook_ = engine.Hook(Phase::HostEvents, [this] { Pump(); });
    Random::Seed(seed_);
    SetWallClock(this);
    Resized();
    lastCounter_ = SDL_GetPerformanceCounter();
    Log::Info("[host] window {}x{} pixels, renderer {}", Width(), Height(), renderer_->DeviceName());
}

double WindowHost::WallClock() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int WindowHost::Width() const { return renderer_ ? renderer_->OutputWidth() : 0; }
int WindowHost::Height() const { return renderer_ ? renderer_->OutputHeight() : 0; }

void WindowHost::Frame() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    renderer_->SetDrawEveryFrame(!minimised_);
    engine_->Step(options_.frameSeconds > 0 ? options_.frameSeconds : std::min(seconds, kLongestFrame));
    if (minimised_) {
        // Nothing to show: sleep until something happens or a little time has passed.
        SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    } else if (options_.vsync) {
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(SDL_GetPerformanceFrequency());
        int rest = static_cast<int>((kFrameSeconds - spent) * 1000.0);
        if (rest >= 2) SDL_Delay(static_cast<Uint32>(rest - 1));
    }
}

float WindowHost::PixelScale() const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return static_cast<float>(renderer_->OutputWidth()) / static_cast<float>(std::max(ww, 1));
}

void WindowHost::Resized() {
    // The drawable size from the window itself: the SDL renderer belongs to the render thread.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->SetOutputSize(w, h);
}

void WindowHost::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

void WindowHost::Handle(const SDL_Event& e) {
    auto pointer = [&](PointerEvent::Type type, int id, float x, float y) {
        PointerQueue::Push(PointerEvent{type, id, {x, static_cast<float>(renderer_->OutputHeight()) - y}});
    };
    switch (e.type) {
        case SDL_QUIT:
            engine_->Quit();
            break;
        case SDL_APP_LOWMEMORY:
            engine_->LowMemory();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (!minimised_) {
                        minimised_ = true;
                        if (!engine_->IsPaused()) {
                            pausedByMinimise_ = true;
                            engine_->Pause(true);
                        }
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    if (minimised_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) {
                        minimised_ = false;
                        if (pausedByMinimise_) engine_->Pause(false);
                        pausedByMinimise_ = false;
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_->Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine_->Focus(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    Resized();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            pointer(PointerEvent::Type::Down, 0, e.button.x * PixelScale(), e.button.y * PixelScale());
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            pointer(PointerEvent::Type::Move, 0, e.motion.x * PixelScale(), e.motion.y * PixelScale());
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            pointer(PointerEvent::Type::Up, 0, e.button.x * PixelScale(), e.button.y * PixelScale());
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = FingerNumber(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id == 0) break;
            float x = e.tfinger.x * static_cast<float>(renderer_->OutputWidth());
            float y = e.tfinger.y * static_cast<float>(renderer_->OutputHeight());
            auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                 : PointerEvent::Type::Move;
            pointer(type, id, x, y);
            if (e.type == SDL_FINGERUP) Fingers().erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            // The space bar shakes the phone, except while a text field takes the typing.
            if (e.key.keysym.sym == SDLK_SPACE && !TextInputQueue::Wanted())
                PointerQueue::Push(DeviceEvent{DeviceEvent::Type::Shake, {0, 0, 0}, 0});
            PointerQueue::Push(DeviceEvent{DeviceEvent::Type::Key, {0, 0, 0}, static_cast<int>(e.key.keysym.sym)});
            break;
        default:
            break;
    }
}

}  // namespace engine
