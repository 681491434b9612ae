/*
 * Runs tweens on objects in a live engine and checks the values they write frame by frame. A test
 * makes a tween, sets its options before the first step, advances the engine in tenths of a second
 * and compares the object with a value worked out by hand. Tweens sit in one shared store, so
 * ActiveCount also shows whether ended and killed ones have left it. Later tests cover sequences,
 * control by target, objects destroyed under their tweens, callbacks that change tweens, and
 * coroutines that wait for them.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_animation.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

class TweenTest : public testing_support::EngineTest {
protected:
    // The returned reference belongs to the world, so it must not be used once the object has been
    // destroyed.
    Object& Make(const char* name = "Thing") { return World().Create(name); }
    // Frames of a tenth of a second keep the arithmetic plain.
    void Tenths(int n = 1) { Step(n, 0.1); }
};

/// A sprite-like component whose colour tweens can drive.
class Tint final : public Component, public ColorTarget {
public:
    Color color;
    Color TweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override { color = c; }
};

TEST_F(TweenTest, MovesFromTheCurrentValueWithTheDefaultEase) {
    Object& o = Make();
    o.SetPosition({1, 0, 0});
    // No ease is set, so the default applies. At half time it gives 1 - 0.5 * 0.5 = 0.75 of the
    // way, and x is 1 + 2 * 0.75 = 2.5.
    Tween t = Tweens::Move(o, {3, 0, 0}, 1);
    Step(1, 0);  // no time passed: it has not moved
    EXPECT_FLOAT_EQ(o.Position().x, 1);
    Tenths(5);
    EXPECT_NEAR(o.Position().x, 1 + 2 * 0.75f, 1e-4);  // quadratic out at one half
    Tenths(5);
    EXPECT_FLOAT_EQ(o.Position().x, 3);
    EXPECT_FALSE(t.IsActive());  // ended and killed
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOthers) {
    Object& o = Make();
    // MoveX and MoveY run on one object at the same time. If either wrote the whole position, it
    // would undo the other's axis.
    Tweens::MoveX(o, 2, 1).SetEase(Ease::Linear);
    Tweens::MoveY(o, 4, 1).SetEase(Ease::Linear);
    Tweens::ScaleY(o, 3, 1).SetEase(Ease::Linear);
    Tenths(5);
    EXPECT_NEAR(o.Position().x, 1, 1e-4);
    EXPECT_NEAR(o.Position().y, 2, 1e-4);
    EXPECT_NEAR(o.LocalScale().y, 2, 1e-4);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    Object& a = Make("A");
    Object& b = Make("B");
    Object& c = Make("C");
    int steps = 0;
    Tweens::LocalMoveX(a, 1, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnStepComplete([&] { ++steps; });
    // The way back counts as a loop of its own, so two yoyo loops are one trip there and back,
    // ending at 0 after two seconds.
    Tweens::LocalMoveX(b, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tweens::LocalMoveX(c, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    Tenths(15);
    EXPECT_NEAR(a.LocalPosition().x, 0.5f, 1e-4);
    EXPECT_NEAR(b.LocalPosition().x, 0.5f, 1e-4);  // on the way back
    EXPECT_NEAR(c.LocalPosition().x, 1.5f, 1e-4);  // the second loop goes on from 1
    Tenths(5);
    EXPECT_NEAR(b.LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(c.LocalPosition().x, 2, 1e-4);
    Tenths(10);
    EXPECT_NEAR(a.LocalPosition().x, 1, 1e-4);
    // Three loops give two calls: the end of the last loop isn't reported as a step.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EndlessYoyoKeepsGoing) {
    Object& o = Make();
    // A loop count of -1 never runs out. After 3.5 s three passes are done and the fourth is
    // halfway back from 2 to 1, which gives 1.5.
    Tween t = Tweens::ScaleX(o, 2, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Tenths(35);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(o.LocalScale().x, 1.5f, 1e-3);
    EXPECT_EQ(t.CompletedLoops(), 3);
}

TEST_F(TweenTest, DelayRelativeSpeedAndOwnTimeScale) {
    Object& o = Make();
    o.SetPosition({1, 1, 0});
    Tweens::Move(o, {3, 4, 0}, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);  // to (4, 5)
    Tenths(5);
    EXPECT_FLOAT_EQ(o.Position().x, 1);
    // The first five tenths were used up by the delay, so these ten are the tween's whole second.
    Tenths(10);
    EXPECT_NEAR(o.Position().x, 4, 1e-4);
    EXPECT_NEAR(o.Position().y, 5, 1e-4);

    Object& p = Make("P");
    // With SetSpeedBased the last argument is a speed instead of a time, so the duration becomes 6
    // / 2 = 3 seconds.
    Tween fast = Tweens::MoveX(p, 6, 2).SetSpeedBased().SetEase(Ease::Linear);  // 6 units at 2 a second
    Tenths(1);
    EXPECT_FLOAT_EQ(fast.Duration(), 3);
    Object& q = Make("Q");
    // The tween's own time scale doubles its pace: 0.3 s of frames count as 0.6 s.
    Tweens::MoveX(q, 1, 1).SetEase(Ease::Linear).SetTimeScale(2);
    Tenths(3);
    EXPECT_NEAR(q.Position().x, 0.6f, 1e-4);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
    Object& held = Make("Held");
    Object& free = Make("Free");
    Tweens::MoveX(held, 1, 1).SetEase(Ease::Linear);
    Tweens::MoveX(free, 1, 1).SetEase(Ease::Linear).SetUnscaled();
    // The held tween now gets no time from the five frames, while the unscaled one still gets the
    // full half second.
    Time::SetTimeScale(0);
    Tenths(5);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(held.Position().x, 0);
    EXPECT_NEAR(free.Position().x, 0.5f, 1e-4);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
    Object& a = Make("A");
    Object& b = Make("B");
    a.SetLocalEulerAngles({0, 0, 170});
    // From 170 to -170 is 20 degrees by way of 180, so halfway is 180. Going by the plain numbers
    // would pass through 0 instead.
    Tweens::LocalRotateZ(a, -170, 1, RotateMode::Fast).SetEase(Ease::Linear);
    Tweens::LocalRotateZ(b, 360, 1).SetRelative().SetEase(Ease::Linear);  // a whole turn
    // Both checks drop the sign, since 180 and -180 are the same angle. For the whole turn this
    // halfway check is the one that counts: start and end look alike, so a turn cut down to
    // nothing would pass the last check too.
    Tenths(5);
    EXPECT_NEAR(std::fabs(a.LocalEulerAngles().z), 180, 1e-2);
    EXPECT_NEAR(std::fabs(b.LocalEulerAngles().z), 180, 1e-2);
    Tenths(5);
    EXPECT_NEAR(b.LocalEulerAngles().z, 0, 1e-2);
}

TEST_F(TweenTest, FadesAndValueTweens) {
    Object& o = Make();
    auto& tint = o.AddComponent<Tint>();
    tint.color = Color::Rgb(0x336699);
    Tweens::Fade(tint, 0, 1).SetEase(Ease::Linear);
    float value = 2;
    // The getter gives the start value 2 and the setter takes each new one, so half time gives 3.
    // The object comes first as the target that the tween is keyed to.
    Tweens::To(o, [&] { return value; }, [&](float v) { value = v; }, 4.0f, 1).SetEase(Ease::Linear);
    struct Group final : Component {
        float alpha = 1;
        Color color = Color::Rgb(0xFFFFFF);
    };
    auto& group = o.AddComponent<Group>();
    // Group is no ColorTarget, so the field to drive is named by a pointer to member. Alpha and
    // colour are separate fields here and get a tween each.
    Tweens::Fade(group, &Group::alpha, 0, 1).SetEase(Ease::Linear);
    Tweens::ColorTo(group, &Group::color, Color::Rgb(0x000000), 1).SetEase(Ease::Linear);
    Tenths(5);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    EXPECT_NEAR(group.color.g, 0.5f, 1e-4);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-4);
    EXPECT_EQ(tint.color.WithAlpha(1), Color::Rgb(0x336699));  // only the alpha moves
    EXPECT_NEAR(value, 3, 1e-4);
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAndPunchesEndWhereTheyBegan) {
    Object& o = Make();
    // The object's own position is the path's start, so the legs are 2 + 2 = 4 units long. At 0.8
    // s it has gone 3.2 units, which is 1.2 up the second leg, and it faces straight up at 90
    // degrees.
    Tweens::Path(o, {{2, 0, 0}, {2, 2, 0}}, 1, {.orientToPath = true}).SetEase(Ease::Linear);
    Tenths(5);
    EXPECT_NEAR(o.Position().x, 2, 1e-3);  // halfway along the length is the corner
    EXPECT_NEAR(o.Position().y, 0, 1e-3);
    Tenths(3);
    EXPECT_NEAR(o.Position().y, 1.2f, 1e-3);
    EXPECT_NEAR(o.EulerAngles().z, 90, 1e-2);

    Object& p = Make("P");
    Object& s = Make("S");
    p.SetLocalPosition({1, 1, 0});
    Tweens::PunchPosition(p, {0, 1, 0}, 1);
    Tweens::ShakeRotation(s, 1, {0, 0, 30});
    Tenths(2);
    EXPECT_NE(p.LocalPosition().y, 1);
    // Makes 1.1 s in all, just past the end. The punch must then give back the start position
    // exactly, not nearly.
    Tenths(9);
    EXPECT_EQ(p.LocalPosition(), Vec3(1, 1, 0));
    EXPECT_NEAR(s.LocalEulerAngles().z, 0, 1e-3);
}

TEST(TweenPathCurve, ACurvePassesThroughEveryPointAtEvenSpeed) {
    TweenPath path;
    // The middle point is the only one off the axis. The highest sample reaching 1 shows that the
    // curve goes through it instead of only bending towards it.
    path.Build({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom, 10);
    float highest = 0;
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, path.At(i / 100.0f).y);
    EXPECT_NEAR(highest, 1, 1e-2);
    EXPECT_NEAR(path.At(0.5f).x, 1, 1e-2);  // symmetric: the middle of the length is the top
    EXPECT_EQ(path.At(1), Vec3(2, 0, 0));
    EXPECT_GT(path.Length(), 2 * std::sqrt(2.0f) - 1e-3);  // no shorter than the straight legs
}

TEST_F(TweenTest, SequencesPlaceTweensAppendedJoinedAndInserted) {
    Object& o = Make();
    Object& other = Make("Other");
    std::vector<std::string> heard;
    // The timeline in seconds: first move 0 to 1, scale joined to it 0 to 0.5, interval 1 to 1.5,
    // then a callback, second move 1.5 to 2.5. The inserted move runs from 0.25 to 0.75 and
    // doesn't shift what is appended, so the whole lasts 2.5.
    Sequence s = Tweens::NewSequence(o);
    s.Append(Tweens::MoveX(o, 1, 1).SetEase(Ease::Linear))
        .Join(Tweens::ScaleX(o, 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { heard.push_back("after interval"); })
        .Append(Tweens::MoveX(o, 3, 1).SetEase(Ease::Linear).OnComplete([&] { heard.push_back("second move"); }))
        .Insert(0.25f, Tweens::MoveY(other, 1, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(2, [&] { heard.push_back("at 2"); });
    s.OnComplete([&] { heard.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Tenths(5);
    EXPECT_NEAR(o.Position().x, 0.5f, 1e-4);
    EXPECT_NEAR(o.LocalScale().x, 2, 1e-4);
    // The inserted move started at 0.25, so at 0.5 it is halfway through its half second.
    EXPECT_NEAR(other.Position().y, 0.5f, 1e-4);
    Tenths(10);  // 1.5: the interval just ended
    EXPECT_NEAR(o.Position().x, 1, 1e-4);
    EXPECT_EQ(heard, std::vector<std::string>({"after interval"}));
    Tenths(5);  // 2.0: the second move starts from where the first one ended
    EXPECT_NEAR(o.Position().x, 2, 1e-4);
    Tenths(5);
    EXPECT_NEAR(o.Position().x, 3, 1e-4);
    // Callbacks come in the order of their time, not of being added: "at 2" was added last but is
    // heard before the second move ends. The sequence's own completion follows its members'.
    EXPECT_EQ(heard, std::vector<std::string>({"after interval", "at 2", "second move", "sequence"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, NestedSequencesAndSequenceLoops) {
    Object& o = Make();
    int calls = 0;
    Sequence inner = Tweens::NewSequence(o);
    inner.Append(Tweens::LocalMoveX(o, 1, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; });
    Sequence outer = Tweens::NewSequence(o);
    // One outer loop is 0.5 s of waiting and 0.5 s of the inner sequence. At 0.8 s the move is 0.3
    // / 0.5 = 0.6 of the way.
    outer.AppendInterval(0.5f).Append(inner);
    outer.SetLoops(2, LoopType::Restart);
    Tenths(8);
    EXPECT_NEAR(o.LocalPosition().x, 0.6f, 1e-4);
    Tenths(5);  // 1.3: the second loop began again from the start value
    // The second loop is still in its interval, yet x is already back at 0: a loop puts its
    // members back at once, not when their turn comes.
    EXPECT_NEAR(o.LocalPosition().x, 0, 1e-4);
    EXPECT_EQ(calls, 1);
    Tenths(7);
    EXPECT_NEAR(o.LocalPosition().x, 1, 1e-4);
    // The inner callback is called again in the second outer loop.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopingSequenceOfConsecutiveMovesAndYoyoBack) {
    Object& o = Make();
    Sequence s = Tweens::NewSequence(o);
    // Both moves write x, so a loop must start again from the first move's start and keep the
    // second from writing until its own second comes.
    s.Append(Tweens::MoveX(o, 1, 1).SetEase(Ease::Linear)).Append(Tweens::MoveX(o, 3, 1).SetEase(Ease::Linear));
    s.SetLoops(2, LoopType::Restart);
    Tenths(15);
    EXPECT_NEAR(o.Position().x, 2, 1e-4);
    Tenths(8);  // 2.3: the second loop, first move; the second move waits its turn
    EXPECT_NEAR(o.Position().x, 0.3f, 1e-4);
    Tenths(12);  // 3.5
    EXPECT_NEAR(o.Position().x, 2, 1e-4);

    Object& p = Make("P");
    Sequence y = Tweens::NewSequence(p);
    y.Append(Tweens::MoveY(p, 1, 1).SetEase(Ease::Linear)).Append(Tweens::MoveY(p, 3, 1).SetEase(Ease::Linear));
    y.SetLoops(2, LoopType::Yoyo);
    // On the way back time is mirrored: 2.5 s shows what 1.5 s showed, the second move half done,
    // at 2.
    Tenths(25);  // 2.5: half a second back into the second move
    EXPECT_NEAR(p.Position().y, 2, 1e-4);
    Tenths(10);  // 3.5: back into the first move
    EXPECT_NEAR(p.Position().y, 0.5f, 1e-4);
    Tenths(5);
    EXPECT_NEAR(p.Position().y, 0, 1e-4);
    EXPECT_FALSE(y.IsActive());
}

TEST_F(TweenTest, KillPauseAndPlayByTarget) {
    Object& o = Make();
    Object& keep = Make("Keep");
    int killed = 0, completed = 0;
    Tweens::MoveX(o, 1, 1).OnKill([&] { ++killed; });
    Tweens::ScaleX(o, 3, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tweens::MoveX(keep, 1, 1);
    Tenths(2);
    // Pause, Play and Kill return how many tweens they reached. Keep's tween isn't among them.
    EXPECT_EQ(Tweens::Pause(o), 2);
    Tenths(2);
    EXPECT_NEAR(o.LocalScale().x, 1.4f, 1e-4);
    EXPECT_EQ(Tweens::Play(o), 2);
    Tenths(1);
    EXPECT_NEAR(o.LocalScale().x, 1.6f, 1e-4);
    // The flag makes each tween finish before it is killed, so OnComplete is called as well as
    // OnKill.
    EXPECT_EQ(Tweens::Kill(o, true), 2);  // completing: both jump to their ends first
    EXPECT_FLOAT_EQ(o.LocalScale().x, 3);
    EXPECT_FLOAT_EQ(o.Position().x, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(o));
    EXPECT_TRUE(Tweens::IsTweening(keep));

    // Keyed to another object by SetTarget.
    Object& key = Make("Key");
    // SetTarget changes only the key used for finding the tween. It still moves o, but a kill by o
    // no longer reaches it.
    Tweens::MoveY(o, 1, 1).SetTarget(key);
    EXPECT_EQ(Tweens::Kill(o), 0);
    EXPECT_EQ(Tweens::Kill(key), 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsAndTouchesNothing) {
    Object& o = Make();
    auto& tint = o.AddComponent<Tint>();
    int updates = 0, killed = 0;
    bool targetAliveAtKill = false;
    // A Ref doesn't keep its object alive and turns false once the object is gone, so it can be
    // asked in the callback and afterwards.
    Ref<Object> ref(o);
    Tweens::Move(o, {5, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnKill([&] {
        ++killed;
        targetAliveAtKill = static_cast<bool>(ref);
    });
    Tweens::Fade(tint, 0, 1);
    // The sequence belongs to another object and outlives its only member. It still runs out its
    // full second, which the last ten frames cover.
    Sequence s = Tweens::NewSequence(Make("Holder"));
    s.Append(Tweens::Scale(o, 2, 1));
    Tenths(2);
    World().Destroy(&o);
    Tenths(1);  // destroyed at the end of this frame
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(targetAliveAtKill);  // the kill came just before destruction
    EXPECT_FALSE(ref);
    const int seen = updates;
    Tenths(10);  // under ASan any touch of the freed object would be caught here
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);  // the sequence ran out without its member
}

/// Makes a tween as it goes, as a component may when its object is torn down.
class TweensOnDisable final : public Component {
public:
    // Called while the object is being torn down, possibly with the whole engine, so making,
    // changing and killing a tween must all work at that point.
    void OnDisable() override {
        Tween t = Tweens::Scale(GetObject(), 0, 1);
        t.SetEase(Ease::OutBack);
        Tweens::Kill(GetObject());
    }
};

// A plain TEST, since the engines have to be built and destroyed inside it.
TEST(TweenShutdown, TweensMadeWhileTheEngineGoesAreHarmlessAndGoWithTheNextEngine) {
    {
        Engine engine;
        engine.GetWorld().Create("A").AddComponent<TweensOnDisable>();
        // Still running when the block ends, so the engine goes with a tween under way.
        Tweens::Move(engine.GetWorld().Create("B"), {1, 1, 0}, 1);
        engine.Step(0.1);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    Engine next;
    Object& o = next.GetWorld().Create("C");
    Tweens::MoveX(o, 1, 0.1f).SetEase(Ease::Linear);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);  // nothing left over from the last engine
    next.Step(0.1);
    EXPECT_FLOAT_EQ(o.Position().x, 1);
}

TEST_F(TweenTest, DestroyedAtOnceIsCaughtWhenItsTweenNextMoves) {
    // Targets going at once while their tweens play, are keyed to them, are paused, or sit in a
    // paused sequence; the paused ones are looked at when they play again, frames later.
    Object& moved = Make("Moved");
    Object& key = Make("Key");
    Object& keyed = Make("Keyed");
    Object& paused = Make("Paused");
    Object& member = Make("Member");
    Object& holder = Make("Holder");
    Tween playing = Tweens::Move(moved, {5, 0, 0}, 1);
    // Two objects matter to this tween: the one it moves and the one it is keyed to. Losing the
    // key alone ends it, though the moved object lives on.
    Tween byKey = Tweens::MoveX(keyed, 1, 1).SetTarget(key);
    int updates = 0;
    Tween held = Tweens::Move(paused, {5, 0, 0}, 1).OnUpdate([&] { ++updates; });
    Tween placed = Tweens::Scale(member, 2, 1).OnUpdate([&] { ++updates; });
    Sequence s = Tweens::NewSequence(holder);
    s.Append(placed).Join(Tweens::MoveX(holder, 1, 2).SetEase(Ease::Linear));
    Tenths(1);
    held.Pause();
    s.Pause();
    Tenths(1);
    // Unlike Destroy, this doesn't wait for the end of the frame, so a tween meets a target that
    // is already gone.
    for (Object* o : {&moved, &key, &paused, &member}) World().DestroyImmediate(o);
    Tenths(3);
    EXPECT_FALSE(playing.IsActive());
    EXPECT_FALSE(byKey.IsActive());
    EXPECT_TRUE(keyed.IsAlive());
    // Taken before playing again, so that even a single update on a destroyed target would show.
    const int seen = updates;
    held.Play();
    s.Play();
    Tenths(1);  // under ASan any touch of the freed objects would be caught here
    EXPECT_EQ(updates, seen);
    EXPECT_FALSE(held.IsActive());
    EXPECT_FALSE(placed.IsActive());
    // The holder's move needs 2 s of play: 0.1 before the pause, 0.1 after it and 1.8 here. The
    // frames spent paused don't count.
    Tenths(18);
    EXPECT_NEAR(holder.Position().x, 1, 1e-4);  // the rest of the sequence played on
}

TEST_F(TweenTest, CallbacksSetLateOrReplacedByThemselvesAreCalled) {
    Object& o = Make();
    int first = 0, second = 0, completed = 0;
    Tween t = Tweens::MoveX(o, 1, 1).OnComplete([&] { ++completed; });
    Tenths(2);  // stepped with callbacks but no update callback
    // The callback replaces itself while it is running, so the running one must stay whole until
    // it returns. The new one takes over on the next frame: of three frames, one counts for first
    // and two for second.
    t.OnUpdate([&] {
        ++first;
        t.OnUpdate([&] { ++second; });
    });
    Tenths(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // An empty function takes the update callback away and leaves OnComplete in place.
    t.OnUpdate({});
    Tenths(6);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(completed, 1);
}

// Writes how the wait ended: 1 for completion, 2 for OperationCanceled, which Await throws for a
// killed tween as well as for a cancelled token. The int must outlive the task, as the coroutine
// keeps only its address.
Task<> Waiter(Tween t, CancellationToken token, int* state) {
    try {
        co_await t.Await(token);
        *state = 1;
    } catch (const OperationCanceled&) {
        *state = 2;
    }
}

// AwaitEnd tells the two apart: it returns false for a kill, written as 3, and throws only on
// cancellation, written as 2.
Task<> EndWaiter(Tween t, CancellationToken token, int* state) {
    try {
        *state = (co_await t.AwaitEnd(token)) ? 1 : 3;
    } catch (const OperationCanceled&) {
        *state = 2;
    }
}

TEST_F(TweenTest, AwaitingEndsAtCompletionAndKillAndCancellationKills) {
    Object& o = Make();
    int done = 0, killed = 0, cancelled = 0, endKilled = 0, endCancelled = 0;
    Tween a = Tweens::MoveX(o, 1, 0.5f);
    // Five seconds is far longer than the 0.7 s the test runs, so these four can't end by
    // completing.
    Tween b = Tweens::MoveY(o, 1, 5);
    Tween c = Tweens::MoveZ(o, 1, 5);
    Tween d = Tweens::ScaleX(o, 2, 5);
    Tween e = Tweens::ScaleY(o, 2, 5);
    CancellationSource source, endSource;
    Task<> ta = Waiter(a, {}, &done);
    Task<> tb = Waiter(b, {}, &killed);
    Task<> tc = Waiter(c, source.Token(), &cancelled);
    Task<> td = EndWaiter(d, {}, &endKilled);
    Task<> te = EndWaiter(e, endSource.Token(), &endCancelled);
    Tenths(1);
    b.Kill();
    d.Kill();
    source.Cancel();
    endSource.Cancel();
    Tenths(6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(cancelled, 2);
    EXPECT_FALSE(c.IsActive());  // cancelling the wait killed the tween
    EXPECT_EQ(endKilled, 3);
    EXPECT_EQ(endCancelled, 2);
    EXPECT_TRUE(e.IsActive());  // AwaitEnd leaves it running
}

TEST_F(TweenTest, RestartRewindAndCompleteWithAutoKillOff) {
    Object& o = Make();
    // With auto kill off a finished tween stays in the store, both complete and active, and can be
    // played again.
    Tween t = Tweens::MoveX(o, 2, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Tenths(10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    Tenths(5);
    EXPECT_NEAR(o.Position().x, 1, 1e-4);
    t.Rewind();
    EXPECT_FLOAT_EQ(o.Position().x, 0);
    // Rewind also stops the tween, so these frames don't move it.
    Tenths(3);
    EXPECT_FLOAT_EQ(o.Position().x, 0);
    // Goto writes the value at once, with no step needed: a quarter of the way to 2 is 0.5.
    t.Goto(0.25f);
    EXPECT_NEAR(o.Position().x, 0.5f, 1e-4);
    t.Complete();
    EXPECT_FLOAT_EQ(o.Position().x, 2);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
    Object& o = Make();
    std::vector<Tween> made;
    // The callback belongs to a tween in the very store it fills and clears. Code that steps
    // tweens must therefore not hold on to a place in the store across a callback.
    Tweens::MoveX(o, 1, 0.1f).OnComplete([&] {
        for (int i = 0; i < 100; ++i) made.push_back(Tweens::MoveY(o, 1, 0.1f));  // grows the store
        Tweens::Kill(o);
    });
    Tenths(1);
    EXPECT_EQ(made.size(), 100u);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, TemplateAnimationPlaysOnEnableAndIsKilledByItself) {
    Object& o = Make();
    // Turned off first, so that adding the component doesn't start the animation before its fields
    // are set.
    o.SetActive(false);
    auto& a = o.AddComponent<TweenAnimation>();
    a.kind = TweenKind::LocalMove;
    a.endValue = {0, 1, 0};
    a.relative = true;
    a.ease = Ease::Linear;
    a.loops = -1;
    a.loopType = LoopType::Yoyo;
    o.SetActive(true);
    // The duration is left at its default. With one second a pass, 1.5 s is halfway back, at 0.5.
    Tenths(15);
    EXPECT_NEAR(o.LocalPosition().y, 0.5f, 1e-4);
    // The animation's tween is keyed to the component itself, so it can be paused or killed
    // without reaching other tweens of the object.
    EXPECT_EQ(Tweens::Pause(a), 1);
    EXPECT_EQ(Tweens::Kill(a), 1);
    o.SetActive(false);
    o.SetActive(true);  // enabled again: it plays afresh
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    World().Destroy(&o);
    Tenths(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
