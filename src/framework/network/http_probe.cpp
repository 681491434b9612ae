/*
 * Finds out whether a URL answers, without waiting for it: Start queues a transfer on one curl
 * multi handle shared by the probes, and Poll drives it. Polling one unfinished probe advances all
 * queued transfers and gives each finished one its result through the `live` map, so a probe may
 * be done before its own Poll. Handle and map have no lock, so probes must stay on one thread.
 */
#include "framework/network/http_probe.h"

#include <curl/curl.h>
#include <map>

namespace Tavo::Network::Monitors {
namespace {

struct Multi {
    CURLM* handle = nullptr;
    // Pointers that own nothing; a probe's destructor removes its entry.
    std::map<CURL*, HttpProbe*> live;
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi() {
        if (handle) curl_multi_cleanup(handle);
    }
};
Multi& Shared() {
    static Multi multi;
    return multi;
}

// Claims every byte as handled, since curl fails a transfer when fewer are reported.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

std::shared_ptr<HttpProbe> HttpProbe::Start(const std::string& url, double timeoutSeconds) {
    std::shared_ptr<HttpProbe> probe(new HttpProbe());
    CURL* easy = curl_easy_init();
    if (!easy) {
        probe->done_ = true;
        probe->error_ = "could not start a transfer";
        return probe;
    }
    probe->easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect is itself an answer, so it is not followed.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);  // each probe asks the network afresh
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, probe->errorBuffer_);
    if (timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    Multi& multi = Shared();
    if (curl_multi_add_handle(multi.handle, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        // Already freed, so the destructor must find null.
        probe->easy_ = nullptr;
        probe->done_ = true;
        probe->error_ = "could not queue the transfer";
        return probe;
    }
    multi.live[easy] = probe.get();
    return probe;
}

HttpProbe::~HttpProbe() {
    if (!easy_) return;
    Multi& multi = Shared();
    multi.live.erase(static_cast<CURL*>(easy_));
    // curl wants an easy handle detached from its multi handle before cleanup.
    curl_multi_remove_handle(multi.handle, static_cast<CURL*>(easy_));
    curl_easy_cleanup(static_cast<CURL*>(easy_));
}

bool HttpProbe::Poll() {
    if (done_) return true;
    Multi& multi = Shared();
    int running = 0;
    curl_multi_perform(multi.handle, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.handle, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = multi.live.find(msg->easy_handle);
        if (it == multi.live.end()) continue;
        HttpProbe* p = it->second;
        long status = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        p->status_ = status;
        // Any answer means the network is there, even an error status or a response that
        // could not be read to its end.
        p->answered_ = msg->data.result == CURLE_OK || status > 0;
        // Falls back to curl's general text when the buffer is empty.
        if (msg->data.result != CURLE_OK)
            p->error_ = p->errorBuffer_[0] ? p->errorBuffer_ : curl_easy_strerror(msg->data.result);
        p->done_ = true;
        multi.live.erase(it);
    }
    return done_;
}

}  // namespace Tavo::Network::Monitors
