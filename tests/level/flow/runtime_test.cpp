// The run of one action, the timelines, and bindings from event lists.

#include <gtest/gtest.h>

#include "level/flow/control_flow.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

class RuntimeTest : public LevelTest {};

TEST_F(RuntimeTest, ARunSetsItsFlagsAndAFaultLeavesThemEntered) {
    Object& level = Build(R"(
name: L
children:
  - {name: Quick, Probe: {}}
  - {name: Bad, Probe: {fail: true}}
)");
    auto& quick = Find<Probe>(level, "Quick");
    // Quick waits zero frames, so its coroutine never suspends and no Step is needed.
    Task<> run = quick.Execute({});
    EXPECT_TRUE(run.IsCompletedSuccessfully());  // finished before Execute returned
    EXPECT_TRUE(quick.Completed());
    EXPECT_FALSE(quick.IsExecuting());
    auto& bad = Find<Probe>(level, "Bad");
    // The probe's exception ends up in the task, so Execute still returns and the fault is read
    // from the result; Completed stays false.
    EXPECT_TRUE(bad.Execute({}).IsFaulted());
    EXPECT_FALSE(bad.Completed());
    EXPECT_TRUE(bad.IsExecuting());
}

TEST_F(RuntimeTest, EventListsCallBindableOperations) {
    Object& level = Build(R"(
name: L
Timeline: {startingAction: Spin}
children:
  - name: Spin
    Loop: {loopAction: Tick}
    children:
      - name: Tick
        Probe:
          frames: 1
          onExit: [{target: Spin, call: Loop.SetFinish, arg: true}]
          onEnter: [{target: Lamp, call: Object.SetActive, arg: false}]
  - {name: Lamp}
)");
    // Play enters Spin and then Tick before it returns, so Tick's onEnter has switched the lamp
    // off without a Step.
    Task<> run = Find<VisualFlow::Timeline>(level, "L").Play();
    EXPECT_FALSE(level.Find("Lamp")->ActiveSelf());
    // Tick needs one frame; the spare ones would add further Tick+ marks if SetFinish had not
    // stopped the loop.
    Step(3);
    EXPECT_TRUE(run.IsCompletedSuccessfully());  // the first iteration's exit finished the loop
    EXPECT_EQ(TrailText(), "Tick+");
}

TEST_F(RuntimeTest, TimelinesRunWithTheirOwnTokenAndCancelForGood) {
    Object& level = Build(R"(
name: L
children:
  - name: Main
    Timeline: {startingAction: Main/Logic}
    children:
      - name: Logic
        Sequence: {}
        children: [{name: A, Probe: {frames: -1}}, {name: B, Probe: {}}]
  - name: Replay
    TimelineReset: {startingActions: Again}
    children: [{name: Again, Probe: {}}]
)");
    auto& main = Find<VisualFlow::Timeline>(level, "Main");
    Task<> first = main.Play();
    Task<> second = main.Play();  // a second run beside the first
    Step();
    // Both runs wait in A on the timeline's one token, so a single Cancel ends the two; B is not
    // reached, and the tasks count as completed, not cancelled.
    main.Cancel();
    Step();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(TrailText(), "A~,A~");
    Task<> after = main.Play();  // the same cancelled token: the first child still starts
    Step();
    EXPECT_EQ(TrailText(), "A~,A~,A~");
    // Result is read without a Step, which works as Again waits zero frames.
    Find<VisualFlow::TimelineReset>(level, "Replay").PlayResets().Result();
    EXPECT_EQ(Logged(LogLevel::Info, "timeline reset + Again"), 1);
}

TEST_F(RuntimeTest, AChildMadeActiveAfterItsParentWokeIsNotAChild) {
    Object& level = Build(R"(
name: L
Sequence: {}
children:
  - {name: Late, active: false, Probe: {}}
  - {name: On, Probe: {}}
)");
    level.Find("Late")->SetActive(true);
    // The sequence keeps the children that were active when it woke, so Late is skipped although
    // it is active by now.
    Find<VisualFlow::Sequence>(level, "L").Execute({}).Result();
    EXPECT_EQ(TrailText(), "On+");
}

}  // namespace
