/*
 * Turns the engine's per-frame predicate wait into an AsyncTask; the wait goes through a small
 * coroutine because AsyncTask is built from an engine::Task<>.
 */
#include "framework/core/async_task.h"

#include <stdexcept>

namespace Tavo::AsyncTasks {
namespace {
engine::Task<> Until(engine::FrameWait wait) { co_await std::move(wait); }
}  // namespace

AsyncTask AsyncTask::WaitUntil(std::function<bool()> predicate, engine::CancellationToken token) {
    if (!predicate) throw std::invalid_argument("predicate");
    return AsyncTask(Until(engine::WaitUntil(std::move(predicate), std::move(token))));
}

}  // namespace Tavo::AsyncTasks
