#pragma once
// The global string-keyed message broadcaster: short lower-case names ("lvwin", "playlv") with
// zero to four typed arguments. Listeners of a name are called synchronously, in the order they
// registered. Every listener of a name must share one signature; a listener or a broadcast of
// another signature is a BroadcastError. Cleanup drops all but the permanent listeners.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/event.h"

namespace engine {

class BroadcastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Broadcaster {
public:
    /// Hears every broadcast with its arguments that are numbers, booleans or texts.
    using Observer = std::function<void(std::string_view name, const Data::List& args)>;

    template <class T, class... A>
    static void AddListener(std::string_view name, T* owner, void (T::*method)(A...)) {
        Get<A...>(name, true).Add(owner, method);
    }
    template <class... A>
    static Connection AddListener(std::string_view name, std::type_identity_t<std::function<void(A...)>> f) {
        return Get<A...>(name, true).Add(std::move(f));
    }
    template <class T, class... A>
    static void RemoveListener(std::string_view name, T* owner, void (T::*method)(A...)) {
        if (auto e = Find<A...>(name)) e->Remove(owner, method);
    }
    template <class... A>
    static void RemoveListener(std::string_view name, Connection c) {
        if (auto e = Find<A...>(name)) e->Remove(c);
    }
    /// A name marked permanent keeps its listeners through Cleanup.
    static void MarkAsPermanent(std::string_view name);

    template <class... A>
    static void Broadcast(std::string_view name, A... args) {
        Notify(name, Data::List{ToData(args)...});
        // Held while it runs: a listener may clean the table up under it.
        if (auto e = Find<A...>(name)) e->Invoke(args...);
    }

    /// Drops every listener of names not marked permanent (at scene exit).
    static void Cleanup();
    /// Drops every listener and every permanent mark.
    static void CleanupAll();
    static std::size_t ListenerCount();
    static void SetObserver(Observer observer);

private:
    struct Entry {
        std::type_index signature = typeid(void);
        std::string signatureName;
        std::shared_ptr<void> event;
        std::function<std::size_t()> count;
    };
    static std::map<std::string, Entry, std::less<>>& Table();
    static std::vector<std::string>& Permanent();
    static void Notify(std::string_view name, const Data::List& args);
    [[noreturn]] static void Mismatch(std::string_view name, const Entry& e, const char* what, const char* given);

    template <class... A>
    static Event<A...>& Get(std::string_view name, bool adding) {
        auto& table = Table();
        auto it = table.find(name);
        if (it == table.end()) {
            Entry e;
            e.signature = typeid(void (*)(A...));
            e.signatureName = typeid(void (*)(A...)).name();
            auto ev = std::make_shared<Event<A...>>();
            e.count = [raw = ev.get()] { return raw->Count(); };
            e.event = ev;
            it = table.emplace(std::string(name), std::move(e)).first;
        } else if (it->second.signature != typeid(void (*)(A...))) {
            Mismatch(name, it->second, adding ? "listener" : "broadcast", typeid(void (*)(A...)).name());
        }
        return *static_cast<Event<A...>*>(it->second.event.get());
    }
    template <class... A>
    static std::shared_ptr<Event<A...>> Find(std::string_view name) {
        auto& table = Table();
        auto it = table.find(name);
        if (it == table.end()) return nullptr;
        if (it->second.signature != typeid(void (*)(A...)))
            Mismatch(name, it->second, "broadcast", typeid(void (*)(A...)).name());
        return std::static_pointer_cast<Event<A...>>(it->second.event);
    }
    template <class V>
    static Data ToData(const V& v) {
        if constexpr (std::is_same_v<V, bool>)
            return Data(v);
        else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
            return Data(static_cast<std::int64_t>(v));
        else if constexpr (std::is_floating_point_v<V>)
            return Data(static_cast<double>(v));
        else if constexpr (std::is_convertible_v<V, std::string_view>)
            return Data(std::string_view(v));
        else
            return Data();
    }
};

}  // namespace engine
