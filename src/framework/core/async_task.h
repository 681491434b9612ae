#pragma once
// AsyncTask: the framework's awaitable task value, a thin wrapper over engine::Task<>. Awaiting
// it resumes on the main thread and rethrows its fault. The ad adapters return it from their
// Initialize; any coroutine written against engine::Task<> converts into it.

#include <functional>
#include <utility>

#include "engine/async/scheduler.h"

namespace Tavo::AsyncTasks {

class AsyncTask {
public:
    AsyncTask() : task_(engine::CompletedTask()) {}
    AsyncTask(engine::Task<> task) : task_(std::move(task)) {}

    static AsyncTask CompletedTask() { return AsyncTask(); }
    /// Completes once `predicate` holds, polled once a frame at the frame-update point. A
    /// cancelled token ends it with OperationCanceled; a null predicate is an argument error at once.
    static AsyncTask WaitUntil(std::function<bool()> predicate, engine::CancellationToken token = {});

    bool IsDone() const { return task_.IsDone(); }
    bool IsFaulted() const { return task_.IsFaulted(); }
    bool IsCanceled() const { return task_.IsCanceled(); }
    engine::Task<>& Inner() { return task_; }
    void Forget() { task_.Forget(); }

    auto operator co_await() & noexcept { return task_.operator co_await(); }
    auto operator co_await() && noexcept { return task_.operator co_await(); }

private:
    engine::Task<> task_;
};

}  // namespace Tavo::AsyncTasks
