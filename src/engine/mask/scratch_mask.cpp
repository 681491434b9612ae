/*
 * Takes a picture through three stages: its pixels wait in pending_, Build copies them into
 * surface_, and Recreate makes the texture that the sprite or Draw shows. Strokes come from finger
 * events or code as world points, turn into picture pixels through WorldToPixel and MakeStroke,
 * and alter only surface_; LateUpdate or Draw then sends the changed parts to the texture. Until
 * Build has given surface_ a size, strokes, Clear, Fill and Recreate return without effect.
 */
#include "engine/mask/scratch_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/scene/object.h"

namespace engine {

void ScratchMask::Describe(Fields<ScratchMask>& f) {
    f.Inherit<Renderable>();
    f.Optional("brushSize", &ScratchMask::brushSize);
    f.Optional("brushSoftness", &ScratchMask::brushSoftness);
    f.Optional("mode", &ScratchMask::mode);
    f.Optional("size", &ScratchMask::size);
    f.Optional("color", &ScratchMask::color);
    f.Optional("followFingers", &ScratchMask::followFingers);
    f.Optional("camera", &ScratchMask::camera);
    f.Optional("sprite", &ScratchMask::sprite);
    f.Method("Initialize", &ScratchMask::Initialize);
    f.Method("Clear", &ScratchMask::Clear);
    f.Method("Fill", &ScratchMask::Fill);
    f.Method("Recreate", &ScratchMask::Recreate);
}

void ScratchMask::SetPicture(const std::uint32_t* rgba, int width, int height) {
    pendingW_ = std::max(0, width);
    pendingH_ = std::max(0, height);
    std::size_t n = static_cast<std::size_t>(pendingW_) * pendingH_;
    // A null `rgba` gives an empty range here, and the resize then fills the whole picture with
    // zero words, so its size holds either way.
    pending_.assign(rgba, rgba ? rgba + n : rgba);
    pending_.resize(n, 0);
}

SpriteRenderer* ScratchMask::Sprite() const {
    if (auto* s = sprite.TryGet()) return s;
    return GetComponent<SpriteRenderer>();
}

bool ScratchMask::TakeSpritePicture() {
    SpriteRenderer* s = Sprite();
    if (!s) return false;
    PixelsView pixels = spritePixels_.Take(*s);
    if (!pixels) return false;
    SetPicture(pixels.data, pixels.width, pixels.height);
    // SetPicture has copied the pixels by now, so the view may go; dropping it earlier would pull
    // the source from under that copy.
    spritePixels_.Drop();
    size = s->DrawnSize();
    pivot_ = s->pivot;
    flipX_ = s->flipX;
    flipY_ = s->flipY;
    throughSprite_ = true;
    return true;
}

void ScratchMask::Initialize() {
    waiting_ = false;
    // pending_ is kept after Build, so a second Initialize starts from the same whole pixels and
    // does not read back a sprite that now carries the masked texture.
    if (pending_.empty() && !TakeSpritePicture()) {
        if (Sprite()) {
            waiting_ = true;  // its picture is still loading
            return;
        }
        Log::Error("ScratchMask {}: no picture to mask", GetObject().Path());
        return;
    }
    Build();
}

void ScratchMask::Build() {
    surface_.Reset(pending_.data(), pendingW_, pendingH_);
    // last_ is in pixels of the old picture, so a stroke under way can't go on over the new one.
    stroking_ = false;
    Recreate();
}

void ScratchMask::Clear() {
    if (!Initialized()) return;
    surface_.Clear();
}

void ScratchMask::Fill() {
    if (!Initialized()) return;
    surface_.Fill();
}

void ScratchMask::Recreate() {
    if (!Initialized()) return;
    surface_.Clear();
    surface_.Flush(nullptr);  // compose everything; the new texture takes it whole
    texture_ = CreateTexture(surface_.Width(), surface_.Height(), surface_.Shown());
    if (throughSprite_)
        if (SpriteRenderer* s = Sprite()) s->SetTexture(texture_, WorldSize());
    onTextureReady.Invoke();
}

Vec2 ScratchMask::WorldSize() const {
    if (size.x > 0 && size.y > 0) return size;
    return Vec2(static_cast<float>(surface_.Width()), static_cast<float>(surface_.Height())) / kPixelsPerUnit;
}

Vec2 ScratchMask::WorldToPixel(Vec2 world) const {
    Vec3 local = GetObject().InverseTransformPoint(Vec3(world, 0));
    Vec2 s = WorldSize();
    float w = static_cast<float>(surface_.Width()), h = static_cast<float>(surface_.Height());
    // Local y points up and picture rows run down, hence the 1 - in v. With a size of 2 x 1, 200 x
    // 100 pixels and a centred pivot, local (0.5, 0.25) gives u = 0.75 and v = 0.25, which is
    // pixel (150, 25).
    float u = local.x / s.x + pivot_.x, v = 1 - (local.y / s.y + pivot_.y);
    if (flipX_) u = 1 - u;
    if (flipY_) v = 1 - v;
    return {u * w, v * h};
}

BrushStroke ScratchMask::MakeStroke(Vec2 fromPixel, Vec2 toPixel) const {
    // Pixels per world unit along each axis, with the object's scale.
    Vec3 scale = GetObject().LossyScale();
    Vec2 s = WorldSize();
    // The floor on the scale keeps an object scaled to zero from dividing by zero; fabs lets a
    // mirrored object keep a positive radius.
    float ppuX = surface_.Width() / (s.x * std::max(1e-6f, std::fabs(scale.x)));
    float ppuY = surface_.Height() / (s.y * std::max(1e-6f, std::fabs(scale.y)));
    BrushStroke stroke;
    stroke.from = fromPixel;
    stroke.to = toPixel;
    stroke.radius = std::max(0.5f, brushSize * 0.5f * ppuX);
    // At 100 pixels a unit and scale 1, a 0.8 brush has a radius of 40 pixels and, at softness
    // 0.2, a rim of 8. The rim never drops below 1.5 pixels, even at softness 0.
    stroke.softness = std::max(1.5f, stroke.radius * Clamp01(brushSoftness));
    stroke.scale = {1.0f / ppuX, 1.0f / ppuY};
    return stroke;
}

// Sweeps from the previous point to this one and moves last_ on, so successive calls join end to
// end.
void ScratchMask::StampTo(Vec2 world) {
    Vec2 p = WorldToPixel(world);
    surface_.Stroke(MakeStroke(last_, p), mode);
    last_ = p;
}

void ScratchMask::BeginStroke(Vec2 world) {
    if (!Initialized()) return;
    stroking_ = true;
    // With last_ already at the start, the first stamp is a segment of no length: a tap leaves one
    // round dab.
    last_ = WorldToPixel(world);
    StampTo(world);
}

void ScratchMask::MoveStroke(Vec2 world) {
    if (!Initialized()) return;
    // A move with no stroke begun starts one at this point, so no line is swept from a stale
    // last_.
    if (!stroking_) {
        BeginStroke(world);
        return;
    }
    StampTo(world);
}

void ScratchMask::EndStroke() { stroking_ = false; }

// Leaves last_ and stroking_ alone, so it can be called in the middle of a finger's stroke.
void ScratchMask::StrokeSegment(Vec2 from, Vec2 to) {
    if (!Initialized()) return;
    surface_.Stroke(MakeStroke(WorldToPixel(from), WorldToPixel(to)), mode);
}

void ScratchMask::Upload() {
    if (!texture_) return;
    Texture* t = texture_.get();
    surface_.Flush([t](const PixelBounds& r, const std::uint32_t* pixels, int pitch) {
        t->UpdateRegion(r.x0, r.y0, r.Width(), r.Height(), pixels, pitch);
    });
}

void ScratchMask::WarmSpritePixels() {
    // The sprite's pixels are asked for long before Initialize wants them, so that the mask is
    // built in the frame it is asked for and the first touch after it rubs.
    if (!pending_.empty() || Initialized()) return;
    if (SpriteRenderer* s = Sprite()) spritePixels_.Take(*s);
}

void ScratchMask::LateUpdate() {
    if (!waiting_) WarmSpritePixels();
    // Runs again each frame until the picture can be taken; Build then does what Initialize had
    // put off, and raises onTextureReady from here.
    if (waiting_ && TakeSpritePicture()) {
        waiting_ = false;
        Build();
    }
    if (surface_.Dirty()) Upload();
}

void ScratchMask::Draw(DrawList& list) {
    // Once the sprite carries the texture, drawing here too would show the picture twice.
    if (!texture_ || throughSprite_) return;
    if (surface_.Dirty()) Upload();  // strokes after the late step still show this frame
    Vec2 half = WorldSize() * 0.5f;
    const Object& o = GetObject();
    auto corner = [&](float x, float y, float u, float v) {
        Vec3 p = o.TransformPoint({x, y, 0});
        return Vertex{{p.x, p.y}, color, {u, v}};
    };
    // Corners run from the top left round to the bottom left; v is 0 at the top because the first
    // row of pixels is the top one.
    const Vertex quad[4] = {corner(-half.x, half.y, 0, 0), corner(half.x, half.y, 1, 0), corner(half.x, -half.y, 1, 1),
                            corner(-half.x, -half.y, 0, 1)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    list.Triangles(texture_.get(), quad, kQuad);
}

void ScratchMask::OnEnable() {
    Renderable::OnEnable();
    WarmSpritePixels();
    if (!followFingers) return;
    Fingers::FingerDown().Add(this, &ScratchMask::FingerDown);
    Fingers::FingerUpdate().Add(this, &ScratchMask::FingerUpdate);
    Fingers::FingerUp().Add(this, &ScratchMask::FingerUp);
}

void ScratchMask::OnDisable() {
    // Removed whatever followFingers says now, since it may have been switched off after OnEnable
    // subscribed.
    Fingers::FingerDown().Remove(this, &ScratchMask::FingerDown);
    Fingers::FingerUpdate().Remove(this, &ScratchMask::FingerUpdate);
    Fingers::FingerUp().Remove(this, &ScratchMask::FingerUp);
    finger_ = -1;
    EndStroke();
    Renderable::OnDisable();
}

void ScratchMask::FingerDown(const Finger& finger) {
    // One finger owns the stroke until it lifts; a second one coming down meanwhile is ignored, as
    // is one that started over the GUI.
    if (finger_ >= 0 || finger.startedOverGui || !Initialized()) return;
    finger_ = finger.index;
    Vec3 at = finger.GetWorldPosition(camera.TryGet());
    BeginStroke({at.x, at.y});
}

void ScratchMask::FingerUpdate(const Finger& finger) {
    if (finger.index != finger_ || finger.up) return;
    Vec3 at = finger.GetWorldPosition(camera.TryGet());
    MoveStroke({at.x, at.y});
}

void ScratchMask::FingerUp(const Finger& finger) {
    if (finger.index != finger_) return;
    finger_ = -1;
    EndStroke();
}

}  // namespace engine
