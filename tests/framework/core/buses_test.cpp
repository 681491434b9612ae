/*
 * Tests the message bus, which sends a message to the subscribers of its type, and the command
 * bus, which sends a command to a single handler. Handlers return tasks: PublishAsync calls them
 * one after another without waiting for each to finish, and its own task ends when theirs have.
 * The tests use this to tell apart what happens inside the call from what needs a frame run by
 * Step. Subscriptions are objects whose Dispose ends them.
 */
#include <gtest/gtest.h>

#include "engine/async/completion.h"
#include "framework/commands/command_bus.h"
#include "framework/events/async_message_bus.h"
#include "support/engine_fixture.h"

using namespace Tavo::Events::AsyncBus;

namespace {

struct LevelStarted {
    int LevelOrder = 0;
};
struct BaseRecord {
    virtual ~BaseRecord() = default;
};
struct DerivedRecord : BaseRecord {};

class BusTest : public testing_support::EngineTest {
protected:
    AsyncMessageBus bus;
    std::vector<std::string> log;
};

// A coroutine that outlives the call that made it, so the name is taken by value: the caller's
// temporary string is gone by the time the gate opens. The log and the gate are pointers and must
// live until the task ends.
engine::Task<> Slow(std::vector<std::string>* log, std::string name, engine::Completion<>* gate) {
    log->push_back(name + " start");
    co_await gate->Wait();
    log->push_back(name + " end");
}

TEST_F(BusTest, HandlersRunInOrderToTheirFirstWaitAndThePublishEndsWithTheLast) {
    engine::Completion<> gateA, gateB;
    auto a = bus.Subscribe<LevelStarted>([&](LevelStarted m, engine::CancellationToken) {
        return Slow(&log, "a" + std::to_string(m.LevelOrder), &gateA);
    });
    auto b = bus.Subscribe<LevelStarted>([&](LevelStarted m, engine::CancellationToken) {
        return Slow(&log, "b" + std::to_string(m.LevelOrder), &gateB);
    });
    auto publish = bus.PublishAsync(LevelStarted{7});
    // No frame has run yet: both handlers were entered inside PublishAsync, and the first one
    // waiting at its gate did not hold back the second.
    EXPECT_EQ(log, (std::vector<std::string>{"a7 start", "b7 start"}));
    gateA.TrySetResult();
    Step();
    // Handler a has ended but b still waits, so the publish is not done.
    EXPECT_FALSE(publish.IsDone());
    gateB.TrySetResult();
    Step();
    EXPECT_TRUE(publish.IsCompletedSuccessfully());
}

TEST_F(BusTest, RoutesByExactClassAndDisposesOnce) {
    int base = 0, derived = 0;
    auto onBase = bus.Subscribe<BaseRecord>([&](BaseRecord, engine::CancellationToken) {
        ++base;
        return engine::CompletedTask();
    });
    auto handler = [&](DerivedRecord, engine::CancellationToken) {
        ++derived;
        return engine::CompletedTask();
    };
    auto one = bus.Subscribe<DerivedRecord>(handler);
    // The same handler twice makes two separate subscriptions, so one publish raises the count to
    // 2.
    auto two = bus.Subscribe<DerivedRecord>(handler);
    EXPECT_TRUE(bus.PublishAsync(DerivedRecord{}).IsDone());
    // A derived message does not reach a handler of its base class.
    EXPECT_EQ(base, 0);
    EXPECT_EQ(derived, 2);
    one->Dispose();
    // The repeat must not take away the other subscription of the same handler, hence the 1 below.
    one->Dispose();
    EXPECT_EQ(bus.SubscriberCount<DerivedRecord>(), 1u);
    EXPECT_TRUE(bus.PublishAsync(LevelStarted{}).IsDone());  // nobody listens: done at once
}

TEST_F(BusTest, AHandlerMayUnsubscribeOrSubscribeDuringAPublish) {
    std::shared_ptr<Tavo::Games::IDisposable> self, late;
    int calls = 0;
    self = bus.Subscribe<LevelStarted>([&](LevelStarted, engine::CancellationToken) {
        ++calls;
        // Ends the subscription whose handler is running. The bus must cope with its list
        // changing, here and in the Subscribe that follows, while it walks it.
        self->Dispose();
        late = bus.Subscribe<LevelStarted>([&](LevelStarted, engine::CancellationToken) {
            ++calls;
            return engine::CompletedTask();
        });
        return engine::CompletedTask();
    });
    auto other = bus.Subscribe<LevelStarted>([&](LevelStarted, engine::CancellationToken) {
        ++calls;
        return engine::CompletedTask();
    });
    bus.PublishAsync(LevelStarted{}).Forget();
    EXPECT_EQ(calls, 2);  // the list as it stood: the late one waits for the next publish
    bus.PublishAsync(LevelStarted{}).Forget();
    // The second publish reaches the other handler and the late one, adding 2; the first handler
    // has unsubscribed itself.
    EXPECT_EQ(calls, 4);
}

TEST_F(BusTest, FaultsAndThrowsAndDisposal) {
    // The co_return, though never reached, makes this a coroutine, so the exception is kept in the
    // task and surfaces as a faulted publish.
    auto faulty = bus.Subscribe<LevelStarted>([](LevelStarted, engine::CancellationToken) -> engine::Task<> {
        throw std::runtime_error("handler fault");
        co_return;
    });
    auto publish = bus.PublishAsync(LevelStarted{});
    Step();
    EXPECT_TRUE(publish.IsFaulted());
    faulty->Dispose();

    int after = 0;
    // This lambda has no co_ keyword and is an ordinary function, so its exception leaves through
    // PublishAsync itself and the later handler is not called.
    auto throwing = bus.Subscribe<LevelStarted>(
        [](LevelStarted, engine::CancellationToken) -> engine::Task<> { throw std::logic_error("throws at once"); });
    auto later = bus.Subscribe<LevelStarted>([&](LevelStarted, engine::CancellationToken) {
        ++after;
        return engine::CompletedTask();
    });
    EXPECT_THROW(bus.PublishAsync(LevelStarted{}), std::logic_error);
    EXPECT_EQ(after, 0);

    bus.Dispose();
    EXPECT_THROW(bus.PublishAsync(LevelStarted{}), ObjectDisposed);
    EXPECT_THROW(
        bus.Subscribe<LevelStarted>([](LevelStarted, engine::CancellationToken) { return engine::CompletedTask(); }),
        ObjectDisposed);
    later->Dispose();  // an old subscription: nothing happens
}

TEST_F(BusTest, NineSubscribersUseAnArrayOutsideThePool) {
    // The pool is shared beyond this test, so the test compares counts before and after instead of
    // expecting a fixed number.
    auto& pool = Internal::CappedArrayPool<engine::Task<>>::Shared8Limit();
    std::vector<std::shared_ptr<Tavo::Games::IDisposable>> subs;
    int calls = 0;
    // Nine is one more than the pool's limit of eight, so the publish needs an array from
    // elsewhere.
    for (int i = 0; i < 9; ++i)
        subs.push_back(bus.Subscribe<LevelStarted>([&](LevelStarted, engine::CancellationToken) {
            ++calls;
            return engine::CompletedTask();
        }));
    std::size_t before = pool.Available(8);
    bus.PublishAsync(LevelStarted{}).Forget();
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(pool.Available(8), before);
    auto eight = pool.Rent(8);
    auto other = pool.Rent(8);
    // Two arrays out at the same time must be distinct, or two publishes in progress would
    // overwrite each other's tasks.
    EXPECT_NE(eight.get(), other.get());
    EXPECT_EQ(eight->size(), 8u);
    pool.Return(std::move(eight));
    pool.Return(std::move(other));
}

struct Jump {};
// Handle never waits, so its task is already complete when Execute returns.
struct JumpHandler : Tavo::Actions::Async::Bus::ICommandHandlerOf<Jump> {
    int handled = 0;
    engine::Task<> Handle(Jump) override {
        ++handled;
        co_return;
    }
};

TEST_F(BusTest, TheCommandBusRoutesToItsOneHandlerAndRefusesTheRest) {
    Tavo::Actions::Async::Bus::CommandBus commands;
    auto missing = commands.Execute(Jump{});
    // A command without a handler gives a faulted task rather than a throw from Execute; Result
    // then rethrows the error.
    EXPECT_TRUE(missing.IsFaulted());
    try {
        missing.Result();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("[Command Bus] Command type is not support: "), std::string::npos);
    }
    // Unlike Execute, removing a handler that is not registered throws at the call.
    EXPECT_THROW(commands.RemoveHandler<JumpHandler>(), std::invalid_argument);
    auto handler = std::make_shared<JumpHandler>();
    commands.RegisterHandler<Jump>(handler);
    EXPECT_TRUE(commands.Execute(Jump{}).IsCompletedSuccessfully());
    EXPECT_EQ(handler->handled, 1);
    commands.RemoveHandler<JumpHandler>();
    commands.Execute(Jump{}).Forget();
}

}  // namespace
