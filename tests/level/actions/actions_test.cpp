// The leaf actions: tween actions and their ends, the level's pause, the speech bubble's typing,
// questions and answers, and the level's messages.

#include <gtest/gtest.h>

#include "engine/core/broadcaster.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "level/actions/choices.h"
#include "level/actions/feedback_actions.h"
#include "level/actions/object_actions.h"
#include "level/doubles.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

// Runs single level actions against small object trees built from YAML. A test starts an action
// with Execute, moves time on with Step at 60 frames a second, then looks at the scene and at the
// returned Task, which tells whether the action ended, and how. Sounds, taps, vibrations and
// dialog texts pass through the recording services, so tests read them back from there.
// Broadcaster messages take the place of the rest of the game, both to steer actions and to hear
// from them.
class ActionsTest : public LevelTest {
protected:
    RecordingServices services;
};

// Execute sets the target to scale 0 itself, with no frame in between. A cancel ends only the
// wait: the task still counts as successful, one error is logged, and the tween carries the scale
// on to 1.
TEST_F(ActionsTest, TweenScaleGrowsFromZeroAndACancelStillCompletesIt) {
    Object& level = Build(R"(
name: L
children:
  - {name: Box}
  - {name: Grow, TweenScale: {target: Box}}
  - {name: Slow, TweenScale: {target: Box, duration: 1}}
)");
    Object& box = *level.Find("Box");
    Task<> run = Find<VisualFlow::TweenScale>(level, "Grow").Execute({});
    EXPECT_EQ(box.LocalScale(), Vec3(0));
    // Grow names no duration, so its default has to fit in seven frames, about 0.117 s.
    Step(7);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1.0f);

    CancellationSource cancel;
    auto& slow = Find<VisualFlow::TweenScale>(level, "Slow");
    Task<> cancelled = slow.Execute(cancel.Token());
    // Ten frames of a tween that needs 60, so the cancel lands well inside it.
    Step(10);
    cancel.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
    EXPECT_TRUE(slow.Completed());
    EXPECT_EQ(Logged(LogLevel::Error, "Tween scale canceled"), 1);
    // 10 + 1 + 60 frames is past the tween's one second, so the tween has had time to reach its
    // end without the task.
    Step(60);
    EXPECT_FLOAT_EQ(box.LocalScale().x, 1.0f);  // the tween ran on
}

TEST_F(ActionsTest, KillTweenPausesWithTheLevelUntilItKills) {
    Object& level = Build(R"(
name: L
children:
  - {name: Spin, TweenAnimation: {kind: Move, endValue: [10, 0, 0], duration: 1, ease: Linear}}
  - {name: Stop, KillTween: {target: Spin}}
)");
    Object& spin = *level.Find("Spin");
    // Nothing executes Spin; its tween starts by itself. At 10 units a second it stands near x =
    // 1.7 after ten frames, far from its end, so a standstill below comes from the pause and not
    // from arrival.
    Step(10);
    const float x = spin.Position().x;
    Broadcaster::Broadcast("pauselevel", true);
    Step(10);
    EXPECT_FLOAT_EQ(spin.Position().x, x);
    Broadcaster::Broadcast("pauselevel", false);
    Step(10);
    EXPECT_GT(spin.Position().x, x);
    Find<KillTween>(level, "Stop").Execute({}).Result();
    const float stopped = spin.Position().x;
    // The same message that resumed the tween above must not bring it back once KillTween has run.
    Broadcaster::Broadcast("pauselevel", false);
    Step(10);
    EXPECT_FLOAT_EQ(spin.Position().x, stopped);
    World().Destroy(&level);
    Step();
    // Destroying the level has to take its pause listeners along; a listener left behind would
    // make the count nonzero.
    EXPECT_EQ(Broadcaster::ListenerCount(), 0u);
}

