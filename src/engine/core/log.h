#pragma once
// The engine's logger. Every line goes to the listeners first (the driver reports all of them),
// then through the filter to standard error and the log file.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string text);
    static void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
    /// An exception entry: the exception's type-free text, as a caught fault is reported.
    static void Exception(const std::exception& error);
    static void Exception(const std::exception_ptr& error);

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    /// Lines below `minimum` are heard by listeners but not printed.
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();
    /// Printed lines also go to this file (appended); empty closes it.
    static void SetFile(const std::string& path);
    /// Listeners hear every line, before the filter. The id removes it again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Quiet keeps lines off standard error (the driver owns stdout and keeps stderr clean).
    static void SetQuiet(bool quiet);
};

/// The text of an exception for logs: its message, or a fixed word for a foreign throw.
std::string DescribeException(const std::exception_ptr& error);

}  // namespace engine
