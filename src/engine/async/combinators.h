#pragma once
// Waiting for several tasks at once, and for a task with a time limit.

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/async/completion.h"

namespace engine {

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

/// Ends when every task has ended normally; the first fault or cancellation of a task ends it
/// at once with that fault, and so does `token` (as a cancellation). The other tasks go on.
Task<> WhenAll(std::vector<Task<>> tasks, CancellationToken token = {});

/// Ends with the index of the first task to end; when that one failed or was cancelled, with its
/// fault. The other tasks go on. No task at all is an argument error.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks, CancellationToken token = {});

/// The task's outcome, or TimeoutError after `seconds` of real time.
Task<> Timeout(Task<> task, double seconds, CancellationToken token = {});

template <class... T>
std::vector<Task<>> Tasks(T&&... tasks) {
    std::vector<Task<>> list;
    list.reserve(sizeof...(T));
    (list.push_back(std::forward<T>(tasks)), ...);
    return list;
}

}  // namespace engine
