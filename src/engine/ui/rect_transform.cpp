/*
 * Turns anchors, pivot and offsets into a size and a local position, and maps points between the
 * element's own space and the window. The setters change the public fields and go through ApplyNow
 * to Place, which computes size_ and writes the object's position. The screen methods work from
 * that stored size_, so a field assigned directly has no effect on them until the next Apply or
 * ApplyNow.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <limits>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {

void RectTransform::Describe(Fields<RectTransform>& f) {
    f.Optional("anchorMin", &RectTransform::anchorMin);
    f.Optional("anchorMax", &RectTransform::anchorMax);
    f.Optional("pivot", &RectTransform::pivot);
    f.Optional("anchoredPosition", &RectTransform::anchoredPosition);
    f.Optional("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform* ParentRectTransform(const Object& o) {
    return o.Parent() ? o.Parent()->GetComponent<RectTransform>() : nullptr;
}

// A 200 by 100 element with pivot (0.5, 1) gives x -100 to 100 and y -100 to 0.
Rect RectTransform::GetRect() const { return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y}; }

void RectTransform::Apply(const Rect& parentRect) {
    parentRect_ = parentRect;
    Place();
}

// Without a parent RectTransform, the rectangle from the last Apply stays in use.
void RectTransform::ApplyNow() {
    if (auto* parent = ParentRectTransform(GetObject())) parentRect_ = parent->GetRect();
    Place();
}

void RectTransform::Place() {
    Object& o = GetObject();
    Vec3 local = o.LocalPosition();
    Vec2 parentMin = parentRect_.Min();
    Vec2 parentSize{parentRect_.width, parentRect_.height};
    // In a parent 400 wide, anchors 0 to 1 with sizeDelta -20 give 380. With equal anchors the
    // span is zero and sizeDelta is the size itself.
    size_ = parentSize * (anchorMax - anchorMin) + sizeDelta;
    Vec2 anchorPoint = parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    // Whatever moved the object since the last layout (a tween, a move to another parent that
    // kept it in place on screen) moved the element: its pivot stays where the object now is.
    if (Vec2(local.x, local.y) != written_) anchoredPosition = Vec2(local.x, local.y) - anchorPoint;
    Vec2 p = anchorPoint + anchoredPosition;
    // Remembered so that the next Place can tell its own write from a move made by others.
    written_ = p;
    // Layout is two-dimensional, so the object's z is kept.
    if (p != Vec2(local.x, local.y)) o.SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition = p;
    ApplyNow();
}

void RectTransform::SetSizeDelta(Vec2 s) {
    sizeDelta = s;
    ApplyNow();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    ApplyNow();
}

void RectTransform::SetPivot(Vec2 p) {
    pivot = p;
    ApplyNow();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parent = axis == 0 ? parentRect_.width : parentRect_.height;
    // Place's size formula solved for sizeDelta: parent 400 and anchors 0.25 to 0.75 span 200, so
    // a size of 250 needs 50.
    sizeDelta[axis] = size - parent * (anchorMax[axis] - anchorMin[axis]);
    ApplyNow();
}

void RectTransform::AnchorAt(Vec2 point) {
    Vec2 size = size_;
    anchorMin = anchorMax = pivot = point;
    // With both anchors at one point the span is zero, so sizeDelta has to carry the whole size.
    sizeDelta = size;
    anchoredPosition = Vec2(0);
    ApplyNow();
}

void RectTransform::Stretch(Vec4 insets) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    // Insets of 10 left and 30 right take 40 off the width; with a centred pivot the position
    // shifts by 5 - 15 = -10.
    sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
    // With the pivot at p the stretched rectangle's pivot point sits p of the way across the
    // inset area; anchoredPosition shifts it from the same point of the full area.
    anchoredPosition = {insets.x * (1 - pivot.x) - insets.z * pivot.x, insets.y * (1 - pivot.y) - insets.w * pivot.y};
    ApplyNow();
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The walk goes on past the first canvas found, so a nested canvas gives way to the outermost
    // one.
    for (const Object* o = &GetObject(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

Mat4 RectTransform::LocalToScreen() const {
    Canvas* canvas = RootCanvas();
    if (!canvas) return GetObject().LocalToWorld();
    // Going through the canvas's own space cancels out where the canvas stands in the world.
    return canvas->CanvasToScreen() * canvas->GetObject().WorldToLocal() * GetObject().LocalToWorld();
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) const {
    Vec4 p = LocalToScreen() * Vec4(local, 0, 1);
    return {p.x, p.y};
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    if (!RootCanvas()) return false;
    Mat4 m = LocalToScreen();
    // UI elements lie flat: solve the 2D part, which is affine.
    glm::mat3 flat(Vec3(m[0].x, m[0].y, 0), Vec3(m[1].x, m[1].y, 0), Vec3(m[3].x, m[3].y, 1));
    // An element scaled to nothing has no inverse; `local` is then left untouched and
    // ContainsScreenPoint answers false.
    if (std::abs(glm::determinant(flat)) < 1e-12f) return false;
    Vec3 p = glm::inverse(flat) * Vec3(screen, 1);
    local = {p.x, p.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenToLocal(screen, local) && GetRect().Contains(local);
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    Rect r = GetRect();
    Mat4 m = LocalToScreen();
    auto at = [&](float x, float y) {
        Vec4 p = m * Vec4(x, y, 0, 1);
        return Vec2(p.x, p.y);
    };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::ScreenRect() const {
    auto c = ScreenCorners();
    // Started at the opposite extremes so that the first corner replaces both.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::RectIn(const RectTransform& other) const {
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // The corners travel by way of window pixels, so a turned element yields the box enclosing it.
    // If `other` cannot map a point, the result is an empty rectangle.
    for (auto p : ScreenCorners()) {
        Vec2 local;
        if (!other.ScreenToLocal(p, local)) return {};
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
