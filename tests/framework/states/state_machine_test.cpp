/*
 * Tests a state machine whose changes are requested at one moment and carried out at the next
 * step. The states are components on the machine's object; InitializeStateMachine registers them
 * and selects the starting one, and before that call nothing runs. States write their hooks to a
 * shared trail, so a test can compare the exact order of exit, enter and execute. Further tests
 * cover failed lookups, the empty state, the previous state and a machine nested in another.
 */
#include "framework/states/state_machine.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace Qorv::StateMachine;

namespace {

std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

// Inside the tests Step(1) still means the fixture's method, because names of the class are found
// before those of the namespace.
template <int N>
struct Step : State {
    static constexpr const char* kTypeName = N == 0 ? "Idle" : (N == 1 ? "Walk" : "Run");
    static void Describe(engine::Fields<Step>&) {}
    void Enter() override { Trail().push_back(std::string(kTypeName) + ".Enter"); }
    void Execute() override { Trail().push_back(std::string(kTypeName) + ".Execute"); }
    void Exit() override { Trail().push_back(std::string(kTypeName) + ".Exit"); }
};
using Idle = Step<0>;
using Walk = Step<1>;
/// Derives from Walk: its direct base is Walk, its grandparent State.
struct Sprint : Walk {
    // The comparison with base types relies on this answer. The type name is inherited, so
    // Sprint's own trail entries would read "Walk".
    std::type_index DirectBaseType() const override { return typeid(Walk); }
};

class StateMachineTest : public testing_support::EngineTest {
protected:
    StateMachineTest() {
        Trail().clear();
        engine::ComponentRegistry::Register<Idle>();
        engine::ComponentRegistry::Register<Walk>();
        auto& o = World().Create("Hero");
        o.AddComponent<Idle>();
        o.AddComponent<Walk>();
        machine = &o.AddComponent<MachineBehaviour>();
        machine->_startingState = "Idle";
    }
    MachineBehaviour* machine = nullptr;
};

TEST_F(StateMachineTest, ChangesTakeEffectAtTheNextStepAndTheLastOneWins) {
    Step(1);
    EXPECT_TRUE(Trail().empty());  // nothing runs before initialisation
    machine->InitializeStateMachine();
    EXPECT_TRUE(machine->IsCurrentState<Idle>());
    EXPECT_TRUE(machine->IsInDefaultState());
    Step(1);
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Idle.Enter", "Idle.Execute"}));

    Trail().clear();
    machine->ChangeState<Walk>();
    // Only one request is kept. Walk is dropped without entering, and changing to the current
    // state still runs its Exit and Enter.
    machine->ChangeState<Idle>();  // replaces the first: Idle exits and enters again
    Step(1);
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Idle.Exit", "Idle.Enter", "Idle.Execute"}));

    Trail().clear();
    machine->ChangeState<Walk>();
    Step(1);
    EXPECT_EQ(Trail(), (std::vector<std::string>{"Idle.Exit", "Walk.Enter", "Walk.Execute"}));
    EXPECT_TRUE(machine->IsPreviousState<Idle>());
    EXPECT_TRUE(machine->GetState<Walk>()->IsActive());
    machine->BackToPreviousState();
    Step(1);
    EXPECT_TRUE(machine->IsCurrentState<Idle>());
}

TEST_F(StateMachineTest, RegistrationLookupsAndTheEmptyState) {
    machine->InitializeStateMachine();
    // The machine already holds an Idle, and a second state of the same type is refused with
    // false.
    EXPECT_FALSE(machine->AddState(machine->GetObject().AddComponent<Idle>().template GetComponent<Idle>()));
    machine->ChangeState(typeid(Sprint));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Missing state Sprint on machine Hero"), 1);
    // The typed lookup logs and returns null, whereas the one taking a type index throws for the
    // same missing state.
    EXPECT_EQ(machine->GetState<Sprint>(), nullptr);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Missing State: "), 1);
    EXPECT_THROW(machine->GetState(typeid(Sprint)), std::out_of_range);
    machine->ChangeToEmptyState();
    Step(1);
    EXPECT_TRUE(machine->IsInEmptyState());

    auto& blank = World().Create("Blank").AddComponent<MachineBehaviour>();
    blank.InitializeStateMachine();
    // Without a starting state the machine settles in the empty state.
    EXPECT_TRUE(blank.IsInEmptyState());
    Step(1);  // the empty hooks run harmlessly
}

TEST_F(StateMachineTest, PreviousStateWithBaseTypesLooksOneLevelUp) {
    auto& o = World().Create("Runner");
    o.AddComponent<Idle>();
    o.AddComponent<Sprint>();
    auto& m = o.AddComponent<MachineBehaviour>();
    // Adding the component is not enough: states become known to the machine during
    // initialisation.
    EXPECT_THROW(m.SetInitialState(typeid(Sprint)), std::out_of_range);  // not registered yet
    m._startingState = "Idle";
    m.InitializeStateMachine();
    m.ChangeState<Sprint>();
    Step(1);
    m.ChangeState<Idle>();
    Step(1);
    EXPECT_TRUE(m.IsPreviousState<Sprint>());
    EXPECT_FALSE(m.IsPreviousState<Walk>());
    // With the flag set, Sprint's direct base also counts, so Walk matches; State lies two levels
    // up and does not.
    EXPECT_TRUE(m.IsPreviousState<Walk>(true));
    EXPECT_FALSE(m.IsPreviousState<State>(true));  // a grandparent does not count
}

// Both a state and a machine, counting how often the outer machine initialises it.
struct Inner : MachineState {
    static void Describe(engine::Fields<Inner>&) {}
    int initialised = 0;
    void InitializeStateMachine() override {
        ++initialised;
        MachineState::InitializeStateMachine();
    }
};

TEST_F(StateMachineTest, ANestedMachineIsInitialisedWithItsParent) {
    auto& inner = machine->GetObject().AddComponent<Inner>();
    machine->InitializeStateMachine();
    EXPECT_EQ(inner.initialised, 1);
    EXPECT_EQ(inner.machine(), machine);
    EXPECT_EQ(inner.GetMachine<MachineBehaviour>(), machine);
    // The owner is a MachineBehaviour, so asking for it as another type throws rather than
    // returning null.
    EXPECT_THROW(inner.GetMachine<Inner>(), framework::InvalidCast);
}

}  // namespace
