#pragma once
// SpriteMask: a shape that shows or hides sprites. A renderable with a MaskInteraction other than
// None draws only the part of itself inside (or outside) every enabled mask: the scanner that
// shows what is hidden carries a SpriteMask, and the hidden picture is VisibleInsideMask.
//
// Masking is geometric: each triangle a renderable would draw is cut against the mask's convex
// outline (a circle is a 64-gon), with positions, colours and texture coordinates interpolated.
// It costs a few dozen vertices per masked sprite, no texture work and no extra draw call, and it
// follows a moving mask exactly.
//
// A renderable takes part by calling ApplySpriteMasks on its world-space triangles before it hands
// them to the DrawList:
//
//     std::vector<Vertex> v{...}; std::vector<int> i{...};
//     ApplySpriteMasks(maskInteraction, v, i);
//     list.Triangles(texture, v, i);

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"
#include "engine/scene/component.h"

namespace engine {

enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

template <>
struct EnumNames<MaskInteraction> {
    static constexpr std::pair<const char*, MaskInteraction> entries[] = {
        {"None", MaskInteraction::None},
        {"VisibleInsideMask", MaskInteraction::VisibleInsideMask},
        {"VisibleOutsideMask", MaskInteraction::VisibleOutsideMask}};
};

class SpriteMask : public Component {
public:
    enum class Shape { Circle, Box, Polygon };

    Shape shape = Shape::Circle;
    /// Circle radius in local units.
    float radius = 1;
    /// Box size in local units, centred on the object.
    Vec2 size{2, 2};
    /// A convex outline in local units (any winding), for Shape::Polygon.
    std::vector<Vec2> points;
    Vec2 offset{0};

    static void Describe(Fields<SpriteMask>& f);

    /// The outline in world units, counter-clockwise.
    std::vector<Vec2> WorldOutline() const;
    bool ContainsPoint(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;
    /// The masks that are enabled now, in the order they were enabled.
    static const std::vector<SpriteMask*>& Enabled();
};

template <>
struct EnumNames<SpriteMask::Shape> {
    static constexpr std::pair<const char*, SpriteMask::Shape> entries[] = {{"Circle", SpriteMask::Shape::Circle},
                                                                            {"Box", SpriteMask::Shape::Box},
                                                                            {"Polygon", SpriteMask::Shape::Polygon}};
};

/// Cuts world-space triangles to the enabled masks: inside their union, or outside all of them.
/// With None, or (for VisibleInsideMask) no mask at all, the triangles are left as they are /
/// all removed respectively.
void ApplySpriteMasks(MaskInteraction interaction, std::vector<Vertex>& vertices, std::vector<int>& indices);

/// The same against explicit convex outlines (counter-clockwise, world units).
void ClipToOutlines(MaskInteraction interaction, const std::vector<std::vector<Vec2>>& outlines,
                    std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace engine
