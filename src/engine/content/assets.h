#pragma once
// Loading by address. A request is counted; Release gives one back, and at none the asset is
// unloaded. A load that is not cached reads off the main thread and completes on a later frame;
// a cached one completes at once. Each kind of asset says how it loads by specialising
// AssetKind<T> with `static std::shared_ptr<T> Load(const std::string& address)` (which runs on a
// worker) and, when part of the work must happen on the main thread (textures),
// `static void Finish(T&)`.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/async/completion.h"
#include "engine/async/jobs.h"
#include "engine/core/data.h"
#include "engine/core/log.h"

namespace engine {

template <class T>
struct AssetKind;

enum class AssetStatus { None, Loading, Succeeded, Failed };

namespace detail {
/// What every request of one address shares.
struct AssetState {
    std::shared_ptr<void> value;
    std::string error;
    Completion<> done;
    int refs = 0;
};
}  // namespace detail

/// One request of an asset: its address, status, value and fault.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    const std::string& Address() const { return address_; }
    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done.IsDone(); }
    AssetStatus Status() const {
        if (!state_) return AssetStatus::None;
        if (!state_->done.IsDone()) return AssetStatus::Loading;
        return state_->value ? AssetStatus::Succeeded : AssetStatus::Failed;
    }
    /// The loaded asset, or null while loading or after a failure.
    std::shared_ptr<const T> Result() const {
        return state_ ? std::static_pointer_cast<const T>(state_->value) : nullptr;
    }
    const std::string& Error() const {
        static const std::string none;
        return state_ ? state_->error : none;
    }
    /// Awaits the load; a failure becomes a ContentError.
    Task<std::shared_ptr<const T>> Wait(CancellationToken token = {}) const {
        auto s = state_;
        if (!s) throw std::logic_error("empty asset handle");
        co_await s->done.Wait(token);
        if (!s->value) throw ContentError(s->error);
        co_return std::static_pointer_cast<const T>(s->value);
    }

    using State = detail::AssetState;

private:
    friend class Assets;
    std::string address_;
    std::shared_ptr<State> state_;
};

class Assets {
public:
    template <class T>
    static AssetHandle<T> Load(const std::string& address) {
        using State = typename AssetHandle<T>::State;
        auto& table = Table();
        Key key{typeid(T), address};
        AssetHandle<T> h;
        h.address_ = address;
        if (auto it = table.find(key); it != table.end()) {
            auto cached = std::static_pointer_cast<State>(it->second);
            if (!cached->done.IsDone() || cached->value) {
                h.state_ = cached;
                ++h.state_->refs;
                return h;
            }
            table.erase(it);  // a failed load is tried again
        }
        auto state = std::make_shared<State>();
        state->refs = 1;
        table[key] = state;
        h.state_ = state;
        auto result = std::make_shared<std::pair<std::shared_ptr<T>, std::string>>();
        Jobs::Run(
            [address, result] {
                try {
                    result->first = AssetKind<T>::Load(address);
                } catch (const std::exception& e) {
                    result->second = e.what();
                }
            },
            [state, result, address] {
                if (result->first) {
                    if constexpr (requires(T& t) { AssetKind<T>::Finish(t); }) {
                        try {
                            AssetKind<T>::Finish(*result->first);
                        } catch (const std::exception& e) {
                            result->second = e.what();
                            result->first.reset();
                        }
                    }
                }
                if (result->first)
                    state->value = std::move(result->first);
                else {
                    state->error = result->second.empty() ? "could not load \"" + address + "\"" : result->second;
                    Log::Error(state->error);
                }
                state->done.TrySetResult();
            });
        return h;
    }

    /// Loads on the calling thread at once (built-in resources, tools). Counts as a request.
    template <class T>
    static AssetHandle<T> LoadNow(const std::string& address) {
        using State = typename AssetHandle<T>::State;
        auto& table = Table();
        Key key{typeid(T), address};
        AssetHandle<T> h;
        h.address_ = address;
        if (auto it = table.find(key);
            it != table.end() && std::static_pointer_cast<State>(it->second)->done.IsDone()) {
            h.state_ = std::static_pointer_cast<State>(it->second);
            ++h.state_->refs;
            return h;
        }
        auto state = std::make_shared<State>();
        state->refs = 1;
        try {
            auto value = AssetKind<T>::Load(address);
            if constexpr (requires(T& t) { AssetKind<T>::Finish(t); }) AssetKind<T>::Finish(*value);
            state->value = std::move(value);
        } catch (const std::exception& e) {
            state->error = e.what();
        }
        state->done.TrySetResult();
        if (state->value) table[key] = state;
        h.state_ = state;
        return h;
    }

    /// Gives one request back; the last one unloads the asset.
    template <class T>
    static void Release(const AssetHandle<T>& h) {
        Release(typeid(T), h.Address());
    }
    static void Release(std::type_index type, const std::string& address);
    /// Drops every loaded asset that nobody has requested (failed loads included). Caches that
    /// hold requests of their own are asked first to give back what nobody uses (see OnUnloadUnused).
    static void UnloadUnused();
    /// Runs `sweep` at the start of every UnloadUnused, for a cache over assets to release the
    /// requests it holds for nobody. Once for each cache, for the life of the process.
    static void OnUnloadUnused(std::function<void()> sweep);
    static std::size_t LoadedCount();
    static std::size_t LoadedCount(std::type_index type);
    static void Clear();

private:
    struct Key {
        std::type_index type;
        std::string address;
        friend bool operator<(const Key& a, const Key& b) {
            return a.type != b.type ? a.type < b.type : a.address < b.address;
        }
    };
    static std::map<Key, std::shared_ptr<void>>& Table();
    static std::vector<std::function<void()>>& Sweeps();
    static int& RefsOf(const std::shared_ptr<void>& state);
};

}  // namespace engine
