/*
 * Runs HTTP GETs through libcurl, either as polled transfers on one shared multi handle or as a
 * blocking call on a handle of its own. Start registers a request in the live map, and Pump
 * advances all live transfers, then moves each finished one's result into its HttpRequest. Get is
 * a coroutine that polls IsDone, and so Pump, once a frame until its request ends. The multi
 * handle and the map have no lock, so Start, Pump, Abort and Pending belong on one thread.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <curl/curl.h>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::size_t kMaxBody = 16u << 20;  // more than any sheet or configuration needs

struct Global {
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    // Created on first use, by Start. A non-empty live map therefore implies that multi exists,
    // which Pump relies on.
    CURLM* Multi() {
        if (!multi) multi = curl_multi_init();
        return multi;
    }
    CURLM* multi = nullptr;
    std::map<CURL*, HttpRequest*> live;
};

// Never destroyed: a request may still be given back while the process's statics go (a
// coroutine frame freed by the scheduler's own destruction), and it must find the map alive.
Global& G() {
    static Global* g = new Global();
    return *g;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    std::size_t n = size * count;
    // Checked before appending, so the body never exceeds 16,777,216 bytes; the chunk that would
    // pass the limit is dropped whole.
    if (body->size() + n > kMaxBody) return 0;  // makes curl fail the transfer
    body->append(data, n);
    return n;
}

// curl keeps the body and errorBuffer pointers, so both must stay in place until the handle is
// cleaned up. The caller owns the returned handle.
CURL* MakeEasy(const std::string& url, double timeoutSeconds, std::string* body, char* errorBuffer) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for time-outs, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl reads a time-out of 0 as no limit, so tiny values are raised to 1 ms: 0.0004 s
    // truncates to 0 and becomes 1, while 2.5 s gives 2500.
    long ms = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "trickdoor");
    return easy;
}

void Finish(CURL* easy, CURLcode code, HttpResponse& r, const char* errorBuffer) {
    // CURLE_OK means the exchange completed, so a 404 also counts as received. After a failure the
    // body keeps whatever had arrived.
    if (code == CURLE_OK) {
        r.received = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
        r.received = false;
        r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        r.error = errorBuffer && *errorBuffer ? errorBuffer : curl_easy_strerror(code);
    }
}

}  // namespace

// The header sizes errorBuffer_ without including curl, so this checks that curl's longest message
// fits.
static_assert(CURL_ERROR_SIZE <= 256);

HttpRequest::~HttpRequest() { Abort(); }

bool HttpRequest::IsDone() {
    if (!done_) Http::Pump();
    return done_;
}

// Does nothing once the request has ended, so the destructor can call it after a normal finish
// without overwriting the result.
void HttpRequest::Abort() {
    if (done_) return;
    done_ = true;
    if (auto* easy = static_cast<CURL*>(easy_)) {
        // The handle must leave the multi handle before cleanup, and the map entry must go too, or
        // Pump could reach a destroyed request.
        curl_multi_remove_handle(G().Multi(), easy);
        G().live.erase(easy);
        curl_easy_cleanup(easy);
        easy_ = nullptr;
    }
    response_.received = false;
    response_.error = "aborted";
}

std::shared_ptr<HttpRequest> Http::Start(const std::string& url, double timeoutSeconds) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->url_ = url;
    CURL* easy = MakeEasy(url, timeoutSeconds, &request->response_.body, request->errorBuffer_);
    if (!easy || curl_multi_add_handle(G().Multi(), easy) != CURLM_OK) {
        if (easy) curl_easy_cleanup(easy);
        // A failed start still returns a request, already done and carrying an error, so callers
        // need no null check.
        request->done_ = true;
        request->response_.error = "cannot start a request for " + url;
        return request;
    }
    request->easy_ = easy;
    G().live[easy] = request.get();
    Pump();
    return request;
}

void Http::Pump() {
    auto& g = G();
    if (g.live.empty()) return;
    int running = 0;
    curl_multi_perform(g.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(g.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Handle and result are copied out first, because the message is no longer valid once its
        // handle is removed from the multi handle.
        CURLcode code = msg->data.result;
        auto it = g.live.find(easy);
        curl_multi_remove_handle(g.multi, easy);
        if (it != g.live.end()) {
            HttpRequest* request = it->second;
            g.live.erase(it);
            Finish(easy, code, request->response_, request->errorBuffer_);
            request->easy_ = nullptr;
            request->done_ = true;
        }
        curl_easy_cleanup(easy);
    }
}

int Http::Pending() { return static_cast<int>(G().live.size()); }

// The url is taken by value because the coroutine frame outlives the caller's expression.
// Destroying the suspended frame drops the request, which aborts the transfer.
Task<HttpResponse> Http::Get(std::string url, double timeoutSeconds, CancellationToken token) {
    auto request = Start(url, timeoutSeconds);
    while (!request->IsDone()) {
        if (token.IsCancelled()) {
            request->Abort();
            throw OperationCanceled();
        }
        try {
            co_await NextFrame(token);
        } catch (const OperationCanceled&) {
            // Cancellation can also arrive during the wait; the transfer is stopped before the
            // exception travels on.
            request->Abort();
            throw;
        }
    }
    co_return request->Response();
}

HttpResponse Http::GetBlocking(const std::string& url, double timeoutSeconds) {
    G();  // global init
    HttpResponse r;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* easy = MakeEasy(url, timeoutSeconds, &r.body, errorBuffer);
    if (!easy) {
        r.error = "cannot start a request for " + url;
        return r;
    }
    CURLcode code = curl_easy_perform(easy);
    Finish(easy, code, r, errorBuffer);
    curl_easy_cleanup(easy);
    return r;
}

std::string Http::Escape(const std::string& value) {
    G();
    char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    // The result is allocated by curl, so it is copied and then released with curl_free. For
    // example "a b" becomes "a%20b"; a failure gives an empty string.
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace engine
