#pragma once
// Component: behaviour attached to a scene object. The engine calls, in frame order: Awake (when
// its object is first active), OnEnable, Start (before its first Update), FixedUpdate (every
// 0.02 s of game time), Update, LateUpdate, OnDisable, OnDestroy. Components are owned by their
// object; everything else holds a Ref.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/async/routine.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

namespace engine {

class Object;
class Component;

/// What the engine knows of a component class: its name in templates, its field table, how to
/// make one, and which frame callbacks it overrides (only those are called every frame).
struct ComponentType {
    enum Callback : std::uint32_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    std::string name;
    const TypeInfo* info = nullptr;
    std::shared_ptr<Component> (*make)() = nullptr;  // null for abstract classes
    void* (*self)(Component*) = nullptr;             // the component as the T* its table reads
    std::uint32_t callbacks = 0;
    const std::type_info* type = nullptr;
};

template <class T>
const ComponentType& ComponentTypeOf();

class Component : public Referable {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const;
    Ref<Object> ObjectRef() const;
    const std::string& Name() const;
    std::string DebugName() const override;
    const ComponentType& Type() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Frame callbacks. Override the ones you need, in the public section, so the engine can see
    // that you did and calls only those every frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    /// Starts a routine of this component; it stops when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls a bindable operation of this component by name after `seconds` of game time.
    void Invoke(std::string_view method, float seconds);

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    int slots_[3] = {-1, -1, -1};
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static_assert(std::is_base_of_v<Component, T>);
    static const ComponentType type = [] {
        ComponentType t;
        t.name = TypeNameOf<T>();
        t.info = &TypeInfoOf<T>();
        t.type = &typeid(T);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.make = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
        t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        // A callback counts as overridden unless T plainly inherits Component's own.
        auto own = []<class P>(P member) { return !std::is_same_v<P, void (Component::*)()>; };
        if constexpr (requires { &T::Update; }) {
            if (own(&T::Update)) t.callbacks |= ComponentType::kUpdate;
        } else {
            t.callbacks |= ComponentType::kUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (own(&T::LateUpdate)) t.callbacks |= ComponentType::kLateUpdate;
        } else {
            t.callbacks |= ComponentType::kLateUpdate;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if (own(&T::FixedUpdate)) t.callbacks |= ComponentType::kFixedUpdate;
        } else {
            t.callbacks |= ComponentType::kFixedUpdate;
        }
        return t;
    }();
    return type;
}

/// Component classes by their template name. Each layer's RegisterComponents fills it.
class ComponentRegistry {
public:
    template <class T>
    static void Register() {
        Add(ComponentTypeOf<T>());
    }
    static void Add(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    static std::string Names();
};

}  // namespace engine
