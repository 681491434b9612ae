/*
 * Drives the finger tracker with hand-made pointer events and checks what it reports, from taps
 * and swipes to selecting, dragging and shaking. Pushed events wait in PointerQueue until Step
 * runs a frame, so several pushes before one Step belong to the same frame. The fixture writes
 * each finger event to a list as a word and the finger's index, which lets tests compare order as
 * well as number. World positions depend on the fixture's camera, which puts the origin at pixel
 * (270, 480).
 */
#include "engine/input/fingers.h"

#include <gtest/gtest.h>

#include "engine/input/drag_translate.h"
#include "engine/input/motion.h"
#include "engine/input/pointer_events.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;
using Type = PointerEvent::Type;

/// A 540 by 960 window (0.02 units a pixel) and a record of every finger event.
class FingersTest : public testing_support::EngineTest {
protected:
    FingersTest() {
        Object& eye = World().Create("Camera");
        eye.SetPosition({0, 0, -5});
        camera = &eye.AddComponent<Camera>();
        camera->FitTo(540, 960);
        Fingers::Attach();
        Fingers::FingerDown().Add([this](const Finger& f) { heard.push_back("down " + Id(f)); });
        Fingers::FingerUpdate().Add([this](const Finger& f) { heard.push_back("update " + Id(f)); });
        Fingers::FingerUp().Add([this](const Finger& f) { heard.push_back("up " + Id(f)); });
        Fingers::FingerTap().Add([this](const Finger& f) {
            heard.push_back("tap " + Id(f));
            last = f;
        });
        Fingers::FingerSwipe().Add([this](const Finger& f) {
            heard.push_back("swipe " + Id(f));
            last = f;
        });
    }
    static std::string Id(const Finger& f) { return std::to_string(f.index); }
    void Push(Type type, int id, Vec2 at) { PointerQueue::Push(PointerEvent{type, id, at}); }
    /// Down at `from`, along to `to` in `frames` frames of 1/60 s, up there.
    void Stroke(Vec2 from, Vec2 to, int frames, int id = 1) {
        // The press and the lift each take a frame of their own, so a stroke of 6 frames runs 8
        // steps.
        Push(Type::Down, id, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // The cast keeps the division out of integers, where i / frames would be 0 until the
            // last frame.
            Push(Type::Move, id, from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
        Push(Type::Up, id, to);
        Step();
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }

    Camera* camera = nullptr;
    std::vector<std::string> heard;
    // A copy of the finger from the latest tap or swipe, usable after the tracker has dropped the
    // finger itself.
    Finger last;
};

TEST_F(FingersTest, TapsAreShortAndStillSwipesAreQuickFlicks) {
    struct Case {
        const char* name;
        Vec2 move;
        int frames;
        const char* expected;  // "tap", "swipe" or ""
    };
    // The checks after the loop read the finger of the last tap or swipe, so the flick up has to
    // stay the last case.
    const Case cases[] = {
        {"still and short", {0, 0}, 6, "tap"}, {"a little slide", {40, 0}, 6, "tap"},
        {"still and long", {0, 0}, 30, ""},    {"a quick flick", {150, 0}, 6, "swipe"},
        {"a slow drag", {150, 0}, 60, ""},     {"a flick up after a long hold", {0, 400}, 60, "swipe"},
    };
    for (const Case& c : cases) {
        heard.clear();
        // Stroke moves at an even pace and cannot hold first, so this case makes its own events.
        if (std::string(c.name) == "a flick up after a long hold") {
            // Held still for a second, then 400 pixels in a tenth.
            Push(Type::Down, 1, {270, 300});
            Step(60);
            // The touch lasts longer than the slow drag, yet counts as a swipe: the speed near the
            // end decides, not the average over the whole touch.
            for (int i = 1; i <= 6; ++i) {
                Push(Type::Move, 1, Vec2(270, 300) + c.move * (i / 6.0f));
                Step();
            }
            Push(Type::Up, 1, Vec2(270, 300) + c.move);
            Step();
        } else {
            Stroke({270, 300}, Vec2(270, 300) + c.move, c.frames);
        }
        const std::string expected = c.expected;
        EXPECT_EQ(Count("tap 1"), expected == "tap" ? 1 : 0) << c.name;
        EXPECT_EQ(Count("swipe 1"), expected == "swipe" ? 1 : 0) << c.name;
        EXPECT_EQ(Count("up 1"), 1) << c.name;
    }
    // The swipe's delta is the whole stroke.
    EXPECT_EQ(last.SwipeScreenDelta(), Vec2(0, 400));
    EXPECT_EQ(last.Direction(), SwipeDirection::Up);
}

TEST_F(FingersTest, ThresholdsScaleWithTheWindowAndAnInstantTouchIsATap) {
    camera->FitTo(1080, 1920);  // twice the pixels: a flick must go twice as far
    // These 150 pixels were a swipe in the smaller window. Here they amount to 75 of its pixels,
    // while the 250 below amount to 125.
    Stroke({500, 600}, {650, 600}, 6);
    EXPECT_EQ(Count("swipe 1"), 0);
    Stroke({500, 600}, {750, 600}, 6);
    EXPECT_EQ(Count("swipe 1"), 1);
    heard.clear();
    Push(Type::Down, 3, {200, 200});
    Push(Type::Up, 3, {200, 200});
    Step();
    // Even when press and lift share a frame, the finger gets its update between them, and the tap
    // comes after the up.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 3", "update 3", "up 3", "tap 3"}));
}

TEST_F(FingersTest, EventsComeInFrameOrderAndUpdatesOncePerFramePerFinger) {
    Push(Type::Down, 1, {100, 100});
    Step();
    Push(Type::Down, 2, {400, 400});
    Push(Type::Move, 1, {110, 100});
    Push(Type::Move, 1, {120, 100});  // two moves in a frame: still one update
    Step();
    Push(Type::Up, 1, {120, 100});
    Step();
    Step();
    // By frame: down 1, update 1; then down 2 and an update for each finger; then both updates
    // again, up 1 and tap 1; then update 2 alone. A finger is still updated in the frame it lifts.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 1", "update 1", "down 2", "update 1", "update 2", "update 1",
                                               "update 2", "up 1", "tap 1", "update 2"}));
    const Finger* second = Fingers::Find(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->down);
    EXPECT_EQ(Fingers::Find(1), nullptr);  // gone the frame after its lift
    EXPECT_EQ(Fingers::All().size(), 1u);
}

