/*
 * Keeps type-erased assets in a shared State and checks their type on the way out. Assets handed
 * in and assets loaded by address both enter through StoreIn, which also lists the temporary ids
 * that Clear will erase.
 */
#include "framework/assets/asset_cache.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "framework/core/type_name.h"

namespace Qorv::Assets {

IAssetCache::IAssetCache(Messages messages, std::size_t tempRoom) : state_(std::make_shared<State>()) {
    state_->messages = std::move(messages);
    state_->_tempCacheIds.reserve(tempRoom);
}

void IAssetCache::StoreIn(State& state, const std::string& id, Stored stored, bool permanent) {
    if (state._cache.count(id)) {
        engine::Log::Error(state.messages.duplicate + id);
        return;
    }
    state._cache.emplace(id, std::move(stored));
    if (!permanent) state._tempCacheIds.push_back(id);
}

std::shared_ptr<const void> IAssetCache::Find(const std::string& id, std::type_index asked) const {
    auto it = state_->_cache.find(id);
    if (it == state_->_cache.end() || (state_->messages.strictType && !it->second.asset)) {
        engine::Log::Error("Cached asset does not exist " + id);
        return nullptr;
    }
    // The match is exact: asking for a base class of the stored type fails.
    if (it->second.type == asked) return it->second.asset;
    if (state_->messages.strictType)
        engine::Log::Error("Cached asset id " + id + " expects type of " +
                           framework::FullTypeName(it->second.type.name()) + " but being casted to " +
                           framework::FullTypeName(asked.name()));
    else
        engine::Log::Error("Wrong type of cached asset id " + id);
    return nullptr;
}

void IAssetCache::Clear() {
    // Only the cache's reference goes; an asset still held elsewhere lives on.
    for (const auto& id : state_->_tempCacheIds) state_->_cache.erase(id);
    state_->_tempCacheIds.clear();
}

engine::Task<> IAssetCache::LoadAndStore(std::string id, std::type_index type,
                                         std::function<Loader(const std::string&)> start,
                                         std::function<void(const std::shared_ptr<const void>&)> loaded,
                                         bool permanent) {
    if (HasCache(id)) {
        engine::Log::Error(state_->messages.duplicate + id);
        co_return;
    }
    // The cache may be destroyed during the wait. From here on only the coroutine's own copies are
    // used, and the weak pointer tells whether the state still exists.
    std::weak_ptr<State> life = state_;
    Loader load = start(id);
    while (!load.done()) co_await engine::NextFrame();
    auto asset = load.result();
    auto state = life.lock();
    if (!state) {
        load.release();  // nobody is left to keep it
        co_return;
    }
    // The id may have been stored during the wait. StoreIn then logs the duplicate and keeps the
    // first asset, yet loaded still receives this one.
    StoreIn(*state, id, Stored{asset, type}, permanent);
    loaded(asset);
}

}  // namespace Qorv::Assets
