#pragma once
// UiPainter: turns element meshes into window-pixel triangles for a DrawList. It applies each
// element's transform and colour, clips against the masks around it (each mask is a convex
// polygon on screen, so nested, rotated, rounded and round masks all clip exactly), and hands
// runs of triangles with the same texture over in one call.

#include <vector>

#include "engine/render/draw.h"
#include "engine/ui/graphic.h"

namespace engine {

using ConvexPolygon = std::vector<Vec2>;  // counter-clockwise, window pixels

/// The part of `subject` inside `clip` (both convex, counter-clockwise).
ConvexPolygon ClipPolygon(const ConvexPolygon& subject, const ConvexPolygon& clip);
bool PolygonContains(const ConvexPolygon& polygon, Vec2 p);

class UiPainter {
public:
    explicit UiPainter(DrawList& list) : list_(list) {}
    ~UiPainter() { Flush(); }
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Draws `mesh` (element space) through `toScreen`, multiplying vertex colours by `tint`.
    void Draw(const UiMesh& mesh, const Mat4& toScreen, Color tint);
    /// Narrows the clip to `polygon` until PopClip.
    void PushClip(const ConvexPolygon& polygon);
    void PopClip();
    /// Nothing can draw: the clip is empty.
    bool ClippedAway() const { return !clips_.empty() && clips_.back().size() < 3; }
    void Flush();

private:
    void Emit(const Texture* texture, const Vertex* v, std::size_t count);
    void EmitTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
    DrawList& list_;
    std::vector<ConvexPolygon> clips_;
    const Texture* batchTexture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
