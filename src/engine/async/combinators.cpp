/*
 * Builds waiting for several tasks, or for one with a time limit, out of small detached watcher
 * coroutines. Each watcher awaits one task or delay and reports to a shared Completion, on which
 * the caller waits. The first report settles it and later ones are ignored, so tasks that lose the
 * race run on without effect on the result.
 */
#include "engine/async/combinators.h"

namespace engine {
namespace {

struct AllState {
    std::size_t remaining = 0;
    Completion<> done;
};

Task<> WatchAll(Task<> task, std::shared_ptr<AllState> state) {
    try {
        co_await std::move(task);
    } catch (...) {
        // A faulted task leaves remaining undecremented, so the count can no longer reach zero:
        // with three tasks and one fault it stops at 1.
        state->done.TrySetException(std::current_exception());
        co_return;
    }
    if (--state->remaining == 0) state->done.TrySetResult();
}

struct AnyState {
    Completion<std::size_t> done;
};

Task<> WatchAny(Task<> task, std::shared_ptr<AnyState> state, std::size_t index) {
    try {
        co_await std::move(task);
    } catch (...) {
        state->done.TrySetException(std::current_exception());
        co_return;
    }
    state->done.TrySetResult(index);
}

Task<> TimeLimit(double seconds, std::shared_ptr<Completion<>> done, CancellationToken token) {
    try {
        co_await Delay(seconds, token, TimeKind::Unscaled);
    } catch (const OperationCanceled&) {
        co_return;
    }
    done->TrySetException(std::make_exception_ptr(TimeoutError()));
}

Task<> Outcome(Task<> task, std::shared_ptr<Completion<>> done) {
    try {
        co_await std::move(task);
    } catch (...) {
        done->TrySetException(std::current_exception());
        co_return;
    }
    done->TrySetResult();
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks, CancellationToken token) {
    auto state = std::make_shared<AllState>();
    // The full count must stand before the first watcher starts, or a task that ends at once could
    // bring it to zero too early.
    state->remaining = tasks.size();
    if (tasks.empty()) co_return;
    for (auto& t : tasks) WatchAll(std::move(t), state).Forget();
    co_await state->done.Wait(token);
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks, CancellationToken token) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto state = std::make_shared<AnyState>();
    for (std::size_t i = 0; i < tasks.size(); ++i) WatchAny(std::move(tasks[i]), state, i).Forget();
    co_return co_await state->done.Wait(token);
}

Task<> Timeout(Task<> task, double seconds, CancellationToken token) {
    auto done = std::make_shared<Completion<>>();
    CancellationSource stopTimer;
    Outcome(std::move(task), done).Forget();
    // A task that has already ended needs no timer.
    if (!done->IsDone()) TimeLimit(seconds, done, stopTimer.Token()).Forget();
    try {
        co_await done->Wait(token);
    } catch (...) {
        // Stopping the timer here too keeps it from running on after a fault or a cancelled wait.
        stopTimer.Cancel();
        throw;
    }
    stopTimer.Cancel();
}

}  // namespace engine
