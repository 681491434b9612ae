#pragma once
// RectTransform: where a UI element sits in its parent's rectangle. Anchors are fractions of the
// parent rectangle (0,0 its lower left, 1,1 its upper right); the element's size is the anchors'
// span plus `sizeDelta`, and its pivot stands `anchoredPosition` away from the anchor point that
// the pivot picks between the anchors. All lengths are canvas units (reference pixels of the
// 1080x1920 screen), y up.
//
// The element's Object keeps the pivot as its local position, so the Object's rotation and scale
// turn and grow the element about its pivot, and anything that moves the Object (a tween, a
// re-parent that keeps the world position) moves the element: the next layout folds that move
// into `anchoredPosition`. The canvas lays every element out once a frame, before drawing; the
// setters below also place the element at once against its parent's last rectangle.

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    static void Describe(Fields<RectTransform>& f);

    /// The element's rectangle in its own space: the pivot is the origin.
    Rect GetRect() const;
    Vec2 Size() const { return size_; }
    /// The parent's rectangle this element was last laid out against (in the parent's space).
    Rect ParentRect() const { return parentRect_; }

    void SetAnchoredPosition(Vec2 p);
    void SetSizeDelta(Vec2 s);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    /// Sets the size along one axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors and pivot at one point of the parent (0..1), keeping the size.
    void AnchorAt(Vec2 point);
    /// Fills the parent, inset by `insets` (left, bottom, right, top).
    void Stretch(Vec4 insets = Vec4(0));

    /// Lays the element out against `parentRect` (the parent's own rectangle). The canvas calls
    /// this top down; layout groups call it after they arrange their children.
    void Apply(const Rect& parentRect);
    /// Lays out again against the parent's current rectangle.
    void ApplyNow();

    /// The canvas this element belongs to (the outermost one), or null.
    Canvas* RootCanvas() const;
    /// Local (element space, canvas units) to window pixels, y up.
    Mat4 LocalToScreen() const;
    Vec2 LocalToScreenPoint(Vec2 local) const;
    /// Window pixels to element space; false when the element has no canvas.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    /// Corners in window pixels: lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> ScreenCorners() const;
    /// The window-pixel box around the element.
    Rect ScreenRect() const;
    /// The element's rectangle in the space of `other` (another element of the same canvas).
    Rect RectIn(const RectTransform& other) const;

private:
    void Place();
    Vec2 size_{100, 100};
    Rect parentRect_{};
    Vec2 written_{0, 0};  // the local position layout last wrote; anything else moved the object
};

/// The RectTransform of an object's parent, or null.
RectTransform* ParentRectTransform(const Object& o);

}  // namespace engine
