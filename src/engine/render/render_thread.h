#pragma once
// RenderThread: the thread that owns the SDL renderer and its GL context and does all GPU work.
// Internal to src/engine/render.
//
// The main thread records commands into the list being recorded; Submit hands that list over and
// records into the other, so at most one list is in flight and the main thread waits only for
// the one before it. What must answer now (reading pixels back) records its read and Finishes.
//
// SDL's renderer watches its window's events on the thread that pumps them, and on a resize it
// moves its viewport and queues a command: it must not do so while this thread draws. So a watch
// of our own, added before SDL's, finishes all that was recorded on every event of the window;
// the main thread is the only one that records, so this thread stays idle until SDL's watch is
// done. Every list leaves the window as the target, so SDL's watch never has to switch targets
// (which would run GL on the main thread). Pointer events SDL's watch only reads, under its own
// lock.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/commands.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::render_detail {

class RenderThread {
public:
    /// Starts the thread and makes the renderer there (OpenGL, else SDL's software renderer).
    /// Throws std::runtime_error when neither can be made.
    RenderThread(SDL_Window* window, bool vsync);
    /// Carries out what was recorded, destroys the renderer with its textures, and ends.
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    /// The list being recorded (main thread).
    CommandList& Recording() { return lists_[recording_]; }
    template <class C>
    void Record(C&& command) {
        Recording().commands.emplace_back(std::forward<C>(command));
    }
    /// Hands the recording over once the list before it is done. Returns the seconds waited.
    double Submit();
    /// Submits, and waits until all of it is done.
    void Finish();

    /// The SDL renderer's name ("opengl", "software") and its output size when it was made.
    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// The target as recorded so far: what the render thread will be drawing into.
    TextureSlot* recordedTarget = nullptr;

private:
    static int WatchWindow(void* self, SDL_Event* event);
    void Run(SDL_Window* window, bool vsync);
    bool Create(SDL_Window* window, bool vsync);
    void WaitIdle();
    void ReportErrors();

    std::mutex mutex_;
    std::condition_variable work_, done_;
    CommandList lists_[2];
    int recording_ = 0;
    CommandList* pending_ = nullptr;  // handed over and not yet done
    bool quit_ = false;
    bool started_ = false;             // the thread made its renderer, or gave up
    std::vector<std::string> errors_;  // from the thread, logged on the main thread

    SDL_Renderer* sdl_ = nullptr;  // the thread's alone once made
    std::string name_;
    int width_ = 0, height_ = 0;
    unsigned windowId_ = 0;
    std::thread::id owner_;  // the main thread, which records
    std::thread thread_;
};

}  // namespace engine::render_detail