TEST_F(ActionsTest, TheBubbleTypesWholeCharacters) {
    // A two-byte letter, a letter with a combining accent, a three-byte one, an emoji with a
    // skin tone: each appears whole.
    EXPECT_EQ(VisualFlow::BubbleChat::Characters("Chào e\xCC\x81\xE3\x81\x82\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD!"),
              (std::vector<std::string>{"C", "h", "\xC3\xA0", "o", " ", "e\xCC\x81", "\xE3\x81\x82",
                                        "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", "!"}));
    Object& level = Build(R"(
name: L
children:
  - {name: Bubble, TestLabel: {}}
  - {name: Say, BubbleChat: {chatText: Bubble, dialogId: hi}}
)");
    services.texts["hi"] = "Xin chào!";
    auto& label = Find<TestLabel>(level, "Bubble");
    CancellationSource cancel;
    Task<> run = Find<VisualFlow::BubbleChat>(level, "Say").Execute(cancel.Token());
    EXPECT_EQ(label.text, "X");  // the first at once, then one each 30 ms: two frames at 60 a second
    // One frame is 16.7 ms and two are 33.3 ms, so a 30 ms wait ends on the second frame.
    Step(2);
    EXPECT_EQ(label.text, "Xi");
    // Twelve frames in all give six more characters after the first: seven, which is the line up
    // to the accented a.
    Step(10);
    EXPECT_EQ(label.text, "Xin ch\xC3\xA0");
    cancel.Cancel();
    Step();
    // Unlike TweenScale, the bubble reports a cancel as cancelled, and it leaves the half-typed
    // text as it was.
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(label.text, "Xin ch\xC3\xA0");
    // Every text the label showed was the line cut after a whole character.
    const auto whole = VisualFlow::BubbleChat::Characters("Xin ch\xC3\xA0!");
    std::string prefix;
    // Eight entries: the empty text that clears the label, then one for each of the seven
    // characters typed before the cancel. The size is asserted first so that a short history can't
    // pass the loop below.
    ASSERT_EQ(label.history.size(), 8u);
    for (std::size_t i = 0; i < label.history.size(); ++i) {
        EXPECT_EQ(label.history[i], prefix);
        // The prefix grows after the comparison, so entry 0 is held against the empty string and
        // entry 7 against seven characters; the closing mark is added last and never compared.
        if (i < whole.size()) prefix += whole[i];
    }

    services.texts["hi"] = "";
    // With no characters there is nothing to wait for, so the task is complete without a single
    // Step. The label still held the cut-off line, so an empty text shows that it was cleared.
    Task<> empty = Find<VisualFlow::BubbleChat>(level, "Say").Execute({});
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(label.text, "");
}

TEST_F(ActionsTest, VibrateWaitsGameTime) {
    Object& level = Build("name: L\nVibrate: {}\n");
    Task<> run = Find<VisualFlow::Vibrate>(level, "L").Execute({});
    // The request, with its default of 100, is sent inside Execute, before the first frame.
    EXPECT_EQ(services.vibrations, std::vector<std::int64_t>{100});
    Time::SetTimeScale(0);
    // Twenty frames are 333 ms of real time but no game time, so the wait must not move. After the
    // scale is back at 1, seven frames give about 117 ms, enough to end it.
    Step(20);
    EXPECT_FALSE(run.IsDone());
    Time::SetTimeScale(1);
    Step(7);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

// Both popups start at scale 0, so a scale above 0 shows which one was opened. Each answer names
// its own object as its button, and Four leaves out "correct", which makes it a wrong answer.
constexpr const char* kQuestion = R"(
name: L
children:
  - {name: Wrong, scale: 0}
  - {name: Early, scale: 0}
  - name: Ask
    CountsNumber: {wrongAnswerPopup: Wrong, noProvePopup: Early}
    children:
      - name: Three
        components: {TestButton: {}, Answer: {answerBtn: Three, correct: true}}
      - name: Four
        components: {TestButton: {}, Answer: {answerBtn: Four}}
)";

TEST_F(ActionsTest, AQuestionCompletesOnARightAnswerWhileItRuns) {
    Object& level = Build(kQuestion);
    auto& three = Find<TestButton>(level, "Three");
    auto& four = Find<TestButton>(level, "Four");
    three.Press();  // before the question: the other popup, nothing completes
    Step(3);
    EXPECT_GT(level.Find("Early")->LocalScale().x, 0.1f);
    EXPECT_TRUE(services.played.empty());
    auto& ask = Find<VisualFlow::CountsNumber>(level, "Ask");
    Task<> run = ask.Execute({});
    // A wrong answer opens its popup and plays a sound, but the question stays open for another
    // try.
    four.Press();
    Step(3);
    EXPECT_GT(level.Find("Wrong")->LocalScale().x, 0.1f);
    EXPECT_EQ(services.played, std::vector<std::string>{"SFX_Wrong"});
    three.Press();
    // The press only marks the question as answered; the waiting task notices it on the next
    // frame.
    EXPECT_FALSE(run.IsDone());
    Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // Taps count each press so far, the early one included, though that one played no sound and
    // completed nothing.
    EXPECT_EQ(services.taps, 3);
    Step(15);
    // Fifteen frames after the right answer the other button has shrunk to nothing.
    EXPECT_FLOAT_EQ(level.FindDeep("Four")->LocalScale().x, 0.0f);
    four.Press();  // answered: taps no longer reach it
    EXPECT_EQ(services.played.size(), 1u);
}

