#pragma once
// A finite-state machine for scene objects. A machine holds one state of each class and switches
// between them with a change that takes effect at its next frame step: the old state's Exit, then
// the new one's Enter and its first Execute, in that one step. A second change before the step
// replaces the first. States are components on the machine's object, plain objects, or machines
// of their own (MachineState). Nothing runs until InitializeStateMachine is called.
//
// States are keyed by their own class. `_startingState` names a state class as templates spell
// component classes.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "framework/core/type_name.h"
#include "framework/util/singleton.h"

namespace Qorv::StateMachine {

class MachineInterface;

class StateInterface {
public:
    virtual ~StateInterface() = default;
    virtual bool IsActive() const = 0;
    virtual MachineInterface* machine() const = 0;
    virtual void setMachine(MachineInterface* machine) = 0;
    virtual void InitializeStateMachine() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
    virtual void Reset() = 0;
    /// The class this state's class derives from directly (for IsPreviousState with base types).
    virtual std::type_index DirectBaseType() const { return typeid(void); }

    template <class T>
    T* GetMachine() const;
};

class MachineInterface {
public:
    virtual ~MachineInterface() = default;
    virtual void SetInitialState(std::type_index type) = 0;
    virtual void ChangeState(std::type_index type) = 0;
    virtual bool IsCurrentState(std::type_index type) const = 0;
    virtual bool AddState(StateInterface* state) = 0;
    virtual bool AddState(std::type_index key, StateInterface* state) = 0;
    virtual void RemoveState(std::type_index type) = 0;
    virtual bool HasState(std::type_index type) const = 0;
    virtual void RemoveAllStates() = 0;
    virtual void Reset() = 0;
    virtual std::string name() const = 0;
    virtual void setName(std::string name) = 0;

    template <class T>
    void SetInitialState() {
        SetInitialState(typeid(T));
    }
    template <class T>
    void ChangeState() {
        ChangeState(typeid(T));
    }
    template <class T>
    bool HasState() const {
        return HasState(typeid(T));
    }
    template <class T>
    void RemoveState() {
        RemoveState(typeid(T));
    }
};

/// The one plain state every machine registers: it does nothing and is never active.
class EmptyState final : public StateInterface {
public:
    static EmptyState& NullState() {
        static EmptyState state;
        return state;
    }
    bool IsActive() const override { return false; }
    MachineInterface* machine() const override { return machine_; }
    void setMachine(MachineInterface* machine) override { machine_ = machine; }
    void InitializeStateMachine() override {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void Reset() override {}
    void OnAnimatorIK(int) {}
    void PhysicsExecute() {}
    void PostExecute() {}

private:
    MachineInterface* machine_ = nullptr;
};

class MachineBehaviour : public engine::Component, public MachineInterface {
public:
    static void Describe(engine::Fields<MachineBehaviour>& f) {
        f.Optional("_startingState", &MachineBehaviour::_startingState);
    }
    std::string _startingState;

    // ---- the interface
    void SetInitialState(std::type_index type) override;
    void ChangeState(std::type_index type) override;
    bool IsCurrentState(std::type_index type) const override;
    bool AddState(StateInterface* state) override;
    bool AddState(std::type_index key, StateInterface* state) override;
    /// Takes the object's component of that class (the class must be a registered component
    /// class that is a state), adding one when missing.
    bool AddState(const std::string& componentClass);
    void RemoveState(std::type_index type) override;
    bool HasState(std::type_index type) const override;
    void RemoveAllStates() override { states.clear(); }
    void Reset() override;
    std::string name() const override { return GetObject().Name(); }
    void setName(std::string name) override { GetObject().SetName(std::move(name)); }
    using MachineInterface::ChangeState;
    using MachineInterface::HasState;
    using MachineInterface::RemoveState;
    using MachineInterface::SetInitialState;

    template <class T>
    bool IsCurrentState(bool allowBaseType = false) const {
        if (!currentState) return false;
        if (allowBaseType) return dynamic_cast<const T*>(currentState) != nullptr;
        return std::type_index(typeid(*currentState)) == typeid(T);
    }
    template <class T>
    bool IsPreviousState(bool allowBaseType = false) const {
        if (!PreviousState) return false;
        if (!allowBaseType) return std::type_index(typeid(*PreviousState)) == typeid(T);
        return PreviousState->DirectBaseType() == typeid(T);
    }
    template <class T>
    T* GetState() {
        auto* s = Find(typeid(T));
        if (!s) {
            engine::Log::Error("Missing State: " + framework::FullTypeName<T>());
            return nullptr;
        }
        return dynamic_cast<T*>(s);
    }
    /// The registered state of that class; a missing one is std::out_of_range.
    StateInterface* GetState(std::type_index type);
    StateInterface* CurrentState() const { return currentState; }
    template <class T>
    T* CurrentState() const {
        auto* typed = dynamic_cast<T*>(currentState);
        if (currentState && !typed)
            throw framework::InvalidCast("the current state is not a " + framework::FullTypeName<T>());
        return typed;
    }

