// Each control-flow node's rule for a normal end, a child's fault and cancellation, on trees
// built from templates. A case names its tree, when the timeline is cancelled, how long it runs,
// and what must come of it.

#include <gtest/gtest.h>

#include "engine/async/routine.h"
#include "level/flow/control_flow.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

// How the timeline's task stands after the last stepped frame. A fault or cancellation that a node
// logs or absorbs counts as Completed, since only what reaches the timeline's own task is judged.
enum class Outcome { Running, Completed, Faulted, Canceled };

// Lets a mismatch print words instead of enum numbers. The final return is reached only by a value
// outside the enum.
const char* ToText(Outcome o) {
    switch (o) {
        case Outcome::Running:
            return "running";
        case Outcome::Completed:
            return "completed";
        case Outcome::Faulted:
            return "faulted";
        case Outcome::Canceled:
            return "canceled";
    }
    return "?";
}

// One row of the table. The tree is played, stepped for the given number of frames with at most
// one cancellation on the way, and then compared with the outcome, the trail and the log counts.
// For example, cancelAt 2 with frames 4 gives one undisturbed step, then the cancellation, then
// three more steps.
struct Case {
    const char* name;
    // Pasted under the root's children key as it stands, so its list item starts in the first
    // column. The name Logic is required: the timeline starts the action of that name, and the
    // test looks it up to read its flags.
    const char* logic;  // the tree under the root's timeline: one list item named Logic
    // A positive value must not exceed frames, or the stepping loop ends before it gets there and
    // nothing is cancelled.
    int cancelAt;       // frame at which the timeline is cancelled (0: before it plays), -1 never
    // With 0, only what happens inside Play itself counts, which is how a row shows that a node
    // ends or fails without waiting a frame.
    int frames;         // frames stepped after playing
    Outcome outcome;
    // A probe adds its mark when it ends: + for a normal end, ! for a fault, ~ for a cancellation.
    // The order is therefore that of ending, not starting: with A taking 3 frames and B 1, a
    // parallel gives B+,A+. A probe that is still running, or was never started, leaves no mark.
    const char* trail;            // what the probes did, in order
    // Compared exactly, so the default 0 also demands that no exception was logged. Two nested
    // sequences that are cancelled give 2, one for each level.
    int exceptions = 0;           // exception entries in the log
    // Null skips the check; it does not demand a log without errors.
    const char* error = nullptr;  // an error entry that must be logged once
};

