#pragma once
// Masks and holes.
//
// Mask clips the element's children to its shape: its rectangle, a rounded rectangle or the
// ellipse inside it. Clipping is exact on screen whatever the element's rotation, nested masks
// clip to their overlap, and pointers outside the shape do not reach the children. The element's
// own graphic draws only with `showMaskGraphic`.
//
// Unmask is an overlay (a dim layer over the screen, a tutorial's shade) with a hole fitted to a
// target element, optionally padded and rounded. The hole lets pointers through to whatever is
// beneath it; the rest of the overlay catches them.
//
// SoftIris darkens the whole screen except a soft-edged circle around a focus object (a UI
// element or a world object seen by the main camera). `cutoff` 0 leaves the screen open; as it
// grows the circle shrinks onto the focus, and at `closedCutoff` (2.5) the screen is shut. It draws
// only while `on`, and then also catches pointers.

#include "engine/ui/graphic.h"
#include "engine/ui/ui_painter.h"

namespace engine {

enum class MaskShape { Rect, RoundedRect, Ellipse };
template <>
struct EnumNames<MaskShape> {
    static constexpr std::pair<const char*, MaskShape> entries[] = {
        {"Rect", MaskShape::Rect}, {"RoundedRect", MaskShape::RoundedRect}, {"Ellipse", MaskShape::Ellipse}};
};

/// The outline of `shape` in `rect` as a counter-clockwise polygon (element space).
ConvexPolygon ShapeOutline(MaskShape shape, const Rect& rect, float cornerRadius, int segments = 8);

class Mask final : public Component {
public:
    MaskShape shape = MaskShape::Rect;
    float cornerRadius = 0;  // canvas units, for RoundedRect
    bool showMaskGraphic = true;

    static void Describe(Fields<Mask>& f);
    /// The mask's shape on screen, for an element drawn through `toScreen`.
    ConvexPolygon ScreenPolygon(const RectTransform& rt, const Mat4& toScreen) const;
    bool Contains(const RectTransform& rt, Vec2 local) const;
};

class Unmask final : public Graphic {
public:
    Ref<RectTransform> target;
    /// Grows the hole beyond the target (canvas units).
    float padding = 0;
    float cornerRadius = 0;

    static void Describe(Fields<Unmask>& f);
    void SetTarget(Ref<RectTransform> t) {
        target = t;
        SetDirty();
    }
    /// The hole in element space, or false when there is no live target.
    bool Hole(Rect& hole) const;
    bool HitTest(Vec2 local, const Rect& rect) const override;

protected:
    void Populate(UiMesh& mesh, const Rect& rect, float canvasScale) override;
    bool Stale() const override { return true; }  // the target may move any frame
};

class SoftIris final : public Graphic {
public:
    static constexpr float kClosedCutoff = 2.5f;
    Ref<Object> focus;
    bool on = false;
    float cutoff = 0;
    /// Width of the soft edge, as a fraction of the screen's diagonal.
    float softness = 0.08f;

    SoftIris() { color = Color::Rgb(0x2E2440); }
    static void Describe(Fields<SoftIris>& f);
    void SetOn(bool value) { on = value; }
    void SetCutoff(float value) { cutoff = value; }
    void SetFocus(Ref<Object> f) { focus = f; }
    /// The open circle on screen: centre and radius in window pixels (radius < 0 when shut).
    bool OpenCircle(const Rect& screen, Vec2& center, float& radius) const;

    bool HitTest(Vec2 local, const Rect& rect) const override { return on && cutoff > 0; }
    bool PopulateScreen(UiMesh& mesh, const Rect& screen) override;

protected:
    void Populate(UiMesh& mesh, const Rect& rect, float canvasScale) override {}
};

}  // namespace engine
