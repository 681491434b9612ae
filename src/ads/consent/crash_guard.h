#pragma once
// Shields the process from one known fault of the second ad network's SDK: a class-cast failure
// it raises on a background thread inside the view system's frame callback. The guard stands in
// front of the runtime's uncaught-exception handler, swallows exactly that failure with a log
// line, and hands every other exception, unchanged, to the handler that was there before.

#include <atomic>
#include <cstdint>
#include <memory>

#include "services/uncaught_exceptions.h"

namespace Modules::Ads {

class AdsBackgroundCrashGuard {
public:
    /// The start-up hook, before the first scene. Later calls do nothing.
    static void Install(services::IUncaughtExceptions& runtime);
    /// Whether the guard took the exception (tests read it; the runtime only calls the handler).
    static bool Handle(std::int64_t threadId, const services::UncaughtError& error);
    static bool Installed() { return installed; }

private:
    static inline std::atomic<bool> installed = false;
    static inline std::int64_t mainThreadId = 0;
    static inline std::shared_ptr<services::UncaughtExceptionHandler> previousHandler;
    static inline std::shared_ptr<services::UncaughtExceptionHandler> proxyHandler;
};

}  // namespace Modules::Ads
