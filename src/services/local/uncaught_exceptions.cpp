#include "services/local/uncaught_exceptions.h"

#include <functional>
#include <thread>

namespace services {

LocalUncaughtExceptions::LocalUncaughtExceptions() : mainThreadId_(CurrentThreadId()) {}

std::int64_t LocalUncaughtExceptions::CurrentThreadId() {
    return static_cast<std::int64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

std::shared_ptr<UncaughtExceptionHandler> LocalUncaughtExceptions::DefaultUncaughtExceptionHandler() const {
    std::lock_guard lock(mutex_);
    return handler_;
}

void LocalUncaughtExceptions::SetDefaultUncaughtExceptionHandler(std::shared_ptr<UncaughtExceptionHandler> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

bool LocalUncaughtExceptions::Report(const UncaughtError& error) {
    auto handler = DefaultUncaughtExceptionHandler();
    if (!handler || !*handler) return false;
    (*handler)(CurrentThreadId(), error);
    return true;
}

}  // namespace services
