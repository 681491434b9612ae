#pragma once
// Canvas: the root of a screen-space UI. It lays out its elements (RectTransform) once a frame and
// draws them, parents before children and siblings in order, as one Renderable in window pixels.
// Its scaler maps canvas units to pixels: the reference resolution (1080x1920) is matched by
// width, height or a blend of both, or made to fit wholly inside the window (Expand) or to cover it
// (Shrink). The canvas covers the main camera's viewport, so letterboxing frames the UI too.
//
// A canvas nested inside another is laid out as an element of its parent. With `overrideSorting`
// it draws itself with its own sorting order (dialogs raise theirs); otherwise its parent draws it
// in place.
//
// CanvasGroup fades and disables a subtree: alphas multiply down nested groups, and a group that
// is not interactable or does not block raycasts turns that off for everything below it unless a
// lower group ignores its parents. GraphicRaycaster lets the canvas receive pointers; a canvas
// without an enabled one is seen but not touched.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic;

enum class ScaleMode { MatchWidthOrHeight, Expand, Shrink };
template <>
struct EnumNames<ScaleMode> {
    static constexpr std::pair<const char*, ScaleMode> entries[] = {
        {"MatchWidthOrHeight", ScaleMode::MatchWidthOrHeight},
        {"Expand", ScaleMode::Expand},
        {"Shrink", ScaleMode::Shrink}};
};

class Canvas final : public Renderable {
public:
    Vec2 referenceResolution{1080, 1920};
    ScaleMode scaleMode = ScaleMode::Expand;
    /// 0 matches the width, 1 the height (MatchWidthOrHeight).
    float matchWidthOrHeight = 0;
    /// A nested canvas draws itself with its own sorting order.
    bool overrideSorting = false;

    Canvas() { screenSpace = true; }
    static void Describe(Fields<Canvas>& f);

    /// The window area the canvases cover: the main camera's viewport, or the size set here when
    /// there is no camera (tests, tools). Pixels, y up.
    static Rect ScreenArea();
    static void SetScreenSize(int width, int height);
    /// Every enabled canvas.
    static const std::vector<Canvas*>& All();
    /// Lays out every canvas now (after code changed many elements and reads their rectangles).
    static void ForceUpdateCanvases();

    /// Window pixels per canvas unit.
    float ScaleFactor() const { return scale_; }
    /// The canvas's size in canvas units.
    Vec2 Size() const;
    bool IsRoot() const { return parent_ == nullptr; }
    Canvas* RootCanvas() { return parent_ ? parent_->RootCanvas() : this; }
    /// Sorting layer index and order this canvas draws with (inherited when nested).
    int EffectiveLayer() const;
    int EffectiveOrder() const;
    /// Draws as its own renderable (a root, or a nested canvas with its own order).
    bool DrawsItself() const { return !parent_ || overrideSorting; }

    /// Canvas space (the canvas object's own, in canvas units) to window pixels.
    Mat4 CanvasToScreen() const;

    void UpdateLayout();
    /// Lays out unless this frame already did (pointers arrive before the frame draws).
    void EnsureLayout();
    void Draw(DrawList& list) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FitToScreen();
    Canvas* parent_ = nullptr;
    float scale_ = 1;
    std::uint64_t layoutFrame_ = ~std::uint64_t{0};
    Rect area_{0, 0, 1080, 1920};
};

class CanvasGroup final : public Component, public ColorTarget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Describe(Fields<CanvasGroup>& f);
    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
    /// Fades act on the alpha: white with it.
    Color TweenColor() const override { return Color{1, 1, 1, alpha}; }
    void SetTweenColor(const Color& c) override { alpha = c.a; }
};

/// Lets pointers reach the graphics of the canvas on its object.
class GraphicRaycaster final : public Component {
public:
    static void Describe(Fields<GraphicRaycaster>& f) {}
};

/// What the canvas groups above `o` (and on it) allow.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const Object& o);

/// GroupStateOf for an object that asks every frame: the groups above it are found again only
/// after some object has gained a component or moved; what they allow is read afresh each time.
/// The first few are kept in place, so that asking reads no list of its own elsewhere in memory.
class GroupChain {
public:
    GroupState Of(const Object& o);

private:
    static constexpr std::size_t kNear = 4;

    void Gather(const Object& o);

    const Object* object_ = nullptr;
    std::uint64_t version_ = 0;
    std::size_t count_ = 0;
    std::array<const CanvasGroup*, kNear> near_{};  // the nearest groups, nearest first
    std::vector<const CanvasGroup*> far_;           // any above those
};

}  // namespace engine
