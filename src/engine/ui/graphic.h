#pragma once
// Graphic: anything a canvas draws for an element (images, labels, overlays). A graphic builds a
// mesh in its element's own space (canvas units, the pivot at the origin) when it changes, and
// the canvas places it on screen each frame with the element's transform, the graphic's colour
// and the alpha of the canvas groups above it. A raycast-target graphic also catches pointers
// inside its shape (HitTest) and so blocks what lies beneath it.

#include <memory>
#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Triangles in element space, grouped by texture.
struct UiMesh {
    struct Batch {
        std::shared_ptr<Texture> texture;  // null: flat colour
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Batch> batches;

    void Clear() { batches.clear(); }
    bool Empty() const { return batches.empty(); }
    /// The batch for `texture`, the last one when it already draws with it (keeps draw order).
    Batch& For(const std::shared_ptr<Texture>& texture);
    /// A quad from `rect` with texture coordinates `uv` (x, y, width, height; v down from the top).
    void Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color = {});
    /// A convex fan around `points` (in order).
    void Fan(const std::shared_ptr<Texture>& texture, const std::vector<Vertex>& points);
};

class Graphic : public Component, public ColorTarget {
public:
    Color color{};
    bool raycastTarget = true;

    static void Describe(Fields<Graphic>& f) {
        f.Optional("color", &Graphic::color);
        f.Optional("raycastTarget", &Graphic::raycastTarget);
        f.Method("SetAlpha", &Graphic::SetAlpha);
    }

    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    /// Fades and colour tweens act on `color`.
    Color TweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override { color = c; }
    /// A tint laid over `color` by controls (a pressed button darkens).
    void SetStateTint(Color c) { tint_ = c; }
    Color StateTint() const { return tint_; }
    /// The colour the canvas multiplies the mesh by.
    virtual Color DrawColor() const { return color * tint_; }

    RectTransform* Element() const { return GetComponent<RectTransform>(); }
    /// Builds the mesh again before the next draw.
    void SetDirty() { dirty_ = true; }
    /// The mesh for the element's current rectangle and canvas scale, rebuilt when stale.
    const UiMesh& Mesh(const engine::Rect& rect, float canvasScale);

    /// True when `local` (element space) is inside what this graphic catches.
    virtual bool HitTest(Vec2 local, const engine::Rect& rect) const { return rect.Contains(local); }
    /// A graphic may draw in window space instead (full-screen overlays): return true and fill
    /// `mesh` with window-pixel positions.
    virtual bool PopulateScreen(UiMesh& mesh, const engine::Rect& screen) { return false; }

protected:
    /// Fills `mesh` for `rect` (element space); `canvasScale` is the pixels per canvas unit, for
    /// graphics that rasterise at the density on screen.
    virtual void Populate(UiMesh& mesh, const engine::Rect& rect, float canvasScale) = 0;
    /// A graphic whose look depends on something outside its fields (a picture still loading)
    /// says so here; the mesh is rebuilt while it returns true.
    virtual bool Stale() const { return false; }

private:
    UiMesh mesh_;
    engine::Rect builtRect_{};
    float builtScale_ = 0;
    bool dirty_ = true;
    bool failed_ = false;
    Color tint_{};
};

}  // namespace engine
