/*
 * Tests tasks: coroutines that start running when called and are resumed by a frame, by a
 * Completion or by the end of another task. The small coroutines at the top supply the basic
 * cases: done at once, done a frame later, failing, and waiting on a signal from outside. The
 * tests follow results, faults and cancellation to whoever awaits them, check how waits count
 * frames and time, and end with the combinators.
 */
#include <gtest/gtest.h>

#include "engine/async/combinators.h"
#include "engine/async/completion.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

Task<int> Immediate(int v) { co_return v; }

Task<int> AddLater(int v) {
    co_await NextFrame();
    co_return v + 1;
}

Task<> Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Task<> WaitFor(Completion<> c) { co_await c; }

Task<> Link(Task<> inner) {
    Task<> mine = std::move(inner);  // freed as soon as it is done, not when this link is
    co_await mine;
    // Each link frees its finished inner task here. Otherwise the whole chain would be destroyed
    // at the end, one task inside the other, which is as deep as the nesting the long chain test
    // rules out.
    mine = Task<>();
}

class AsyncTest : public EngineTest {};

TEST_F(AsyncTest, TaskRunsAtOnceAndCompletesSynchronouslyWhenNothingWaits) {
    auto t = Immediate(4);
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 4);
}

TEST_F(AsyncTest, AwaitResumesOnTheNextFrame) {
    int result = 0;
    auto outer = [](int& out) -> Task<> { out = co_await AddLater(1); };
    auto t = outer(result);
    EXPECT_FALSE(t.IsDone());
    Step();
    EXPECT_TRUE(t.IsDone());
    EXPECT_EQ(result, 2);
}

TEST_F(AsyncTest, DroppedFaultIsLoggedButCancellationIsNot) {
    // Forget gives up the handle, so nobody is left to receive the fault and the log is its only
    // trace. A cancellation counts as an ordinary end and stays quiet.
    Fail().Forget();
    [&]() -> Task<> {
        co_await NextFrame();
        throw OperationCanceled();
    }()
                 .Forget();
    Step();
    EXPECT_EQ(Logged(LogLevel::Exception, "boom"), 1);
    EXPECT_EQ(Logged(LogLevel::Exception, "canceled"), 0);
}

TEST_F(AsyncTest, AwaitedFaultReachesTheAwaiterAndIsNotLoggedTwice) {
    bool caught = false;
    auto outer = [](bool& c) -> Task<> {
        try {
            // The await throws Fail's exception again at this point. Once it is caught, outer ends
            // without a fault and nothing remains to be logged.
            co_await Fail();
        } catch (const std::runtime_error&) {
            c = true;
        }
    };
    auto t = outer(caught);
    Step();
    EXPECT_TRUE(caught);
    EXPECT_EQ(Logged(LogLevel::Exception), 0);
}

TEST_F(AsyncTest, DelayCountsGameTimeAndHoldsAtTimeScaleZero) {
    auto t = []() -> Task<> { co_await Delay(0.5); }();
    Step(20);  // a third of a second
    EXPECT_FALSE(t.IsDone());
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_FALSE(t.IsDone());
    Time::SetTimeScale(1);
    // The 20 frames before the stop and these 11 make 31 sixtieths, just over half a second; the
    // 60 in between add nothing.
    Step(11);
    EXPECT_TRUE(t.IsDone());
}

TEST_F(AsyncTest, WaitsBeginOnTheNextFrameEvenWhenAlreadyTrue) {
    int polls = 0;
    // The lambda object is gone at the end of this statement while its coroutine is still
    // suspended, so the counter comes in as a parameter; a capture would dangle.
    auto t = [](int& p) -> Task<> {
        co_await WaitUntil([&p] {
            ++p;
            return true;
        });
    }(polls);
    EXPECT_EQ(polls, 0);
    EXPECT_FALSE(t.IsDone());
    Step();
    EXPECT_EQ(polls, 1);
    EXPECT_TRUE(t.IsDone());
}

TEST_F(AsyncTest, BadArgumentsAreArgumentErrors) {
    EXPECT_THROW(Delay(-1), std::invalid_argument);
    EXPECT_THROW(DelayMs(-5), std::invalid_argument);
    EXPECT_THROW(WaitUntil(nullptr), std::invalid_argument);
    // Without tasks there is no first end to report, so an empty list is an error here, while an
    // empty WhenAll is simply complete.
    EXPECT_THROW(WhenAny({}).Result(), std::invalid_argument);
}

