/*
 * Keeps the logger's settings, listeners and open file in one state shared by the whole process,
 * and passes each entry through Log::Write, which reads that state afresh every time.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct LogState {
    LogLevel filter = LogLevel::Info;
    bool quiet = false;
    std::FILE* file = nullptr;
    // Ids only count up, so an old id can't remove a later listener.
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
    bool writing = false;
};

// Built on first use, so logging works even while other globals are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string text) {
    LogState& s = State();
    LogEntry entry{level, std::move(text)};
    // A listener that logs must not recurse into itself.
    if (!s.writing) {
        s.writing = true;
        // Looping over a copy lets a listener add or remove listeners; such changes take effect
        // from the next entry.
        auto listeners = s.listeners;
        for (auto& [id, listener] : listeners) listener(entry);
        s.writing = false;
    }
    // Relies on LogLevel being declared from least to most severe. A line logged by a listener
    // skips the listeners but still gets here.
    if (level < s.filter) return;
    if (!s.quiet) std::fprintf(stderr, "[%s] %s\n", ToString(level).data(), entry.text.c_str());
    if (s.file) {
        std::fprintf(s.file, "[%s] %s\n", ToString(level).data(), entry.text.c_str());
        std::fflush(s.file);
    }
}

void Log::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }

void Log::Exception(const std::exception_ptr& error) { Write(LogLevel::Exception, DescribeException(error)); }

void Log::SetFilter(LogLevel minimum) { State().filter = minimum; }
LogLevel Log::Filter() { return State().filter; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    // If the file can't be opened this stays null, and file output is simply off.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

std::string DescribeException(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
