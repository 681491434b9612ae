#pragma once
// Plain HTTP GET with a time-out, over libcurl's multi interface: a request never blocks a frame.
// Transfers advance whenever a waiting coroutine polls them, once a frame, so results are
// always delivered on the main thread. Only http and https addresses are fetched.

#include <memory>
#include <string>

#include "engine/async/task.h"

namespace engine {

struct HttpResponse {
    bool received = false;  // an answer came back, whatever its status
    long status = 0;        // the HTTP status when received
    std::string body;
    std::string error;  // what went wrong when nothing was received
    bool timedOut = false;

    /// Received with a 2xx status.
    bool Succeeded() const { return received && status >= 200 && status < 300; }
};

/// One transfer in flight. Dropping the last handle aborts it.
class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return url_; }
    /// Advances the transfers and tells whether this one has ended.
    bool IsDone();
    /// The outcome once IsDone.
    const HttpResponse& Response() const { return response_; }
    /// Ends the transfer now; the response reports the abort.
    void Abort();

private:
    friend class Http;
    HttpRequest() = default;
    std::string url_;
    HttpResponse response_;
    bool done_ = false;
    void* easy_ = nullptr;
    char errorBuffer_[256] = {};  // curl's error text
};

class Http {
public:
    /// Starts a GET. `timeoutSeconds` bounds the whole transfer.
    static std::shared_ptr<HttpRequest> Start(const std::string& url, double timeoutSeconds);
    /// Starts a GET and waits for it, polling once a frame. Cancelling the token aborts the
    /// transfer and ends the task with OperationCanceled.
    static Task<HttpResponse> Get(std::string url, double timeoutSeconds, CancellationToken token = {});
    /// Waits on the calling thread (tools and the older synchronous sheet pull only).
    static HttpResponse GetBlocking(const std::string& url, double timeoutSeconds);
    /// Advances every transfer without waiting. Safe to call any number of times a frame.
    static void Pump();
    static int Pending();
    /// Escapes a value for use inside an address.
    static std::string Escape(const std::string& value);
};

}  // namespace engine
