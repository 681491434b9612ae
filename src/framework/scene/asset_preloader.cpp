/*
 * Runs queued requests through the content loader in order and files each result by type and id,
 * together with the function that gives it back. Clear uses those functions before it empties the
 * tables.
 */
#include "framework/scene/asset_preloader.h"

#include <fmt/format.h>

namespace Qorv::SceneManagement {

std::string AssetPreloader::LoadingRequest::ToString() const {
    return fmt::format(
        "<b>--- Asset preloading request ---</b>\n<b>Asset Id:</b> {}\n<b>Asset Type:</b> {}\n<b>Asset Path:</b> {}\n",
        Id, AssetTypeName, Path);
}

engine::Routine AssetPreloader::_LoadingProcessSynchronous() {
    isDone_ = false;
    progress_ = 0;
    int loaded = 0;
    // The list may grow while it loads; requests added meanwhile wait for the next process.
    const std::size_t count = _requests.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Taken by copy: a request added during a yield can reallocate the vector and would leave
        // a reference dangling.
        LoadingRequest request = _requests[i];
        PendingLoad load = request.start(request.Path);
        while (!load.done()) co_yield nullptr;
        if (auto asset = load.result()) {
            _resourceLookup[request.AssetType][request.Id] = Stored{std::move(asset), load.release};
        } else {
            load.release();  // a failed request holds nothing
            engine::Log::Error("Asset preloading failed. Please ensure resource path is correct " + request.ToString());
        }
        ++loaded;
        progress_ = static_cast<float>(loaded) / static_cast<float>(count);
        co_yield nullptr;
    }
    // Only the processed front is removed. With 3 requests at the start and 2 added meanwhile,
    // those 2 remain queued.
    _requests.erase(_requests.begin(), _requests.begin() + static_cast<std::ptrdiff_t>(count));
    isDone_ = true;
}

engine::Routine AssetPreloader::StartLoadingProcessParallel() {
    co_yield engine::wait::Run(_LoadingProcessSynchronous());
}

void AssetPreloader::Clear() {
    for (auto& [type, map] : _resourceLookup)
        for (auto& [id, stored] : map)
            if (stored.release) stored.release();
    _requests.clear();
    _requestLookup.clear();
    _resourceLookup.clear();
}

}  // namespace Qorv::SceneManagement