// The frame counts are part of each rule. Where a fault must leave a sibling running, the row
// steps on past the fault, so the sibling's later mark shows up: A needs 4 frames, B fails after
// 1, and 6 are stepped. A loop whose body does not wait leaves four marks in 3 frames, because the
// first round already runs inside Play; a body of one frame leaves three. The 100 ms wait is tried
// at 5 frames, still running, and at 8, finished.
const Case kCases[] = {
    // Sequence
    {"sequence runs children in order", R"(
- name: Logic
  Sequence: {}
  children:
    - {name: A, Probe: {frames: 1}}
    - {name: B, Probe: {}}
    - {name: Off, active: false, Probe: {}}
)",
     -1, 3, Outcome::Completed, "A+,B+"},
    {"sequence logs a child's fault and skips the rest", R"(
- name: Logic
  Sequence: {}
  children:
    - {name: A, Probe: {}}
    - {name: B, Probe: {frames: 1, fail: true}}
    - {name: C, Probe: {}}
)",
     -1, 3, Outcome::Completed, "A+,B!", 1},
    {"sequence logs a cancellation and ends normally", R"(
- name: Logic
  Sequence: {}
  children:
    - {name: A, Probe: {frames: -1}}
    - {name: B, Probe: {}}
)",
     2, 4, Outcome::Completed, "A~", 1},
    {"nested sequences unwind with one entry each", R"(
- name: Logic
  Sequence: {}
  children:
    - name: Inner
      Sequence: {}
      children:
        - {name: A, Probe: {frames: -1}}
    - {name: B, Probe: {}}
)",
     2, 4, Outcome::Completed, "A~", 2},
    {"sequence on a cancelled token still starts its first child", R"(
- name: Logic
  Sequence: {}
  children:
    - {name: A, Probe: {}}
    - {name: B, Probe: {}}
)",
     0, 2, Outcome::Completed, "A+", 1},
    {"a child that is not an action is skipped", R"(
- name: Logic
  Sequence: {}
  children:
    - {name: Plain}
    - {name: A, Probe: {}}
)",
     -1, 1, Outcome::Completed, "A+"},
    // Parallel
    {"parallel waits for all", R"(
- name: Logic
  Parallel: {}
  children:
    - {name: A, Probe: {frames: 3}}
    - {name: B, Probe: {frames: 1}}
)",
     -1, 5, Outcome::Completed, "B+,A+"},
    {"parallel passes the first fault and leaves the others running", R"(
- name: Logic
  Parallel: {}
  children:
    - {name: A, Probe: {frames: 4}}
    - {name: B, Probe: {frames: 1, fail: true}}
)",
     -1, 6, Outcome::Faulted, "B!,A+"},
    {"parallel absorbs cancellation", R"(
- name: Logic
  Parallel: {}
  children:
    - {name: A, Probe: {frames: -1}}
    - {name: B, Probe: {frames: -1, stubborn: true}}
)",
     2, 4, Outcome::Completed, "A~"},
    {"an empty parallel ends at once", R"(
- name: Logic
  Parallel: {}
)",
     -1, 0, Outcome::Completed, ""},
    // WaitAny
    {"wait-any ends with the first child", R"(
- name: Logic
  WaitAny: {}
  children:
    - {name: A, Probe: {frames: 5}}
    - {name: B, Probe: {frames: 1}}
)",
     -1, 2, Outcome::Completed, "B+"},
    {"wait-any passes the fault of the first to end", R"(
- name: Logic
  WaitAny: {}
  children:
    - {name: A, Probe: {frames: 5}}
    - {name: B, Probe: {frames: 1, fail: true}}
)",
     -1, 7, Outcome::Faulted, "B!,A+"},
    {"wait-any logs a cancelled first child", R"(
- name: Logic
  WaitAny: {}
  children:
    - {name: A, Probe: {frames: -1}}
)",
     2, 3, Outcome::Completed, "A~", 0, "WaitAny Exception: "},
    {"wait-any without children fails", R"(
- name: Logic
  WaitAny: {}
)",
     -1, 0, Outcome::Faulted, ""},
    // Wait
    {"wait waits for its wait action only", R"(
- name: Logic
  Wait: {waitAction: B}
  children:
    - {name: A, Probe: {frames: 4}}
    - {name: B, Probe: {frames: 1}}
)",
     -1, 2, Outcome::Completed, "B+"},
    {"wait does not watch the other children", R"(
- name: Logic
  Wait: {waitAction: B}
  children:
    - {name: A, Probe: {fail: true}}
    - {name: B, Probe: {frames: 1}}
)",
     -1, 2, Outcome::Completed, "A!,B+", 1},
    {"wait passes its wait action's fault", R"(
- name: Logic
  Wait: {waitAction: B}
  children:
    - {name: B, Probe: {frames: 1, fail: true}}
)",
     -1, 2, Outcome::Faulted, "B!"},
    {"wait logs a cancelled wait action", R"(
- name: Logic
  Wait: {waitAction: B}
  children:
    - {name: B, Probe: {frames: -1}}
)",
     1, 2, Outcome::Completed, "B~", 0, "Wait Exception: "},
    // WaitDelete
    {"wait-delete runs the others in turn, then its wait action", R"(
- name: Logic
  WaitDelete: {waitAction: C}
  children:
    - {name: A, Probe: {frames: 1}}
    - {name: C, Probe: {frames: 1}}
    - {name: B, Probe: {frames: 1}}
)",
     -1, 4, Outcome::Completed, "A+,B+,C+"},
    {"wait-delete passes a cancellation while the others run", R"(
- name: Logic
  WaitDelete: {waitAction: C}
  children:
    - {name: A, Probe: {frames: -1}}
    - {name: C, Probe: {}}
)",
     1, 2, Outcome::Canceled, "A~"},
    {"wait-delete logs a cancelled wait action", R"(
- name: Logic
  WaitDelete: {waitAction: C}
  children:
    - {name: A, Probe: {}}
    - {name: C, Probe: {frames: -1}}
)",
     1, 2, Outcome::Completed, "A+,C~", 0, "Wait Exception: "},
    // WaitMs
    {"wait-ms waits game time", R"(
- {name: Logic, WaitMs: {ms: 100}}
)",
     -1, 8, Outcome::Completed, ""},
    {"wait-ms is still waiting before its time", R"(
- {name: Logic, WaitMs: {ms: 100}}
)",
     -1, 5, Outcome::Running, ""},
    {"wait-ms absorbs cancellation", R"(
- {name: Logic, WaitMs: {ms: 10000}}
)",
     2, 3, Outcome::Completed, ""},
    {"wait-ms refuses a negative time", R"(
- {name: Logic, WaitMs: {ms: -1}}
)",
     -1, 0, Outcome::Faulted, ""},
    // condition waits
    {"wait-condition runs its action once the condition holds", R"(
- name: Logic
  WaitCondition: {condition: Yes, action: A}
  children:
    - {name: Yes, Flag: {value: true}}
    - {name: A, Probe: {}}
)",
     -1, 1, Outcome::Completed, "A+"},
    {"wait-condition passes cancellation", R"(
- name: Logic
  WaitCondition: {condition: No}
  children:
    - {name: No, Flag: {}}
)",
     2, 3, Outcome::Canceled, ""},
    {"wait-condition passes a fault of its condition", R"(
- name: Logic
  WaitCondition: {condition: Bad}
  children:
    - {name: Bad, Flag: {broken: true}}
)",
     -1, 1, Outcome::Faulted, ""},
    {"wait-all holds for an empty list", R"(
- {name: Logic, WaitAllCondition: {}}
)",
     -1, 1, Outcome::Completed, ""},
    {"wait-all needs every condition", R"(
- name: Logic
  WaitAllCondition: {conditions: [Yes, No]}
  children:
    - {name: Yes, Flag: {value: true}}
    - {name: No, Flag: {}}
)",
     -1, 3, Outcome::Running, ""},
    {"wait-any-condition never holds for an empty list", R"(
- {name: Logic, WaitAnyCondition: {}}
)",
     -1, 3, Outcome::Running, ""},
    {"wait-any-condition needs one condition", R"(
- name: Logic
  WaitAnyCondition: {conditions: [No, Yes], action: A}
  children:
    - {name: Yes, Flag: {value: true}}
    - {name: No, Flag: {}}
    - {name: A, Probe: {}}
)",
     -1, 1, Outcome::Completed, "A+"},
    // references
    {"execute-action passes a fault", R"(
- name: Logic
  ExecuteAction: {executeAction: A}
  children:
    - {name: A, Probe: {fail: true}}
)",
     -1, 0, Outcome::Faulted, "A!"},
    {"execute-action passes cancellation", R"(
- name: Logic
  ExecuteAction: {executeAction: A}
  children:
    - {name: A, Probe: {frames: -1}}
)",
     1, 2, Outcome::Canceled, "A~"},
    {"check-action-complete with not runs when the action has not completed", R"(
- name: Logic
  CheckActionComplete: {completedAction: A, executedAction: B, not: true}
  children:
    - {name: A, Probe: {}}
    - {name: B, Probe: {}}
)",
     -1, 0, Outcome::Completed, "B+"},
    {"check-action-complete skips when the action has not completed", R"(
- name: Logic
  CheckActionComplete: {completedAction: A, executedAction: B}
  children:
    - {name: A, Probe: {}}
    - {name: B, Probe: {}}
)",
     -1, 0, Outcome::Completed, ""},
    {"a missing reference is a fault", R"(
- {name: Logic, ExecuteAction: {}}
)",
     -1, 0, Outcome::Faulted, ""},
    {"complete-action sets a waiting trigger", R"(
- name: Logic
  Parallel: {}
  children:
    - name: Wait
      WaitCondition: {condition: No}
      children:
        - {name: No, Flag: {}}
    - name: Then
      Sequence: {}
      children:
        - {name: A, Probe: {frames: 2}}
        - {name: Done, CompleteAction: {action: Wait}}
)",
     -1, 4, Outcome::Completed, "A+"},
    // Loop
    {"a loop logs a fault and ends normally", R"(
- name: Logic
  Loop: {loopAction: Body}
  children:
    - {name: Body, Probe: {frames: 1, fail: true}}
)",
     -1, 2, Outcome::Completed, "Body!", 1},
    {"a loop ignores the tree's cancellation", R"(
- name: Logic
  Loop: {loopAction: Body}
  children:
    - {name: Body, Probe: {frames: 1}}
)",
     1, 3, Outcome::Running, "Body+,Body+,Body+"},
    {"a loop whose iteration does not wait gives each frame back", R"(
- name: Logic
  Loop: {loopAction: Body}
  children:
    - {name: Body, Probe: {}}
)",
     -1, 3, Outcome::Running, "Body+,Body+,Body+,Body+"},
};