TEST_F(FingersTest, FingerKnowsWhereItIsInTheWorld) {
    Push(Type::Down, 0, {270, 480});
    Step();
    Push(Type::Move, 0, {320, 480});
    Step();
    const Finger* f = Fingers::Find(0);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->GetWorldPosition().x, 1, 1e-4);  // 50 pixels right of the centre
    EXPECT_NEAR(f->GetStartWorldPosition().x, 0, 1e-4);
    // The delta covers one frame's move, here the whole 50 pixels or 1 unit.
    EXPECT_NEAR(f->GetWorldDelta().x, 1, 1e-4);
    // The finger is off centre, yet its ray runs straight along z, parallel to the camera's view.
    EXPECT_EQ(f->GetRay().direction, Vec3(0, 0, 1));
    // Age starts at zero in the frame of the press, so one step later it is a single frame.
    EXPECT_NEAR(f->age, 1.0f / 60, 1e-5);
}

TEST_F(FingersTest, AFingerLiftedOutsideTheWindowStaysOnTheEdgeAndDoesNotTap) {
    Push(Type::Down, 0, {500, 480});
    Step();
    Push(Type::Move, 0, {700, 480});
    Step();
    // The pointer went to x = 700 and is held at the window's width, 540.
    EXPECT_FLOAT_EQ(Fingers::Find(0)->screenPosition.x, 540);
    Push(Type::Up, 0, {900, 480});
    Step();
    EXPECT_EQ(Count("up 0"), 1);
    EXPECT_EQ(Count("tap 0"), 0);
    // Find still returns the finger here because this is the frame of its lift.
    EXPECT_TRUE(Fingers::Find(0)->releasedOutside);
    // A hovering mouse is no finger; losing focus ends a held one without a tap.
    Push(Type::Move, 0, {100, 100});
    Push(Type::Down, 1, {100, 100});
    Step();
    Engine().Focus(false);
    Step();
    EXPECT_EQ(Count("up 1"), 1);
    EXPECT_EQ(Count("tap 1"), 0);
    // The one left is finger 1, in its lift frame. Finger 0 has gone, and its hovering move made
    // no new finger.
    EXPECT_EQ(Fingers::All().size(), 1u);
}

