/*
 * Tests the small core services: the service locator, the disposable bag, the singleton component
 * and the polled wait. The locator and the singleton keep static state that outlives a single
 * engine, so the tests clear it themselves. Objects are made and destroyed in a live world,
 * because both must notice when a component goes. Waits advance with the frames run by Step.
 */
#include <gtest/gtest.h>

#include "framework/core/async_task.h"
#include "framework/core/disposable.h"
#include "framework/pools/pool_manager.h"
#include "framework/services/service_locator.h"
#include "framework/util/singleton.h"
#include "support/engine_fixture.h"

using Qorv::Services::ServiceLocator;

namespace {

struct IThing {
    virtual ~IThing() = default;
    virtual int Id() const = 0;
};
struct Thing : IThing {
    explicit Thing(int id) : id(id) {}
    int Id() const override { return id; }
    int id;
};

struct Counted : engine::Component {
    static void Describe(engine::Fields<Counted>&) {}
};

TEST(ServiceLocator, RegistersReplacesRemovesAndFollowsComponents) {
    EXPECT_EQ(ServiceLocator::GetService<IThing>(), nullptr);
    ServiceLocator::Register<IThing>(std::make_shared<Thing>(1));
    // A second registration under the same key replaces the first without an error, so Id gives 2.
    ServiceLocator::Register<IThing>(std::make_shared<Thing>(2));
    ASSERT_NE(ServiceLocator::GetService<IThing>(), nullptr);
    EXPECT_EQ(ServiceLocator::GetService<IThing>()->Id(), 2);
    EXPECT_EQ(ServiceLocator::GetService<Thing>(), nullptr);  // the exact key type only
    ServiceLocator::RemoveService<IThing>();
    EXPECT_EQ(ServiceLocator::GetService<IThing>(), nullptr);

    engine::Engine engine;
    auto& c = engine.GetWorld().Create("Service").AddComponent<Counted>();
    // A component is registered by plain pointer and stays owned by its object. Once that object
    // is destroyed the lookup gives null instead of a dangling pointer.
    ServiceLocator::Register<Counted>(&c);
    EXPECT_EQ(ServiceLocator::GetService<Counted>(), &c);
    engine.GetWorld().DestroyImmediate(&c.GetObject());
    EXPECT_EQ(ServiceLocator::GetService<Counted>(), nullptr);
    // Clears the static entry, which would otherwise be left for later tests.
    ServiceLocator::RemoveService<Counted>();
}

// Records its id when disposed. A failing one throws before it logs, so it leaves no trace in the
// list. The log is held by reference and must outlive the item.
struct Item : Tavo::Games::IDisposable {
    Item(std::vector<int>& log, int id, bool fail = false) : log(log), id(id), fail(fail) {}
    void Dispose() override {
        if (fail) throw std::runtime_error("disposal failed");
        log.push_back(id);
    }
    std::vector<int>& log;
    int id;
    bool fail;
};

TEST(DisposableBag, DisposesInOrderOnceAndStopsAtAFault) {
    std::vector<int> log;
    Tavo::Games::DisposableBag bag;
    bag.Dispose();  // empty: nothing
    // AddToBag returns the item with its own type, so a caller can create, register and keep it in
    // one expression.
    auto first = Tavo::Games::DisposableExtension::AddToBag(std::make_shared<Item>(log, 1), bag);
    bag.Add(std::make_shared<Item>(log, 2));
    EXPECT_EQ(first->id, 1);
    bag.Dispose();
    // The first disposal emptied the bag, so the log holds 1 and 2 once each.
    bag.Dispose();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));

    bag.Add(std::make_shared<Item>(log, 3, true));
    bag.Add(std::make_shared<Item>(log, 4));
    // Item 3 throws before item 4 is reached. The exception passes to the caller and both items
    // stay in the bag.
    EXPECT_THROW(bag.Dispose(), std::runtime_error);
    EXPECT_EQ(bag.Count(), 2u);  // the walk stopped; nothing was emptied
    Tavo::Games::DisposableBag holes;
    holes.Add(nullptr);
    // Adding null is accepted; the error comes only when the bag is disposed.
    EXPECT_THROW(holes.Dispose(), engine::MissingReference);
}

