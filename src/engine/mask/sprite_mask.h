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
// Which renderables take part: those whose object carries a SpriteMaskInteraction. The renderer
// draws each renderable through DrawMasked, which hands it a DrawList that cuts its triangles
// before they reach the real one; a renderable of its own may also call ApplySpriteMasks.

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
/// None leaves them as they are; inside with no mask enabled leaves nothing.
void ApplySpriteMasks(MaskInteraction interaction, std::vector<Vertex>& vertices, std::vector<int>& indices);

/// The same against explicit convex outlines (counter-clockwise, world units).
void ClipToOutlines(MaskInteraction interaction, const std::vector<std::vector<Vec2>>& outlines,
                    std::vector<Vertex>& vertices, std::vector<int>& indices);

/// How the renderables of its object meet the sprite masks.
class SpriteMaskInteraction : public Component {
public:
    MaskInteraction interaction = MaskInteraction::VisibleInsideMask;
    static void Describe(Fields<SpriteMaskInteraction>& f) {
        f.Optional("interaction", &SpriteMaskInteraction::interaction);
    }
};

/// The interaction of a renderable: its object's SpriteMaskInteraction, else None.
MaskInteraction MaskInteractionOf(const Renderable& renderable);

/// A DrawList that cuts every triangle to the masks before passing it on.
class MaskedDrawList final : public DrawList {
public:
    MaskedDrawList(DrawList& inner, MaskInteraction interaction);
    void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                   Blend blend = Blend::Alpha) override;
    void PushClip(const Rect& rect) override { inner_.PushClip(rect); }
    void PopClip() override { inner_.PopClip(); }
    float PixelsPerUnit() const override { return inner_.PixelsPerUnit(); }

private:
    DrawList& inner_;
    MaskInteraction interaction_;
    std::vector<std::vector<Vec2>> outlines_;  // taken once per renderable
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

/// Draws `renderable` into `list`, through the masks when it meets them.
void DrawMasked(Renderable& renderable, DrawList& list);

}  // namespace engine
