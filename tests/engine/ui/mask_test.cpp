/*
 * Checks the iris and the unmask hole both by their geometry and by the pixels they leave. Each
 * test draws its canvas with the software list onto white, so a light pixel means open and a dark
 * one means covered. A list keeps what was drawn into it, so each state that is compared gets a
 * fresh one.
 */
#include <gtest/gtest.h>

#include "engine/ui/mask.h"
#include "engine/ui/support/soft_draw_list.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::SoftDrawList;
using testing_support::UiTest;

namespace {

class MaskTest : public UiTest {};

TEST_F(MaskTest, TheIrisIsOpenAtNoCutoffAndShutAtTheClosedCutoff) {
    auto& canvas = MakeCanvas();
    auto& focus = MakeElement(canvas.GetObject(), "Door", {300, -500}, {100, 200});
    auto& iris = MakeElement(canvas.GetObject(), "Iris", {0, 0}, {0, 0}).GetObject().AddComponent<SoftIris>();
    iris.focus = Ref<Object>(&focus.GetObject());
    iris.on = true;
    Layout();
    Rect screen = Canvas::ScreenArea();
    // Sets the cutoff as a side effect and redraws the whole canvas, so the iris keeps the last
    // cutoff asked for.
    auto coverage = [&](float cutoff, Vec2 at) {
        iris.cutoff = cutoff;
        SoftDrawList list(1080, 1920, Color{1, 1, 1, 1});
        canvas.Draw(list);
        // White under ink: 0 where open, 1 where the iris is solid.
        return (1 - list.At(static_cast<int>(at.x), static_cast<int>(at.y)).r) / (1 - Color::Rgb(0x2E2440).r);
    };
    Vec2 centre;
    float radius;
    iris.cutoff = 0;
    iris.OpenCircle(screen, centre, radius);
    EXPECT_NEAR(centre.x, 840, 1e-3f);
    EXPECT_NEAR(centre.y, 460, 1e-3f);
    // The door is right of and below the centre, which makes the upper left corner the farthest
    // from it, and so the last one an opening circle would clear.
    for (Vec2 corner : {Vec2(1, 1), Vec2(1078, 1918), Vec2(1, 1918)}) EXPECT_LT(coverage(0, corner), 0.01f);
    // Closing shrinks the circle steadily onto the door.
    float last = 1e9f;
    for (float c : {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}) {
        iris.cutoff = c;
        iris.OpenCircle(screen, centre, radius);
        EXPECT_LT(radius, last);
        last = radius;
    }
    EXPECT_FLOAT_EQ(last, 0);
    EXPECT_GT(coverage(2.5f, {840, 460}), 0.95f);
    EXPECT_GT(coverage(2.5f, {10, 1900}), 0.95f);
    EXPECT_LT(coverage(1.0f, {840, 460}), 0.01f);  // the door stays in view on the way
    iris.on = false;
    // The cutoff is the closed one again, so a clear pixel here can come only from the iris being
    // off.
    EXPECT_LT(coverage(2.5f, {10, 1900}), 0.01f);
}

TEST_F(MaskTest, AnUnmaskHoleFollowsItsTarget) {
    auto& canvas = MakeCanvas();
    auto& target = MakeElement(canvas.GetObject(), "Target", {-200, 300}, {200, 100});
    auto& shade = MakeElement(canvas.GetObject(), "Shade", {0, 0}, {0, 0});
    shade.Stretch();
    auto& unmask = shade.GetObject().AddComponent<Unmask>();
    unmask.color = Color::Rgb(0x2E2440);
    unmask.target = Ref<RectTransform>(&target);
    unmask.padding = 10;
    Layout();
    SoftDrawList list(1080, 1920, Color{1, 1, 1, 1});
    canvas.Draw(list);
    // The target's centre is at (540 - 200, 960 + 300) = (340, 1260). It is 200 wide, so its left
    // edge is at 240 and the padding moves the hole's edge to 230, between the samples at 235 and
    // 220.
    EXPECT_GT(list.At(340, 1260).r, 0.99f);   // inside the hole
    EXPECT_GT(list.At(235, 1260).r, 0.99f);   // in the padding
    EXPECT_LT(list.At(220, 1260).r, 0.2f);    // beyond it
    target.SetAnchoredPosition({200, -300});  // the hole goes with it
    Layout();
    SoftDrawList moved(1080, 1920, Color{1, 1, 1, 1});
    canvas.Draw(moved);
    EXPECT_LT(moved.At(340, 1260).r, 0.2f);
    EXPECT_GT(moved.At(740, 660).r, 0.99f);
}

}  // namespace
