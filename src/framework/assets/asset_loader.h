#pragma once
// The asset loader: loads by address through the content loader and keeps one request per asset
// type and address, so every later load of the same pair reuses the first request. Callers only
// receive assets; disposing the loader releases everything it loaded. A load that fails or is
// cancelled yields an empty asset, tells OnLoadFailed (when set), gives its handle back and
// leaves no cache entry, so the next load of the pair tries again.
//
// Requests carry their asset type erased (`AssetType`), since a request of any type sits in one
// cache; LoadAsync<T> gives the typed asset back.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/async/task.h"
#include "engine/content/assets.h"
#include "engine/core/event.h"
#include "framework/core/disposable.h"

namespace Tavo::Games::AssetManagement {

enum class LoadingStatus { None = -1, Succeeded = 0, Failed = 1, Cancel = 2, Loading = 3 };

template <class T>
struct LoadResult {
    std::shared_ptr<const T> Asset;
    LoadingStatus Status = LoadingStatus::None;
    std::string ErrorMessage;
};
using AnyLoadResult = LoadResult<void>;

struct LoadError {
    std::string Address;
    std::string Message;
};

/// How to load and give back one asset type through the content loader.
struct AssetType {
    std::type_index type = typeid(void);
    /// Starts a load; `done` polls it, `result` and `error` read it, `release` gives it back.
    struct Load {
        std::function<bool()> done;
        std::function<std::shared_ptr<const void>()> result;
        std::function<std::string()> error;
        std::function<void()> release;
    };
    std::function<Load(const std::string& address)> start;

    template <class T>
    static AssetType Of() {
        AssetType t;
        t.type = typeid(T);
        t.start = [](const std::string& address) {
            auto handle = engine::Assets::Load<T>(address);
            Load l;
            l.done = [handle] { return handle.IsDone(); };
            l.result = [handle]() -> std::shared_ptr<const void> { return handle.Result(); };
            l.error = [handle] { return handle.Error(); };
            l.release = [handle] { engine::Assets::Release(handle); };
            return l;
        };
        return t;
    }
};

class IAssetRequest : public Tavo::Games::IDisposable {
public:
    virtual const std::string& Address() const = 0;
    virtual std::shared_ptr<const void> Result() const = 0;
    virtual LoadingStatus Status() const = 0;
    engine::Event<const AnyLoadResult&> OnReturningResult;
    virtual engine::Task<AnyLoadResult> LoadAsync(engine::CancellationToken token) = 0;
};

class IAssetRequestFactory {
public:
    virtual ~IAssetRequestFactory() = default;
    virtual std::shared_ptr<IAssetRequest> CreateRequest(const AssetType& type, const std::string& address) = 0;
};

class IAssetLoader : public Tavo::Games::IDisposable {
public:
    template <class T>
    engine::Task<std::shared_ptr<const T>> LoadAsync(std::string address, engine::CancellationToken token = {}) {
        auto asset = co_await LoadErased(AssetType::Of<T>(), std::move(address), std::move(token));
        co_return std::static_pointer_cast<const T>(asset);
    }
    virtual engine::Task<std::shared_ptr<const void>> LoadErased(AssetType type, std::string address,
                                                                 engine::CancellationToken token) = 0;
};

/// Really loads, through the content loader.
class AddressableAssetRequest final : public IAssetRequest,
                                      public std::enable_shared_from_this<AddressableAssetRequest> {
public:
    AddressableAssetRequest(AssetType type, std::string address)
        : type_(std::move(type)), address_(std::move(address)) {}
    ~AddressableAssetRequest() override { ReleaseHandle(); }
    const std::string& Address() const override { return address_; }
    std::shared_ptr<const void> Result() const override { return result_; }
    LoadingStatus Status() const override { return status_; }
    engine::Task<AnyLoadResult> LoadAsync(engine::CancellationToken token) override;
    /// Gives the handle back and forgets the asset and the listeners.
    void Dispose() override;
    void Report(float progress) { progress_ = progress; }

private:
    void ReleaseHandle();
    AssetType type_;
    std::string address_;
    std::shared_ptr<const void> result_;
    float progress_ = 0;
    LoadingStatus status_ = LoadingStatus::None;
    std::optional<AssetType::Load> loadingHandle;
};

/// Waits for a request already in the cache.
class CachedAssetRequest final : public IAssetRequest {
public:
    explicit CachedAssetRequest(std::shared_ptr<IAssetRequest> cached);
    const std::string& Address() const override { return address_; }
    std::shared_ptr<const void> Result() const override { return result_; }
    LoadingStatus Status() const override { return LoadingStatus::Succeeded; }
    engine::Task<AnyLoadResult> LoadAsync(engine::CancellationToken token) override;
    void Dispose() override;

private:
    struct Heard {
        AnyLoadResult result;
        bool has = false;
    };
    std::shared_ptr<IAssetRequest> cachedRequest;
    std::string address_;
    std::shared_ptr<const void> result_;
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

class AddressableRequestFactory final : public IAssetRequestFactory {
public:
    std::shared_ptr<IAssetRequest> CreateRequest(const AssetType& type, const std::string& address) override {
        return std::make_shared<AddressableAssetRequest>(type, address);
    }
};

/// The cached requests of one asset type, by exact address.
class RequestTypeCache final : public Tavo::Games::IDisposable {
public:
    /// Disposes every cached request, then forgets them.
    void Dispose() override;