TEST_F(FingersTest, ADownForAFingerStillDownEndsTheOldOne) {
    Push(Type::Down, 1, {100, 100});
    Step();
    Push(Type::Down, 1, {300, 300});  // the lift was lost
    Step();
    EXPECT_EQ(Count("down 1"), 2);
    EXPECT_EQ(Count("up 1"), 1);
    // The old touch was short and still, but a forced end is no tap.
    EXPECT_EQ(Count("tap 1"), 0);
    EXPECT_EQ(Fingers::Find(1)->startScreenPosition, Vec2(300, 300));
}

TEST_F(FingersTest, SelectionTheOverControlsFlagAndDragKeepingTheGrabOffset) {
    Fingers::SetControlsTest([](Vec2 p) { return p.y > 900; });
    Object& far = World().Create("Far");
    far.SetPosition({0, 0, 1});
    auto& farSel = far.AddComponent<Selectable>();
    Object& box = World().Create("Box");
    box.SetPosition({1, 2, 0});
    box.SetLocalScale({2, 2, 1});  // the unit box covers 2 by 2 units
    auto& sel = box.AddComponent<Selectable>();
    box.AddComponent<DragTranslate>();
    int selected = 0, deselected = 0;
    sel.selected.Add([&] { ++selected; });
    sel.deselected.Add([&] { ++deselected; });

    // The box covers x 0 to 2 and y 1 to 3, so this point is inside it, 0.6 right of and 0.5 above
    // its centre. That offset must survive the drag.
    const Vec2 grab = camera->WorldToScreen({1.6f, 2.5f, 0});
    Push(Type::Down, 1, grab);
    Step();
    EXPECT_TRUE(sel.IsSelected());
    EXPECT_FALSE(farSel.IsSelected());  // the far one lies behind
    EXPECT_EQ(sel.SelectingFinger(), Fingers::Find(1));
    for (int i = 1; i <= 10; ++i) {
        // Each position is counted from the grab point, not the previous move. The last is 100
        // pixels right and 50 down, taking the box from (1, 2) to (3, 1).
        Push(Type::Move, 1, grab + Vec2(10.0f * i, -5.0f * i));
        Step();
    }
    const Vec3 under = Fingers::Find(1)->GetWorldPosition();
    EXPECT_NEAR(under.x - box.Position().x, 0.6f, 1e-4);
    EXPECT_NEAR(under.y - box.Position().y, 0.5f, 1e-4);
    sel.Deselect();
    // Going back to the grab point would return the box to x = 1 if it were still being dragged.
    Push(Type::Move, 1, grab);
    Step();
    EXPECT_NEAR(box.Position().x, 3, 1e-4);  // deselected: the finger no longer moves it
    Push(Type::Up, 1, grab);
    Step();
    // The lift after Deselect must not raise a second deselected event.
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(deselected, 1);

    // Coming down on the controls selects nothing, and the finger says so.
    Push(Type::Down, 2, camera->WorldToScreen(box.Position()) + Vec2(0, 0));
    // The press is only queued so far. The controls are tested when Step handles it, so a test set
    // here still applies.
    Fingers::SetControlsTest([](Vec2) { return true; });
    Step();
    EXPECT_TRUE(Fingers::Find(2)->startedOverGui);
    EXPECT_FALSE(sel.IsSelected());
}

