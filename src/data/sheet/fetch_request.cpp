/*
 * Fetches spreadsheet data over HTTP, either spread over frames or in one blocking call. Create
 * picks the kind by whether the caller component is alive; both kinds build their addresses with
 * the same two functions and share one time limit. The asynchronous path goes through Start into
 * RequestRoutine, which polls the transfer once a frame and stops silently when the caller goes
 * away. The blocking path does all its work in Run before returning.
 */
#include "data/sheet/fetch_request.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace Qorv::Sheet {

namespace {
// Handed to the callback in place of the server's text when an asynchronous request fails.
constexpr const char* kFailureText = "{}";

// Ensures that the path can be appended directly: "host" becomes "host/", "host/" stays as it is,
// and an empty server becomes "/".
std::string WithSlash(std::string server) {
    if (server.empty() || server.back() != '/') server += '/';
    return server;
}

/// Advances once a frame while the caller lives; ends with the caller.
engine::Task<> RequestRoutine(std::string url, engine::Ref<engine::Component> caller,
                              IRSDFetchRequest::Callback callback) {
    engine::Log::Info("[RSDFetchRequestAsync] RequestCoroutine : '{}' ...", url);
    // The transfer's own limit sits past the routine's, so the routine's "Timeout" comes first.
    auto request = engine::Http::Start(url, RSDFetchRequest::Timeout() + 5);
    // A steady clock keeps the limit right even if the system time is changed during the transfer.
    auto started = std::chrono::steady_clock::now();
    while (!request->IsDone()) {
        // The callback may use the caller, so once the caller is gone the transfer is aborted and
        // the callback is not run.
        if (!caller) {
            request->Abort();
            co_return;
        }
        // The limit is read again each frame, so SetTimeout also affects a request under way. The
        // transfer's own limit was fixed at the start, so raising this one by more than 5 seconds
        // meanwhile lets the transfer's come first.
        if (std::chrono::steady_clock::now() - started >= std::chrono::duration<double>(RSDFetchRequest::Timeout())) {
            engine::Log::Error("Timeout {}", request->Response().body);
            request->Abort();
            // Leaves the loop, not the routine, so the result is still judged below and a living
            // caller still gets its callback.
            break;
        }
        co_await engine::NextFrame();
    }
    // Needed besides the check in the loop: the transfer can finish during the same wait in which
    // the caller goes away, and then the loop ends without looking at the caller.
    if (!caller) co_return;
    const engine::HttpResponse& r = request->Response();
    if (!r.Succeeded()) {
        // With an answer from the server the log shows its status and body; without one, only the
        // transfer's error text exists.
        engine::Log::Error("[RSDFetchRequestAsync] RequestCoroutine : Server returned '{}'",
                           r.received ? fmt::format("{} {}", r.status, r.body) : r.error);
        callback(false, kFailureText);
        co_return;
    }
    engine::Log::Info("[RSDFetchRequestAsync] complete ");
    callback(true, r.body);
}
}  // namespace

namespace {
// One setting for the whole process, read by both kinds of request.
double timeoutSeconds = 60.0;
}
double RSDFetchRequest::Timeout() { return timeoutSeconds; }
void RSDFetchRequest::SetTimeout(double seconds) { timeoutSeconds = seconds; }

// Escaping keeps a '&' or '=' inside a value from being read as a new parameter. Empty request
// data still leaves "requestData=" at the end.
std::string RSDFetchRequest::ConstructFetchURL(const std::string& serverUrl, const std::string& spreadsheetId,
                                               const std::string& requestData) {
    return fmt::format("{}getSheets?spreadsheetId={}&requestData={}", WithSlash(serverUrl),
                       engine::Http::Escape(spreadsheetId), engine::Http::Escape(requestData));
}

std::string RSDFetchRequest::ConstructFetchSheetURL(const std::string& serverUrl, const std::string& spreadsheetId,
                                                    const std::string& sheetName) {
    return fmt::format("{}getData?spreadsheetId={}&sheetName={}", WithSlash(serverUrl),
                       engine::Http::Escape(spreadsheetId), engine::Http::Escape(sheetName));
}

