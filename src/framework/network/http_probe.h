#pragma once
// A plain GET that answers one question: did anything answer? Transfers run on libcurl's multi
// interface and advance whenever they are polled (once a frame), so a probe never blocks a
// frame. Only http and https addresses are fetched.

#include <memory>
#include <string>

namespace Tavo::Network::Monitors {

class HttpProbe {
public:
    /// Starts a GET of `url`; `timeoutSeconds` bounds the whole transfer (0: no bound).
    static std::shared_ptr<HttpProbe> Start(const std::string& url, double timeoutSeconds);
    ~HttpProbe();
    HttpProbe(const HttpProbe&) = delete;
    HttpProbe& operator=(const HttpProbe&) = delete;

    /// Advances the transfers; true once this one has ended.
    bool Poll();
    bool IsDone() const { return done_; }
    /// An answer came back, whatever its status (also 404 or 500).
    bool Answered() const { return answered_; }
    /// No answer: a connection error or the time-out.
    bool ConnectionError() const { return done_ && !answered_; }
    long Status() const { return status_; }
    const std::string& Error() const { return error_; }

private:
    HttpProbe() = default;
    void* easy_ = nullptr;
    bool done_ = false;
    bool answered_ = false;
    long status_ = 0;
    std::string error_;
    char errorBuffer_[256] = {};
};

}  // namespace Tavo::Network::Monitors