std::string TreeOf(const Case& c) {
    // The timeline sits on the root and names its first action, so the rows need to hold only the
    // node under test and its children.
    return std::string("name: Root\ncomponents: {Timeline: {startingAction: Logic}}\nchildren:\n") + c.logic;
}

class ControlFlowTest : public LevelTest, public ::testing::WithParamInterface<Case> {};

// Runs one row from building the tree to taking it down. The rule is checked first, while the tree
// still stands, because the flags are read from its Logic node; the leftovers are checked after
// the tree is destroyed.
TEST_P(ControlFlowTest, FollowsItsRule) {
    const Case& c = GetParam();
    // Taken before the tree is built, so the count at the end is compared with what was already
    // waiting and not with zero.
    const std::size_t waits = Scheduler::Main().PendingCount();
    Object& root = Build(TreeOf(c));
    auto& timeline = Find<VisualFlow::Timeline>(root, "Root");
    auto& logic = Find<VisualFlow::VisualAction>(root, "Logic");
    // The timeline is cancelled before it starts, so the logic begins on a token that is already
    // cancelled. A sequence still runs its first child then, and the row for it expects A+ and one
    // logged exception.
    if (c.cancelAt == 0) timeline.Cancel();
    Task<> run = timeline.Play();
    for (int f = 1; f <= c.frames; ++f) {
        // Cancelling before the step lets frame f itself already run under the cancelled token. A
        // cancelAt of -1 or 0 never matches here, as f starts at 1.
        if (f == c.cancelAt) timeline.Cancel();
        Step();
    }
    // A task that is not done has no ending to ask about, so that is tested first. Completed is
    // what remains when the task is done and neither canceled nor faulted.
    Outcome got = !run.IsDone()      ? Outcome::Running
                  : run.IsCanceled() ? Outcome::Canceled
                  : run.IsFaulted()  ? Outcome::Faulted
                                     : Outcome::Completed;
    EXPECT_STREQ(ToText(got), ToText(c.outcome));
    EXPECT_EQ(TrailText(), c.trail);
    // Only a normal end sets Completed and clears IsExecuting. A node that faulted or passed a
    // cancellation on looks like one that is still running: not completed, and still executing. A
    // node that absorbed its cancellation has ended normally and shows both flags that way.
    EXPECT_EQ(logic.Completed(), c.outcome == Outcome::Completed);
    EXPECT_EQ(logic.IsExecuting(), c.outcome != Outcome::Completed);
    EXPECT_EQ(Logged(LogLevel::Exception), c.exceptions);
    if (c.error) EXPECT_EQ(Logged(LogLevel::Error, c.error), 1);
    // Reading the result throws for a cancellation as well as for a fault. A task that is still
    // running is left out, since it has no result yet.
    if (run.IsDone() && !run.IsCompletedSuccessfully()) EXPECT_ANY_THROW(run.Result());

    // Whatever is still running goes with the tree.
    World().Destroy(&root);
    // The destroyed tree gets one frame to wind down before anything is counted. For rows that end
    // as Running this is the real end of their work: a loop goes on after the timeline is
    // cancelled and stops only with its tree.
    Step();
    // The test's own hold on the task is dropped before the counts, so that it cannot keep
    // anything of the run alive.
    run = Task<>();
    EXPECT_EQ(Scheduler::Main().PendingCount(), waits);
    // Unlike the waits, routines are held to zero outright, so one left over from before this row
    // would fail it too.
    EXPECT_EQ(RoutineRunner::Main().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Nodes, ControlFlowTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n;
    // Test names may hold only letters, digits and underscores, so "wait-ms waits game time"
    // becomes wait_ms_waits_game_time. Row names must therefore differ in more than punctuation,
    // or two tests get the same name. The cast is needed because isalnum is undefined for negative
    // char values.
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

}  // namespace
