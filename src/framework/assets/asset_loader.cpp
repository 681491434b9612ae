/*
 * Runs loads through request objects and a two-level cache keyed by type, then address. LoadErased
 * asks Request for one: the first call for a pair gets the real request, cached before its load
 * begins, and a later one gets a wrapper that waits on it. The real request polls its handle once
 * a frame, settles its status and then tells its listeners the outcome, which is what wakes the
 * waiting wrappers.
 */
#include "framework/assets/asset_loader.h"

#include "engine/async/scheduler.h"

namespace Tavo::Games::AssetManagement {

// ---- the real request

engine::Task<AnyLoadResult> AddressableAssetRequest::LoadAsync(engine::CancellationToken token) {
    auto self = shared_from_this();  // the cache may drop the request while it loads
    status_ = LoadingStatus::Loading;
    AnyLoadResult result;
    try {
        // A token cancelled beforehand throws here, so no load is started and the catch finds no
        // handle to release.
        token.ThrowIfCancelled();
        loadingHandle = type_.start(address_);
        while (!loadingHandle->done()) co_await engine::NextFrame(token);
        if (auto asset = loadingHandle->result()) {
            status_ = LoadingStatus::Succeeded;
            result_ = std::move(asset);
            result = {result_, LoadingStatus::Succeeded, ""};
        } else {
            status_ = LoadingStatus::Failed;
            // The error text is read through the handle, so it has to be copied before
            // ReleaseHandle empties it.
            result = {result_, LoadingStatus::Failed, loadingHandle->error()};
            ReleaseHandle();  // a failed request holds nothing
        }
    } catch (const engine::OperationCanceled& e) {
        status_ = LoadingStatus::Cancel;
        result = {result_, LoadingStatus::Cancel, e.what()};
        ReleaseHandle();
    }
    OnReturningResult.Invoke(result);
    co_return result;
}

void AddressableAssetRequest::ReleaseHandle() {
    // Dispose and the destructor both end up here; the reset below makes the second call do
    // nothing, so the handle is released once.
    if (loadingHandle) {
        loadingHandle->release();
        loadingHandle.reset();
    }
}

void AddressableAssetRequest::Dispose() {
    ReleaseHandle();
    result_.reset();
    OnReturningResult.Clear();
}

// ---- waiting for a cached request

CachedAssetRequest::CachedAssetRequest(std::shared_ptr<IAssetRequest> cached)
    : cachedRequest(std::move(cached)), address_(cachedRequest->Address()), result_(cachedRequest->Result()) {
    // The listener owns the shared record rather than a pointer to this wrapper, because it stays
    // in the event after the wrapper is gone.
    auto heard = heard_;
    cachedRequest->OnReturningResult.Add([heard](const AnyLoadResult& r) {
        heard->result = r;
        heard->has = true;
    });
}

engine::Task<AnyLoadResult> CachedAssetRequest::LoadAsync(engine::CancellationToken token) {
    auto heard = heard_;
    switch (cachedRequest->Status()) {
        case LoadingStatus::Succeeded:
            // The outcome may have been announced before this wrapper listened, so it is rebuilt
            // from the asset. result_ dates from construction and is empty if the load was still
            // running then; the cached request's own result fills in.
            co_return AnyLoadResult{result_ ? result_ : cachedRequest->Result(), LoadingStatus::Succeeded, ""};
        case LoadingStatus::Loading:
            co_await engine::WaitUntil([heard] { return heard->has; }, token);
            co_return heard->result;
        default:
            co_return heard->result;
    }
}

void CachedAssetRequest::Dispose() {
    cachedRequest->Dispose();
    result_.reset();
    OnReturningResult.Clear();
}

// ---- the cache

void RequestTypeCache::Dispose() {
    // The map is emptied before the first Dispose, so nothing a request triggers can change the
    // map being walked.
    auto all = std::move(requests);
    requests.clear();
    for (auto& [address, request] : all) request->Dispose();
}

void RequestCache::Cache(std::type_index type, std::shared_ptr<IAssetRequest> request) {
    auto& typeCache = caches[type];
    // std::move is only a cast here: the key is read from the request before the assignment takes
    // the pointer.
    typeCache.requests[request->Address()] = std::move(request);
}

std::shared_ptr<IAssetRequest> RequestCache::Get(std::type_index type, const std::string& address) const {
    auto t = caches.find(type);
    if (t == caches.end()) return nullptr;
    auto it = t->second.requests.find(address);
    return it == t->second.requests.end() ? nullptr : it->second;
}

void RequestCache::Remove(std::type_index type, const std::string& address) {
    if (auto t = caches.find(type); t != caches.end()) t->second.requests.erase(address);
}

void RequestCache::Dispose() {
    auto all = std::move(caches);
    caches.clear();
    for (auto& [type, typeCache] : all) typeCache.Dispose();
}

std::size_t RequestCache::Count() const {
    std::size_t n = 0;
    for (auto& [type, typeCache] : caches) n += typeCache.requests.size();
    return n;
}

// ---- the loader

std::shared_ptr<IAssetRequest> AssetLoader::Request(const AssetType& type, const std::string& address) {
    if (auto cached = requestCache.Get(type.type, address)) return std::make_shared<CachedAssetRequest>(cached);
    auto request = requestFactory->CreateRequest(type, address);
    requestCache.Cache(type.type, request);
    return request;
}

engine::Task<std::shared_ptr<const void>> AssetLoader::LoadErased(AssetType type, std::string address,
                                                                  engine::CancellationToken token) {
    auto request = Request(type, address);
    AnyLoadResult result = co_await request->LoadAsync(token);
    if (result.Status == LoadingStatus::Failed || result.Status == LoadingStatus::Cancel) {
        // Two callers waiting on one failing load both come through here, so OnLoadFailed hears of
        // it twice.
        if (OnLoadFailed) OnLoadFailed(LoadError{address, result.ErrorMessage});
        requestCache.Remove(type.type, address);
    }
    co_return result.Asset;
}

}  // namespace Tavo::Games::AssetManagement