    std::map<std::string, std::shared_ptr<IAssetRequest>> requests;
};

/// One request per asset type and address.
class RequestCache : public Tavo::Games::IDisposable {
public:
    void Cache(std::type_index type, std::shared_ptr<IAssetRequest> request);
    std::shared_ptr<IAssetRequest> Get(std::type_index type, const std::string& address) const;
    bool HasCache(std::type_index type, const std::string& address) const { return Get(type, address) != nullptr; }
    void Remove(std::type_index type, const std::string& address);
    void Dispose() override;
    std::size_t Count() const;

private:
    std::map<std::type_index, RequestTypeCache> caches;
};

class AssetLoader final : public IAssetLoader {
public:
    explicit AssetLoader(std::shared_ptr<IAssetRequestFactory> factory) : requestFactory(std::move(factory)) {}
    ~AssetLoader() override { requestCache.Dispose(); }
    engine::Task<std::shared_ptr<const void>> LoadErased(AssetType type, std::string address,
                                                         engine::CancellationToken token) override;
    void Dispose() override { requestCache.Dispose(); }
    const RequestCache& Cache() const { return requestCache; }

    std::function<void(const LoadError&)> OnLoadFailed;

private:
    std::shared_ptr<IAssetRequest> Request(const AssetType& type, const std::string& address);
    std::shared_ptr<IAssetRequestFactory> requestFactory;
    RequestCache requestCache;
};

}  // namespace Tavo::Games::AssetManagement

namespace AtlasRepository {

/// Sprites inside one atlas: the sprite `name` of atlas `A` is the address "A[name]".
template <class TSprite>
class ISpriteRepository {
public:
    virtual ~ISpriteRepository() = default;
    virtual engine::Task<std::shared_ptr<const TSprite>> Get(std::string name) = 0;
};

template <class TSprite>
class AtlasSpriteRepository final : public ISpriteRepository<TSprite>, public Tavo::Games::IDisposable {
public:
    AtlasSpriteRepository(std::string atlasAddress, std::shared_ptr<Tavo::Games::AssetManagement::IAssetLoader> loader)
        : atlasAddress(std::move(atlasAddress)), assetLoader(std::move(loader)) {}
    engine::Task<std::shared_ptr<const TSprite>> Get(std::string name) override {
        return assetLoader->LoadAsync<TSprite>(atlasAddress + "[" + name + "]");
    }
    /// Disposes the whole loader it was given.
    void Dispose() override {
        if (assetLoader) assetLoader->Dispose();
    }

private:
    std::string atlasAddress;
    std::shared_ptr<Tavo::Games::AssetManagement::IAssetLoader> assetLoader;
};

}  // namespace AtlasRepository

namespace Spines {

/// Skeleton data by address.
template <class TSkeletonData>
class ISpineRepository {
public:
    virtual ~ISpineRepository() = default;
    virtual engine::Task<std::shared_ptr<const TSkeletonData>> GetSkeletonData(std::string address) = 0;
    /// Gives back everything the repository's loader holds, for every user of that loader.
    virtual void Release() = 0;
};

/// Skeleton data by address through an asset loader.
template <class TSkeletonData>
class SpineRepository final : public ISpineRepository<TSkeletonData> {
public:
    explicit SpineRepository(std::shared_ptr<Tavo::Games::AssetManagement::IAssetLoader> loader)
        : assetLoader(std::move(loader)) {}
    engine::Task<std::shared_ptr<const TSkeletonData>> GetSkeletonData(std::string address) override {
        return assetLoader->LoadAsync<TSkeletonData>(std::move(address));
    }
    /// Disposes the whole loader it was given.
    void Release() override { assetLoader->Dispose(); }

private:
    std::shared_ptr<Tavo::Games::AssetManagement::IAssetLoader> assetLoader;
};

}  // namespace Spines
