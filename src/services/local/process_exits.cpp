#include "services/local/process_exits.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace services {
namespace {

// The one log the signal handlers write to. Plain data only: handlers may touch nothing else.
int g_fd = -1;
char g_signalLine[128];
std::terminate_handler g_previousTerminate = nullptr;

// The record is one line: "<reason> <pss_kb> <pid> <description>". Written whole each time, and
// flushed to the disk unless `flush` is false: a killed process leaves what it wrote either way.
void WriteRecord(int fd, const char* text, std::size_t length, bool flush = true) {
    if (fd < 0) return;
    ::lseek(fd, 0, SEEK_SET);
    if (::ftruncate(fd, 0) != 0) return;
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = ::write(fd, text + done, length - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
    if (flush) ::fsync(fd);
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "signal";
    }
}

void OnFatalSignal(int sig) {
    // Async-signal-safe: build the line by hand, write it, then die of the same signal.
    const char* name = SignalName(sig);
    std::size_t n = 0;
    auto put = [&](const char* s) {
        while (*s && n + 1 < sizeof g_signalLine) g_signalLine[n++] = *s++;
    };
    put("5 0 0 ");
    put(name);
    WriteRecord(g_fd, g_signalLine, n);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void OnTerminate() {
    std::string what = "uncaught exception";
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what += std::string(": ") + ex.what();
        } catch (...) {
        }
    }
    std::string line = "4 " + std::to_string(ResidentKb()) + " 0 " + what;
    for (auto& c : line)
        if (c == '\n') c = ' ';
    // Mark it written so the abort that follows does not overwrite it as a native crash.
    WriteRecord(g_fd, line.data(), line.size());
    g_fd = -1;
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool Alive(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

}  // namespace

std::int64_t ResidentKb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(in >> pages >> resident)) return 0;
    return static_cast<std::int64_t>(resident) * (::sysconf(_SC_PAGESIZE) / 1024);
}

ProcessExitLog::ProcessExitLog(std::string folder, std::string processName)
    : folder_(std::move(folder)), processName_(std::move(processName)) {}

ProcessExitLog::~ProcessExitLog() {
    if (fd_ >= 0) {
        if (g_fd == fd_) g_fd = -1;
        ::close(fd_);
    }
}

void ProcessExitLog::Start() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    started_ = NowMs();
    path_ = (fs::path(folder_) / (processName_ + "-" + std::to_string(started_) + ".exit")).string();
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // While it runs, the record says "running" with its pid; a record left so by a process that
    // is gone was killed.
    std::string line = "-1 " + std::to_string(ResidentKb()) + " " + std::to_string(::getpid()) + " running";
    WriteRecord(fd_, line.data(), line.size());
    g_fd = fd_;
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, OnFatalSignal);
    g_previousTerminate = std::set_terminate(OnTerminate);
    // Keep the newest ten records.
    std::vector<fs::path> records;
    for (auto& e : fs::directory_iterator(folder_, ec))
        if (e.path().extension() == ".exit") records.push_back(e.path());
    std::sort(records.begin(), records.end());
    while (records.size() > 10) {
        fs::remove(records.front(), ec);
        records.erase(records.begin());
    }
}

void ProcessExitLog::Write(int reason, const std::string& description) {
    std::string line = std::to_string(reason) + " " + std::to_string(ResidentKb()) + " 0 " + description;
    WriteRecord(fd_, line.data(), line.size());
}

void ProcessExitLog::RecordNormalExit() {
    Write(ExitReason::kExitSelf, "quit");
    if (g_fd == fd_) g_fd = -1;
}

void ProcessExitLog::RecordCrash(const std::string& description) {
    Write(ExitReason::kCrash, description);
    if (g_fd == fd_) g_fd = -1;
}

void ProcessExitLog::UpdateMemory() {
    // Every few seconds, on the main thread: the memory figure is not worth waiting on the disk.
    std::string line = "-1 " + std::to_string(ResidentKb()) + " " + std::to_string(::getpid()) + " running";
    WriteRecord(fd_, line.data(), line.size(), false);
}

std::vector<ProcessExit> ProcessExitLog::HistoricalProcessExitReasons(int max) const {
    std::vector<std::pair<std::int64_t, fs::path>> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder_, ec)) {
        if (e.path().extension() != ".exit") continue;
        std::string stem = e.path().stem().string();
        auto dash = stem.rfind('-');
        if (dash == std::string::npos) continue;
        files.emplace_back(std::atoll(stem.c_str() + dash + 1), e.path());
    }
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<ProcessExit> out;
    for (auto& [ts, path] : files) {
        if (path == path_) continue;  // this process has not ended
        if (static_cast<int>(out.size()) >= max) break;
        std::ifstream in(path);
        ProcessExit exit;
        long pid = 0;
        std::string rest;
        if (!(in >> exit.reason >> exit.pssKb >> pid)) continue;
        std::getline(in, rest);
        exit.description = rest.empty() ? "" : rest.substr(1);
        std::string stem = path.stem().string();
        exit.processName = stem.substr(0, stem.rfind('-'));
        exit.timestampMs = ts;
        if (exit.reason < 0) {
            if (Alive(pid)) continue;  // another copy still running
            exit.reason = ExitReason::kSignaled;
            exit.description = "killed";
        }
        out.push_back(std::move(exit));
    }
    return out;
}

}  // namespace services
