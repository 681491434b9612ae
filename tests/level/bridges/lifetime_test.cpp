// A level on the real components can be cancelled or cleared away at any frame: it leaves no
// wait, routine, tween, broadcaster listener, finger handler or memory behind (run under ASan by
// ./check), and the engine components it listened to keep no handler of it.

#include <gtest/gtest.h>

#include "engine/async/routine.h"
#include "engine/core/broadcaster.h"
#include "engine/input/pointer_events.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/bridges/dialog_fixture.h"
#include "level/doubles.h"
#include "level/hints/hint.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

struct Counts {
    std::size_t waits, routines, listeners, fingers, tweens;
    static Counts Now() {
        return {Scheduler::Main().PendingCount(), RoutineRunner::Main().Count(), Broadcaster::ListenerCount(),
                FingerHandlerCount(), engine::Tweens::ActiveCount()};
    }
    friend bool operator==(const Counts&, const Counts&) = default;
};

std::ostream& operator<<(std::ostream& o, const Counts& c) {
    return o << "waits " << c.waits << ", routines " << c.routines << ", listeners " << c.listeners << ", fingers "
             << c.fingers << ", tweens " << c.tweens;
}

class BridgedLifetimeTest : public LevelTest {
protected:
    RecordingServices services;
};

TEST_F(BridgedLifetimeTest, CancellingOrClearingTheLevelAtAnyFrameLeavesNothingBehind) {
    // The UI's event system links itself to the fingers once, with the first canvas, for good.
    World().Destroy(&Templates::InstantiateNow("level-tests/bridges/bridged_level"));
    Step();
    const Counts before = Counts::Now();
    for (int k = 0; k <= 150; k += 5) {
        for (bool cancelFirst : {false, true}) {
            SCOPED_TRACE("after frame " + std::to_string(k) + (cancelFirst ? ", cancelled first" : ""));
            Object& level = Templates::InstantiateNow("level-tests/bridges/bridged_level");
            std::weak_ptr<const Referable> memory = level.weak_from_this();
            auto& timeline = Find<VisualFlow::Timeline>(level, "BridgedLevel");
            auto& kid = Find<SkeletonAnimation>(level, "Kid");
            auto& go = Find<Button>(level, "Go");
            Task<> run = timeline.Play();
            Step(k);
            if (cancelFirst) {
                timeline.Cancel();
                Step();
                EXPECT_TRUE(run.IsDone());
                // The bridge's own hooks stay while its rig stands; the actions' handlers are gone.
                EXPECT_LE(kid.State().onEvent.Count(), 1u);
                EXPECT_LE(go.clicked.Count(), 1u);
            }
            World().Destroy(&level);
            Step();
            EXPECT_TRUE(run.IsDone());
            run = Task<>();
            EXPECT_EQ(Counts::Now(), before);
            EXPECT_TRUE(memory.expired());
        }
    }
}

TEST_F(BridgedLifetimeTest, EveryKindOfHintRunningAtOnceCanBeCancelledOrClearedAtAnyFrame) {
    HintDialogs dialogs{World()};
    services.texts["hint_cake"] = "Drag the cake onto the plate";
    {
        // The text hint's dialog belongs to the game's dialogs, not to the level: it stays up
        // (later runs leave it be), and its canvas links the UI to the fingers for good.
        Object& stage = Templates::InstantiateNow("level-tests/bridges/hint_kinds");
        Task<> text = Find<VisualFlow::BaseHint>(stage, "Text").Execute({});
        Step(60);
        World().Destroy(&stage);
        Step();
        ASSERT_EQ(dialogs.Showing(), 1u);
    }
    const Counts before = Counts::Now();
    for (int k = 0; k <= 120; k += 6) {
        for (bool cancelFirst : {false, true}) {
            SCOPED_TRACE("after frame " + std::to_string(k) + (cancelFirst ? ", cancelled first" : ""));
            Object& stage = Templates::InstantiateNow("level-tests/bridges/hint_kinds");
            std::weak_ptr<const Referable> memory = stage.weak_from_this();
            CancellationSource cancel;
            std::vector<Task<>> runs;
            std::vector<VisualFlow::BaseHint*> hints;
            stage.GetComponentsInChildren(hints, true);
            for (auto* hint : hints) runs.push_back(hint->Execute(cancel.Token()));
            Step(k);
            // Now and then a finger is down, and stays down, as the level goes: the hints that
            // hide their hand under a finger are holding handlers.
            if (k % 12 == 0) PointerQueue::Push(PointerEvent{PointerEvent::Type::Down, 1, {540, 960}});
            Step();
            if (cancelFirst) {
                cancel.Cancel();
                Step();
            }
            World().Destroy(&stage);
            Step();
            if (k % 12 == 0) PointerQueue::Push(PointerEvent{PointerEvent::Type::Up, 1, {540, 960}});
            Step();
            for (auto& run : runs) EXPECT_TRUE(run.IsDone());
            runs.clear();
            EXPECT_EQ(Counts::Now(), before);
            EXPECT_TRUE(memory.expired());
        }
    }
}

TEST_F(BridgedLifetimeTest, TheBridgedLevelPlaysToItsLastStep) {
    services.texts["hello"] = "Hello!";
    Object& level = Templates::InstantiateNow("level-tests/bridges/bridged_level");
    Task<> run = Find<VisualFlow::Timeline>(level, "BridgedLevel").Play();
    Step(150);
    EXPECT_EQ(Find<Label>(level, "Bubble").Text(), "Hello!");
    EXPECT_NEAR(Find<Image>(level, "Bar").fillAmount, 1.0f, 1e-3f);
    EXPECT_EQ(Find<SkeletonAnimation>(level, "Kid").State().GetCurrent(0)->AnimationName(), "walk");
    EXPECT_FALSE(Find<Button>(level, "Go").IsInteractable());
    EXPECT_FALSE(services.played.empty());  // the walk's steps
    // The wait for the walk ends with its first loop, and with it the level's logic.
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << Logged(LogLevel::Exception);
    World().Destroy(&level);
    Step();
}

}  // namespace
