#pragma once
// AssetPreloader: assets a scene controller asks for by id and address before it is entered.
// They load one after another through the content loader, one request per frame at most, and
// stay kept by asset type and id until Clear, which the context calls at every scene change.
// Ids stay reserved until Clear, so asking again for a loaded id is refused with a warning.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/routine.h"
#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "framework/core/type_name.h"

namespace Qorv::SceneManagement {

/// A content load with its asset type erased.
struct PendingLoad {
    std::function<bool()> done;
    std::function<std::shared_ptr<const void>()> result;
    std::function<void()> release;

    template <class T>
    static PendingLoad Of(engine::AssetHandle<T> handle) {
        PendingLoad p;
        p.done = [handle] { return handle.IsDone(); };
        p.result = [handle]() -> std::shared_ptr<const void> { return handle.Result(); };
        p.release = [handle] { engine::Assets::Release(handle); };
        return p;
    }
};

class AssetPreloader {
public:
    struct LoadingRequest {
        std::string Id;
        std::string Path;
        std::type_index AssetType = typeid(void);
        std::string AssetTypeName;
        /// Starts the load of this request's type.
        std::function<struct PendingLoad(const std::string&)> start;
        /// The four-line text of error messages.
        std::string ToString() const;
    };

    template <class T>
    void Request(const std::string& id, const std::string& path) {
        if (_requestLookup.count(id)) {
            engine::Log::Warning("Duplicate resource request id " + id + " with path " + path);
            return;
        }
        _resourceLookup[typeid(T)];
        _requestLookup.insert(id);
        LoadingRequest r;
        r.Id = id;
        r.Path = path;
        r.AssetType = typeid(T);
        r.AssetTypeName = framework::ShortTypeName<T>();
        r.start = [](const std::string& address) { return PendingLoad::Of(engine::Assets::Load<T>(address)); };
        _requests.push_back(std::move(r));
    }

    /// Stores an asset made elsewhere; the first one under an id stays.
    template <class T>
    void AddAsset(const std::string& id, std::shared_ptr<const T> asset) {
        auto& map = _resourceLookup[typeid(T)];
        if (!map.count(id)) map[id] = Stored{std::move(asset), {}};
        _requestLookup.insert(id);
    }

    template <class T>
    std::shared_ptr<const T> GetAsset(const std::string& id) const {
        auto type = _resourceLookup.find(typeid(T));
        if (type == _resourceLookup.end()) {
            engine::Log::Error("There is no preloaded asset of type " + framework::FullTypeName<T>());
            return nullptr;
        }
        auto it = type->second.find(id);
        if (it == type->second.end()) {
            engine::Log::Error("There is no preloaded asset with id " + id);
            return nullptr;
        }
        return std::static_pointer_cast<const T>(it->second.asset);
    }

    /// Whether an asset of T is stored under `id` (a request alone does not count).
    template <class T>
    bool HasRequest(const std::string& id) const {
        if (id.empty()) return false;
        auto type = _resourceLookup.find(typeid(T));
        return type != _resourceLookup.end() && type->second.count(id) > 0;
    }

    bool HasAnyRequest() const { return !_requests.empty(); }
    float Progress() const { return progress_; }
    bool IsDone() const { return isDone_; }

    /// The loading process, one request at a time; run it on the routine scheduler.
    engine::Routine _LoadingProcessSynchronous();
    /// A routine that runs the loading process as a routine of its own and waits for it.
    engine::Routine StartLoadingProcessParallel();
    /// Releases every stored asset that was loaded, then forgets every request and asset.
    void Clear();

private:
    struct Stored {
        std::shared_ptr<const void> asset;
        std::function<void()> release;  // empty for assets added by code: nothing to give back
    };

    std::map<std::type_index, std::map<std::string, Stored>> _resourceLookup;
    std::vector<LoadingRequest> _requests;
    std::set<std::string> _requestLookup;
    float progress_ = 0;
    bool isDone_ = false;
};

}  // namespace Qorv::SceneManagement
