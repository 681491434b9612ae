#pragma once
// SpriteRenderer: draws a picture (an SVG of the content folder, or a texture code hands it) on a
// quad at its object. The picture is rasterised at the density on screen and again when that
// changes; until the first one is ready nothing is drawn. Its opacity stays in memory, so a sprite
// can say whether a world point falls on an opaque part of it (taps on irregular shapes).
//
// Size is in world units; zero takes the drawing's own size (100 SVG pixels to a unit). The pivot
// is the point of the picture that sits at the object, from (0,0) at the bottom left to (1,1) at
// the top right. Sliced drawing keeps the borders (SVG pixels: left, bottom, right, top) at their
// size and stretches the middle, for panels and bubbles.

#include <memory>
#include <string>

#include "engine/content/assets.h"
#include "engine/render/draw.h"
#include "engine/render/picture.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

template <>
struct EnumNames<SpriteDrawMode> {
    static constexpr std::pair<const char*, SpriteDrawMode> entries[] = {{"simple", SpriteDrawMode::Simple},
                                                                         {"sliced", SpriteDrawMode::Sliced}};
};

class SpriteRenderer : public Renderable {
public:
    AssetPath sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Vec2 size{0};
    Vec2 pivot{0.5f, 0.5f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec4 border{0};  // left, bottom, right, top in SVG pixels

    static void Describe(Fields<SpriteRenderer>& f);

    /// Shows another SVG (an address of the content folder); empty shows nothing.
    void SetSprite(const std::string& address);
    /// Shows a texture made by code (a render texture, a generated picture) of `sizeInUnits`.
    void SetTexture(std::shared_ptr<const Texture> texture, Vec2 sizeInUnits);
    // These take up a picture that finished loading since the last frame, so a hit test right
    // after a load sees it.

    /// The texture drawn now, or null while the first picture loads.
    const Texture* CurrentTexture();
    /// The picture drawn now; null while the first one loads or when drawing a texture of code's.
    const Picture* CurrentPicture() {
        CurrentTexture();
        return picture_.get();
    }
    /// The asset address of the picture loading, else of the one drawn; empty for a texture of code's.
    const std::string& PictureAddress() const { return pending_.IsValid() ? pending_.Address() : shown_.Address(); }
    /// True once something can be drawn.
    bool IsReady() { return CurrentTexture() != nullptr; }
    /// The drawn size in units (the given size, else the picture's own).
    Vec2 DrawnSize();
    /// The picture's own size in units, or zero until it is known.
    Vec2 NaturalSize();
    /// The world rectangle the sprite covers (the bounds of its turned quad).
    Rect WorldBounds();
    std::optional<Rect> Bounds() override { return WorldBounds(); }
    /// Opacity 0..1 of the sprite's pixel under a world point (0 outside it or before loading).
    float AlphaAtWorld(Vec3 world);
    /// Whether a world point falls on a part at least `minAlpha` opaque.
    bool HitTest(Vec3 world, float minAlpha = 0.1f) { return AlphaAtWorld(world) >= minAlpha; }

    void Draw(DrawList& list) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Request(float scale);
    void AdoptLoaded();
    void DrawSliced(DrawList& list, const Mat4& m, Vec2 drawn, Vec2 origin);
    float WantedScale() const;

    AssetHandle<Picture> shown_;    // the picture drawn now
    AssetHandle<Picture> pending_;  // a load under way (first picture or a new density)
    std::shared_ptr<const Picture> picture_;
    std::shared_ptr<const Texture> texture_;
    std::string loadedFile_;
    float requestedScale_ = 0;
    Vec2 natural_{0};
    bool ownTexture_ = false;  // set by SetTexture: no picture to load
};

}  // namespace engine