    bool IsInDefaultState() const;
    std::type_index StartingStateType() const;
    void BackToDefaultState() { ChangeState(StartingStateType()); }
    void BackToPreviousState();
    void ChangeToEmptyState();
    bool IsInEmptyState() const { return currentState == &EmptyState::NullState(); }
    bool IsInitialized() const { return isInitialized_; }

    virtual void InitializeStateMachine();
    void Update() override;

    StateInterface* PreviousState = nullptr;
    StateInterface* NextState = nullptr;
    StateInterface* InitialState = nullptr;
    bool OnEnter = false;
    bool OnExit = false;

protected:
    /// A derived machine registers extra states here.
    virtual void AddStatesManually() {}
    StateInterface* Find(std::type_index type) const;
    /// This machine as a state, when it is a nested one.
    StateInterface* Self();

    StateInterface* currentState = nullptr;

private:
    std::vector<std::pair<std::type_index, StateInterface*>> states;  // table order: registration
    bool isInitialized_ = false;
};

/// A state that is a component of the machine's object.
class State : public engine::Component, public StateInterface {
public:
    static void Describe(engine::Fields<State>&) {}
    bool IsActive() const override { return machine_ && machine_->IsCurrentState(typeid(*this)); }
    MachineInterface* machine() const override { return machine_; }
    void setMachine(MachineInterface* machine) override { machine_ = machine; }
    void InitializeStateMachine() override {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    void Reset() override {}
    std::type_index DirectBaseType() const override { return typeid(State); }

private:
    MachineInterface* machine_ = nullptr;
};

template <class M>
class StateOf : public State {
public:
    static void Describe(engine::Fields<StateOf>& f) { f.template Inherit<State>(); }
    M* typedMachine() const { return State::GetMachine<M>(); }
};

/// A machine that is also a state of another machine: initialising or resetting the parent
/// initialises or resets it.
class MachineState : public MachineBehaviour, public StateInterface {
public:
    static void Describe(engine::Fields<MachineState>& f) { f.Inherit<MachineBehaviour>(); }
    bool IsActive() const override { return parent_ && parent_->IsCurrentState(typeid(*this)); }
    MachineInterface* machine() const override { return parent_; }
    void setMachine(MachineInterface* machine) override {
        // Registering itself in its own table must not make it its own parent.
        if (machine != static_cast<const MachineInterface*>(this)) parent_ = machine;
    }
    void InitializeStateMachine() override { MachineBehaviour::InitializeStateMachine(); }
    void Reset() override { MachineBehaviour::Reset(); }
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
    std::type_index DirectBaseType() const override { return typeid(MachineState); }

private:
    MachineInterface* parent_ = nullptr;
};

template <class M>
class MachineStateOf : public MachineState {
public:
    static void Describe(engine::Fields<MachineStateOf>& f) { f.template Inherit<MachineState>(); }
    M* typedMachine() const { return StateInterface::GetMachine<M>(); }
};

/// A machine reached as a singleton; its Instance() logs when the scene holds none.
template <class T>
class SingletonMachineBehaviour : public MachineBehaviour,
                                  public Util::ISingletonMonoBehaviour,
                                  public Util::SingletonAccess<T, true> {
public:
    void Awake() override {
        if (isSingletonObject()) Util::UnitySingleton<T>::_Awake(static_cast<T*>(this));
    }
    void OnDestroy() override {
        if (isSingletonObject()) Util::UnitySingleton<T>::_Destroy();
    }
};

template <class T>
T* StateInterface::GetMachine() const {
    MachineInterface* m = machine();
    auto* typed = dynamic_cast<T*>(m);
    if (m && !typed) {
        std::string text = ".GetMachine() cannot return the type you requested!\n";
        if constexpr (std::is_base_of_v<MachineState, T>)
            text =
                ".GetMachine() cannot return the type you requested!\tYour machine is derived from MachineBehaviour "
                "not MachineState!";
        else if constexpr (std::is_base_of_v<MachineBehaviour, T>)
            text =
                ".GetMachine() cannot return the type you requested!\tYour machine is derived from MachineState not "
                "MachineBehaviour!";
        throw framework::InvalidCast(m->name() + text + "Unable to cast to " + framework::FullTypeName<T>());
    }
    return typed;
}

}  // namespace Qorv::StateMachine
