/*
 * Keeps a machine's table of states and carries out the switches between them.
 * InitializeStateMachine fills the table and picks the initial state, ChangeState records a
 * request, and Update acts on it. A request only sets NextState and the OnExit flag, so a state
 * can ask for a change in the middle of its own Execute and still finish that call as the current
 * state. The table holds plain pointers and does not delete the states.
 */
#include "framework/states/state_machine.h"

namespace Qorv::StateMachine {

StateInterface* MachineBehaviour::Find(std::type_index type) const {
    for (auto& [key, state] : states)
        if (key == type) return state;
    return nullptr;
}

StateInterface* MachineBehaviour::GetState(std::type_index type) {
    if (auto* s = Find(type)) return s;
    throw std::out_of_range("The given key '" + framework::FullTypeName(type.name()) +
                            "' was not present in the dictionary.");
}

void MachineBehaviour::SetInitialState(std::type_index type) { InitialState = GetState(type); }

// A request for the class that is already current is not filtered out: the next Update runs that
// state's Exit and Enter again. A missing class is logged and leaves an earlier pending change in
// place.
void MachineBehaviour::ChangeState(std::type_index type) {
    auto* next = Find(type);
    if (!next) {
        std::string full = framework::FullTypeName(type.name());
        auto colon = full.rfind("::");
        engine::Log::Error("Missing state " + (colon == std::string::npos ? full : full.substr(colon + 2)) +
                           " on machine " + GetObject().Name());
        return;
    }
    NextState = next;
    OnExit = true;
}

bool MachineBehaviour::IsCurrentState(std::type_index type) const {
    return currentState && std::type_index(typeid(*currentState)) == type;
}

bool MachineBehaviour::AddState(StateInterface* state) { return AddState(typeid(*state), state); }

// The first state of a class wins. A duplicate is refused before setMachine, so the rejected
// object keeps the machine it had.
bool MachineBehaviour::AddState(std::type_index key, StateInterface* state) {
    if (Find(key)) return false;
    state->setMachine(this);
    states.emplace_back(key, state);
    return true;
}

bool MachineBehaviour::AddState(const std::string& componentClass) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find(componentClass);
    if (!type) throw std::out_of_range("no component class " + componentClass);
    if (Find(*type->type)) return false;
    engine::Component* found = nullptr;
    for (auto& c : GetObject().Components())
        if (&c->Type() == type && c->IsAlive()) found = c.get();
    if (!found) found = &GetObject().Add(*type, nullptr);
    auto* state = dynamic_cast<StateInterface*>(found);
    if (!state) throw framework::InvalidCast(componentClass + " is not a state");
    return AddState(*type->type, state);
}

void MachineBehaviour::RemoveState(std::type_index type) {
    std::erase_if(states, [&](auto& entry) { return entry.first == type; });
}

StateInterface* MachineBehaviour::Self() { return dynamic_cast<StateInterface*>(this); }

bool MachineBehaviour::HasState(std::type_index type) const { return Find(type) != nullptr; }

std::type_index MachineBehaviour::StartingStateType() const {
    if (const auto* type = engine::ComponentRegistry::Find(_startingState)) return *type->type;
    return typeid(void);
}

bool MachineBehaviour::IsInDefaultState() const { return IsCurrentState(StartingStateType()); }

// History is one step deep. After A and then B, going back makes A current and B previous, so a
// second call returns to B.
void MachineBehaviour::BackToPreviousState() {
    ChangeState(PreviousState ? std::type_index(typeid(*PreviousState)) : StartingStateType());
}

void MachineBehaviour::ChangeToEmptyState() {
    NextState = &EmptyState::NullState();
    OnExit = true;
}

void MachineBehaviour::InitializeStateMachine() {
    isInitialized_ = true;
    AddState(&EmptyState::NullState());
    for (auto& c : GetObject().Components())
        if (auto* state = dynamic_cast<StateInterface*>(c.get()); state && c->IsAlive()) AddState(state);
    // Runs after the components are registered, so when both offer the same class the component is
    // kept. An InitialState set in here takes precedence over _startingState.
    AddStatesManually();
    if (!InitialState) {
        if (!_startingState.empty())
            SetInitialState(StartingStateType());
        else
            InitialState = &EmptyState::NullState();
    }
    PreviousState = currentState = InitialState;
    if (!InitialState)
        throw std::logic_error("\n" + name() +
                               ".nextState is null on Initialize()!\tDid you forget to call SetInitialState()?\n");
    // A nested machine lists itself among its states; it is what is being initialised.
    for (auto& [key, state] : std::vector(states))
        if (state != Self()) state->InitializeStateMachine();
    OnEnter = true;
    OnExit = false;
}

// The current state's Exit is not called, and clearing OnExit drops a pending change. The initial
// state's Enter waits for the next Update.
void MachineBehaviour::Reset() {
    PreviousState = currentState = InitialState;
    OnEnter = true;
    OnExit = false;
    // Iterates over a copy, so a state that adds or removes states in its Reset cannot invalidate
    // the loop.
    for (auto& [key, state] : std::vector(states))
        if (state != Self()) state->Reset();
}

void MachineBehaviour::Update() {
    if (!isInitialized_) return;
    if (OnExit) {
        if (currentState) currentState->Exit();
        // Exit has run by now, so it saw the old PreviousState, and a change it requested has
        // replaced NextState and is taken in this same step.
        PreviousState = currentState;
        currentState = NextState;
        NextState = nullptr;
        if (currentState) currentState->Enter();
        // An OnEnter left set from initialisation would make the next Update enter the new state a
        // second time.
        OnEnter = false;
        OnExit = false;
    } else if (OnEnter) {
        if (currentState) currentState->Enter();
        OnEnter = false;
    }
    if (!currentState) {
        if (InitialState)
            throw std::logic_error("\n" + name() +
                                   ".currentState is null when calling Execute()!\tDid you change state to a valid "
                                   "state?\n");
        throw std::logic_error("\n" + name() +
                               ".currentState is null when calling Execute()!\tDid you set initial state?\n");
    }
    currentState->Execute();
}

}  // namespace Qorv::StateMachine
