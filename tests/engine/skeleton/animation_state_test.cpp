#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/task.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/rig_loader.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr const char* kRig = R"(
bones:
  - {name: root}
  - {name: arm, parent: root}
slots:
  - {name: face, bone: arm, attachment: open}
attachments:
  open: {file: open.svg, size: [10, 10]}
  shut: {file: shut.svg, size: [10, 10]}
events:
  tick: {}
mix:
  default: 0
animations:
  swing:
    ease: linear
    bones:
      arm:
        rotate: [[0, 0], [1, -90]]
        translate: [[0, 0, 0], [1, 100, 0]]
    slots:
      face:
        attachment: [[0.25, shut], [0.5, open]]
    events: [[0, tick], [0.5, tick], [1, tick]]
  hold:
    duration: 2
    ease: linear
    bones:
      arm:
        rotate: [[0, -40], [2, -40]]
  blink:
    duration: 0.2
    slots:
      face:
        attachment: [[0, shut]]
)";

struct Fixture {
    std::shared_ptr<SkeletonData> rig = ParseRig(kRig, "rigs/test.yaml");
    Skeleton skeleton{rig};
    AnimationState state{rig};
    std::vector<std::string> events;
    Fixture() {
        state.onEvent.Add([this](TrackEntry& e, const SkeletonEvent& ev) {
            events.push_back(ev.Name() + "@" + std::to_string(static_cast<int>(ev.time * 100)));
        });
    }
    void Step(float dt) {
        state.Update(dt);
        state.Apply(skeleton);
    }
    float Rotation() { return skeleton.FindBone("arm")->rotation; }
    std::string Face() { return skeleton.FindSlot("face")->Attachment()->name; }
};

}  // namespace

TEST(AnimationState, PosesAtGivenTimesAndFiresEachEventOncePerPass) {
    Fixture f;
    f.state.SetAnimation(0, "swing", false);
    f.Step(0);
    EXPECT_NEAR(f.Rotation(), 0, 1e-4f);
    EXPECT_EQ(f.Face(), "open");
    f.Step(0.3f);
    EXPECT_NEAR(f.Rotation(), 27, 1e-3f);                     // 90 degrees clockwise over a second
    EXPECT_NEAR(f.skeleton.FindBone("arm")->x, 0.3f, 1e-5f);  // and a world unit to the right
    EXPECT_EQ(f.Face(), "shut");
    f.Step(0.3f);
    EXPECT_EQ(f.Face(), "open");
    f.Step(5);  // holds the last pose once it has finished
    EXPECT_NEAR(f.Rotation(), 90, 1e-3f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"tick@0", "tick@50", "tick@100"}));

    // Looping, one step jumping over two whole passes still fires every key of every pass.
    Fixture g;
    auto entry = g.state.SetAnimation(0, "swing", true);
    int completions = 0;
    entry->onComplete.Add([&](TrackEntry&) { ++completions; });
    g.Step(0.1f);
    g.Step(2.3f);  // to 2.4: passes 1 and 2 complete
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(g.events,
              (std::vector<std::string>{"tick@0", "tick@50", "tick@100", "tick@0", "tick@50", "tick@100", "tick@0"}));
    EXPECT_NEAR(g.Rotation(), 36, 1e-2f);
}

TEST(AnimationState, MixingBlendsAcrossTheMixAndPutsUntouchedValuesBack) {
    Fixture f;
    f.state.SetAnimation(0, "hold", true);
    f.Step(0.5f);
    EXPECT_NEAR(f.Rotation(), 40, 1e-3f);
    auto swing = f.state.SetAnimation(0, "swing", false);
    swing->mixDuration = 0.4f;
    swing->timeScale = 0;  // swing holds its first pose (0): only the mix moves
    f.Step(0);
    EXPECT_NEAR(f.Rotation(), 40, 1e-3f);
    f.Step(0.1f);
    EXPECT_NEAR(f.Rotation(), 30, 1e-3f);  // a quarter of the way
    f.Step(0.2f);
    EXPECT_NEAR(f.Rotation(), 10, 1e-3f);
    f.Step(0.2f);
    EXPECT_NEAR(f.Rotation(), 0, 1e-3f);
    EXPECT_FALSE(swing->MixingFrom());

    // A track that is cleared leaves nothing behind: the arm goes back to the setup pose.
    f.state.SetAnimation(0, "hold", true);
    f.Step(0.1f);
    f.state.ClearTrack(0);
    f.Step(0.1f);
    EXPECT_NEAR(f.Rotation(), 0, 1e-4f);

    // Each frame starts again from the setup pose what plays keys: an animation that takes over
    // without a mix and keys the arm half-way holds it there, never drifting on...
    f.state.SetAnimation(0, "blink", true);
    f.Step(0.1f);
    f.state.ClearTrack(0);
    f.state.SetAnimation(0, "hold", true)->alpha = 0.5f;
    f.Step(0.1f);
    f.Step(0.1f);
    EXPECT_NEAR(f.Rotation(), 20, 1e-3f);
    // ...and once nothing keys it, the arm is code's to move again.
    f.state.ClearTrack(0);
    f.state.SetAnimation(0, "blink", true);
    f.Step(0.1f);
    f.skeleton.FindBone("arm")->rotation = 10;
    f.Step(0.1f);
    EXPECT_NEAR(f.Rotation(), 10, 1e-4f);
}