std::unique_ptr<IRSDFetchRequest> RSDFetchRequest::Create(const std::string& serverUrl,
                                                          const std::string& spreadsheetId,
                                                          const std::string& requestData,
                                                          engine::Ref<engine::Component> caller) {
    // The choice is made once, here. A caller that goes away later does not turn the request into
    // a blocking one; Start refuses it instead.
    if (caller) return std::make_unique<RSDFetchRequestAsync>(serverUrl, spreadsheetId, requestData, caller);
    return std::make_unique<RSDFetchRequestSync>(serverUrl, spreadsheetId, requestData);
}

std::unique_ptr<IRSDFetchRequest> RSDFetchRequest::Create(const std::string& serverUrl,
                                                          const std::string& spreadsheetId,
                                                          engine::Ref<engine::Component> caller) {
    return Create(serverUrl, spreadsheetId, "", std::move(caller));
}

RSDFetchRequestAsync::RSDFetchRequestAsync(std::string serverUrl, std::string spreadsheetId, std::string requestData,
                                           engine::Ref<engine::Component> caller)
    : serverUrl_(std::move(serverUrl)),
      spreadsheetId_(std::move(spreadsheetId)),
      requestData_(std::move(requestData)),
      caller_(std::move(caller)) {}

// True means only that the request was started; its outcome arrives through the callback. When the
// caller is already gone the result is false and the callback is not run.
bool RSDFetchRequestAsync::Start(const std::string& url, Callback callback) {
    if (!caller_) {
        engine::Log::Error(
            "[RSDFetchRequestAsync] The caller passed is invalid: a valid component must be passed to run the "
            "request");
        return false;
    }
    // The routine takes its own copy of the address, because it goes on after this call and the
    // string behind `url` have ended. `caller_` is copied too, so the same object can fetch again.
    RequestRoutine(url, caller_, std::move(callback)).Forget();
    return true;
}

bool RSDFetchRequestAsync::Fetch(Callback callback) {
    return Start(RSDFetchRequest::ConstructFetchURL(serverUrl_, spreadsheetId_, requestData_), std::move(callback));
}

bool RSDFetchRequestAsync::FetchSheet(const std::string& sheetName, Callback callback) {
    return Start(RSDFetchRequest::ConstructFetchSheetURL(serverUrl_, spreadsheetId_, sheetName), std::move(callback));
}

RSDFetchRequestSync::RSDFetchRequestSync(std::string serverUrl, std::string spreadsheetId, std::string requestData)
    : serverUrl_(std::move(serverUrl)),
      spreadsheetId_(std::move(spreadsheetId)),
      requestData_(std::move(requestData)) {}

// Blocks the calling thread for up to the time limit. On success the callback has already run when
// this returns true; on failure the result is false and the callback is not called.
bool RSDFetchRequestSync::Run(const std::string& url, const Callback& callback) {
    engine::Log::Info("[RSDFetchRequestSync] FetchSheet : '{}' ...", url);
    engine::HttpResponse r = engine::Http::GetBlocking(url, RSDFetchRequest::Timeout());
    if (!r.Succeeded()) {
        engine::Log::Error("[RSDFetchRequestSync] FetchSheet : Server returned '{}'",
                           r.received ? fmt::format("{} {}", r.status, r.body) : r.error);
        return false;
    }
    callback(true, r.body);
    engine::Log::Info("FetchSheet complete");
    return true;
}

bool RSDFetchRequestSync::Fetch(Callback callback) {
    return Run(RSDFetchRequest::ConstructFetchURL(serverUrl_, spreadsheetId_, requestData_), callback);
}

bool RSDFetchRequestSync::FetchSheet(const std::string& sheetName, Callback callback) {
    return Run(RSDFetchRequest::ConstructFetchSheetURL(serverUrl_, spreadsheetId_, sheetName), callback);
}

}  // namespace Qorv::Sheet
