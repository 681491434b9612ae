#pragma once
// The process-wide registry of shared services, keyed by the exact type named at registration
// (an interface such as IPoolService, or a class such as DialogManager); no base or interface
// lookup is made. The composition root fills it at start-up; screens, dialogs, level actions and
// mechanics look their services up here instead of holding references.
//
// A plain service is owned by whoever registered it (the locator keeps a shared reference). A
// scene component is registered by pointer; the locator follows its life and answers none once
// it is destroyed. Main thread only.

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace Qorv::Services {

class ServiceLocator {
public:
    /// Stores `service` under T; an earlier entry for T is replaced without a word.
    template <class T>
    static void Register(std::shared_ptr<T> service) {
        Entry e;
        e.raw = service.get();
        e.owned = std::move(service);
        instance().RegisterInternal(typeid(T), std::move(e));
    }
    /// Stores a service that lives elsewhere (a scene component) under T.
    template <class T>
    static void Register(T* service) {
        Entry e;
        e.raw = service;
        if constexpr (std::is_base_of_v<engine::Referable, T>) {
            if (service) {
                e.life = static_cast<const engine::Referable*>(service)->weak_from_this();
                e.tracked = !e.life.expired();
            }
        }
        instance().RegisterInternal(typeid(T), std::move(e));
    }
    /// The service stored under T, or null; never logs or fails.
    template <class T>
    static T* GetService() {
        return static_cast<T*>(instance().GetServiceInternal(typeid(T)));
    }
    /// The service stored under T; none is a MissingReference naming T.
    template <class T>
    static T& RequireService() {
        if (T* service = GetService<T>()) return *service;
        throw engine::MissingReference("no " + engine::DemangledName(typeid(T)) + " is registered");
    }
    template <class T>
    static void RemoveService() {
        instance().RemoveServiceInternal(typeid(T));
    }

private:
    struct Entry {
        void* raw = nullptr;
        std::shared_ptr<void> owned;
        std::weak_ptr<const engine::Referable> life;
        bool tracked = false;
    };
    static ServiceLocator& instance();
    void RegisterInternal(std::type_index key, Entry entry) { services[key] = std::move(entry); }
    void* GetServiceInternal(std::type_index key) const;
    void RemoveServiceInternal(std::type_index key) { services.erase(key); }

    std::map<std::type_index, Entry> services;
};

}  // namespace Qorv::Services
