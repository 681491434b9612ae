// A running level can be cleared away at any frame: destroying it leaves no wait, routine, tween,
// broadcaster listener or finger handler behind, and no memory (run under ASan by ./check).

#include <gtest/gtest.h>

#include "engine/async/routine.h"
#include "engine/core/broadcaster.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "level/doubles.h"
#include "level/hints/hint_player.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

// A snapshot of five process-wide counts, so a test can compare the state before a level was built
// with the state after it went.
struct Counts {
    std::size_t waits, routines, listeners, fingers, tweens;
    static Counts Now() {
        return {Scheduler::Main().PendingCount(), RoutineRunner::Main().Count(), Broadcaster::ListenerCount(),
                FingerHandlerCount(), engine::Tweens::ActiveCount()};
    }
    // Compares all five counts, so a leftover of a single kind is enough to fail; the stream
    // operator below lets gtest print the numbers when it does.
    friend bool operator==(const Counts&, const Counts&) = default;
};

std::ostream& operator<<(std::ostream& o, const Counts& c) {
    return o << "waits " << c.waits << ", routines " << c.routines << ", listeners " << c.listeners << ", fingers "
             << c.fingers << ", tweens " << c.tweens;
}

class LevelLifetimeTest : public LevelTest {
protected:
    RecordingServices services;
};

TEST_F(LevelLifetimeTest, ClearingTheLevelAtAnyFrameLeavesNothingBehind) {
    const Counts before = Counts::Now();
    // Each round builds a fresh level and destroys it k frames in: k = 0 before a single frame, k
    // = 3 to 29 with the finger still down, k = 5 while paused, and 30 to 45 after the lift.
    for (int k = 0; k <= 45; ++k) {
        SCOPED_TRACE("destroyed after frame " + std::to_string(k));
        Object& level = Templates::InstantiateNow("level-tests/sample_level");
        // Taken before the destroy, since the reference dangles afterwards; a weak pointer does
        // not itself keep the level alive.
        std::weak_ptr<const Referable> memory = level.weak_from_this();
        auto& timeline = Find<VisualFlow::Timeline>(level, "SampleLevel");
        auto& hints = Find<Games::HintPlayer>(level, "SampleLevel");
        Task<> run = timeline.Play();
        Task<> hint = hints.ShowNextHint();
        hints.TestNextHint();  // a second, overlapping run of the same hint
        for (int f = 1; f <= k; ++f) {
            if (f == 3) PointerQueue::Push(PointerEvent{PointerEvent::Type::Down, 0, {540, 960}});
            if (f == 5) Broadcaster::Broadcast("pauselevel", true);
            if (f == 6) Broadcaster::Broadcast("pauselevel", false);
            if (f == 30) PointerQueue::Push(PointerEvent{PointerEvent::Type::Up, 0, {540, 960}});
            Step();
        }
        World().Destroy(&level);
        Step();
        EXPECT_TRUE(run.IsDone());
        EXPECT_TRUE(hint.IsDone());
        // The test drops its own task handles before counting, so nothing they hold can pass for a
        // leftover of the level.
        run = Task<>();
        hint = Task<>();
        // The count to match was read once, ahead of the loop, so a leftover from one round also
        // fails the rounds after it.
        EXPECT_EQ(Counts::Now(), before);
        EXPECT_TRUE(memory.expired());
    }
}

TEST_F(LevelLifetimeTest, TheSampleLevelPlaysToItsEnd) {
    Object& level = Templates::InstantiateNow("level-tests/sample_level");
    int tries = 0;
    // The listener writes to the local tries by reference, so it has to be removed before the test
    // returns.
    Connection c = Broadcaster::AddListener<>("interaction", [&] { ++tries; });
    Task<> run = Find<VisualFlow::Timeline>(level, "SampleLevel").Play();
    Step(90);
    EXPECT_FALSE(run.IsDone());  // waiting for the finger
    EXPECT_TRUE(Find<VisualFlow::VisualAction>(level, "Solve").IsExecuting());
    Press();
    Lift();
    Step(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << Logged(LogLevel::Exception);
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(Find<TestLabel>(level, "Bubble").text, "Missing hello English");
    EXPECT_FALSE(engine::Tweens::IsTweening(Find<engine::TweenAnimation>(level, "Spin")));
    Broadcaster::RemoveListener<>("interaction", c);
}

}  // namespace
