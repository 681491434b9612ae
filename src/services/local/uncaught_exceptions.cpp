/*
 * Reports an exception that ends the process to the installed handler, then lets the process die
 * through the earlier terminate handler. ReportOnTerminate registers one runtime and hooks
 * std::terminate; from there OnTerminate describes the active exception, Report calls the handler,
 * and EndProcess finishes. The runtime pointer is atomic and the handler is guarded by a mutex,
 * because a terminate can come on any thread.
 */
#include "services/local/uncaught_exceptions.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>

#include "engine/core/log.h"

namespace services {
namespace {

std::atomic<LocalUncaughtExceptions*> g_runtime{nullptr};
std::terminate_handler g_previousTerminate = nullptr;
std::atomic<bool> g_terminating{false};

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free; a name it cannot read is
    // returned as it came.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(name);
}

/// One frame as backtrace_symbols gives it ("file(symbol+0x1f) [0x...]"), its symbol demangled.
std::string Frame(const char* text) {
    std::string line = text;
    // For "app(_Z3foov+0x1f) [0x1]" the symbol lies between positions 3 and 11, giving
    // "app(foo()+0x1f) [0x1]". A frame without a symbol, as in "app(+0x1f)", is returned
    // unchanged.
    std::size_t open = line.find('('), plus = line.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    return line.substr(0, open + 1) + Demangle(line.substr(open + 1, plus - open - 1).c_str()) + line.substr(plus);
}

std::string StackTrace() {
    void* frames[64];
    int count = ::backtrace(frames, 64);
    // backtrace_symbols returns one block that holds the strings too, so only the array is freed.
    std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, count), std::free);
    std::string trace;
    for (int i = 0; symbols && i < count; ++i) trace += "\tat " + Frame(symbols.get()[i]) + "\n";
    return trace;
}

[[noreturn]] void EndProcess() {
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

void OnTerminate() {
    // A second terminate (the handler chain failing, another thread dying meanwhile) only ends.
    if (g_terminating.exchange(true)) EndProcess();
    // Terminate can also come with no exception, for instance when a joinable thread is destroyed;
    // then nothing is reported.
    if (std::current_exception()) {
        try {
            // Whatever the handler throws is swallowed, so the process still ends through the
            // previous handler.
            if (auto* runtime = g_runtime.load()) runtime->Report(LocalUncaughtExceptions::Describe());
        } catch (...) {
        }
    }
    EndProcess();
}

}  // namespace

LocalUncaughtExceptions::LocalUncaughtExceptions() : mainThreadId_(CurrentThreadId()) {}

LocalUncaughtExceptions::~LocalUncaughtExceptions() {
    LocalUncaughtExceptions* self = this;
    // Clears the pointer only if it is this object, leaving another registered runtime in place.
    g_runtime.compare_exchange_strong(self, nullptr);
}

LocalUncaughtExceptions& LocalUncaughtExceptions::Process() {
    static LocalUncaughtExceptions runtime;
    return runtime;
}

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
    // Works on its own copy of the pointer, with the mutex already released, so a handler may
    // replace itself while it runs.
    auto handler = DefaultUncaughtExceptionHandler();
    if (!handler || !*handler) return false;
    (*handler)(CurrentThreadId(), error);
    return true;
}

void LocalUncaughtExceptions::ReportOnTerminate() {
    LocalUncaughtExceptions* none = nullptr;
    // The first runtime to register keeps the place until it is destroyed.
    if (!g_runtime.compare_exchange_strong(none, this)) return;
    static std::once_flag installed;
    // Hooked once even if a later runtime registers: a second call would save OnTerminate as its
    // own predecessor, and EndProcess would then recurse.
    std::call_once(installed, [] { g_previousTerminate = std::set_terminate(OnTerminate); });
}

UncaughtError LocalUncaughtExceptions::Describe() {
    UncaughtError described;
    // Asks the C++ runtime for the type, so thrown values not derived from std::exception get a
    // class name too.
    const std::type_info* type = abi::__cxa_current_exception_type();
    described.className = type ? Demangle(type->name()) : "unknown";
    described.stackTrace =
        described.className + ": " + engine::DescribeException(std::current_exception()) + "\n" + StackTrace();
    return described;
}

}  // namespace services
