// The lifetime rules: an object destroyed while its coroutines, routines and handlers are
// pending leaves nothing behind and touches no freed memory (run under ASan by ./check).

#include <gtest/gtest.h>

#include "engine/async/completion.h"
#include "engine/core/broadcaster.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Waiting : public Component {
public:
    int cleanedUp = 0;
    bool sawLiveObject = false;
    std::vector<std::string>* trail = nullptr;

    Task<> WaitLong() {
        try {
            co_await Delay(100);
        } catch (const OperationCanceled&) {
            ++cleanedUp;
            sawLiveObject = ObjectRef() && GetObject().Name() == "Waiter";
            throw;
        }
    }
    Task<> WaitOnCompletion(Completion<> c) { co_await c; }
    Task<> PollForever(int& polls) {
        co_await WaitUntil([&polls] {
            ++polls;
            return false;
        });
    }
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_yield nullptr;
        }
    }
    void OnMessage() { ++messages; }
    void OnDestroy() override {
        if (trail) trail->push_back("destroy " + Name());
    }
    int ticks = 0;
    int messages = 0;
};

class LifetimeTest : public EngineTest {};

TEST_F(LifetimeTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Object& o = World().Create("Thing");
    Ref<Object> ref(o);
    World().Destroy(&o);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    Step();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), MissingReference);
    EXPECT_EQ(World().ObjectCount(), 0u);
}

TEST_F(LifetimeTest, PendingWaitsEndCancelledWhileTheOwnerStillStands) {
    Object& o = World().Create("Waiter");
    auto& w = o.AddComponent<Waiting>();
    std::weak_ptr<const Referable> memory = w.weak_from_this();
    auto task = w.WaitLong();
    Step();
    World().Destroy(&o);
    Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(w.cleanedUp, 1);  // the task frame still holds the component's memory
    EXPECT_TRUE(w.sawLiveObject);
    task = Task<>();
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

// The scheduler looks at its waits' owners again only when some watched owner has begun to end:
// after many quiet frames, the end of a parent or of the component alone must still be seen.
TEST_F(LifetimeTest, WaitsEndWithTheirOwnerHoweverLongTheyHaveWaited) {
    Object& parent = World().Create("Parent");
    Object& a = World().Create("Waiter", &parent);
    Object& b = World().Create("Waiter");
    Object& c = World().Create("Waiter");
    auto& byParent = a.AddComponent<Waiting>();
    auto& alone = b.AddComponent<Waiting>();
    auto& left = c.AddComponent<Waiting>();
    auto first = byParent.WaitLong(), second = alone.WaitLong(), third = left.WaitLong();
    Step(30);
    World().Destroy(&parent);
    Step();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(byParent.sawLiveObject);
    EXPECT_FALSE(second.IsDone());
    Step(30);
    World().Destroy(&alone);
    Step();
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_EQ(alone.cleanedUp, 1);
    EXPECT_FALSE(third.IsDone());
    EXPECT_EQ(left.cleanedUp, 0);
    EXPECT_EQ(Scheduler::Main().PendingCount(), 1u);
}

// Code resumed by the frame's walk may doom the owner of a wait further on: that wait ends
// cancelled there, its condition not asked again.
TEST_F(LifetimeTest, AWaitWhoseOwnerIsDoomedEarlierInTheWalkIsNotPolledAgain) {
    Object& o = World().Create("Waiter");
    auto& w = o.AddComponent<Waiting>();
    Step(3);
    auto doom = [](Object* target) -> Task<> {
        co_await NextFrame();
        World::Current().Destroy(target);
    }(&o);
    int polls = 0;
    auto polling = w.PollForever(polls);
    Step();
    EXPECT_TRUE(doom.IsDone());
    EXPECT_TRUE(polling.IsCanceled());
    EXPECT_EQ(polls, 0);
}

TEST_F(LifetimeTest, DroppedMemberTaskOfADestroyedObjectLeavesNothingBehind) {
    Object& o = World().Create("Waiter");
    auto& w = o.AddComponent<Waiting>();
    Completion<> never;
    std::weak_ptr<const Referable> memory = w.weak_from_this();
    w.WaitOnCompletion(never).Forget();
    w.WaitLong().Forget();
    World().Destroy(&o);
    Step();
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    never.TrySetResult();  // nobody is left to resume
}

TEST_F(LifetimeTest, AWaitBegunByADeadOwnerEndsAtOnce) {
    Object& o = World().Create("Waiter");
    auto& w = o.AddComponent<Waiting>();
    World().Destroy(&o);
    auto task = w.WaitLong();  // dying: the wait does not even begin
    EXPECT_TRUE(task.IsCanceled());
    Step();
}

TEST_F(LifetimeTest, RoutinesStopWithTheirObjectAndHandlersGoWithIt) {
    Object& o = World().Create("Ticker");
    auto& w = o.AddComponent<Waiting>();
    w.StartRoutine(w.Tick());
    Event<> event;
    event.Add(&w, &Waiting::OnMessage);
    Broadcaster::AddListener("ping", &w, &Waiting::OnMessage);
    Step(2);
    EXPECT_EQ(w.ticks, 3);
    o.SetActive(false);
    Step(2);
    EXPECT_EQ(w.ticks, 3);
    World().Destroy(&o);
    Step();
    event.Invoke();  // the handler's object is gone: skipped, dropped
    Broadcaster::Broadcast("ping");
    EXPECT_EQ(event.Count(), 0u);
    EXPECT_EQ(RoutineRunner::Main().Count(), 0u);
}

TEST_F(LifetimeTest, ChildrenGoWithTheirParent) {
    std::vector<std::string> trail;
    Object& parent = World().Create("Parent");
    Object& child = World().Create("Child", &parent);
    parent.AddComponent<Waiting>().trail = &trail;
    child.AddComponent<Waiting>().trail = &trail;
    Ref<Object> c(child);
    World().Destroy(&parent);
    Step();
    EXPECT_FALSE(c);
    EXPECT_EQ(trail, (std::vector<std::string>{"destroy Child", "destroy Parent"}));
}

}  // namespace

namespace {

class Holder : public engine::Component {
public:
    engine::Task<> pending;
    engine::Task<> Quick() { co_await engine::NextFrame(); }
};

TEST_F(LifetimeTest, AComponentThatKeepsItsOwnFinishedTaskIsStillFreed) {
    std::weak_ptr<const engine::Referable> memory;
    {
        engine::Object& o = World().Create("Holder");
        auto& h = o.AddComponent<Holder>();
        memory = h.weak_from_this();
        h.pending = h.Quick();
        Step(2);
        EXPECT_TRUE(h.pending.IsDone());
        World().Destroy(&o);
        Step();
    }
    EXPECT_TRUE(memory.expired());  // the finished coroutine no longer holds it
}

}  // namespace
