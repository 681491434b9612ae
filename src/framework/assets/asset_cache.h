#pragma once
// Keyed asset caches: assets stored under an id of the caller's choosing, kept until Clear unless
// cached as permanent. ResourceAssetCache can also load an asset by address and keep it under
// that address; SpriteAtlasCache holds sprites cut from one atlas. A wrong id or a wrong type is an
// error in the log and gives an empty asset, never a fault.
//
// Assets are kept by shared reference with their type; the type asked for must be the type
// stored. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/task.h"
#include "engine/content/assets.h"

namespace Qorv::Assets {

class IAssetCache {
public:
    virtual ~IAssetCache() = default;

    /// Stores `asset` under `id`; an id already present is an error and changes nothing.
    template <class T>
    void CacheAsset(const std::string& id, std::shared_ptr<const T> asset, bool permanent) {
        Store(id, Stored{std::move(asset), typeid(T)}, permanent);
    }
    /// Loads the asset at the address `id`, stores it as CacheAsset does and hands it to `loaded`.
    /// The task may be dropped; a cache destroyed meanwhile stores nothing and calls nothing.
    template <class T>
    engine::Task<> CacheAssetAsync(std::string id, std::function<void(std::shared_ptr<const T>)> loaded,
                                   bool permanent) {
        return LoadAndStore(
            std::move(id), typeid(T), [](const std::string& address) { return Loader::Of<T>(address); },
            [loaded = std::move(loaded)](const std::shared_ptr<const void>& asset) {
                if (loaded) loaded(std::static_pointer_cast<const T>(asset));
            },
            permanent);
    }
    /// The asset under `id`, or empty after an error line.
    template <class T>
    std::shared_ptr<const T> GetCache(const std::string& id) const {
        return std::static_pointer_cast<const T>(Find(id, typeid(T)));
    }
    template <class T>
    bool TryGetCache(const std::string& id, std::shared_ptr<const T>& asset) const {
        asset = GetCache<T>(id);
        return asset != nullptr;
    }
    bool HasCache(const std::string& id) const { return state_->_cache.count(id) > 0; }
    /// Forgets every asset not cached as permanent.
    void Clear();

protected:
    struct Messages {
        std::string duplicate;   // followed by the id
        bool strictType = true;  // SpriteAtlasCache names no types in its error
    };
    IAssetCache(Messages messages, std::size_t tempRoom);

    struct Stored {
        std::shared_ptr<const void> asset;
        std::type_index type = typeid(void);
    };
    /// A started load: `done` polls it, `result` reads it, `release` gives the handle back.
    struct Loader {
        std::function<bool()> done;
        std::function<std::shared_ptr<const void>()> result;
        std::function<void()> release;
        template <class T>
        static Loader Of(const std::string& address) {
            auto handle = engine::Assets::Load<T>(address);
            return {[handle] { return handle.IsDone(); }, [handle] { return handle.Result(); },
                    [handle] { engine::Assets::Release(handle); }};
        }
    };

private:
    struct State {
        Messages messages;
        std::map<std::string, Stored> _cache;
        std::vector<std::string> _tempCacheIds;  // forgotten at Clear
    };
    static void StoreIn(State& state, const std::string& id, Stored stored, bool permanent);
    void Store(const std::string& id, Stored stored, bool permanent) {
        StoreIn(*state_, id, std::move(stored), permanent);
    }
    std::shared_ptr<const void> Find(const std::string& id, std::type_index asked) const;
    engine::Task<> LoadAndStore(std::string id, std::type_index type, std::function<Loader(const std::string&)> start,
                                std::function<void(const std::shared_ptr<const void>&)> loaded, bool permanent);

    std::shared_ptr<State> state_;
};

/// Assets loaded by address or handed in, under ids.
class ResourceAssetCache final : public IAssetCache {
public:
    ResourceAssetCache() : IAssetCache({"Duplicate caching id ", true}, 100) {}
};

/// Sprites of one atlas under ids. The atlas is kept for whoever wants it; the cache never reads it.
template <class TAtlas>
class SpriteAtlasCache final : public IAssetCache {
public:
    explicit SpriteAtlasCache(std::shared_ptr<const TAtlas> atlas)
        : IAssetCache({"Dupplicate caching id ", false}, 30), _atlas(std::move(atlas)) {}

private:
    std::shared_ptr<const TAtlas> _atlas;
};

}  // namespace Qorv::Assets
