#pragma once
// Frame-stepped routines: generator coroutines that yield what to wait for, stepped once per frame
// in the "routines and waits" step.
//
//     Routine Blink(Face& face) {
//         for (;;) {
//             co_yield wait::Seconds(3);   // game time: held while the time scale is 0
//             face.Close();
//             co_yield nullptr;            // one frame
//             face.Open();
//         }
//     }
//
// Two kinds run them: a component starts its own (they stop when its object is deactivated or
// destroyed), and the scheduler's routines have handles to pause, resume and kill, and are all
// killed when a scene controller exits. Starting a routine runs it to its first yield at once.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Routine;

struct RoutineYield {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Nested };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> until;
    std::shared_ptr<Routine> nested;
};

namespace wait {
inline RoutineYield NextFrame() { return {}; }
inline RoutineYield Seconds(double s) { return {RoutineYield::Kind::Seconds, s, {}, {}}; }
inline RoutineYield RealSeconds(double s) { return {RoutineYield::Kind::RealSeconds, s, {}, {}}; }
inline RoutineYield EndOfFrame() { return {RoutineYield::Kind::EndOfFrame, 0, {}, {}}; }
inline RoutineYield Until(std::function<bool()> f) { return {RoutineYield::Kind::Until, 0, std::move(f), {}}; }
inline RoutineYield While(std::function<bool()> f) {
    return {RoutineYield::Kind::Until, 0, [f = std::move(f)] { return !f(); }, {}};
}
/// Runs another routine to its end before going on.
RoutineYield Run(Routine routine);
}  // namespace wait

class Routine {
public:
    struct promise_type {
        RoutineYield current;
        std::exception_ptr error;
        std::shared_ptr<const Referable> keep;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(RoutineYield y) {
            current = std::move(y);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            current = RoutineYield{};
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        promise_type() = default;
        template <class First, class... A>
        promise_type(First&& first, A&&...) {
            if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<First>>)
                keep = first.weak_from_this().lock();
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool IsValid() const { return static_cast<bool>(h_); }
    bool IsDone() const { return !h_ || h_.done(); }
    /// Runs to the next yield; rethrows a fault of the body.
    void Step() {
        h_.resume();
        if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
    }
    const RoutineYield& Current() const { return h_.promise().current; }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

/// Names a running routine of the scheduler; stale handles are harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// Runs routines. One runner serves both kinds; `alive` says whether a component routine's
/// object is still active.
class RoutineRunner {
public:
    static RoutineRunner& Main();

    RoutineHandle Start(Routine routine, std::function<bool()> alive = {}, const void* owner = nullptr,
                        bool scheduled = false);
    void Pause(RoutineHandle h);
    void Resume(RoutineHandle h);
    void Kill(RoutineHandle h);
    bool IsRunning(RoutineHandle h) const;
    bool IsPaused(RoutineHandle h) const;
    /// Kills every scheduler routine (component routines go on).
    void KillAllScheduled();
    /// Kills the routines a component started.
    void KillOwned(const void* owner);
    void KillAll();
    std::size_t Count() const;

    void Step(double dt, double unscaledDt);
    void StepEndOfFrame();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::vector<Routine> stack;  // nested routines run on top
        std::function<bool()> alive;
        const void* owner = nullptr;
        bool scheduled = false;
        bool paused = false;
        bool dead = false;
        double remaining = 0;
        bool waitingEnd = false;
    };
    /// Advances one entry until it waits; false when it has ended.
    bool Advance(Entry& e);
    bool Ready(Entry& e, double dt, double unscaledDt);
    Entry* Find(RoutineHandle h);
    const Entry* Find(RoutineHandle h) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