struct Lonely : Qorv::Util::SingletonMonoBehaviour<Lonely> {
    static void Describe(engine::Fields<Lonely>&) {}
    static void AwakeSingletonHeard() { ++heard; }
    static inline int heard = 0;
};
// Registers Hear under the name "AwakeSingleton", so it counts the times that message reaches its
// object.
struct Ear : engine::Component {
    static void Describe(engine::Fields<Ear>& f) { f.Method("AwakeSingleton", &Ear::Hear); }
    void Hear() { ++Lonely::heard; }
};

class SingletonTest : public testing_support::EngineTest {
protected:
    // Forgets the instance both before and after each test, so none inherits a pointer into
    // another test's world.
    SingletonTest() {
        Qorv::Util::UnitySingleton<Lonely>::Forget();
        Lonely::heard = 0;
    }
    ~SingletonTest() override { Qorv::Util::UnitySingleton<Lonely>::Forget(); }
};

TEST_F(SingletonTest, TheFirstStaysTheInstanceAndADuplicateTakesOverWhenItGoes) {
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(Logged(engine::LogLevel::Error), 0);  // silent when absent

    auto& a = World().Create("A");
    // Added before Lonely, so that it is already there to hear the message when the singleton
    // wakes.
    a.AddComponent<Ear>();
    auto& first = a.AddComponent<Lonely>();
    auto& b = World().Create("B");
    b.AddComponent<Ear>();
    auto& second = b.AddComponent<Lonely>();
    EXPECT_EQ(Logged(engine::LogLevel::Info, "More than one instance of SingletonMonoBehaviour Lonely"), 1);
    EXPECT_EQ(Lonely::Instance(), &first);
    // Only the first instance announced itself; the duplicate on B has an Ear too, but it heard
    // nothing.
    EXPECT_EQ(Lonely::heard, 1);

    World().DestroyImmediate(&a);
    EXPECT_EQ(Lonely::Instance(), &second);
    // Logs no error while an instance exists; with none left, the same call below logs one.
    Lonely::ActivateSingletonInstance();
    EXPECT_EQ(Logged(engine::LogLevel::Error), 0);
    World().DestroyImmediate(&b);
    EXPECT_EQ(Lonely::DoesInstanceExist(), nullptr);
    Lonely::ActivateSingletonInstance();
    EXPECT_EQ(Logged(engine::LogLevel::Error, "No singleton component Lonely found in the scene."), 1);
}

// Derives from Lonely, so it can be that singleton's instance, and inherits its described fields.
struct Echo : Lonely {
    static void Describe(engine::Fields<Echo>& f) { f.template Inherit<Lonely>(); }
};

TEST_F(SingletonTest, ASetTypeSearchesForTheDerivedClassOnly) {
    auto& a = World().Create("A").AddComponent<Lonely>();
    World().Create("B").AddComponent<Lonely>();
    auto& echo = World().Create("C").AddComponent<Echo>();
    EXPECT_EQ(Lonely::Instance(), &a);
    Lonely::SetSingletonType<Echo>();
    World().DestroyImmediate(&a.GetObject());
    // B was created before C and is a Lonely as well, but the search now accepts only Echo.
    EXPECT_EQ(Lonely::Instance(), &echo);  // B is passed over
}

class AsyncTaskTest : public testing_support::EngineTest {};

TEST_F(AsyncTaskTest, WaitUntilPollsPerFrameAndEndsOnCancellation) {
    bool open = false;
    Tavo::AsyncTasks::AsyncTask wait = Tavo::AsyncTasks::AsyncTask::WaitUntil([&] { return open; });
    Step(2);
    EXPECT_FALSE(wait.IsDone());
    open = true;
    // The predicate is polled as frames run, so one frame after it turns true is enough.
    Step();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(Tavo::AsyncTasks::AsyncTask::CompletedTask().IsDone());

    engine::CancellationSource source;
    // The predicate is never true, so only the token can end this wait.
    auto cancelled = Tavo::AsyncTasks::AsyncTask::WaitUntil([] { return false; }, source.Token());
    source.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCanceled());
    // A null predicate is refused at the call itself, not through the returned task.
    EXPECT_THROW(Tavo::AsyncTasks::AsyncTask::WaitUntil(nullptr), std::invalid_argument);
}

}  // namespace
