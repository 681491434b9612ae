/*
 * Turns a sprite address, or a texture handed over by code, into one textured quad or a grid of
 * nine when sliced. WantedScale combines screen density, given size and object scale; Request
 * starts a load at that scale into pending_, and AdoptLoaded later moves it to shown_ along with
 * its texture and natural size. Draw, the size queries and the hit test take up a finished load
 * first, so they work from the same picture. Draw also notices a changed address or an outgrown
 * scale and requests again. Valid handles are released before they are dropped.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
// Transforms a point of the object's z = 0 plane and drops the resulting z. glm matrices are
// indexed by column, so m[3] is the translation.
Vec2 Apply(const Mat4& m, float x, float y) {
    return {m[0][0] * x + m[1][0] * y + m[3][0], m[0][1] * x + m[1][1] * y + m[3][1]};
}

// A wanted scale may drift this far below what is loaded before a sharper picture is made; and
// a smaller one is only made when the loaded one is twice too big. Scale tweens then do not
// rasterise again every frame.
constexpr float kSharperAbove = 1.1f;
// With 1.0 requested, a wanted 1.05 or 0.6 changes nothing, while 1.2 or 0.4 loads again.
constexpr float kSmallerBelow = 0.5f;
}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Inherit<Renderable>();
    f.Optional("sprite", &SpriteRenderer::sprite);
    f.Optional("color", &SpriteRenderer::color);
    f.Optional("flipX", &SpriteRenderer::flipX);
    f.Optional("flipY", &SpriteRenderer::flipY);
    f.Optional("size", &SpriteRenderer::size);
    f.Optional("pivot", &SpriteRenderer::pivot);
    f.Optional("drawMode", &SpriteRenderer::drawMode);
    f.Optional("border", &SpriteRenderer::border);
    f.Method("SetSprite", &SpriteRenderer::SetSprite);
}

void SpriteRenderer::OnEnable() {
    Renderable::OnEnable();
    // A sprite that is enabled again still has its texture, so a load starts here only when
    // nothing is shown and nothing is on its way.
    if (!ownTexture_ && !sprite.Empty() && !texture_ && !pending_.IsValid()) Request(WantedScale());
}

void SpriteRenderer::OnDestroy() {
    if (shown_.IsValid()) Assets::Release(shown_);
    if (pending_.IsValid()) Assets::Release(pending_);
    shown_ = pending_ = {};
}

void SpriteRenderer::SetSprite(const std::string& address) {
    sprite.address = address;
    ownTexture_ = false;
    // The load under way is for the old address; left in place, AdoptLoaded would show it as the
    // new picture.
    if (pending_.IsValid()) Assets::Release(pending_);
    pending_ = {};
    if (address.empty()) {
        if (shown_.IsValid()) Assets::Release(shown_);
        shown_ = {};
        picture_.reset();
        texture_.reset();
        return;
    }
    // The old picture stays up until the new one is adopted. On a disabled sprite nothing loads
    // yet: OnEnable requests it if there is no texture, otherwise Draw does when loadedFile_
    // differs from the address.
    if (IsActiveAndEnabled()) Request(WantedScale());
}

void SpriteRenderer::SetTexture(std::shared_ptr<const Texture> texture, Vec2 sizeInUnits) {
    if (shown_.IsValid()) Assets::Release(shown_);
    if (pending_.IsValid()) Assets::Release(pending_);
    shown_ = pending_ = {};
    picture_.reset();
    // The cleared address and ownTexture_ keep OnEnable and Draw from loading a picture over this
    // texture.
    sprite.address.clear();
    texture_ = std::move(texture);
    natural_ = sizeInUnits;
    ownTexture_ = true;
}

float SpriteRenderer::WantedScale() const {
    float density = Renderer::Current() ? Renderer::Current()->Density() : kPixelsPerUnit;
    float scale = density / kPixelsPerUnit;
    // Only the width counts. Before the first load natural_ is zero and size is ignored; if the
    // picture then proves 2 units wide with size.x = 4, the wanted scale doubles and Draw requests
    // a sharper one.
    if (size.x > 0 && natural_.x > 0) scale *= size.x / natural_.x;
    // Growing past the drawn size sharpens; shrinking (a pop-in from zero) keeps the picture.
    Vec3 s = GetObject().LossyScale();
    // The larger axis decides, without its sign, so mirrored objects count too: a scale of 0.2 is
    // taken as 1, -3 as 3 and 10 as 4.
    scale *= std::clamp(std::max(std::fabs(s.x), std::fabs(s.y)), 1.0f, 4.0f);
    return Picture::QuantizeScale(scale);
}

void SpriteRenderer::Request(float scale) {
    if (pending_.IsValid()) Assets::Release(pending_);
    requestedScale_ = scale;
    pending_ = Assets::Load<Picture>(Picture::Address(sprite.address, scale));
    // The picture may be loaded already; then it is shown within this call instead of a frame
    // later.
    AdoptLoaded();
}

void SpriteRenderer::AdoptLoaded() {
    if (!pending_.IsValid() || !pending_.IsDone()) return;
    if (auto p = pending_.Result()) {
        if (shown_.IsValid()) Assets::Release(shown_);
        // Moving the handle out leaves pending_ invalid, which tells Draw that it may request
        // again, and leaves one owner to release it.
        shown_ = std::exchange(pending_, {});
        picture_ = p;
        texture_ = p->texture;
        natural_ = p->SizeInUnits();
        loadedFile_ = p->file;
    } else {
        // The load failed and said so in the log; keep what is shown and do not ask again.
        Assets::Release(pending_);
        pending_ = {};
        // Matching the address makes otherFile false in Draw, which stops a failed load from being
        // repeated each frame.
        loadedFile_ = sprite.address;
    }
}

const Texture* SpriteRenderer::CurrentTexture() {
    AdoptLoaded();
    return texture_.get();
}

Vec2 SpriteRenderer::NaturalSize() {
    AdoptLoaded();
    return natural_;
}

Vec2 SpriteRenderer::DrawnSize() {
    AdoptLoaded();
    return {size.x > 0 ? size.x : natural_.x, size.y > 0 ? size.y : natural_.y};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!ownTexture_ && !sprite.Empty()) {
        AdoptLoaded();
        // While a load is pending no other is started: Request releases the pending one, so a
        // running scale tween could otherwise keep dropping its own loads.
        if (!pending_.IsValid()) {
            float wanted = WantedScale();
            bool otherFile = loadedFile_ != sprite.address;
            if (otherFile || wanted > requestedScale_ * kSharperAbove || wanted < requestedScale_ * kSmallerBelow)
                if (otherFile || texture_) Request(wanted);
        }
    }
    if (!texture_) return;
    const Mat4& m = GetObject().LocalToWorld();
    Vec2 drawn = DrawnSize();
    // Bottom left corner relative to the object: a 2 by 1 sprite with pivot (0.5, 0.5) starts at
    // (-1, -0.5).
    Vec2 origin{-pivot.x * drawn.x, -pivot.y * drawn.y};
    if (drawMode == SpriteDrawMode::Sliced && picture_) {
        DrawSliced(list, m, drawn, origin);
        return;
    }
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float v0 = flipY ? 0.0f : 1.0f, v1 = 1.0f - v0;  // v grows downwards in the picture
    float x0 = origin.x, y0 = origin.y, x1 = origin.x + drawn.x, y1 = origin.y + drawn.y;
    const Vertex q[4] = {{Apply(m, x0, y0), color, {u0, v0}},
                         {Apply(m, x1, y0), color, {u1, v0}},
                         {Apply(m, x1, y1), color, {u1, v1}},
                         {Apply(m, x0, y1), color, {u0, v1}}};
    list.Quad(texture_.get(), q);
}

void SpriteRenderer::DrawSliced(DrawList& list, const Mat4& m, Vec2 drawn, Vec2 origin) {
    // Borders in units on screen, shrunk together when the sprite is smaller than its corners.
    Vec2 natPx = picture_->naturalSize;
    float l = border.x / kPixelsPerUnit, b = border.y / kPixelsPerUnit;
    float r = border.z / kPixelsPerUnit, t = border.w / kPixelsPerUnit;
    // Left and right borders of 0.5 each on a sprite 0.8 wide give fitX = 0.8, so both become 0.4
    // and the middle column has no width. The sum is tested above zero to avoid dividing by it.
    float fitX = (l + r) > drawn.x && l + r > 0 ? drawn.x / (l + r) : 1.0f;
    float fitY = (b + t) > drawn.y && b + t > 0 ? drawn.y / (b + t) : 1.0f;
    l *= fitX, r *= fitX, b *= fitY, t *= fitY;
    const float xs[4] = {origin.x, origin.x + l, origin.x + drawn.x - r, origin.x + drawn.x};
    const float ys[4] = {origin.y, origin.y + b, origin.y + drawn.y - t, origin.y + drawn.y};
    // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole art. A
    // border of 50 on a picture 200 wide cuts at u = 0.25.
    float us[4] = {0, border.x / natPx.x, 1 - border.z / natPx.x, 1};
    float vs[4] = {1, 1 - border.y / natPx.y, border.w / natPx.y, 0};
    if (flipX)
        for (float& u : us) u = 1 - u;
    if (flipY)
        for (float& v : vs) v = 1 - v;
    Vertex verts[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) verts[j * 4 + i] = {Apply(m, xs[i], ys[j]), color, {us[i], vs[j]}};
    int idx[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Vertices lie in rows of four, so a + 1 is the right neighbour and a + 4 the one
            // above. Nine cells of six indices fill the 54 slots.
            int a = j * 4 + i;
            const int quad[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
            for (int k : quad) idx[n++] = k;
        }
    list.Triangles(texture_.get(), verts, idx);
}

Rect SpriteRenderer::WorldBounds() {
    const Mat4& m = GetObject().LocalToWorld();
    Vec2 drawn = DrawnSize();
    Vec2 o{-pivot.x * drawn.x, -pivot.y * drawn.y};
    Vec2 c[4] = {Apply(m, o.x, o.y), Apply(m, o.x + drawn.x, o.y), Apply(m, o.x + drawn.x, o.y + drawn.y),
                 Apply(m, o.x, o.y + drawn.y)};
    Vec2 lo = c[0], hi = c[0];
    // Taking the extremes of all four corners keeps the rectangle right for turned or mirrored
    // objects.
    for (auto& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float SpriteRenderer::AlphaAtWorld(Vec3 world) {
    if (!CurrentTexture()) return 0;
    Vec3 local = GetObject().InverseTransformPoint(world);
    Vec2 drawn = DrawnSize();
    if (drawn.x <= 0 || drawn.y <= 0) return 0;
    // Undoes the pivot offset, giving 0..1 from the bottom left corner; zero sizes were turned
    // away above because of this division.
    float u = (local.x + pivot.x * drawn.x) / drawn.x;
    float v = (local.y + pivot.y * drawn.y) / drawn.y;
    if (u < 0 || v < 0 || u > 1 || v > 1) return 0;
    if (flipX) u = 1 - u;
    if (!flipY) v = 1 - v;  // pictures run top to bottom
    if (picture_) return picture_->AlphaAt({u, v});
    const auto* px = texture_->Pixels();
    if (!px || px->empty()) return 1;  // a texture without kept pixels counts as solid
    int w = texture_->Width(), h = texture_->Height();
    // At u = 1 the product is w, one past the last column, hence the clamp.
    int x = std::min(w - 1, static_cast<int>(u * w)), y = std::min(h - 1, static_cast<int>(v * h));
    return AlphaOf((*px)[static_cast<std::size_t>(y) * w + x]) / 255.0f;
}

}  // namespace engine
