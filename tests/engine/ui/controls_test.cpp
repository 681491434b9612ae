/*
 * Builds small canvas trees of controls, drives them with fixture taps, raw pointer events or
 * queued text, and checks the state that comes out. Positions are given in canvas units around the
 * centre, so an element's place and size tell directly which taps reach it. A tree needs a Layout
 * or Step before pointers are sent to it, since hits depend on finished rects. The group tests
 * read effective state by two roads: straight from the control after a change, and after a Step
 * where a tint or a deferred destroy has to catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/support/ui_fixture.h"
#include "engine/ui/text_input.h"

using namespace engine;
using testing_support::UiTest;
using Type = engine::PointerEvent::Type;

namespace {

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, AToggleGroupKeepsOneOnAndASliderFollowsThePointer) {
    auto& canvas = MakeCanvas();
    auto& groupObject = MakeElement(canvas.GetObject(), "Group", {0, 0}, {1000, 1000});
    auto& group = groupObject.GetObject().AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    // The toggles sit at x = -300, 0 and 300, each 200 wide, so a tap at x = 0 lies inside -100 to
    // 100 and reaches the middle one alone.
    for (int i = 0; i < 3; ++i) {
        auto& image = MakeImage(groupObject.GetObject(), "T" + std::to_string(i), {-300.0f + 300 * i, 300}, {200, 100});
        toggles[i] = &image.GetObject().AddComponent<Toggle>();
        toggles[i]->group = Ref<ToggleGroup>(&group);
    }
    // One toggle is on from the start, so the first tap has to do two things: turn the middle one
    // on and the first one off.
    toggles[0]->isOn = true;
    Step();
    Tap({0, 300}, {0, 300});
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    Tap({0, 300}, {0, 300});  // the one on stays on: the group allows no switching off
    EXPECT_TRUE(toggles[1]->isOn);
    // The same tap that changed nothing a moment ago now leaves the whole group with none on.
    group.allowSwitchOff = true;
    Tap({0, 300}, {0, 300});
    EXPECT_FALSE(toggles[1]->isOn);

    auto& track = MakeImage(canvas.GetObject(), "Track", {0, -300}, {600, 60});
    auto& slider = track.GetObject().AddComponent<Slider>();
    auto& area = MakeElement(track.GetObject(), "Area", {0, 0}, {0, 0});
    // The area fills the track and the handle is its child, so the handle's travel is the track's
    // full width, x from -300 to 300.
    area.Stretch();
    auto& handle = MakeElement(area.GetObject(), "Handle", {0, 0}, {40, 40});
    slider.handleRect = Ref<RectTransform>(&handle);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    Layout();
    float last = -1;
    Connection c = slider.valueChanged.Add([&](float v) { last = v; });
    // 0.42 of the way along 600 units is x = -48. On a range up to 10 that gives 4.2, which
    // wholeNumbers rounds to 4.
    Pointer(Type::Down, {-300 + 0.42f * 600, -300});
    EXPECT_FLOAT_EQ(slider.value, 4);
    Pointer(Type::Move, {200, -290});
    Pointer(Type::Move, {900, -290});  // past the end: the value stops at its maximum
    // The pointer is released far off the track, so the drag has to stay with the slider that took
    // the press. At x = 900 the raw share is 1200 / 600 = 2, held to 1.
    Pointer(Type::Up, {900, -290});
    EXPECT_FLOAT_EQ(slider.value, 10);
    EXPECT_FLOAT_EQ(last, 10);
    Layout();
    // At the maximum the handle's centre lies on the track's right edge. The Layout before this is
    // needed for its rect to show the new value.
    EXPECT_NEAR(handle.ScreenRect().Center().x, At({300, 0}).x, 1e-3f);
    // The listener refers to the local variable, so it is taken off before that goes out of scope.
    slider.valueChanged.Remove(c);
}

TEST_F(ControlsTest, AnInputFieldTakesTypedTextWhileFocusedAndSubmitsOnNewline) {
    auto& canvas = MakeCanvas();
    auto& box = MakeImage(canvas.GetObject(), "Box", {0, 0}, {600, 120});
    auto& field = box.GetObject().AddComponent<InputField>();
    field.characterLimit = 8;
    std::string submitted;
    field.submitted.Add([&](const std::string& s) { submitted = s; });
    Layout();
    TextInputQueue::Push({TextInputEvent::Type::Text, "lost"});  // nobody is focused: dropped
    // This Step has the queue read while no field is focused. Without it the text would still be
    // waiting when the tap below gives the field focus.
    Step();
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(TextInputQueue::Wanted());
    TextInputQueue::Push({TextInputEvent::Type::Text, "héllo"});
    TextInputQueue::Push({TextInputEvent::Type::Backspace, ""});
    TextInputQueue::Push({TextInputEvent::Type::Text, "o wörld"});
    // The three events are applied in the order pushed: "héllo", then "héll", then as much of "o
    // wörld" as fits. The result is 8 characters but 10 bytes, so a limit counted in bytes would
    // cut it short.
    Step();
    EXPECT_EQ(field.text, "héllo wö");  // multi-byte letters count once toward the limit
    TextInputQueue::Push({TextInputEvent::Type::Text, "\n"});
    Step();
    // The newline is taken as the signal to submit and does not become part of the text.
    EXPECT_EQ(submitted, "héllo wö");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(TextInputQueue::Wanted());
    // A press elsewhere ends the typing too.
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(field.IsFocused());
    // The box reaches only from y = -60 to 60, so this tap lands on nothing.
    Tap({0, 500}, {0, 500});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(ControlsTest, NestedGroupsMultiplyAlphaAndAnIgnoringGroupStartsAfresh) {
    auto& canvas = MakeCanvas();
    auto& outer = MakeElement(canvas.GetObject(), "Outer", {0, 0}, {100, 100});
    auto& inner = MakeElement(outer.GetObject(), "Inner", {0, 0}, {100, 100});
    auto& leaf = MakeElement(inner.GetObject(), "Leaf", {0, 0}, {100, 100});
    auto& a = outer.GetObject().AddComponent<CanvasGroup>();
    auto& b = inner.GetObject().AddComponent<CanvasGroup>();
    a.alpha = 0.5f;
    b.alpha = 0.4f;
    a.interactable = false;
    // 0.5 * 0.4 = 0.2. The inner group is still interactable itself, yet one group above that is
    // not is enough to lock the leaf.
    EXPECT_FLOAT_EQ(GroupStateOf(leaf.GetObject()).alpha, 0.2f);
    EXPECT_FALSE(GroupStateOf(leaf.GetObject()).interactable);
    b.ignoreParentGroups = true;
    // The inner group's own alpha still applies; only what lies above it is left out, so 0.4
    // remains and the outer lock is lifted.
    EXPECT_FLOAT_EQ(GroupStateOf(leaf.GetObject()).alpha, 0.4f);
    EXPECT_TRUE(GroupStateOf(leaf.GetObject()).interactable);
}

TEST_F(ControlsTest, AControlFollowsGroupsAddedAboveItRemovedOrLeftBehindWhenItMoves) {
    auto& canvas = MakeCanvas();
    auto& open = MakeElement(canvas.GetObject(), "Open", {0, 0}, {1000, 1000});
    auto& locked = MakeElement(canvas.GetObject(), "Locked", {0, 0}, {1000, 1000});
    // The button starts under the other branch, so this lock matters only once it is moved here.
    locked.GetObject().AddComponent<CanvasGroup>().interactable = false;
    auto& image = MakeImage(open.GetObject(), "Button", {0, 0}, {200, 100});
    auto& button = image.GetObject().AddComponent<Button>();
    int clicks = 0;
    button.clicked.Add([&] { ++clicks; });
    Layout();
    Step();
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(clicks, 1);

    auto& group = open.GetObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    // The tint is checked after a frame has run, unlike IsInteractable, which is read straight
    // after the group is switched off and must already be right.
    Step();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(image.StateTint(), button.disabledTint);
    group.SetEnabled(false);
    EXPECT_TRUE(button.IsInteractable());
    // Enabled again first, so that the destroy below removes a group that really locks the button,
    // and the change seen afterwards comes from its removal.
    group.SetEnabled(true);
    World().Destroy(&group);
    Step(2);  // it goes at the end of the first frame; the second shows the control usable again
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(image.StateTint(), Color{});

    // No group changes here, only the parent. The button has to notice the move by itself and take
    // on the groups of its new branch.
    image.GetObject().SetParent(&locked.GetObject());
    Step();
    EXPECT_FALSE(button.IsInteractable());
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(clicks, 1);
    image.GetObject().SetParent(&open.GetObject());
    // The button has already left this branch, so it survives, and must not go on answering for a
    // group that no longer exists.
    World().Destroy(&locked.GetObject());  // its group goes with it
    Step();
    EXPECT_TRUE(button.IsInteractable());
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AControlHearsAGroupFarAboveMoreNestedOnes) {
    auto& canvas = MakeCanvas();
    std::vector<CanvasGroup*> groups;  // nearest to the control last
    Object* parent = &canvas.GetObject();
    for (int i = 0; i < 6; ++i) {
        // Each level becomes the parent of the next, so the groups form one chain with the first
        // outermost and the sixth directly holding the button.
        parent = &MakeElement(*parent, "Level" + std::to_string(i), {0, 0}, {1000, 1000}).GetObject();
        groups.push_back(&parent->AddComponent<CanvasGroup>());
    }
    auto& button = MakeImage(*parent, "Button", {0, 0}, {200, 100}).GetObject().AddComponent<Button>();
    Step();
    EXPECT_TRUE(button.IsInteractable());
    groups.front()->interactable = false;  // the sixth above it
    // No Step comes between a flag and its check in this part: the answer has to follow the
    // groups' present values, however far up they are.
    EXPECT_FALSE(button.IsInteractable());
    groups[1]->ignoreParentGroups = true;  // the fifth: what is above it no longer counts
    EXPECT_TRUE(button.IsInteractable());
    // The outer lock is put back in force, so that only destroying that group can free the button.
    groups[1]->ignoreParentGroups = false;
    EXPECT_FALSE(button.IsInteractable());
    World().Destroy(groups.front());
    Step(2);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(ControlsTest, FadesActOnGraphicsAndGroups) {
    auto& canvas = MakeCanvas();
    auto& image = MakeImage(canvas.GetObject(), "Image", {0, 0}, {100, 100});
    auto& group = image.GetObject().AddComponent<CanvasGroup>();
    // Image and group share one object, and each fade must change its own alpha: the group going
    // to 0 leaves the image's colour at 0.25.
    Tweens::Fade(image, 0.25f, 0.1f);
    Tweens::Fade(group, 0, 0.1f);
    Step(12);
    EXPECT_NEAR(image.color.a, 0.25f, 1e-4f);
    EXPECT_NEAR(group.alpha, 0, 1e-4f);
}

}  // namespace
