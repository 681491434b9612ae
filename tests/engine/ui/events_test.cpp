/*
 * Checks which element a pointer reaches and what a press then does. The first test asks
 * EventSystem::Raycast directly while siblings, groups, masks and canvases change around fixed
 * points. The others send presses, moves and releases to a Button and count its clicks through a
 * small component bound to the clicked event. Most go through the fixture's pointer calls; the
 * last pushes events into PointerQueue, where they take effect at the next Step.
 */
#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/ui/controls.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::UiTest;
using Type = engine::PointerEvent::Type;

namespace {

class EventsTest : public UiTest {};

TEST_F(EventsTest, RaycastFindsTheTopmostAndHonoursGroupsMasksAndCanvases) {
    auto& low = MakeCanvas(0);
    auto& back = MakeImage(low.GetObject(), "Back", {0, 0}, {400, 400});
    auto& front = MakeImage(low.GetObject(), "Front", {0, 0}, {200, 200});
    Layout();
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})), &front);  // the later sibling is drawn on top
    // x = 150 is outside the front image, which ends at 100, but inside the back one, which ends
    // at 200.
    EXPECT_EQ(EventSystem::Raycast(At({150, 0})), &back);
    EXPECT_EQ(EventSystem::Raycast(At({300, 0})), nullptr);
    EXPECT_FALSE(EventSystem::IsOverUi(At({300, 0})));

    // A group that does not block raycasts lets pointers through to what is below.
    auto& group = front.GetObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})), &back);
    group.blocksRaycasts = true;
    // The flag on the graphic itself has the same effect as the group's. The group is set to block
    // again first, so each is tested alone.
    front.raycastTarget = false;
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})), &back);
    front.raycastTarget = true;

    // A higher canvas wins; one without a raycaster is not touched.
    auto& high = MakeCanvas(5, false);
    auto& popup = MakeImage(high.GetObject(), "Popup", {0, 0}, {100, 100});
    Layout();
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})), &front);
    // Nothing else changes between the two checks, so it is the raycaster that brings the popup
    // into play.
    high.GetObject().AddComponent<GraphicRaycaster>();
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})), &popup);

    // A round mask hides the children outside its circle from pointers.
    auto& holder = MakeImage(high.GetObject(), "Holder", {0, 600}, {200, 200});
    holder.GetObject().AddComponent<Mask>().shape = MaskShape::Ellipse;
    auto& wide = MakeImage(holder.GetObject(), "Wide", {0, 0}, {400, 400});
    Layout();
    EXPECT_EQ(EventSystem::Raycast(At({0, 600})), &wide);
    // The circle has radius 100 around (0, 600). The point is 95 off on both axes, about 134 from
    // the centre, so neither the child nor the holder itself may catch it.
    EXPECT_EQ(EventSystem::Raycast(At({95, 695})), nullptr);  // in the square, outside the circle
    // Inside the child, which reaches x = 200, but outside the holder that masks it.
    EXPECT_EQ(EventSystem::Raycast(At({150, 600})), nullptr);

    // An unmask catches pointers everywhere but its hole.
    auto& shade = MakeElement(high.GetObject(), "Shade", {0, 0}, {1080, 1920});
    auto& unmask = shade.GetObject().AddComponent<Unmask>();
    // The target lies on the other, lower canvas, so the hole has to be matched by place and not
    // by parentage: 400 by 400 around the centre.
    unmask.target = Ref<RectTransform>(back.Element());
    Layout();
    // The shade is a later sibling of the popup and covers it, so without the hole it would win
    // here.
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})), &popup);  // through the hole to what is below
    EXPECT_EQ(EventSystem::Raycast(At({0, -600})), &unmask);
}

// Counts calls made through a member function bound to an event, the form of listener that takes a
// component and a method instead of a lambda.
struct Clicks : Component {
    int n = 0;
    void Count() { ++n; }
    static void Describe(Fields<Clicks>&) {}
};

