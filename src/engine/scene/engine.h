#pragma once
// Engine: one frame of the game, in this order: host events and service callbacks, fingers,
// fixed steps of 0.02 s, first-frame and per-frame callbacks, routines and waits, tweens,
// skeletons, late callbacks, drawing, end-of-frame waits, destruction. Facilities (input, tweens,
// physics, drawing...) hook into their step; the engine knows none of them.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/world.h"

namespace engine {

enum class Phase {
    HostEvents,  // the host's events, then callbacks posted from other threads
    Fingers,
    FixedStep,  // after FixedUpdate, once per fixed step (physics)
    Tweens,
    Skeletons,
    Draw,
    EndOfFrame,  // after end-of-frame waits
    Count
};

/// Code that runs before the first scene wakes (crash capture, guards). Registered at static
/// initialisation or in main, run once by Engine::Boot.
class Startup {
public:
    static void Add(std::string name, std::function<void()> hook);
    static void RunAll();
    static void Reset();
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& GetWorld() { return world_; }

    /// One frame; `realSeconds` since the previous one comes from the host's clock.
    void Step(double realSeconds);
    std::uint64_t FrameCount() const { return frames_; }

    /// Adds a facility's work to a step. The id removes it again.
    int Hook(Phase phase, std::function<void()> work);
    void Unhook(int id);

    /// Queues work for the main thread (from any thread); it runs in the next host-events step.
    void Post(std::function<void()> work);

    // Device and application events, raised by the host. Each reaches the components' callbacks
    // and then the event's listeners.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    void LowMemory();
    void DeepLink(const std::string& url);
    bool IsPaused() const { return paused_; }
    bool QuitRequested() const { return quit_; }

    Event<bool> onPause;
    Event<bool> onFocus;
    Event<> onQuit;
    Event<> onLowMemory;
    Event<const std::string&> onDeepLink;
    /// The last deep link the game was opened or resumed with.
    const std::string& AbsoluteUrl() const { return url_; }

private:
    void RunHooks(Phase phase);

    World world_;
    struct HookEntry {
        int id;
        std::function<void()> work;
    };
    /// A step's hooks. While they run, hooks added wait in `added` and removals in `removed`, so
    /// the walk calls the list as it stood when it began and never moves an entry it is calling.
    struct HookList {
        std::vector<HookEntry> entries;
        std::vector<HookEntry> added;
        std::vector<int> removed;
        bool walking = false;
    };
    HookList hooks_[static_cast<int>(Phase::Count)];
    int nextHook_ = 1;
    std::mutex postLock_;
    std::vector<std::function<void()>> posted_;
    double fixedAccumulator_ = 0;
    std::uint64_t frames_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    std::string url_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
