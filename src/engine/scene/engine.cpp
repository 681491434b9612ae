/*
 * Runs the game frame by frame: Step calls the world, the hook lists, posted work, routines and
 * waits in a fixed order. Work enters either through Hook, which repeats until Unhook, or through
 * Post, which runs once. Only the posted queue is locked, so hooks must be added and removed on
 * the thread that calls Step. Exceptions from hooks and posted work are logged, and the frame goes
 * on.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/jobs.h"
#include "engine/async/routine.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {
Engine*& CurrentEngine() {
    static Engine* engine = nullptr;
    return engine;
}
struct StartupHooks {
    std::vector<std::pair<std::string, std::function<void()>>> hooks;
    bool ran = false;
};
StartupHooks& Hooks() {
    static StartupHooks hooks;
    return hooks;
}
}  // namespace

void Startup::Add(std::string name, std::function<void()> hook) {
    Hooks().hooks.emplace_back(std::move(name), std::move(hook));
}

void Startup::RunAll() {
    auto& h = Hooks();
    if (h.ran) return;
    // Set before the hooks run, so a hook that calls RunAll again returns at once. One hook's
    // exception doesn't stop the others.
    h.ran = true;
    for (auto& [name, hook] : h.hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Error("start-up hook {} failed: {}", name, e.what());
        }
    }
}

void Startup::Reset() { Hooks().ran = false; }

Engine::Engine() {
    // Engines nest like a stack: the newest is current and its destructor restores the one before,
    // so they must be destroyed in reverse order of creation.
    previous_ = CurrentEngine();
    CurrentEngine() = this;
    Time::Reset();
}

Engine::~Engine() { CurrentEngine() = previous_; }

Engine& Engine::Current() {
    if (!CurrentEngine()) throw std::logic_error("no engine is running");
    return *CurrentEngine();
}

bool Engine::HasCurrent() { return CurrentEngine() != nullptr; }

int Engine::Hook(Phase phase, std::function<void()> work) {
    HookList& list = hooks_[static_cast<int>(phase)];
    (list.walking ? list.added : list.entries).push_back({nextHook_, std::move(work)});
    return nextHook_++;
}

void Engine::Unhook(int id) {
    auto same = [id](const HookEntry& h) { return h.id == id; };
    for (HookList& list : hooks_) {
        // A hook added and removed within the same walk is still in `added`, so it is dropped here
        // and never runs.
        if (std::erase_if(list.added, same) > 0) continue;
        if (!list.walking)
            std::erase_if(list.entries, same);
        else if (std::any_of(list.entries.begin(), list.entries.end(), same))
            list.removed.push_back(id);
    }
}

void Engine::RunHooks(Phase phase) {
    HookList& list = hooks_[static_cast<int>(phase)];
    list.walking = true;
    for (HookEntry& h : list.entries) {
        try {
            h.work();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    list.walking = false;
    // An entry unhooked during the walk stays in the list until here, so it can still be called if
    // its turn had not come.
    for (int id : list.removed) std::erase_if(list.entries, [id](const HookEntry& h) { return h.id == id; });
    list.removed.clear();
    for (HookEntry& h : list.added) list.entries.push_back(std::move(h));
    list.added.clear();
}

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postLock_);
    posted_.push_back(std::move(work));
}

void Engine::Step(double realSeconds) {
    ++frames_;
    Time::Advance(realSeconds);
    Scheduler& scheduler = Scheduler::Main();
    scheduler.BeginFrame();

    RunHooks(Phase::HostEvents);
    std::vector<std::function<void()>> posted;
    {
        // The queue is swapped out and the lock released before any work runs. Work can therefore
        // call Post without a deadlock, and what it posts waits for the next frame.
        std::lock_guard lock(postLock_);
        posted.swap(posted_);
    }
    for (auto& work : posted) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }

    Jobs::Pump();

    RunHooks(Phase::Fingers);

    fixedAccumulator_ += Time::DeltaTime();
    // From an empty accumulator, a delta of 0.05 s runs two steps and carries 0.01 over. A delta
    // of 0.15 runs the limit of five, and the 0.05 left is more than one step, so it is dropped.
    for (int steps = 0; fixedAccumulator_ >= Time::kFixedDeltaTime && steps < 5; ++steps) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        world_.RunFixedUpdate();
        RunHooks(Phase::FixedStep);
    }
    if (fixedAccumulator_ > Time::kFixedDeltaTime) fixedAccumulator_ = 0;  // never spiral after a stall

    world_.RunStart();
    world_.RunUpdate();

    // Routines resume after Update and before LateUpdate, so they see this frame's updates and
    // late callbacks see what they changed.
    RoutineRunner::Main().Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    scheduler.RunWaits(Time::DeltaTime(), Time::UnscaledDeltaTime());

    RunHooks(Phase::Tweens);
    RunHooks(Phase::Skeletons);
    world_.RunLateUpdate();
    RunHooks(Phase::Draw);

    scheduler.RunEndOfFrame();
    RoutineRunner::Main().StepEndOfFrame();
    RunHooks(Phase::EndOfFrame);

    world_.RunDestruction();
}

void Engine::Pause(bool paused) {
    paused_ = paused;
    world_.SendPause(paused);
    onPause.Invoke(paused);
}

void Engine::Focus(bool focused) {
    world_.SendFocus(focused);
    onFocus.Invoke(focused);
}

void Engine::Quit() {
    quit_ = true;
    world_.SendQuit();
    onQuit.Invoke();
}

void Engine::LowMemory() { onLowMemory.Invoke(); }

void Engine::DeepLink(const std::string& url) {
    // Stored before the event, so a listener that reads AbsoluteUrl gets the new link.
    url_ = url;
    onDeepLink.Invoke(url);
}

}  // namespace engine
