#pragma once
// DestructibleSprite: a picture whose opaque pixels can be cut away (a rope, a plank, a support).
// When a cut leaves parts that no longer touch, each part but the largest becomes an object of its
// own beside the sprite, with its own pixels, texture and collider, and the largest stays here.
// Pieces are DestructibleSprites too, so they can be cut again.
//
//     sprite.onModified.Add(this, &Level::Cut);          // pixels were removed
//     sprite.onSplitEnd.Add(this, &Level::Pieces);       // [this sprite, new pieces...]
//     sprite.CutSegment(a, b, 0.2f);                     // world units
//
// Over a SpriteRenderer (the one of `sprite`, else of its object) it takes the sprite's picture
// once it is ready, with its size and pivot, and hands the sprite the texture it cuts; pieces
// draw themselves with the sprite's sorting and colour. Otherwise SetPicture gives the pixels and
// the sprite draws itself, centred on its object.
//
// Cuts take effect at once on the pixels and the alpha count; splitting, the colliders and the
// texture follow at the end of the frame (LateUpdate), once for all the cuts of that frame.
// Connectivity is by edges (pixels touching only at a corner are apart). Parts with fewer than
// `minPieceAlpha` opaque pixels are crumbs and vanish.
//
// The collider fits the opaque pixels in a PolygonCollider2D that the sprite keeps on its object:
// by default each part's outline, traced along the pixels' edges, thinned and split into convex
// parts (holes are filled); or a set of boxes on a grid. A Rigidbody2D here is copied to pieces.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/finger.h"
#include "engine/mask/brush.h"
#include "engine/mask/sprite_pixels.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

class DestructibleSprite : public Renderable {
public:
    enum class ColliderFit { None, Outline, Boxes };

    /// World size of the picture; zero takes its pixel size at 100 pixels a unit.
    Vec2 size{0};
    Color color{};
    /// Brush diameter of strokes, world units.
    float brushSize = 0.3f;
    ColliderFit colliderFit = ColliderFit::Outline;
    /// Outline: how far (pixels) the thinned outline may stray from the pixels' edge. Boxes: the
    /// grid, in pixels (coarser for big pictures: at most 64 cells across).
    int colliderCell = 4;
    int minPieceAlpha = 24;
    /// Cut with the fingers while enabled, as a scratch mask rubs; off for a sprite only code cuts.
    bool followFingers = false;
    Ref<Camera> camera;
    /// The sprite whose picture is cut; the object's own SpriteRenderer when empty.
    Ref<SpriteRenderer> sprite;

    static void Describe(Fields<DestructibleSprite>& f);

    /// Uses these pixels (Pixel words of draw.h, rows top to bottom) from now on; builds texture and collider.
    void SetPicture(const std::uint32_t* rgba, int width, int height);
    bool HasPicture() const { return width_ > 0 && height_ > 0; }

    /// Removes the opaque pixels under a disc or a swept disc (world units). True when any went.
    bool CutCircle(Vec2 centre, float radius);
    bool CutSegment(Vec2 from, Vec2 to, float radius);
    // A stroke of `brushSize` that follows a finger.
    void BeginStroke(Vec2 world);
    void MoveStroke(Vec2 world);
    void EndStroke() { stroking_ = false; }

    /// Opaque pixels left (alpha >= kOpaqueAlpha).
    int AlphaCount() const { return alphaCount_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    Vec2 WorldSize() const;
    Vec2 WorldToPixel(Vec2 world) const;
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    /// Pixels were removed (raised at the cut).
    Event<> onModified;
    /// This sprite fell apart: the list holds this sprite (first) and the new pieces.
    Event<const std::vector<Ref<DestructibleSprite>>&> onSplitEnd;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

private:
    void FingerDown(const Finger& finger);
    void FingerUpdate(const Finger& finger);
    void FingerUp(const Finger& finger);
    bool Cut(const BrushStroke& stroke);
    SpriteRenderer* Sprite() const;
    bool TakeSpritePicture();
    Vec2 PixelToLocal(Vec2 pixel) const;
    void Split();
    void FitCollider();
    DestructibleSprite& MakePiece(const std::vector<int>& labels, int label, const PixelBounds& box);
    void Upload();

    std::vector<std::uint32_t> pixels_;
    int width_ = 0, height_ = 0;
    int alphaCount_ = 0;
    std::shared_ptr<Texture> texture_;
    PixelBounds dirty_;
    bool cutSinceLate_ = false;
    bool waiting_ = false;        // for the sprite's picture
    SpritePixels spritePixels_;   // the sprite's picture while it is taken
    bool throughSprite_ = false;  // the sprite draws the texture
    Vec2 pivot_{0.5f, 0.5f};
    bool stroking_ = false;
    int finger_ = -1;  // the finger stroking, if one is
    Vec2 last_{0};
};

template <>
struct EnumNames<DestructibleSprite::ColliderFit> {
    static constexpr std::pair<const char*, DestructibleSprite::ColliderFit> entries[] = {
        {"None", DestructibleSprite::ColliderFit::None},
        {"Outline", DestructibleSprite::ColliderFit::Outline},
        {"Boxes", DestructibleSprite::ColliderFit::Boxes}};
};

/// Boxes (in pixels) covering the opaque pixels of a picture on a grid of `cell` pixels: a cell is
/// solid when at least half of it is opaque; solid runs of a row merge with the same run below.
std::vector<PixelBounds> FitBoxes(const std::vector<std::uint32_t>& rgba, int width, int height, int cell);

/// The outer outline of each edge-connected part of the opaque pixels of at least `minPixels`,
/// as pixel corners (x right, y down) in order round the part, one point per turn.
std::vector<std::vector<Vec2>> TraceOutlines(const std::vector<std::uint32_t>& rgba, int width, int height,
                                             int minPixels);

}  // namespace engine
