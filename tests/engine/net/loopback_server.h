#pragma once
// A real HTTP server on 127.0.0.1 for tests, on a port the system picks. Routes answer with a
// status and a body, or hold the connection open without answering (for time-outs).

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer() {
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        stopping_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    void Answer(const std::string& path, int status, std::string body) {
        server_.Get(path, [status, body](const httplib::Request&, httplib::Response& r) {
            r.status = status;
            r.set_content(body, "application/json");
        });
    }
    /// Never answers (until the server stops, at most `seconds` later).
    void Hang(const std::string& path, int seconds = 5) {
        server_.Get(path, [this, seconds](const httplib::Request&, httplib::Response& r) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.status = 200;
        });
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// The query of the last request (for address checks).
    std::string LastTarget() const { return last_; }
    void Record(const std::string& path, int status, std::string body) {
        server_.Get(path, [this, status, body](const httplib::Request& q, httplib::Response& r) {
            last_ = q.target;
            r.status = status;
            r.set_content(body, "application/json");
        });
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::string last_;
};

/// An address where nothing listens.
inline std::string DeadUrl() { return "http://127.0.0.1:9/none"; }

}  // namespace testing_support