TEST_F(EventsTest, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    auto& canvas = MakeCanvas();
    auto& image = MakeImage(canvas.GetObject(), "Button", {0, 0}, {300, 150});
    auto& button = image.GetObject().AddComponent<Button>();
    // The face covers the whole button and is drawn over it, so the pointer meets the face first
    // and the press has to find its way to the Button on the parent.
    auto& face = MakeImage(image.GetObject(), "Face", {0, 0}, {300, 150});
    button.face = Ref<RectTransform>(face.Element());
    button.targetGraphic = Ref<Graphic>(&face);
    auto& counter = image.GetObject().AddComponent<Clicks>();
    button.clicked.Add(&counter, &Clicks::Count);
    Layout();

    // The button spans 150 to each side and 75 up and down. The second case ends outside and the
    // third starts outside, so neither clicks. The last travels 280 units from side to side and
    // still clicks, because distance alone does not cancel a press.
    struct Case {
        Vec2 down, up;
        int clicks;
    } cases[] = {{{0, 0}, {20, 10}, 1}, {{0, 0}, {400, 0}, 0}, {{400, 0}, {0, 0}, 0}, {{-140, 0}, {140, 70}, 1}};
    for (auto& c : cases) {
        counter.n = 0;
        Tap(c.down, c.up);
        EXPECT_EQ(counter.n, c.clicks) << c.down.x << "," << c.up.x;
    }

    // Pressed, the face dips and darkens; released, it comes back.
    Pointer(Type::Down, {0, 0});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(face.Element()->anchoredPosition.y, -button.pressDepth);
    EXPECT_LT(face.DrawColor().r, 1);
    // The pointer is still down here. Leaving the button is enough to end the pressed look, before
    // any release.
    Pointer(Type::Move, {500, 0});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FLOAT_EQ(face.Element()->anchoredPosition.y, 0);
    Pointer(Type::Up, {500, 0});

    // Not interactable, through its own flag or a group above: no click.
    counter.n = 0;
    // The group sits on the canvas itself, so the lock comes from above while the button's own
    // flag is untouched.
    canvas.GetObject().AddComponent<CanvasGroup>().interactable = false;
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(counter.n, 0);
}

TEST_F(EventsTest, DraggingAScrollViewTakesThePressFromItsButton) {
    auto& canvas = MakeCanvas();
    auto& view = MakeImage(canvas.GetObject(), "View", {0, 0}, {600, 800});
    auto& scroll = view.GetObject().AddComponent<ScrollRect>();
    // The content is 2000 tall in a view of 800, which leaves it room to scroll.
    auto& content = MakeElement(view.GetObject(), "Content", {0, 0}, {600, 2000});
    scroll.content = Ref<RectTransform>(&content);
    auto& image = MakeImage(content.GetObject(), "Button", {0, 0}, {300, 150});
    auto& button = image.GetObject().AddComponent<Button>();
    auto& counter = image.GetObject().AddComponent<Clicks>();
    button.clicked.Add(&counter, &Clicks::Count);
    Layout();
    Pointer(Type::Down, {0, 0});
    Pointer(Type::Move, {0, 5});
    EXPECT_TRUE(button.IsPressed());  // within the threshold it is still a press
    // 60 units is past the drag threshold, so the scroll view takes over and the button gives up
    // its press, though the pointer has not left the button's 75 units.
    Pointer(Type::Move, {0, 60});
    EXPECT_TRUE(scroll.IsDragging());
    EXPECT_FALSE(button.IsPressed());
    Pointer(Type::Move, {0, 20});  // back over the button
    Pointer(Type::Up, {0, 20});
    // Released over the button, yet no click: a press lost to a drag does not come back when the
    // pointer returns.
    EXPECT_EQ(counter.n, 0);
}

TEST_F(EventsTest, FingersReachTheUiAndLearnWhatIsOverIt) {
    auto& canvas = MakeCanvas();
    auto& image = MakeImage(canvas.GetObject(), "Button", {0, 0}, {300, 150});
    auto& button = image.GetObject().AddComponent<Button>();
    auto& counter = image.GetObject().AddComponent<Clicks>();
    button.clicked.Add(&counter, &Clicks::Count);
    // One frame has to run before the question below, so that the button has its place on screen.
    Step();
    EXPECT_TRUE(Fingers::IsOverControls(At({0, 0})));
    EXPECT_FALSE(Fingers::IsOverControls(At({0, 500})));
    PointerQueue::Push(PointerEvent{Type::Down, 1, At({0, 0})});
    Step();
    EXPECT_TRUE(button.IsPressed());
    PointerQueue::Push(PointerEvent{Type::Move, 1, At({10, 5})});
    // Move and release are queued together and read in one Step; both must be handled in order for
    // the click to count.
    PointerQueue::Push(PointerEvent{Type::Up, 1, At({10, 5})});
    Step();
    EXPECT_EQ(counter.n, 1);
    EXPECT_FALSE(button.IsPressed());
}

}  // namespace
