#pragma once
// LineRenderer: a polyline of a given width with round caps and joins, in one flat colour. Edges
// are smooth at any width: each piece has a fringe one target pixel wide that fades to clear. Points are in the
// object's space, or in world space when `worldSpace` is set (a line drawn by the finger stays where it was drawn while
// its object moves).

#include <vector>

#include "engine/render/draw.h"

namespace engine {

class LineRenderer : public Renderable {
public:
    std::vector<Vec2> points;
    float width = 0.09f;  // units; the art's 9-pixel outline
    Color color = Color::Rgb(0x2E2440);
    bool worldSpace = false;
    bool loop = false;

    static void Describe(Fields<LineRenderer>& f);

    void SetPoints(std::vector<Vec2> p) { points = std::move(p); }
    void AddPoint(Vec2 p) { points.push_back(p); }
    void Clear() { points.clear(); }
    /// The length of the line in its own space.
    float Length() const;

    void Draw(DrawList& list) override;
    std::optional<Rect> Bounds() override;

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