TEST_F(AsyncTest, CancelledTokenEndsWaitsAtTheNextPollOrAtOnce) {
    CancellationSource source;
    auto t = [](CancellationToken token) -> Task<> { co_await Delay(100, token); }(source.Token());
    Step();
    source.Cancel();
    // A wait that is already pending sees the cancellation only when it is next polled, hence the
    // frame; its 100 seconds are far from over.
    Step();
    EXPECT_TRUE(t.IsCanceled());
    auto late = [](CancellationToken token) -> Task<> { co_await NextFrame(token); }(source.Token());
    EXPECT_TRUE(late.IsCanceled());  // an already cancelled token ends the wait at once
}

// A wait resumed in the frame's walk may end others at once (destroying an object ends the
// cancelled waits there and then); the walk goes on over the waits it had, none skipped or read
// past its end.
TEST_F(AsyncTest, WaitsEndedInTheMiddleOfTheFramesWalkLeaveTheRestOfItInPlace) {
    CancellationSource source;
    int resumed = 0;
    auto first = [](CancellationSource& s) -> Task<> {
        co_await NextFrame();
        s.Cancel();
        World::Current().DestroyImmediate(&World::Current().Create("gone"));
    }(source);
    // These eight begin after first and before last, so ending them while first is resumed takes
    // out the entries just ahead of the walk. The wait behind them must still be reached, and
    // exactly once.
    std::vector<Task<>> cancelled;
    for (int i = 0; i < 8; ++i)
        cancelled.push_back([](CancellationToken token) -> Task<> { co_await NextFrame(token); }(source.Token()));
    auto last = [](int& n) -> Task<> {
        co_await NextFrame();
        ++n;
    }(resumed);
    Step();
    EXPECT_TRUE(first.IsDone());
    for (auto& t : cancelled) EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(last.IsDone());
}

TEST_F(AsyncTest, LongChainsUnwindWithoutGrowingTheStack) {
    // Built without recursion: each link awaits the one before. Ending the leaf must hand
    // control down the chain, not nest a call per link.
    Completion<> leaf;
    Task<> t = WaitFor(leaf);
    // Each link runs at once up to its await, so by the end 200001 suspended coroutines hang on
    // the one leaf.
    for (int i = 0; i < 200000; ++i) t = Link(std::move(t));
    EXPECT_FALSE(t.IsDone());
    leaf.TrySetResult();
    EXPECT_TRUE(t.IsDone());
}

TEST_F(AsyncTest, CompletionResumesEveryWaiterInOrder) {
    Completion<> c;
    std::vector<int> order;
    auto waiter = [](Completion<> c, std::vector<int>& o, int i) -> Task<> {
        co_await c;
        o.push_back(i);
    };
    auto a = waiter(c, order, 1);
    auto b = waiter(c, order, 2);
    c.TrySetResult();
    // No frame has run: both waiters are resumed inside TrySetResult, in the order they began to
    // wait.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // A completion can be set only once, and a later try reports false instead of throwing.
    EXPECT_FALSE(c.TrySetResult());
}

TEST_F(AsyncTest, WhenAllEndsAtTheFirstFaultAndWhenAnyAtTheFirstEnd) {
    Completion<> slow;
    // slow is never set, so this can end only because the first fault ends it without waiting for
    // the other task.
    auto all = WhenAll(Tasks(WaitFor(slow), Fail()));
    Step();
    EXPECT_TRUE(all.IsFaulted());

    Completion<> first, second;
    auto any = WhenAny(Tasks(WaitFor(first), WaitFor(second)));
    second.TrySetResult();
    EXPECT_TRUE(any.IsDone());
    // The result is the index of the task that ended, and the one waiting on second stands at 1.
    EXPECT_EQ(any.Result(), 1u);

    auto none = WhenAll({});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
}

TEST_F(AsyncTest, WhenAllHonoursItsTokenWhileChildrenGoOn) {
    CancellationSource source;
    Completion<> never;
    auto child = WaitFor(never);
    auto all = WhenAll(Tasks(std::move(child)), source.Token());
    // The child's completion is never set, so the token is the only thing that can end the
    // combined task.
    source.Cancel();
    Step();
    EXPECT_TRUE(all.IsCanceled());
}

TEST_F(AsyncTest, TimeoutFailsWithTimeoutErrorAfterRealSeconds) {
    Completion<> never;
    auto t = Timeout(WaitFor(never), 0.5);
    Time::SetTimeScale(0);  // real time still runs
    // Forty frames are two thirds of a second of real time, past the limit of 0.5, while game time
    // stands still.
    Step(40);
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), TimeoutError);
    Time::SetTimeScale(1);
    auto quick = Timeout(Immediate(1).IsDone() ? CompletedTask() : CompletedTask(), 0.5);
    // A task that is already finished passes straight through, with no frame in between.
    EXPECT_TRUE(quick.IsCompletedSuccessfully());
}

}  // namespace