// Each answer starts a timeline, and the question itself ends only when something sets its
// trigger. Here that is the CompleteAction at the end of the Yes sequence; the No timeline has
// none, so a wrong answer plays Boo and leaves the question running.
TEST_F(ActionsTest, ReactionsPlayPerAnswerUntilTheTriggerIsSet) {
    Object& level = Build(R"(
name: L
children:
  - name: Yes
    Timeline: {startingAction: Yes/Then}
    children:
      - name: Then
        Sequence: {}
        children:
          - {name: Cheer, Probe: {}}
          - {name: Close, CompleteAction: {action: Ask}}
  - name: No
    Timeline: {startingAction: No/Boo}
    children:
      - {name: Boo, Probe: {}}
  - name: Ask
    MakeChoiceTimeLine: {choiceTrue: Yes, choiceFalse: No}
    children:
      - name: Good
        components: {TestButton: {}, AnswerTimeline: {answerBtn: Good, btnTrue: true}}
      - name: Bad
        components: {TestButton: {}, AnswerTimeline: {answerBtn: Bad, btnFalse: true}}
)");
    auto& ask = Find<VisualFlow::MakeChoiceTimeLine>(level, "Ask");
    Task<> run = ask.Execute({});
    Find<TestButton>(level, "Bad").Press();
    // The reaction starts within the press, before any frame.
    EXPECT_EQ(TrailText(), "Boo+");
    Step();
    EXPECT_FALSE(run.IsDone());
    Find<TestButton>(level, "Good").Press();
    Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(TrailText(), "Boo+,Cheer+");
    Find<TestButton>(level, "Good").Press();  // not running: the trigger is cleared
    EXPECT_FALSE(ask.CompleteTrigger());
}

TEST_F(ActionsTest, MessagesAreHeardBeforeTheActionReturns) {
    Object& level = Build(R"(
name: L
children:
  - {name: Again, PlayAgain: {}}
  - {name: Right, CorrectOption: {}}
  - {name: Lock, DisableUIInteract: {}}
  - {name: Reward, ShowRewardAds: {endAction: Bonus}}
  - {name: Bonus, Probe: {}}
)");
    std::vector<std::string> heard;
    auto a = Broadcaster::AddListener<>("playAgain", [&] { heard.push_back("playAgain"); });
    auto b = Broadcaster::AddListener<>("correctoption", [&] { heard.push_back("correctoption"); });
    auto c =
        Broadcaster::AddListener<bool>("disableUIinteract", [&](bool on) { heard.push_back(on ? "ui on" : "ui off"); });
    auto d = Broadcaster::AddListener<>("playrewardads", [&] { heard.push_back("ads"); });
    EXPECT_TRUE(Find<PlayAgain>(level, "Again").Execute({}).IsCompletedSuccessfully());
    EXPECT_TRUE(Find<CorrectOption>(level, "Right").Execute({}).IsCompletedSuccessfully());
    EXPECT_TRUE(Find<DisableUIInteract>(level, "Lock").Execute({}).IsCompletedSuccessfully());
    Task<> reward = Find<ShowRewardAds>(level, "Reward").Execute({});
    // No Step has run yet, so each message was sent inside Execute. DisableUIInteract sends false,
    // which is heard as "ui off".
    EXPECT_EQ(heard, (std::vector<std::string>{"playAgain", "correctoption", "ui off", "ads"}));
    Step(5);
    EXPECT_FALSE(reward.IsDone());
    // The reward action waits for this message, however many frames pass, and only then runs its
    // endAction, the Bonus probe.
    Broadcaster::Broadcast("setactioncomplete");
    Step();
    EXPECT_TRUE(reward.IsCompletedSuccessfully());
    EXPECT_EQ(TrailText(), "Bonus+");
    // The listeners hold references to the local list, so they have to go before it does.
    Broadcaster::RemoveListener<>("playAgain", a);
    Broadcaster::RemoveListener<>("correctoption", b);
    Broadcaster::RemoveListener<bool>("disableUIinteract", c);
    Broadcaster::RemoveListener<>("playrewardads", d);
}

// ResetPosition keeps the positions its sources had at wake, not those at Execute, so it brings
// Cup back to x = 1 although Cup stands at 7 when the action runs.
TEST_F(ActionsTest, ResetPositionRestoresWhereThingsStoodAtWake) {
    Object& level = Build(R"(
name: L
children:
  - {name: Cup, position: [1, 2]}
  - {name: Back, ResetPosition: {sources: [Cup]}}
  - {name: Move, DoMove: {objectToMove: Cup, target: Far, duration: 2, speedBase: true}}
  - {name: Far, position: [7, 2]}
)");
    Object& cup = *level.Find("Cup");
    Task<> move = Find<Modules::VisualFlow::GameObject::Scripts::DoMove>(level, "Move").Execute({});
    Step(120);  // 6 units at 2 a second: 3 seconds
    EXPECT_FALSE(move.IsDone());
    Step(61);
    EXPECT_TRUE(move.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(cup.Position().x, 7.0f);
    Find<ResetPosition>(level, "Back").Execute({}).Result();
    EXPECT_EQ(cup.Position(), Vec3(1, 2, 0));
}

}  // namespace