TEST(AnimationState, TimeScalesAndScrubbingByStartTime) {
    Fixture f;
    f.state.timeScale = 0.5f;
    auto e = f.state.SetAnimation(0, "swing", false);
    e->timeScale = 2;
    f.Step(0.25f);
    EXPECT_NEAR(f.Rotation(), 22.5f, 1e-3f);
    f.state.timeScale = 0;  // paused
    f.Step(10);
    EXPECT_NEAR(f.Rotation(), 22.5f, 1e-3f);

    // Shown at a fraction of the way without the events in between.
    f.state.timeScale = 1;
    f.events.clear();
    auto s = f.state.SetAnimation(0, "swing", false);
    s->timeScale = 0;
    s->mixDuration = 0;
    s->animationStart = s->animationLast = 0.75f;
    f.Step(0.1f);
    EXPECT_NEAR(f.Rotation(), 67.5f, 1e-3f);
    EXPECT_TRUE(f.events.empty());
}

TEST(AnimationState, OverlayTrackAndItsEnd) {
    Fixture f;
    f.state.SetAnimation(0, "hold", true);
    auto blink = f.state.SetAnimation(1, "blink", false);
    blink->trackEnd = blink->Duration();
    f.Step(0.1f);
    EXPECT_EQ(f.Face(), "shut");
    EXPECT_NEAR(f.Rotation(), 40, 1e-3f);  // the lower track still poses the arm
    f.Step(0.2f);
    EXPECT_FALSE(f.state.GetCurrent(1));
    EXPECT_EQ(f.Face(), "open");
    EXPECT_TRUE(blink->HasEnded());
}

class SkeletonAwait : public testing_support::EngineTest {};

namespace {
Task<> AwaitEntry(TrackEntryPtr entry, std::vector<bool>* out) { out->push_back(co_await entry->WaitForCompletion()); }
}  // namespace

TEST_F(SkeletonAwait, CompletionResumesAtTheEndOrReportsAnInterruption) {
    Fixture f;
    std::vector<bool> results;
    auto swing = f.state.SetAnimation(0, "swing", false);
    AwaitEntry(swing, &results).Forget();
    f.Step(0.6f);
    EXPECT_TRUE(results.empty());
    f.Step(0.5f);
    EXPECT_EQ(results, std::vector<bool>{true});

    auto hold = f.state.SetAnimation(0, "hold", false);
    AwaitEntry(hold, &results).Forget();
    f.Step(0.5f);
    f.state.SetAnimation(0, "swing", false);  // replaced before it finished
    f.Step(0.1f);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST(AnimationState, QueuedEntryTakesOverWhenTheCurrentEnds) {
    Fixture f;
    auto swing = f.state.SetAnimation(0, "swing", false);
    auto hold = f.state.AddAnimation(0, "hold", true);
    std::vector<std::string> order;
    f.state.onStart.Add([&](TrackEntry& e) { order.push_back("start " + e.AnimationName()); });
    f.state.onEnd.Add([&](TrackEntry& e) { order.push_back("end " + e.AnimationName()); });
    f.Step(0.9f);
    EXPECT_EQ(f.state.GetCurrent(0)->AnimationName(), "swing");
    f.Step(0.2f);
    EXPECT_EQ(f.state.GetCurrent(0), hold);
    EXPECT_NEAR(hold->trackTime, 0.1f, 1e-4f);  // the step's time past the hand-over
    EXPECT_NEAR(f.Rotation(), 40, 1e-3f);
    EXPECT_EQ(order, (std::vector<std::string>{"start hold", "end swing"}));
    EXPECT_TRUE(swing->Done().Result());  // it completed before it handed over
}