TEST_F(FingersTest, DampedDragCatchesUpAndGlidesOnWithInertia) {
    Object& box = World().Create("Box");
    box.AddComponent<Selectable>();
    auto& drag = box.AddComponent<DragTranslate>();
    drag.damping = 10;
    drag.inertia = 0.5f;
    Push(Type::Down, 1, {270, 480});
    Step();
    Push(Type::Move, 1, {320, 480});  // one unit right
    Step();
    const float first = box.Position().x;
    // With damping, one frame covers only part of the unit the finger moved; the 60 frames below
    // close the gap.
    EXPECT_GT(first, 0.1f);
    EXPECT_LT(first, 0.9f);
    Step(60);
    EXPECT_NEAR(box.Position().x, 1, 1e-3);
    Push(Type::Move, 1, {370, 480});
    Step();
    Push(Type::Up, 1, {370, 480});
    Step();
    // The finger stopped at x = 2 with the box still catching up, so ending beyond 2 takes inertia
    // and not just the end of the chase.
    box.GetComponent<Selectable>()->Deselect();
    Step(120);
    EXPECT_GT(box.Position().x, 2);  // released mid-way, it glides past where the finger stopped
}

TEST_F(FingersTest, DeselectOnUpAndNearestOfOverlappingSelectables) {
    Object& back = World().Create("Back");
    back.SetPosition({0, 0, 0.5f});
    auto& backSel = back.AddComponent<Selectable>();
    Object& front = World().Create("Front");
    auto& frontSel = front.AddComponent<Selectable>();
    frontSel.shape = SelectShape::Circle;
    frontSel.deselectOnUp = true;
    Push(Type::Down, 0, {270, 480});
    Step();
    // Both objects are centred under the finger; the front one wins by being nearer the camera, at
    // z = 0 against 0.5.
    EXPECT_TRUE(frontSel.IsSelected());
    EXPECT_FALSE(backSel.IsSelected());
    Push(Type::Up, 0, {270, 480});
    Step();
    EXPECT_FALSE(frontSel.IsSelected());
    // Outside the circle but inside the back one's box.
    Push(Type::Down, 0, camera->WorldToScreen({0.45f, 0.45f, 0}));
    Step();
    // The point (0.45, 0.45) is about 0.64 from the centre, past a circle of radius 0.5 but within
    // a box reaching 0.5 each way.
    EXPECT_TRUE(backSel.IsSelected());
    EXPECT_FALSE(frontSel.IsSelected());
}

TEST_F(FingersTest, ShakesFromTheDeviceAndFromAShakenPointer) {
    int shakes = 0;
    DeviceMotion::Shaken().Add([&] { ++shakes; });
    EXPECT_NEAR(glm::length(DeviceMotion::Acceleration()), 1, 1e-4);
    PointerQueue::Push(DeviceEvent{DeviceEvent::Type::Shake, Vec3(0), 0});
    Step();
    // At rest the acceleration has length 1. A shake lifts it above 3 for a while, and 12 frames
    // later it has settled again.
    EXPECT_GT(glm::length(DeviceMotion::Acceleration()), 3);
    Step(12);
    EXPECT_NEAR(glm::length(DeviceMotion::Acceleration()), 1, 1e-4);
    EXPECT_EQ(shakes, 1);

    // Back and forth, 60 pixels a frame, holding the mouse.
    Push(Type::Down, 0, {270, 480});
    Step();
    // The first move is 60 pixels, from 270 to 330; each later one swings 120, between 330 and
    // 210.
    for (int i = 0; i < 8; ++i) {
        Push(Type::Move, 0, {i % 2 ? 210.0f : 330.0f, 480});
        Step();
    }
    // One more than before: the eight swings together count as a single shake.
    EXPECT_EQ(shakes, 2);
    // A slow wiggle is no shake.
    Push(Type::Up, 0, {270, 480});
    Push(Type::Down, 1, {270, 480});
    Step();
    // Many more reversals than above, but only 10 pixels apart, so the number of turns alone must
    // not trigger a shake.
    for (int i = 0; i < 40; ++i) {
        Push(Type::Move, 1, {270.0f + (i % 2 ? -5.0f : 5.0f), 480});
        Step();
    }
    EXPECT_EQ(shakes, 2);
}

}  // namespace
