#pragma once
// The runtime's last word on an exception that nothing caught: one process-wide handler, called
// on the dying thread with the thread's id and what was thrown (its class name and its stack
// trace as text). Handlers chain by keeping the one they replaced.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace services {

struct UncaughtError {
    std::string className;
    std::string stackTrace;
};

using UncaughtExceptionHandler = std::function<void(std::int64_t threadId, const UncaughtError& error)>;

class IUncaughtExceptions {
public:
    virtual ~IUncaughtExceptions() = default;
    virtual std::shared_ptr<UncaughtExceptionHandler> DefaultUncaughtExceptionHandler() const = 0;
    virtual void SetDefaultUncaughtExceptionHandler(std::shared_ptr<UncaughtExceptionHandler> handler) = 0;
    virtual std::int64_t MainThreadId() const = 0;
};

}  // namespace services
