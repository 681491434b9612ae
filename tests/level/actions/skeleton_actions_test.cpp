// The skeletal actions against a scripted skeleton: waiting for a track, the level's pause, the
// countdown message, skins mixed and taken apart, and stepping through lists.

#include <gtest/gtest.h>

#include "engine/core/broadcaster.h"
#include "level/actions/skeleton_actions.h"
#include "level/doubles.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

// Plays skeletal actions on a scripted skeleton whose animation lengths and skins are given in
// YAML, so the frame on which a wait should end can be worked out. Actions find the skeleton by
// name and play on its State, while tests use the same State or fire events by hand. What leaves
// the actions is recorded: sounds in the services, and "stoptimer" messages in a list that the
// fixture fills from the start.
class SkeletonActionsTest : public LevelTest {
protected:
    RecordingServices services;
    // The "stoptimer" values in the order they came. Tests compare the whole list, so a message
    // sent twice fails as surely as one not sent.
    std::vector<bool> timer;
    Connection listen = Broadcaster::AddListener<bool>("stoptimer", [this](bool stop) { timer.push_back(stop); });
};

// At 60 frames a second cheer lasts 30 frames and wave 15. The scarf skin has two attachments, so
// removing a skin can be checked by attachment and not just by skin name.
constexpr const char* kKid = R"(
name: L
children:
  - {name: Kid, TestSkeleton: {lengths: {cheer: 0.5, wave: 0.25}, skins: {hat: [hat], scarf: [none, scarf]}}}
  - {name: Cheer, WaitSpineAnim: {skeletonAnimation: Kid, animation: cheer}}
  - {name: Wave, WaitSpineAnim: {skeletonAnimation: Kid, animation: wave, loop: true}}
  - {name: Hold, PlaySpineAnim: {skeletonAnimation: Kid, animation: idle, loop: true}}
  - {name: End, WaitSpineAnimationEnd: {skeletonAnimation: Kid, animationName: cheer}}
  - {name: Mixer, SpineSkinMixer: {skeletonAnimation: Kid}}
  - {name: Steps, PlaySpineAnimIncrement: {skeletonAnimation: Kid, animations: [a, b, c]}}
  - {name: Sound, PlaySoundSpine: {skeletonAnimation: Kid, eventName: ev_step, nameMusic: SFX_Step, noLoop: true}}
)";

TEST_F(SkeletonActionsTest, WaitingForAnAnimationResumesTheCountdownOnce) {
    Object& level = Build(kKid);
    Task<> looped = Find<VisualFlow::WaitSpineAnim>(level, "Wave").Execute({});
    EXPECT_TRUE(looped.IsCompletedSuccessfully());  // a loop is not waited for
    Task<> run = Find<VisualFlow::WaitSpineAnim>(level, "Cheer").Execute({});
    // Cheer ends at frame 30, so it still runs at 20 and is over at 32.
    Step(20);
    EXPECT_FALSE(run.IsDone());
    Step(12);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // One false after both runs: the finished wait lets the countdown go on, and the loop added no
    // message of its own.
    EXPECT_EQ(timer, std::vector<bool>{false});
}

TEST_F(SkeletonActionsTest, TheLevelsPauseHoldsTheSkeletonAndACancelledWaitSendsNothing) {
    Object& level = Build(kKid);
    CancellationSource cancel;
    Task<> run = Find<VisualFlow::WaitSpineAnim>(level, "Cheer").Execute(cancel.Token());
    Broadcaster::Broadcast("pauselevel", true);  // the idle action hears it from its wake on
    // Twice the length of cheer; without the pause the wait would be over by now.
    Step(60);
    EXPECT_FALSE(run.IsDone());
    Broadcaster::Broadcast("pauselevel", false);
    // Only 10 of the 30 frames have played when the cancel comes, so the end that follows is the
    // cancel's. The task counts as successful all the same, and just the silence on "stoptimer"
    // tells the two ends apart.
    Step(10);
    cancel.Cancel();
    Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(timer.empty());
}

TEST_F(SkeletonActionsTest, WaitingForTheEndOfWhatAlreadyPlays) {
    Object& level = Build(kKid);
    auto& kid = Find<TestSkeleton>(level, "Kid");
    auto& end = Find<WaitSpineAnimationEnd>(level, "End");
    // The failure is carried in the returned task, not thrown out of Execute.
    EXPECT_TRUE(end.Execute({}).IsFaulted());  // nothing plays on the track
    kid.State().SetAnimation(0, "cheer", true);
    Task<> run = end.Execute({});
    Step(20);
    EXPECT_FALSE(run.IsDone());
    Step(12);  // a loop's first end
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    kid.State().SetAnimation(0, "wave", false);
    // Wave would need 15 frames to end, but the action waits for cheer alone, so one frame is
    // enough.
    Task<> other = end.Execute({});
    Step();
    EXPECT_TRUE(other.IsCompletedSuccessfully());  // another animation: at its first test
}

TEST_F(SkeletonActionsTest, MixedSkinsAddAndTakeAwayExactlyTheirAttachments) {
    Object& level = Build(kKid);
    auto& kid = Find<TestSkeleton>(level, "Kid");
    auto& mixer = Find<VisualFlow::SpineSkinMixer>(level, "Mixer");
    mixer.SetSlot("hat");
    mixer.SetSlot("scarf");
    // Hat brought one attachment and scarf two; taking hat away must leave scarf's two in their
    // order.
    mixer.RemoveSkin("hat");
    std::vector<std::string> names;
    for (auto& a : kid.bones.skin.attachments) names.push_back(a.name);
    EXPECT_EQ(names, (std::vector<std::string>{"none", "scarf"}));
    // Two additions and one removal, each applied to the skeleton once.
    EXPECT_EQ(kid.applied, 3);
    EXPECT_THROW(mixer.SetSlot("cape"), std::invalid_argument);
}

TEST_F(SkeletonActionsTest, StepsStopAtTheEndOfTheirList) {
    Object& level = Build(kKid);
    auto& kid = Find<TestSkeleton>(level, "Kid");
    auto& steps = Find<VisualFlow::PlaySpineAnimIncrement>(level, "Steps");
    // The calls use indexes 0 to 3. The fourth is past the list, so it logs an error and leaves c
    // on the track instead of wrapping round to a.
    for (int i = 0; i < 4; ++i) steps.NextAnimation();
    EXPECT_EQ(kid.State().GetCurrent(0)->AnimationName(), "c");
    EXPECT_EQ(Logged(LogLevel::Error, "Out of range: There are 3 animations but index is 3"), 1);
}

TEST_F(SkeletonActionsTest, AOneShotSoundPlaysAtTheFirstMatchingEventOnly) {
    Object& level = Build(kKid);
    auto& kid = Find<TestSkeleton>(level, "Kid");
    // Execute is done at once, but its listener stays on the skeleton and hears the events fired
    // below.
    Find<VisualFlow::PlaySoundSpine>(level, "Sound").Execute({}).Result();
    kid.Fire("ev_other");
    kid.Fire("ev_step");
    kid.Fire("ev_step");
    EXPECT_EQ(services.played, std::vector<std::string>{"SFX_Step"});
    World().Destroy(&level);
    Step();
    // The sound is stopped when its action goes away with the level.
    EXPECT_EQ(services.stopped, std::vector<std::string>{"SFX_Step"});
}

}  // namespace
