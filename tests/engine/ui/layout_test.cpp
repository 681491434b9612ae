/*
 * Checks where UI rectangles end up after a layout pass, against positions worked out by hand. The
 * tests build a small tree under a canvas, set anchors, transforms, scaling or group settings, run
 * Layout and read the rectangles back. ScreenRect answers in window pixels and RectIn relative to
 * another element, both with y growing upwards. Changes to anchors, sizes or the screen need a
 * Layout before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsPivotsAndSizesPlaceTheRectangle) {
    // Parent: 400 x 200 centred on a 1080 x 1920 canvas, so its lower left is at (340, 860).
    struct Case {
        // With equal anchors sizeDelta is the size itself; with spread anchors it is added to the
        // span between them. In the fifth case the span is the whole 400 x 200 parent, so {-40,
        // -20} gives 360 x 180, and the centred pivot puts the corner at 340 + 20 = 360 and 860 +
        // 10 = 870.
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;  // window pixels
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {350, 880, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {640, 1010, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {340, 860, 400, 200}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {360, 870, 360, 180}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {340, 990, 400, 60}},
        {{0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {5, 5}, {0, 0}, {445, 865, 200, 100}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {540, 910, 100, 50}},
    };
    auto& canvas = MakeCanvas();
    auto& parent = MakeElement(canvas.GetObject(), "Parent", {0, 0}, {400, 200});
    auto& child = MakeElement(parent.GetObject(), "Child", {0, 0}, {0, 0});
    for (const auto& c : cases) {
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.position;
        child.sizeDelta = c.sizeDelta;
        Layout();
        Rect r = child.ScreenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
    }
}

TEST_F(LayoutTest, ScalerMatchesTheReferenceAndObjectTransformsTurnElements) {
    Canvas::SetScreenSize(540, 960);
    auto& canvas = MakeCanvas();
    auto& e = MakeElement(canvas.GetObject(), "E", {100, 0}, {200, 100});
    Layout();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    // At half scale the centre lies at 270 + 100 * 0.5 = 320, and the 200 x 100 element covers 100
    // x 50 pixels around it.
    EXPECT_EQ(e.ScreenRect(), (Rect{270 + 50 - 50, 480 - 25, 100, 50}));
    // A quarter turn about the pivot and a double size: 100 x 200 units, so 50 x 100 pixels.
    e.GetObject().SetLocalEulerAngles({0, 0, 90});
    e.GetObject().SetLocalScale({2, 1, 1});
    // The scale works along the element's own x axis before the turn: 200 x 100 becomes 400 x 100,
    // turned 100 x 400, which is 50 x 200 pixels. No Layout runs in between, so ScreenRect must
    // read the object's transform directly.
    Rect r = e.ScreenRect();
    EXPECT_NEAR(r.width, 50, 1e-3f);
    EXPECT_NEAR(r.height, 200, 1e-3f);
    EXPECT_NEAR(r.Center().x, 320, 1e-3f);
    // Moving the object moves the element: layout folds it into the anchored position.
    e.GetObject().SetLocalEulerAngles({0, 0, 0});
    e.GetObject().SetLocalScale({1, 1, 1});
    e.GetObject().SetLocalPosition(e.GetObject().LocalPosition() + Vec3(0, 40, 0));
    Layout();
    EXPECT_EQ(e.anchoredPosition, Vec2(100, 40));

    // Moved to another parent where it stands, it stays there on screen.
    auto& other = MakeElement(canvas.GetObject(), "Other", {-200, 300}, {300, 300});
    e.anchorMin = e.anchorMax = Vec2(1, 0);
    Layout();
    Rect before = e.ScreenRect();
    // The same anchors mean a different point in the new parent, so the anchored position has to
    // be worked out again to keep the rectangle still.
    e.GetObject().SetParent(&other.GetObject(), true);
    Layout();
    EXPECT_EQ(e.ScreenRect(), before);

    // A wide window: Expand keeps the whole reference in view (scale by height).
    Canvas::SetScreenSize(1920, 1920);
    Layout();
    // The height ratio 1920 / 1920 is smaller than the width ratio 1920 / 1080, and Expand takes
    // the smaller.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    canvas.scaleMode = ScaleMode::MatchWidthOrHeight;
    canvas.matchWidthOrHeight = 0;
    Layout();
    EXPECT_NEAR(canvas.ScaleFactor(), 1920.0f / 1080, 1e-4f);
}

TEST_F(LayoutTest, GroupsStackRowsColumnsAndGrids) {
    auto& canvas = MakeCanvas();
    auto& column = MakeElement(canvas.GetObject(), "Column", {0, 0}, {300, 100});
    auto& v = column.GetObject().AddComponent<VerticalLayoutGroup>();
    v.spacing = 10;
    v.padding = {5, 5, 5, 20};
    v.fitContent = true;
    for (int i = 0; i < 3; ++i) MakeElement(column.GetObject(), "Row" + std::to_string(i), {0, 0}, {50, 40});
    Layout();
    EXPECT_FLOAT_EQ(column.Size().y, 20 + 3 * 40 + 2 * 10 + 5);
    Rect top = column.GetObject().Child(0)->GetComponent<RectTransform>()->RectIn(column);
    Rect third = column.GetObject().Child(2)->GetComponent<RectTransform>()->RectIn(column);
    EXPECT_NEAR(top.y + top.height, column.GetRect().y + column.GetRect().height - 20, 1e-3f);
    EXPECT_NEAR(top.width, 290, 1e-3f);  // stretched across inside the padding
    EXPECT_NEAR(top.y - (third.y + third.height), 2 * 10 + 40, 1e-3f);

    auto& grid = MakeElement(canvas.GetObject(), "Grid", {0, 0}, {330, 400});
    auto& g = grid.GetObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 80};
    g.spacing = {10, 10};
    for (int i = 0; i < 7; ++i) MakeElement(grid.GetObject(), "Cell" + std::to_string(i), {0, 0}, {1, 1});
    Layout();
    // Three cells and two gaps take 320 of the 330 units and a fourth would need 430, so seven
    // cells fill three rows.
    EXPECT_EQ(g.GridShape(7, 330, 400), Vec2(3, 3));
    Rect fourth = grid.GetObject().Child(3)->GetComponent<RectTransform>()->RectIn(grid);
    EXPECT_NEAR(fourth.x, grid.GetRect().x, 1e-3f);  // second row, first column
    EXPECT_NEAR(fourth.y, grid.GetRect().y + 400 - 80 - 10 - 80, 1e-3f);
    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 2;
    EXPECT_EQ(g.GridShape(7, 330, 400), Vec2(2, 4));
}

}  // namespace
