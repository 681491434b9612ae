/*
 * Puts a proxy in front of the runtime's uncaught-exception handler. The proxy asks Handle about
 * each exception and forwards those it declines to the earlier handler. All state is static,
 * because the proxy can be called on any thread for as long as the process runs.
 */
#include "ads/consent/crash_guard.h"

#include "engine/core/log.h"

namespace Modules::Ads {

void AdsBackgroundCrashGuard::Install(services::IUncaughtExceptions& runtime) {
    // A second pass would store the proxy as its own predecessor, and forwarding would then never
    // end.
    if (installed.exchange(true)) return;
    // Handler and thread id are stored before the proxy goes in, since it reads both.
    previousHandler = runtime.DefaultUncaughtExceptionHandler();
    mainThreadId = runtime.MainThreadId();
    proxyHandler = std::make_shared<services::UncaughtExceptionHandler>(
        [](std::int64_t threadId, const services::UncaughtError& error) {
            if (Handle(threadId, error)) return;
            if (previousHandler && *previousHandler) (*previousHandler)(threadId, error);
        });
    runtime.SetDefaultUncaughtExceptionHandler(proxyHandler);
}

bool AdsBackgroundCrashGuard::Handle(std::int64_t threadId, const services::UncaughtError& error) {
    try {
        if (error.className != "java.lang.ClassCastException") return false;
        if (threadId == mainThreadId) return false;
        const auto& trace = error.stackTrace;
        // Both marks must appear in the trace; one alone passes the exception on.
        if (trace.find("com.google.android.gms.internal.ads") == std::string::npos ||
            trace.find("android.view.Choreographer") == std::string::npos)
            return false;
        engine::Log::Error(
            "[AdsBackgroundCrashGuard] Swallowed known Google Mobile Ads background ClassCastException on "
            "Choreographer callback thread: " +
            trace);
        return true;
    } catch (...) {
        return false;  // a check that fails passes the exception on
    }
}

}  // namespace Modules::Ads
