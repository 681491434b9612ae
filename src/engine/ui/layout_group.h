#pragma once
// Layout groups place an element's active children: in a column, in a row, or in a grid of equal
// cells. They run in the canvas's layout pass, before the children are laid out, and with
// `fitContent` they also size their own element to what they hold along the axis they fill (so a
// scroll view's content grows with its rows). Children are anchored at the group's upper left.

#include "engine/ui/rect_transform.h"

namespace engine {

/// Where content sits in the space left over: nine places, upper left to lower right.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
struct EnumNames<Alignment> {
    static constexpr std::pair<const char*, Alignment> entries[] = {
        {"UpperLeft", Alignment::UpperLeft},       {"UpperCenter", Alignment::UpperCenter},
        {"UpperRight", Alignment::UpperRight},     {"MiddleLeft", Alignment::MiddleLeft},
        {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
        {"LowerLeft", Alignment::LowerLeft},       {"LowerCenter", Alignment::LowerCenter},
        {"LowerRight", Alignment::LowerRight}};
};
/// The alignment as fractions: x 0 left .. 1 right, y 0 bottom .. 1 top.
Vec2 AlignmentPoint(Alignment a);

class LayoutGroup : public Component {
public:
    Vec4 padding{0};  // left, bottom, right, top
    Alignment childAlignment = Alignment::UpperLeft;
    bool fitContent = false;

    static void Describe(Fields<LayoutGroup>& f) {
        f.Optional("padding", &LayoutGroup::padding);
        f.Optional("childAlignment", &LayoutGroup::childAlignment);
        f.Optional("fitContent", &LayoutGroup::fitContent);
    }
    /// Places the children of `self`'s object.
    virtual void Arrange(RectTransform& self) = 0;

protected:
    std::vector<RectTransform*> Children() const;
    /// Puts `child` with its upper-left corner at `topLeft` (from the group's upper-left corner,
    /// y down) with `size`.
    static void Place(RectTransform& child, Vec2 topLeft, Vec2 size, const RectTransform& self);
};

/// A column (Vertical) or a row (Horizontal). Children keep their size along the line; with
/// `controlCrossSize` they stretch across it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlCrossSize = true;

    static void Describe(Fields<LinearLayoutGroup>& f) {
        f.Inherit<LayoutGroup>();
        f.Optional("spacing", &LinearLayoutGroup::spacing);
        f.Optional("controlCrossSize", &LinearLayoutGroup::controlCrossSize);
    }
    void Arrange(RectTransform& self) override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;  // 0 a row, 1 a column
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(Fields<VerticalLayoutGroup>& f) { f.Inherit<LinearLayoutGroup>(); }
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(Fields<HorizontalLayoutGroup>& f) { f.Inherit<LinearLayoutGroup>(); }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
template <>
struct EnumNames<GridConstraint> {
    static constexpr std::pair<const char*, GridConstraint> entries[] = {
        {"Flexible", GridConstraint::Flexible},
        {"FixedColumnCount", GridConstraint::FixedColumnCount},
        {"FixedRowCount", GridConstraint::FixedRowCount}};
};

/// Equal cells filled row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    static void Describe(Fields<GridLayoutGroup>& f);
    void Arrange(RectTransform& self) override;
    /// Columns and rows for `count` children in a group of `width` x `height`.
    Vec2 GridShape(int count, float width, float height) const;
};

}  // namespace engine
