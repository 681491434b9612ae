#pragma once
// The waits of tasks, stepped by the frame loop: next frame, delays of game or real time,
// wait-until, end of frame, and outside completions. A wait resumes at the earliest in the frame
// after the one it began in. A wait whose token is cancelled, or whose owner is being destroyed,
// ends with OperationCanceled: at its next poll, and at the latest just before objects are
// destroyed at the end of the frame, so clean-up code still sees live objects. A wait begun by a
// dead owner ends at once.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"

namespace engine {

enum class TimeKind : std::uint8_t { Scaled, Unscaled };

namespace detail {

struct Waiter {
    enum class Kind : std::uint8_t { NextFrame, Delay, Until, EndOfFrame, External };
    // What a frame's poll reads comes first, in one cache line.
    Kind kind = Kind::NextFrame;
    TimeKind time = TimeKind::Scaled;
    bool done = false;
    bool cancelled = false;
    std::uint64_t frame = 0;
    double remaining = 0;
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    Owner owner;
    CancellationToken token;
    std::function<bool()> until;
    std::exception_ptr error;

    bool Doomed() const { return token.IsCancelled() || owner.Gone(); }
    void Resume();
};

}  // namespace detail

class Scheduler {
public:
    static Scheduler& Main();

    /// The "routines and waits" step: `dt` is the frame's scaled time, `unscaledDt` its real time.
    void RunWaits(double dt, double unscaledDt);
    void RunEndOfFrame();
    /// Just before destruction: ends every wait whose token is cancelled or whose owner is
    /// dying. Returns whether any ended (they may have doomed more).
    bool CancelDoomed();
    /// Starts a new frame; waits begun from now on resume at the earliest in the next one.
    void BeginFrame() { ++frame_; }
    std::uint64_t Frame() const { return frame_; }
    std::size_t PendingCount() const;
    /// Cancels and ends every wait (used when the engine shuts down).
    void CancelAll();

    void Add(const std::shared_ptr<detail::Waiter>& w);

private:
    std::vector<std::shared_ptr<detail::Waiter>> frame_waits_;
    std::vector<std::shared_ptr<detail::Waiter>> end_waits_;
    std::vector<std::shared_ptr<detail::Waiter>> external_;
    /// Watched owners' ends and cancellations so far: while the count stands where it stood when
    /// every wait was last found alive, none can be doomed (a wait begun since was checked then).
    static std::uint64_t Ends();
    bool MayBeDoomed() const { return Ends() != aliveAt_; }

    std::uint64_t frame_ = 1;
    std::uint64_t aliveAt_ = 0;       // the count of Ends() when no wait was doomed
    bool walkingFrameWaits_ = false;  // RunWaits is going through frame_waits_ by index
};

/// The awaiter behind every frame wait.
class FrameWait {
public:
    explicit FrameWait(std::shared_ptr<detail::Waiter> w) : w_(std::move(w)) {}
    bool await_ready() const noexcept { return w_->token.IsCancelled(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        promise_ = detail::AsBase(h);
        w_->owner = promise_ ? promise_->owner : detail::CurrentOwner();
        if (w_->owner.Gone()) return false;  // begun by a dead owner: ends at once, cancelled
        w_->handle = h;
        w_->promise = promise_;
        if (promise_) promise_->OnSuspend();
        Scheduler::Main().Add(w_);
        return true;
    }
    void await_resume() {
        if (promise_ && w_->handle) promise_->OnResume();
        if (w_->error) std::rethrow_exception(w_->error);
        if (w_->cancelled || w_->Doomed()) throw OperationCanceled();
    }

private:
    std::shared_ptr<detail::Waiter> w_;
    detail::PromiseBase* promise_ = nullptr;
};

/// Resumes in the next frame's wait step.
FrameWait NextFrame(CancellationToken token = {});
/// Waits `seconds` of game time (held while the time scale is 0), or of real time. A negative
/// duration is an argument error.
FrameWait Delay(double seconds, CancellationToken token = {}, TimeKind time = TimeKind::Scaled);
FrameWait DelayMs(int ms, CancellationToken token = {}, TimeKind time = TimeKind::Scaled);
/// Polls `predicate` once a frame from the next frame on. A null predicate is an argument error.
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
/// Resumes after drawing, before destruction.
FrameWait EndOfFrame(CancellationToken token = {});

}  // namespace engine
