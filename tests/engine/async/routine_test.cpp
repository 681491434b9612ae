/*
 * Tests the routine runner, which resumes coroutines once a frame and can pause or kill them by
 * handle, or kill them in groups. Small routines write to counters and logs owned by the tests, so
 * the numbers tell how often a body was resumed. The endless ones are killed before their counters
 * go out of scope.
 */
#include <gtest/gtest.h>

#include "engine/async/routine.h"
#include "engine/scene/time.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

Routine Count(int& n) {
    for (;;) {
        ++n;
        co_yield nullptr;
    }
}

Routine AfterSeconds(double s, bool& done) {
    co_yield wait::Seconds(s);
    done = true;
}

Routine Outer(std::vector<int>& log) {
    log.push_back(1);
    // The log is a parameter, so the reference is kept in the coroutine's own frame; a capture
    // would live in the lambda object.
    co_yield wait::Run([](std::vector<int>& l) -> Routine {
        l.push_back(2);
        co_yield nullptr;
        l.push_back(3);
    }(log));
    log.push_back(4);
}

class RoutineTest : public EngineTest {
protected:
    RoutineRunner& Runner() { return RoutineRunner::Main(); }
};

TEST_F(RoutineTest, StartRunsToTheFirstYieldThenStepsOncePerFrame) {
    int n = 0;
    auto h = Runner().Start(Count(n), {}, nullptr, true);
    EXPECT_EQ(n, 1);
    Step(3);
    // One count from Start itself and one for each of the three frames.
    EXPECT_EQ(n, 4);
    Runner().Kill(h);
}

TEST_F(RoutineTest, PauseResumeAndKill) {
    int n = 0;
    auto h = Runner().Start(Count(n), {}, nullptr, true);
    Runner().Pause(h);
    Step(5);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Runner().IsPaused(h));
    Runner().Resume(h);
    Step();
    EXPECT_EQ(n, 2);
    Runner().Kill(h);
    Step();
    EXPECT_FALSE(Runner().IsRunning(h));
    EXPECT_EQ(n, 2);
}

TEST_F(RoutineTest, SecondsAreGameTime) {
    bool done = false;
    Runner().Start(AfterSeconds(0.25, done), {}, nullptr, true);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    // The 60 frames at scale zero count for nothing. Sixteen frames of a sixtieth are about 0.267
    // seconds, just past 0.25.
    Step(16);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
    std::vector<int> log;
    Runner().Start(Outer(log), {}, nullptr, true);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    Step();
    // The inner routine's end and the rest of the outer one fall in the same frame.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, KillAllScheduledSparesComponentRoutines) {
    int scheduled = 0, owned = 0;
    int owner = 0;
    Runner().Start(Count(scheduled), {}, nullptr, true);
    // Started with an owner and not as scheduled, so it survives KillAllScheduled and has to be
    // ended through KillOwned.
    Runner().Start(Count(owned), {}, &owner, false);
    Runner().KillAllScheduled();
    Step();
    EXPECT_EQ(scheduled, 1);
    EXPECT_EQ(owned, 2);
    Runner().KillOwned(&owner);
}

}  // namespace
