#pragma once
// The desktop's record of the last-chance handler for exceptions nothing caught. The desktop's
// own last chance is std::terminate: once ReportOnTerminate is installed, an exception that
// escapes any thread is reported on that thread, with its class name and a stack trace, to the
// handler in place (a crash guard in front of whatever was there), and the process then ends as
// it did before, by the terminate handler that was in place.

#include <exception>
#include <mutex>

#include "services/uncaught_exceptions.h"

namespace services {

class LocalUncaughtExceptions final : public IUncaughtExceptions {
public:
    /// The thread that makes it counts as the main thread.
    LocalUncaughtExceptions();
    ~LocalUncaughtExceptions() override;
    LocalUncaughtExceptions(const LocalUncaughtExceptions&) = delete;
    LocalUncaughtExceptions& operator=(const LocalUncaughtExceptions&) = delete;

    /// The process's one runtime, made on first use (by the main thread, at start-up).
    static LocalUncaughtExceptions& Process();

    std::shared_ptr<UncaughtExceptionHandler> DefaultUncaughtExceptionHandler() const override;
    void SetDefaultUncaughtExceptionHandler(std::shared_ptr<UncaughtExceptionHandler> handler) override;
    std::int64_t MainThreadId() const override { return mainThreadId_; }

    /// Hands an exception that escaped on the calling thread to the handler in place; false when
    /// there is none.
    bool Report(const UncaughtError& error);
    /// Makes a terminate caused by an active exception report it here before the previous
    /// terminate handler (or abort) ends the process. Once per process; later calls do nothing.
    void ReportOnTerminate();
    /// What Report is given for the exception being handled on this thread: its demangled type
    /// name, and a trace whose first line is "type: message" and whose rest is this thread's
    /// stack, one frame a line.
    static UncaughtError Describe();
    static std::int64_t CurrentThreadId();

private:
    mutable std::mutex mutex_;  // the handler is read on any thread
    std::shared_ptr<UncaughtExceptionHandler> handler_;
    std::int64_t mainThreadId_;
};

}  // namespace services
