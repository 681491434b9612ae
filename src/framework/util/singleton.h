#pragma once
// SingletonMonoBehaviour<T>: a base for components of which one instance per type is reached
// through T::Instance(). The per-type bookkeeping lives in UnitySingleton<T>. A second instance
// that wakes is tolerated (logged at information level) and does not become the instance; when
// the instance goes, the next lookup finds a survivor by searching the scene.

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/core/type_name.h"
#include "framework/pools/object_template.h"

namespace Qorv::Util {

/// What the bookkeeping asks of a singleton component, whatever its T.
class ISingletonMonoBehaviour {
public:
    virtual ~ISingletonMonoBehaviour() = default;
    /// False takes the component out of the singleton bookkeeping.
    virtual bool isSingletonObject() const { return true; }
};

/// The state and the lookup of one singleton type T.
template <class T>
class UnitySingleton {
public:
    static T* GetSingleton(bool throwErrorIfNotFound, bool autoCreate) {
        auto& s = State();
        if (auto* live = s.instance.TryGet()) return live;
        if (engine::World::HasCurrent()) {
            for (T* found : s.myType()) {
                auto* single = dynamic_cast<ISingletonMonoBehaviour*>(found);
                if (!single) throw std::bad_cast();
                if (!single->isSingletonObject()) continue;
                _AwakeSingleton(found);
                s.instance = engine::Ref<T>(found);
                return found;
            }
        }
        if (autoCreate && s.autoCreatePrefab) {
            engine::Object& made = s.autoCreatePrefab.Instantiate();
            made.SetName(s.autoCreatePrefab.Name());
            T* found = made.GetComponentInChildren<T>();
            if (!found) {
                engine::Log::Error("Auto created object does not have component " + TypeName());
                return nullptr;
            }
            s.instance = engine::Ref<T>(found);
            return found;
        }
        if (throwErrorIfNotFound) engine::Log::Error("No singleton component " + TypeName() + " found in the scene.");
        return nullptr;
    }

    static void _Awake(T* instance) {
        auto& s = State();
        ++s.globalInstanceCount;
        if (s.globalInstanceCount > 1)
            engine::Log::Info("More than one instance of SingletonMonoBehaviour " + TypeName());
        else
            s.instance = engine::Ref<T>(instance);
        _AwakeSingleton(instance);
    }

    static void _AwakeSingleton(T* instance) {
        auto& s = State();
        if (s.awakeSingletonCalled) return;
        s.awakeSingletonCalled = true;
        instance->GetObject().SendMessage("AwakeSingleton");
    }

    static void _Destroy() {
        auto& s = State();
        if (s.globalInstanceCount <= 0) return;
        if (--s.globalInstanceCount == 0) {
            s.awakeSingletonCalled = false;
            s.instance.Reset();
        }
    }

    static void SetAutoCreate(Pools::ObjectTemplate prefab) { State().autoCreatePrefab = std::move(prefab); }
    /// Searches the scene for components of D (a class derived from T) instead of T.
    template <class D>
    static void SetType() {
        static_assert(std::is_base_of_v<T, D>);
        State().myType = [] {
            auto derived = engine::World::Current().FindComponents<D>();
            return std::vector<T*>(derived.begin(), derived.end());
        };
    }
    static int GlobalInstanceCount() { return State().globalInstanceCount; }
    /// Forgets everything (tests, and a world that is torn down).
    static void Forget() { State() = PerType{}; }

private:
    struct PerType {
        engine::Ref<T> instance;
        std::function<std::vector<T*>()> myType = [] { return engine::World::Current().FindComponents<T>(); };
        Pools::ObjectTemplate autoCreatePrefab;
        int globalInstanceCount = 0;
        bool awakeSingletonCalled = false;
    };
    static PerType& State() {
        static PerType fields;
        return fields;
    }
    static std::string TypeName() { return framework::ShortTypeName<T>(); }
};

/// The class-wide access of a singleton type T. `InstanceLogsMissing` turns on the error line of
/// Instance() when the scene holds no T.
template <class T, bool InstanceLogsMissing = false>
struct SingletonAccess {
    /// The live instance, searched for when there is none.
    static T* Instance() { return UnitySingleton<T>::GetSingleton(InstanceLogsMissing, true); }
    static T* DoesInstanceExist() { return UnitySingleton<T>::GetSingleton(false, false); }
    static void ActivateSingletonInstance() { UnitySingleton<T>::GetSingleton(true, true); }
    static void SetSingletonAutoCreate(Pools::ObjectTemplate prefab) {
        UnitySingleton<T>::SetAutoCreate(std::move(prefab));
    }
    template <class D>
    static void SetSingletonType() {
        UnitySingleton<T>::template SetType<D>();
    }
};

/// Silent when there is no such component.
template <class T>
class SingletonMonoBehaviour : public engine::Component, public ISingletonMonoBehaviour, public SingletonAccess<T> {
public:
    void Awake() override {
        if (isSingletonObject()) UnitySingleton<T>::_Awake(static_cast<T*>(this));
    }
    void OnDestroy() override {
        if (isSingletonObject()) UnitySingleton<T>::_Destroy();
    }
};

}  // namespace Qorv::Util
