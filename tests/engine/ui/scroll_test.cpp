/*
 * Drives scrolling through pointer events and stepped frames, first on a plain scroll view and
 * then on a list that recycles its cells. Frames matter here: gliding, springing back, tweens and
 * the refresh of cells are checked after Step has run. The content hangs from the top of the view,
 * so its y is 0 at the top, grows as the list scrolls on, and goes negative when it is pulled past
 * the top.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/label.h"
#include "engine/ui/recycling_scroll_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::UiTest;
using Type = engine::PointerEvent::Type;

namespace {

class ScrollTest : public UiTest {
protected:
    // Builds a view with content stretched across its width and pinned to its upper edge. The
    // anchors are set after the element is made, which turns its width of 0 into no difference
    // from the view's width. The recycling test passes a height of 0, as the list works out its
    // own length.
    ScrollRect& MakeList(Vec2 viewSize, float contentHeight) {
        auto& canvas = MakeCanvas();
        auto& view = MakeImage(canvas.GetObject(), "View", {0, 0}, viewSize);
        auto& scroll = view.GetObject().AddComponent<ScrollRect>();
        auto& content = MakeElement(view.GetObject(), "Content", {0, 0}, {0, contentHeight});
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0.5f, 1};
        scroll.content = Ref<RectTransform>(&content);
        Layout();
        return scroll;
    }
};

TEST_F(ScrollTest, AFlingGlidesAndSettlesAndAnOverpullSpringsBack) {
    auto& scroll = MakeList({600, 800}, 4000);
    // A quick upward drag over a few frames, then let go.
    Pointer(Type::Down, {0, -300});
    for (int i = 1; i <= 6; ++i) {
        Pointer(Type::Move, {0, -300 + i * 60.0f});
        Step();
    }
    Pointer(Type::Up, {0, 60});
    float released = scroll.ContentPosition().y;
    EXPECT_GT(scroll.Velocity().y, 1000);
    Step(30);
    float glided = scroll.ContentPosition().y;
    EXPECT_GT(glided, released + 200);  // inertia carries it on
    Step(300);
    // An exact zero: the glide has to end, not merely become too slow to notice.
    EXPECT_EQ(scroll.Velocity(), Vec2(0));  // and it comes to rest
    float rest = scroll.ContentPosition().y;
    Step(10);
    EXPECT_FLOAT_EQ(scroll.ContentPosition().y, rest);

    // Pulled down past the top, it resists, then returns to the top when released.
    scroll.SetContentPosition({0, 0});
    Step();
    Pointer(Type::Down, {0, 0});
    Pointer(Type::Move, {0, -20});
    Pointer(Type::Move, {0, -400});
    Step();
    float pulled = scroll.ContentPosition().y;
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -400);  // less than the pointer moved
    Pointer(Type::Up, {0, -400});
    Step(60);
    EXPECT_NEAR(scroll.ContentPosition().y, 0, 0.5f);
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
    // Clamped never leaves the edge at all.
    scroll.movementType = MovementType::Clamped;
    Pointer(Type::Down, {0, 0});
    Pointer(Type::Move, {0, -20});
    Pointer(Type::Move, {0, -400});
    // No Step runs after the moves, so the clamp has to act while the pointer is handled.
    EXPECT_NEAR(scroll.ContentPosition().y, 0, 0.01f);
    Pointer(Type::Up, {0, -400});
}

// Serves 235 cells of two sizes and notes the address of each cell handed out. A reused cell has
// the same address and adds nothing to the set, so its size is the number of different objects
// used.
class Numbers : public RecyclingDataSource {
public:
    explicit Numbers(Object& cellTemplate) : template_(cellTemplate) {}
    int CellCount(RecyclingScrollView&) override { return 235; }
    float CellSize(RecyclingScrollView&, int index) override { return index % 5 == 0 ? 160.0f : 100.0f; }
    Object& CellAt(RecyclingScrollView& view, int index) override {
        Object& cell = view.GetCell(template_);
        cell.GetComponentInChildren<Label>()->SetText(std::to_string(index));
        made.insert(&cell);
        return cell;
    }
    std::set<Object*> made;

private:
    Object& template_;
};

TEST_F(ScrollTest, ARecyclingListOf235KeepsOnlyTheVisibleCellsAlive) {
    auto& scroll = MakeList({600, 800}, 0);
    auto& list = scroll.GetObject().AddComponent<RecyclingScrollView>();
    // With nothing kept ready outside the view the cell counts below are exact.
    list.lookAhead = 0;
    auto& cellTemplate = MakeElement(scroll.GetObject(), "CellTemplate", {0, 0}, {600, 100});
    cellTemplate.GetObject().AddComponent<Label>();
    cellTemplate.GetObject().SetActive(false);
    Numbers numbers(cellTemplate.GetObject());
    list.SetDataSource(&numbers);
    list.ReloadData();
    Step();
    // 800 units of view: 160 + 100 * 4 + 160 + 100 ... cells 0 to 6 reach past 800.
    EXPECT_EQ(list.CellCount(), 235);
    // Every fifth cell, from 0 to 230, is tall: 47 of 160 and 188 of 100, together 26320 units.
    EXPECT_FLOAT_EQ(list.ContentLength(), 47 * 160 + 188 * 100);
    EXPECT_EQ(list.ActiveCellCount(), 7);
    EXPECT_NE(list.GetCellAt(0), nullptr);
    EXPECT_EQ(list.GetCellAt(7), nullptr);

    // Jumping far in shows the cells there and recycles the rest: no new objects beyond a view.
    list.JumpToDataIndex(200);
    Step();
    EXPECT_FLOAT_EQ(list.ScrollPosition(), list.CellOffset(200));
    ASSERT_NE(list.GetCellAt(200), nullptr);
    EXPECT_EQ(list.GetCellAt(200)->GetComponentInChildren<Label>()->Text(), "200");
    EXPECT_EQ(list.GetCellAt(0), nullptr);
    // Seven neighbouring cells can take as little as 760 units, leaving room for a part of one
    // more at both ends, so nine is the most that 800 units can touch.
    EXPECT_LE(list.ActiveCellCount(), 9);

    // Scroll all the way with a tween; the objects made stay a screenful.
    auto done = list.MoveToDataIndex(0, 0, 0.2f);
    Step(5);
    EXPECT_FALSE(done.IsDone());
    Step(10);
    EXPECT_TRUE(done.IsDone());
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0);
    for (int i = 0; i < 235; i += 3) {
        list.JumpToDataIndex(i);
        Step();
        EXPECT_LE(list.ActiveCellCount(), 9);
    }
    EXPECT_LE(numbers.made.size(), 20u);
    int live = 0;
    // Cells put back for reuse may stay under the content but must be inactive, so the active
    // children have to match the list's own count.
    for (auto& child : scroll.content->GetObject().Children()) live += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(live, list.ActiveCellCount());
}

}  // namespace
