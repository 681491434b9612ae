#pragma once
// ScratchMask: a picture that the player rubs away (or paints back) under a round brush. It draws
// itself: the picture's pixels times the mask, composed on the CPU tile by tile and uploaded only
// where the brush went. ScratchProgress beside it reports how much is gone.
//
//     auto& mask = object.AddComponent<ScratchMask>();   // beside the object's SpriteRenderer
//     mask.Initialize();                                 // or SetPicture(pixels, w, h) first
//
// Over a SpriteRenderer (the one of `sprite`, else of its object) the mask takes the sprite's
// picture as it is drawn now (size, pivot and flips too) and hands the sprite the masked texture,
// so the sprite goes on drawing it with its own sorting, colour and mask interaction. A picture
// still loading is taken as soon as it is ready. Without a sprite the mask draws itself, centred.
// Disabling the mask stops the rubbing; over a sprite the picture stays as rubbed.
//     mask.BeginStroke(world); mask.MoveStroke(world2); mask.EndStroke();
//
// Strokes come from the fingers (while enabled) or from code, in world units. Between two calls the brush sweeps the
// whole segment, so a fast finger leaves no gaps. The picture spans `size` world units centred on the object's position
// (scaled and rotated with it); pixels with alpha >= kOpaqueAlpha are what progress counts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/finger.h"
#include "engine/mask/scratch_surface.h"
#include "engine/mask/sprite_pixels.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

template <>
struct EnumNames<ScratchMode> {
    static constexpr std::pair<const char*, ScratchMode> entries[] = {{"Erase", ScratchMode::Erase},
                                                                      {"Restore", ScratchMode::Restore}};
};

class ScratchMask : public Renderable {
public:
    /// Brush diameter in world units.
    float brushSize = 0.8f;
    /// Softness of the brush's rim, as a share of its radius (0 hard, 1 all rim).
    float brushSoftness = 0.2f;
    ScratchMode mode = ScratchMode::Erase;
    /// World size of the picture; zero takes its pixel size at 100 pixels a unit.
    Vec2 size{0};
    Color color{};
    /// Rub with the fingers while enabled: the first finger that comes down off the screen's
    /// controls strokes until it lifts. Off for a mask that only code strokes.
    bool followFingers = true;
    /// The camera that fingers are read through; the main one when empty.
    Ref<Camera> camera;
    /// The sprite whose picture is masked; the object's own SpriteRenderer when empty.
    Ref<SpriteRenderer> sprite;

    static void Describe(Fields<ScratchMask>& f);

    /// Uses these pixels (Pixel words of draw.h, rows top to bottom) as the picture from the next Initialize.
    void SetPicture(const std::uint32_t* rgba, int width, int height);
    /// Builds the mask over the picture, everything whole, and its texture. Strokes before it
    /// are ignored. Raises onTextureReady.
    void Initialize();
    /// Every pixel whole again.
    void Clear();
    /// Every pixel rubbed away.
    void Fill();
    /// A new texture with every pixel whole (raises onTextureReady).
    void Recreate();
    bool Initialized() const { return surface_.Valid(); }
    /// Initialize was asked for and waits for the sprite's picture.
    bool WaitingForPicture() const { return waiting_; }

    // ---- strokes, in world units
    void BeginStroke(Vec2 world);
    void MoveStroke(Vec2 world);
    void EndStroke();
    bool Stroking() const { return stroking_; }
    /// One stroke from `from` to `to` at once (tools and tests).
    void StrokeSegment(Vec2 from, Vec2 to);

    /// Erased share of the opaque pixels, 0 to 1, exact.
    float ErasedFraction() const { return surface_.Progress(); }
    const ScratchSurface& Surface() const { return surface_; }
    /// The texture drawn now (null before Initialize).
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    /// World point to picture pixel (x right, y down).
    Vec2 WorldToPixel(Vec2 world) const;
    Vec2 WorldSize() const;

    /// Raised when a new texture is ready (Initialize, Recreate).
    Event<> onTextureReady;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

private:
    void FingerDown(const Finger& finger);
    void FingerUpdate(const Finger& finger);
    void FingerUp(const Finger& finger);
    void Upload();
    void StampTo(Vec2 world);
    BrushStroke MakeStroke(Vec2 fromPixel, Vec2 toPixel) const;
    SpriteRenderer* Sprite() const;
    bool TakeSpritePicture();
    void WarmSpritePixels();
    void Build();

    std::vector<std::uint32_t> pending_;
    int pendingW_ = 0, pendingH_ = 0;
    SpritePixels spritePixels_;  // the sprite's picture while it is taken
    ScratchSurface surface_;
    std::shared_ptr<Texture> texture_;
    bool stroking_ = false;
    bool waiting_ = false;
    bool throughSprite_ = false;  // the sprite draws the masked texture
    Vec2 pivot_{0.5f, 0.5f};
    bool flipX_ = false, flipY_ = false;
    int finger_ = -1;  // the finger stroking, if one is
    Vec2 last_{0};
};

}  // namespace engine
