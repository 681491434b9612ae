#pragma once
// The desktop's record of the last-chance handler for exceptions nothing caught. Code that
// runs work off the main thread reports an escaped exception with Report, on that thread; the
// handler in place then decides (a crash report, the end of the process, or a known fault let go).

#include <mutex>

#include "services/uncaught_exceptions.h"

namespace services {

class LocalUncaughtExceptions final : public IUncaughtExceptions {
public:
    /// The thread that makes it counts as the main thread.
    LocalUncaughtExceptions();

    std::shared_ptr<UncaughtExceptionHandler> DefaultUncaughtExceptionHandler() const override;
    void SetDefaultUncaughtExceptionHandler(std::shared_ptr<UncaughtExceptionHandler> handler) override;
    std::int64_t MainThreadId() const override { return mainThreadId_; }

    /// Hands an exception that escaped on the calling thread to the handler in place; false when
    /// there is none.
    bool Report(const UncaughtError& error);
    static std::int64_t CurrentThreadId();

private:
    mutable std::mutex mutex_;  // the handler is read on any thread
    std::shared_ptr<UncaughtExceptionHandler> handler_;
    std::int64_t mainThreadId_;
};

}  // namespace services
