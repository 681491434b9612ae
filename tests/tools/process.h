#pragma once
// A program run as a child with pipes on its standard streams, for tests that talk to the
// game's programs the way outside scripts do.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

class Process {
public:
    /// Starts `argv[0]` with the rest as arguments; `unset` names environment variables the child
    /// must not see; `inChild` runs in the child just before the program starts (limits, signals).
    explicit Process(std::vector<std::string> argv, std::vector<std::string> unset = {},
                     std::function<void()> inChild = {}) {
        int in[2], out[2], err[2];
        if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
            for (auto& name : unset) unsetenv(name.c_str());
            if (inChild) inChild();
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
    }
    ~Process() {
        CloseInput();
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    void WriteLine(const std::string& line) {
        std::string s = line + "\n";
        if (write(in_, s.data(), s.size()) != static_cast<ssize_t>(s.size())) throw std::runtime_error("write");
    }
    void CloseInput() {
        if (in_ >= 0) close(in_);
        in_ = -1;
    }
    /// The next line of standard output, or throws after `seconds`.
    std::string ReadLine(double seconds = 60) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw std::runtime_error("no line within the time; so far: " + buffer_);
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) throw std::runtime_error("output ended; so far: " + buffer_);
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    /// Everything left on standard output and standard error once the program has ended.
    std::string RestOfOutput() { return buffer_ + Drain(out_); }
    std::string Errors() { return Drain(err_); }
    /// Sends the program a signal (SIGSEGV, SIGKILL...).
    void Signal(int sig) { kill(pid_, sig); }
    /// Waits for the end; the exit status (or 128 + signal).
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    static std::string Drain(int fd) {
        std::string s;
        char chunk[4096];
        ssize_t n;
        while ((n = read(fd, chunk, sizeof chunk)) > 0) s.append(chunk, static_cast<std::size_t>(n));
        return s;
    }
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    bool waited_ = false;
    std::string buffer_;
};

}  // namespace testing_support
