#pragma once
// Requests to the spreadsheet web service. The asynchronous kind runs on a live caller
// component and advances once a frame; the synchronous kind blocks until the answer (tools).
// A callback receives success and the answer's text ("{}" on failure).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Component;
}

namespace Qorv::Sheet {

class IRSDFetchRequest {
public:
    using Callback = std::function<void(bool success, const std::string& text)>;
    virtual ~IRSDFetchRequest() = default;
    /// The whole spreadsheet, for the request data given at creation.
    virtual bool Fetch(Callback callback) = 0;
    virtual bool FetchSheet(const std::string& sheetName, Callback callback) = 0;
};

class RSDFetchRequest {
public:
    /// Asynchronous when `caller` is alive, else synchronous.
    static std::unique_ptr<IRSDFetchRequest> Create(const std::string& serverUrl, const std::string& spreadsheetId,
                                                    const std::string& requestData,
                                                    engine::Ref<engine::Component> caller);
    static std::unique_ptr<IRSDFetchRequest> Create(const std::string& serverUrl, const std::string& spreadsheetId,
                                                    engine::Ref<engine::Component> caller);
    /// "{0}getSheets?spreadsheetId={1}&requestData={2}" with every value escaped.
    static std::string ConstructFetchURL(const std::string& serverUrl, const std::string& spreadsheetId,
                                         const std::string& requestData);
    /// "{0}getData?spreadsheetId={1}&sheetName={2}".
    static std::string ConstructFetchSheetURL(const std::string& serverUrl, const std::string& spreadsheetId,
                                              const std::string& sheetName);
    /// How long a request may take, in seconds: 60 unless a test shortens it.
    static double Timeout();
    static void SetTimeout(double seconds);
};

class RSDFetchRequestAsync final : public IRSDFetchRequest {
public:
    RSDFetchRequestAsync(std::string serverUrl, std::string spreadsheetId, std::string requestData,
                         engine::Ref<engine::Component> caller);
    bool Fetch(Callback callback) override;
    bool FetchSheet(const std::string& sheetName, Callback callback) override;

private:
    bool Start(const std::string& url, Callback callback);
    std::string serverUrl_, spreadsheetId_, requestData_;
    engine::Ref<engine::Component> caller_;
};

class RSDFetchRequestSync final : public IRSDFetchRequest {
public:
    RSDFetchRequestSync(std::string serverUrl, std::string spreadsheetId, std::string requestData);
    bool Fetch(Callback callback) override;
    bool FetchSheet(const std::string& sheetName, Callback callback) override;

private:
    bool Run(const std::string& url, const Callback& callback);
    std::string serverUrl_, spreadsheetId_, requestData_;
};

}  // namespace Qorv::Sheet
