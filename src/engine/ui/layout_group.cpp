/*
 * Computes where a group's children go and writes that into their rect transforms. An Arrange call
 * collects the active children, measures what they take up, resizes the group if fitContent is
 * set, and then hands a corner and a size per child to Place. Offsets are measured from the
 * group's upper left with y down, while AlignmentPoint and the transforms have y up, hence the 1 -
 * align.y terms. The resize has to come before the free room is read, or the alignment would use
 * the old size.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"

namespace engine {

// Relies on the enum's order, three columns by three rows from the top. MiddleRight is 5: 5 % 3 =
// 2 gives x 1, and 5 / 3 = 1 gives y 0.5.
Vec2 AlignmentPoint(Alignment a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    auto* self = GetComponent<RectTransform>();
    for (auto& child : GetObject().Children())
        if (child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) {
                // Sizes as the child's own fields give them now, before the group moves it.
                if (self) rt->Apply(self->GetRect());
                out.push_back(rt);
            }
    return out;
}

void LayoutGroup::Place(RectTransform& child, Vec2 topLeft, Vec2 size, const RectTransform& self) {
    // Anchored at the group's upper left; the child's pivot keeps its meaning.
    child.anchorMin = child.anchorMax = Vec2(0, 1);
    child.sizeDelta = size;
    // Converts the corner to the pivot's position with y up. A corner at (10, 20), size (100, 40)
    // and a centred pivot give (60, -40).
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1 - child.pivot.y) * size.y};
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
    auto children = Children();
    int along = axis_, across = 1 - axis_;
    float padStart = along == 0 ? padding.x : padding.w;  // left for a row, top for a column
    float padEnd = along == 0 ? padding.z : padding.y;
    float crossStart = across == 0 ? padding.x : padding.w;
    float crossEnd = across == 0 ? padding.z : padding.y;
    float total = 0;
    // Spacing goes between children, not after the last: three of 40 with spacing 10 make 140.
    for (std::size_t i = 0; i < children.size(); ++i) total += children[i]->Size()[along] + (i ? spacing : 0);
    if (fitContent) {
        Vec2 size = self.Size();
        size[along] = total + padStart + padEnd;
        self.SetSizeWithCurrentAnchors(along, size[along]);
    }
    Vec2 room = self.Size();
    float crossRoom = room[across] - crossStart - crossEnd;
    Vec2 align = AlignmentPoint(childAlignment);
    // Leftover space along the line, shared out by the alignment (x from the left, y from the top).
    float alongAlign = along == 0 ? align.x : 1 - align.y;
    float crossAlign = across == 0 ? align.x : 1 - align.y;
    // With those 140 in a column 200 high, padding 10 at both ends and middle alignment, 40 is
    // left over and the cursor starts at 10 + 20 = 30. Children too long for the room start at the
    // padding and run over the far end.
    float cursor = padStart + std::max(room[along] - padStart - padEnd - total, 0.0f) * alongAlign;
    for (auto* child : children) {
        Vec2 size = child->Size();
        if (controlCrossSize) size[across] = crossRoom;
        Vec2 topLeft;
        topLeft[along] = cursor;
        topLeft[across] = crossStart + (crossRoom - size[across]) * crossAlign;
        Place(*child, topLeft, size, self);
        cursor += size[along] + spacing;
    }
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& f) {
    f.Inherit<LayoutGroup>();
    f.Optional("cellSize", &GridLayoutGroup::cellSize);
    f.Optional("spacing", &GridLayoutGroup::spacing);
    f.Optional("constraint", &GridLayoutGroup::constraint);
    f.Optional("constraintCount", &GridLayoutGroup::constraintCount);
}

Vec2 GridLayoutGroup::GridShape(int count, float width, float height) const {
    if (count <= 0) return {0, 0};
    int columns = 1;
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            columns = std::max(constraintCount, 1);
            break;
        case GridConstraint::FixedRowCount: {
            int rows = std::max(constraintCount, 1);
            // Rounds up, so that the children fit in the rows: 7 children in 2 rows need 4
            // columns.
            columns = (count + rows - 1) / rows;
            break;
        }
        case GridConstraint::Flexible: {
            // n cells have n - 1 gaps, so one extra gap is added before dividing by cell plus gap.
            // Width 430 with cells of 100 and gaps of 10 gives 440 / 110 = 4. The small term below
            // keeps a quotient just under a whole number from losing a column.
            float inner = width - padding.x - padding.z + spacing.x;
            columns = std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + spacing.x) + 1e-4f)));
            break;
        }
    }
    // Columns that would stay empty are dropped, so that alignment centres the cells really used.
    columns = std::min(columns, count);
    int rows = (count + columns - 1) / columns;
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    auto children = Children();
    int count = static_cast<int>(children.size());
    Vec2 shape = GridShape(count, self.Size().x, self.Size().y);
    int columns = static_cast<int>(shape.x), rows = static_cast<int>(shape.y);
    // Without children the shape is 0 by 0. The max keeps the gap count from going negative, and
    // the loop below, which divides by columns, does not run.
    Vec2 used{columns * cellSize.x + std::max(columns - 1, 0) * spacing.x,
              rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    if (fitContent) self.SetSizeWithCurrentAnchors(1, used.y + padding.y + padding.w);
    Vec2 room{self.Size().x - padding.x - padding.z, self.Size().y - padding.y - padding.w};
    Vec2 align = AlignmentPoint(childAlignment);
    Vec2 start{padding.x + std::max(room.x - used.x, 0.0f) * align.x,
               padding.w + std::max(room.y - used.y, 0.0f) * (1 - align.y)};
    for (int i = 0; i < count; ++i) {
        int column = i % columns, row = i / columns;
        Vec2 topLeft = start + Vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
        Place(*children[i], topLeft, cellSize, self);
    }
}

}  // namespace engine
