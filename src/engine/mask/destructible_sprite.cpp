/*
 * Erases pixels of a picture along brush strokes and turns whatever comes loose into objects of
 * its own. Strokes arrive in world space from fingers or from code, are mapped to picture pixels
 * and clear them at once in Cut. The costly rest waits for LateUpdate, which runs in a fixed
 * order: split off the loose parts, fit the collider to what remains, then upload the changed
 * rectangle of the texture. The pixels in memory are the source for all three, and dirty_ gathers
 * the area the texture still lacks. The picture is drawn either by this component or by a
 * SpriteRenderer that was given the texture.
 */
#include "engine/mask/destructible_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/polygon.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
bool Opaque(std::uint32_t p) { return AlphaOf(p) >= kOpaqueAlpha; }

// The edge-connected parts of the opaque pixels: labels from 1 per pixel (0 for none), and per
// label its pixel count, bounds and first pixel in raster order (index 0 unused). Filled a run of
// a row at a time, seeding the rows above and below once per run.
struct Parts {
    std::vector<int> labels;
    std::vector<int> counts{0};
    std::vector<PixelBounds> boxes{{}};
    std::vector<int> firsts{0};
    // Entry 0 stands for "no part" and is not counted.
    int Count() const { return static_cast<int>(counts.size()) - 1; }
};

// A flood fill with its own stack instead of recursion, so a large part cannot exhaust the call
// stack. Nonzero labels double as the visited marks. Only edge neighbours connect: two pixels that
// meet at a corner get different labels.
Parts LabelParts(const std::vector<std::uint32_t>& px, int width, int height) {
    Parts parts;
    parts.labels.assign(px.size(), 0);
    std::vector<int>& labels = parts.labels;
    std::vector<std::pair<int, int>> seeds;
    auto free = [&](int x, int y) {
        std::size_t i = static_cast<std::size_t>(y) * width + x;
        return !labels[i] && Opaque(px[i]);
    };
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
            if (!free(x0, y0)) continue;
            int label = static_cast<int>(parts.counts.size());
            int count = 0;
            PixelBounds box{x0, y0, x0 + 1, y0 + 1};
            seeds.emplace_back(x0, y0);
            while (!seeds.empty()) {
                auto [sx, sy] = seeds.back();
                seeds.pop_back();
                // A seed may have been swallowed by another run since it was pushed; without this
                // test its pixels would be counted twice.
                if (!free(sx, sy)) continue;
                int l = sx, r = sx;
                while (l > 0 && free(l - 1, sy)) --l;
                while (r + 1 < width && free(r + 1, sy)) ++r;
                std::fill(labels.begin() + static_cast<std::ptrdiff_t>(sy) * width + l,
                          labels.begin() + static_cast<std::ptrdiff_t>(sy) * width + r + 1, label);
                count += r - l + 1;
                box = box.Union({l, sy, r + 1, sy + 1});
                // One seed is enough for each free stretch next to the run. For a run over x 2 to
                // 6 with free pixels at 1 to 3 and 5 in the row above, the seeds are 2 and 5; the
                // fill from 2 then reaches back to 1 by itself.
                for (int ny : {sy - 1, sy + 1}) {
                    if (ny < 0 || ny >= height) continue;
                    for (int x = l; x <= r; ++x)
                        if (free(x, ny) && (x == l || !free(x - 1, ny))) seeds.emplace_back(x, ny);
                }
            }
            parts.counts.push_back(count);
            parts.boxes.push_back(box);
            // The scan goes in raster order, so nothing of this part lies above this pixel or to
            // its left in the row. TraceOutlines relies on that for its starting edge.
            parts.firsts.push_back(y0 * width + x0);
        }
    return parts;
}
}  // namespace

void DestructibleSprite::Describe(Fields<DestructibleSprite>& f) {
    f.Inherit<Renderable>();
    f.Optional("size", &DestructibleSprite::size);
    f.Optional("color", &DestructibleSprite::color);
    f.Optional("brushSize", &DestructibleSprite::brushSize);
    f.Optional("colliderFit", &DestructibleSprite::colliderFit);
    f.Optional("colliderCell", &DestructibleSprite::colliderCell);
    f.Optional("minPieceAlpha", &DestructibleSprite::minPieceAlpha);
    f.Optional("followFingers", &DestructibleSprite::followFingers);
    f.Optional("camera", &DestructibleSprite::camera);
    f.Optional("sprite", &DestructibleSprite::sprite);
}

// Replaces the whole picture. The size, the pivot and throughSprite_ must be set before the call,
// because the texture handover and the collider fit at the end use them. Negative dimensions count
// as 0 and leave no texture.
void DestructibleSprite::SetPicture(const std::uint32_t* rgba, int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    std::size_t n = static_cast<std::size_t>(width_) * height_;
    // A null source gives an empty range here, and the resize below then makes every pixel
    // transparent.
    pixels_.assign(rgba, rgba ? rgba + n : rgba);
    pixels_.resize(n, 0);
    alphaCount_ = static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), Opaque));
    texture_ = n ? CreateTexture(width_, height_, pixels_.data()) : nullptr;
    if (throughSprite_ && texture_)
        if (SpriteRenderer* s = Sprite()) s->SetTexture(texture_, WorldSize());
    // The new texture was made from these very pixels, so nothing is left to upload.
    dirty_ = {};
    FitCollider();
}

// An explicit size counts only when both sides are positive; otherwise the pixel dimensions
// decide.
Vec2 DestructibleSprite::WorldSize() const {
    if (size.x > 0 && size.y > 0) return size;
    return Vec2(static_cast<float>(width_), static_cast<float>(height_)) / kPixelsPerUnit;
}

// Picture y runs down and local y runs up, hence the 1 - y. In a 200 x 100 picture of size 2 x 1
// with its pivot at (0.5, 0.5), pixel (150, 25) lies at local (0.5, 0.25).
Vec2 DestructibleSprite::PixelToLocal(Vec2 pixel) const {
    Vec2 s = WorldSize();
    return {(pixel.x / width_ - pivot_.x) * s.x, (1 - pixel.y / height_ - pivot_.y) * s.y};
}

SpriteRenderer* DestructibleSprite::Sprite() const {
    if (auto* s = sprite.TryGet()) return s;
    return GetComponent<SpriteRenderer>();
}

// Returns false while there is no sprite or its pixels cannot be had yet; Start and LateUpdate
// keep that in waiting_ and try again each frame. On success the sprite goes on drawing, with this
// component's texture.
bool DestructibleSprite::TakeSpritePicture() {
    SpriteRenderer* s = Sprite();
    if (!s) return false;
    PixelsView pixels = spritePixels_.Take(*s);
    if (!pixels) return false;
    size = s->DrawnSize();
    pivot_ = s->pivot;
    throughSprite_ = true;
    // The copy has to come before the Drop below, after which the view can no longer be relied on.
    std::vector<std::uint32_t> copy(pixels.data, pixels.data + static_cast<std::size_t>(pixels.width) * pixels.height);
    spritePixels_.Drop();  // SetPicture replaces the sprite's texture, which may be what they point into
    SetPicture(copy.data(), pixels.width, pixels.height);
    return true;
}

void DestructibleSprite::Start() {
    if (!HasPicture() && Sprite()) waiting_ = !TakeSpritePicture();
}

// The inverse of PixelToLocal, after the object's own transform. The result may lie outside the
// picture; the rasteriser clips it.
Vec2 DestructibleSprite::WorldToPixel(Vec2 world) const {
    Vec3 local = GetObject().InverseTransformPoint(Vec3(world, 0));
    Vec2 s = WorldSize();
    return {(local.x / s.x + pivot_.x) * width_, (1 - (local.y / s.y + pivot_.y)) * height_};
}

bool DestructibleSprite::CutSegment(Vec2 from, Vec2 to, float radius) {
    if (!HasPicture()) return false;
    // A mirrored object has a negative scale, and RasterizeStroke draws nothing for a scale of 0
    // or less, so only the magnitude is used.
    Vec3 scale = glm::abs(GetObject().LossyScale());
    Vec2 s = WorldSize();
    // Pixels per world unit on each axis: 200 pixels across 2 units at scale 1 give 100, so a
    // radius of 0.25 becomes 25 pixels. The lower bound keeps an object flattened to scale 0 from
    // dividing by zero.
    float ppuX = width_ / (s.x * std::max(1e-6f, scale.x)), ppuY = height_ / (s.y * std::max(1e-6f, scale.y));
    BrushStroke stroke;
    stroke.from = WorldToPixel(from);
    stroke.to = WorldToPixel(to);
    stroke.radius = std::max(0.5f, radius * ppuX);
    stroke.softness = 0;  // a cut is hard: a pixel is there or not
    // World units per pixel, so the hole is round in the world even when the picture is stretched.
    stroke.scale = {1.0f / ppuX, 1.0f / ppuY};
    return Cut(stroke);
}

// A segment of no length is swept as a plain disc.
bool DestructibleSprite::CutCircle(Vec2 centre, float radius) { return CutSegment(centre, centre, radius); }

void DestructibleSprite::BeginStroke(Vec2 world) {
    stroking_ = true;
    last_ = world;
    CutCircle(world, brushSize * 0.5f);
}

// Cuts from the last point to this one, so fast movement leaves no gap. Without a stroke under way
// it starts one, which keeps a stale last_ from being joined to the new point.
void DestructibleSprite::MoveStroke(Vec2 world) {
    if (!stroking_) return BeginStroke(world);
    CutSegment(last_, world, brushSize * 0.5f);
    last_ = world;
}

// Clears every pixel under the stroke, faint ones too, but counts only the opaque ones, since
// alphaCount_ holds just those. The result tells whether the stroke met the picture, not whether
// anything was left there to remove. onModified is raised for each such cut, before any splitting.
bool DestructibleSprite::Cut(const BrushStroke& stroke) {
    int removed = 0;
    PixelBounds touched = RasterizeStroke(stroke, width_, height_, [&](int x, int y, float) {
        std::uint32_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
        if (!AlphaOf(p)) return;
        removed += Opaque(p);
        p = 0;
    });
    if (touched.Empty()) return false;
    dirty_ = dirty_.Union(touched);
    alphaCount_ -= removed;
    cutSinceLate_ = true;
    onModified.Invoke();
    return true;
}

// ---- splitting ----------------------------------------------------------------------------------

void DestructibleSprite::LateUpdate() {
    // The sprite's pixels were not ready earlier, so ask again.
    if (waiting_) waiting_ = !TakeSpritePicture();
    if (!cutSinceLate_) return;
    // Cleared before the split, so that a cut made by an onSplitEnd handler sets it again and is
    // dealt with in the next LateUpdate.
    cutSinceLate_ = false;
    Split();
    FitCollider();
    Upload();
}

// Leaves the largest part in this sprite and removes the others. With parts of 500, 120 and 8
// opaque pixels and a minPieceAlpha of 50, the 500 stay, the 120 become a new object and the 8
// vanish. The largest stays even when it is below the minimum, and on a tie the first in raster
// order wins.
void DestructibleSprite::Split() {
    Parts found = LabelParts(pixels_, width_, height_);
    std::vector<int>& labels = found.labels;
    const std::vector<int>& counts = found.counts;
    const std::vector<PixelBounds>& boxes = found.boxes;
    int parts = found.Count();
    // Crumbs go whatever happens; a split needs two parts that are not crumbs.
    int keep = 0;
    for (int l = 1; l <= parts; ++l)
        if (!keep || counts[l] > counts[keep]) keep = l;
    // Soft rim pixels go with the part they touch.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            if (labels[i] || !AlphaOf(pixels_[i])) continue;
            // Only positive labels are looked at, so a rim pixel joins an opaque neighbour and
            // never another rim pixel. One that touches no opaque pixel stays with the kept part.
            int near = 0;
            if (x > 0 && labels[i - 1] > 0) near = labels[i - 1];
            if (!near && x + 1 < width_ && labels[i + 1] > 0) near = labels[i + 1];
            if (!near && y > 0 && labels[i - width_] > 0) near = labels[i - width_];
            if (!near && y + 1 < height_ && labels[i + width_] > 0) near = labels[i + width_];
            labels[i] = near ? -near : -keep;  // negative: a rim pixel of that part
        }
    // This sprite comes first in the list, the new pieces after it.
    std::vector<Ref<DestructibleSprite>> pieces{this};
    for (int l = 1; l <= parts; ++l) {
        if (l == keep) continue;
        // The piece copies its pixels out of this picture, so it has to be made before they are
        // cleared below.
        if (counts[l] >= minPieceAlpha) pieces.push_back(&MakePiece(labels, l, boxes[l]));
        // Its pixels leave this sprite either way.
        const PixelBounds& b = boxes[l];
        // The boxes bound opaque pixels only. Rim pixels are edge neighbours of those, so one more
        // pixel on each side takes them in.
        PixelBounds wide{std::max(0, b.x0 - 1), std::max(0, b.y0 - 1), std::min(width_, b.x1 + 1),
                         std::min(height_, b.y1 + 1)};
        for (int y = wide.y0; y < wide.y1; ++y)
            for (int x = wide.x0; x < wide.x1; ++x) {
                std::size_t i = static_cast<std::size_t>(y) * width_ + x;
                if (std::abs(labels[i]) == l) pixels_[i] = 0;
            }
        // Rim pixels were never in alphaCount_, so the part's opaque count is the whole
        // difference.
        alphaCount_ -= counts[l];
        dirty_ = dirty_.Union(wide);
    }
    if (pieces.size() > 1) onSplitEnd.Invoke(pieces);
}

// Builds an object from one part: a crop of its pixels, placed so that they stay where they were
// in the world, with this sprite's look, brush and collider settings. It reads the signed labels
// made in Split and leaves this picture unchanged.
DestructibleSprite& DestructibleSprite::MakePiece(const std::vector<int>& labels, int label, const PixelBounds& box) {
    PixelBounds b{std::max(0, box.x0 - 1), std::max(0, box.y0 - 1), std::min(width_, box.x1 + 1),
                  std::min(height_, box.y1 + 1)};
    // Pixels of other parts that fall inside the rectangle stay transparent.
    std::vector<std::uint32_t> crop(static_cast<std::size_t>(b.Width()) * b.Height(), 0);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            if (std::abs(labels[i]) == label)
                crop[static_cast<std::size_t>(y - b.y0) * b.Width() + (x - b.x0)] = pixels_[i];
        }
    Object& self = GetObject();
    Object& piece = self.GetWorld().Create(self.Name() + " piece", self.Parent());
    piece.SetLayer(self.Layer());
    piece.SetTag(self.Tag());
    piece.SetLocalRotation(self.LocalRotation());
    piece.SetLocalScale(self.LocalScale());
    Vec2 s = WorldSize();
    Vec2 unitsPerPixel{s.x / width_, s.y / height_};
    // Draw centres its quad on the object, so the piece belongs at the centre of its crop. In a
    // 100 pixel wide picture of width 1 with a central pivot, a crop from x 59 to 81 has its
    // centre at 70, which is local x 0.2.
    Vec2 centre{(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f};
    Vec2 lp = PixelToLocal(centre);
    Vec3 local{lp.x, lp.y, 0};
    Vec3 at = self.TransformPoint(local);
    piece.SetPosition({at.x, at.y, self.Position().z});

    auto& d = piece.AddComponent<DestructibleSprite>();
    // When a sprite does the drawing, the visible colour and sorting are the sprite's, not this
    // component's. The piece draws itself, so it needs them as its own.
    const SpriteRenderer* look = throughSprite_ ? Sprite() : nullptr;
    d.sortingLayer = look ? look->sortingLayer : sortingLayer;
    d.sortingOrder = look ? look->sortingOrder : sortingOrder;
    d.color = look ? look->color : color;
    d.brushSize = brushSize;
    d.colliderFit = colliderFit;
    d.colliderCell = colliderCell;
    d.minPieceAlpha = minPieceAlpha;
    // Keeps the size of a pixel: 22 pixels at 0.01 units each make 0.22. Left unset, the size
    // would follow from kPixelsPerUnit and could differ from the original's.
    d.size = {b.Width() * unitsPerPixel.x, b.Height() * unitsPerPixel.y};
    // The body starts with the parent's velocity, so a piece breaking off a moving object keeps
    // moving with it.
    if (const Rigidbody2D* rb = GetComponent<Rigidbody2D>(); rb && rb->IsSimulated()) {
        auto& body = piece.AddComponent<Rigidbody2D>();
        body.SetBodyType(rb->BodyType());
        body.SetGravityScale(rb->GravityScale());
        body.SetVelocity(rb->Velocity());
    }
    // Comes last because it fits the collider at once, from the size and collider settings
    // assigned above.
    d.SetPicture(crop.data(), b.Width(), b.Height());
    return d;
}

// ---- collider and texture -----------------------------------------------------------------------

std::vector<PixelBounds> FitBoxes(const std::vector<std::uint32_t>& rgba, int width, int height, int cell) {
    // A cell of 0 or less would break the divisions below.
    cell = std::max(1, cell);
    // Rounded up, so a partial cell at the right or bottom edge is covered too: 100 pixels in
    // cells of 8 give 13 columns, the last 4 pixels wide.
    int cols = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<char> solid(static_cast<std::size_t>(cols) * rows, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            int x0 = c * cell, y0 = r * cell, x1 = std::min(width, x0 + cell), y1 = std::min(height, y0 + cell);
            int opaque = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) opaque += Opaque(rgba[static_cast<std::size_t>(y) * width + x]);
            // A cell is solid when at least half of its real area is opaque: 32 pixels of a full 8
            // x 8 cell, 16 of one cut to 4 x 8 by the edge. Thinner remains get no box.
            solid[static_cast<std::size_t>(r) * cols + c] = opaque * 2 >= (x1 - x0) * (y1 - y0);
        }
    // Runs per row, each extending the open box above when it spans the same cells.
    std::vector<PixelBounds> boxes;  // in cells while building
    std::vector<int> open;           // boxes ending at the previous row
    for (int r = 0; r < rows; ++r) {
        std::vector<int> next;
        for (int c = 0; c < cols;) {
            if (!solid[static_cast<std::size_t>(r) * cols + c]) {
                ++c;
                continue;
            }
            int start = c;
            while (c < cols && solid[static_cast<std::size_t>(r) * cols + c]) ++c;
            // Only an exact match in columns extends a box. Runs over cells 0 to 2 in two rows and
            // 0 to 1 in the third give one box two rows high and a second one below it.
            auto it =
                std::find_if(open.begin(), open.end(), [&](int k) { return boxes[k].x0 == start && boxes[k].x1 == c; });
            if (it != open.end()) {
                boxes[*it].y1 = r + 1;
                next.push_back(*it);
            } else {
                boxes.push_back({start, r, c, r + 1});
                next.push_back(static_cast<int>(boxes.size()) - 1);
            }
        }
        open.swap(next);
    }
    // From cells to pixels, clamped because the last cell may reach past the picture.
    for (auto& b : boxes) b = {b.x0 * cell, b.y0 * cell, std::min(width, b.x1 * cell), std::min(height, b.y1 * cell)};
    return boxes;
}

// Returns one closed loop of pixel corners for each part of at least minPixels. Only the outer
// edge is walked, so a hole inside a part adds no loop.
std::vector<std::vector<Vec2>> TraceOutlines(const std::vector<std::uint32_t>& rgba, int width, int height,
                                             int minPixels) {
    std::vector<std::vector<Vec2>> out;
    Parts found = LabelParts(rgba, width, height);
    const std::vector<int>& labels = found.labels;
    // Anything outside the picture counts as open, so an outline closes along the picture's
    // border.
    auto solid = [&](int x, int y, int label) {
        return x >= 0 && y >= 0 && x < width && y < height && labels[static_cast<std::size_t>(y) * width + x] == label;
    };
    for (int label = 1; label <= found.Count(); ++label) {
        // The first pixel of a part in raster order has an open top edge: start there, going east.
        int count = found.counts[label];
        int x0 = found.firsts[label] % width, y0 = found.firsts[label] / width;
        if (count < minPixels) continue;
        // Walk the corners clockwise on screen with the part on the right. Ahead of corner c
        // going d lie two pixels; the right one solid and the left one open goes straight,
        // both solid turns left, the right one open turns right (parts touching only at a
        // corner stay apart).
        static constexpr int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};  // E S W N
        // Offsets of the ahead-right and ahead-left pixels from the corner, per direction.
        static constexpr int rx[4] = {0, -1, -1, 0}, ry[4] = {0, 0, -1, -1};
        static constexpr int lx[4] = {0, 0, -1, -1}, ly[4] = {-1, 0, 0, -1};
        std::vector<Vec2> outline;
        int cx = x0, cy = y0, dir = 0;
        // Four directions at every corner are all the states the walk can be in, so this bounds
        // the loop.
        int guard = 4 * (width + 1) * (height + 1);
        // A single pixel at (0, 0) shows the walk: east to (1, 0), south to (1, 1), west to (0,
        // 1), north to (0, 0), with a right turn recorded at each. The last turn restores the
        // starting corner and direction, which ends the loop; the corner alone would not do, as a
        // walk can pass through it twice.
        do {
            bool right = solid(cx + rx[dir], cy + ry[dir], label);
            bool left = solid(cx + lx[dir], cy + ly[dir], label);
            int turn = right ? (left ? 3 : 0) : 1;  // 3: left, 0: straight, 1: right
            if (turn) {
                outline.emplace_back(static_cast<float>(cx), static_cast<float>(cy));
                dir = (dir + turn) % 4;
                continue;  // turn on the spot, then look again
            }
            cx += dx[dir];
            cy += dy[dir];
        } while ((cx != x0 || cy != y0 || dir != 0) && --guard > 0);
        // Turning twice on one corner records it twice.
        outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
        if (outline.size() >= 3) out.push_back(std::move(outline));
    }
    return out;
}

// Rebuilds the collider from the current pixels, adding one to the object if it has none. With
// ColliderFit::None, or without a picture, an existing collider is left as it is.
void DestructibleSprite::FitCollider() {
    if (colliderFit == ColliderFit::None || !HasPicture()) return;
    auto* collider = GetComponent<PolygonCollider2D>();
    if (!collider) collider = &GetObject().AddComponent<PolygonCollider2D>();
    Vec2 s = WorldSize();
    Vec2 k{s.x / width_, s.y / height_};
    if (colliderFit == ColliderFit::Outline) {
        std::vector<std::vector<Vec2>> paths;
        for (auto& outline : TraceOutlines(pixels_, width_, height_, minPieceAlpha)) {
            std::vector<Vec2> path;
            // Simplified while still in pixels, with a quarter of colliderCell but at least 1 (a
            // cell of 8 gives 2), and only then mapped to local space.
            for (Vec2 p : SimplifyClosed(outline, std::max(1.0f, colliderCell * 0.25f)))
                path.push_back(PixelToLocal(p));
            paths.push_back(std::move(path));
        }
        collider->SetPaths(std::move(paths));
        return;
    }
    // Keeps the grid to at most 64 cells along the longer side, whatever colliderCell asks for:
    // 1024 pixels force cells of at least 16.
    int cell = std::max({1, colliderCell, (std::max(width_, height_) + 63) / 64});
    std::vector<Rect> rects;
    // Picture y runs down, so a box's lowest edge in local space is its y1, and the rectangle
    // starts from the corner (x0, y1).
    for (const PixelBounds& b : FitBoxes(pixels_, width_, height_, cell))
        rects.push_back(
            {PixelToLocal({b.x0, b.y1}).x, PixelToLocal({b.x0, b.y1}).y, b.Width() * k.x, b.Height() * k.y});
    collider->SetBoxes(rects);
}

void DestructibleSprite::Upload() {
    if (!texture_ || dirty_.Empty()) return;
    // The pointer is at the first changed pixel and the last argument is the full picture width,
    // the step from one row to the next in pixels_.
    texture_->UpdateRegion(dirty_.x0, dirty_.y0, dirty_.Width(), dirty_.Height(),
                           pixels_.data() + static_cast<std::size_t>(dirty_.y0) * width_ + dirty_.x0, width_);
    dirty_ = {};
}

void DestructibleSprite::Draw(DrawList& list) {
    if (!texture_) return;
    // Takes in cuts made after LateUpdate, so they show in this frame; with nothing changed it
    // returns at once.
    Upload();
    if (throughSprite_) return;  // the sprite draws the texture
    Vec2 half = WorldSize() * 0.5f;
    const Object& o = GetObject();
    auto corner = [&](float x, float y, float u, float v) {
        Vec3 p = o.TransformPoint({x, y, 0});
        return Vertex{{p.x, p.y}, color, {u, v}};
    };
    // The picture's first row is its top, so v is 0 at the upper corners.
    const Vertex quad[4] = {corner(-half.x, half.y, 0, 0), corner(half.x, half.y, 1, 0), corner(half.x, -half.y, 1, 1),
                            corner(-half.x, -half.y, 0, 1)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    list.Triangles(texture_.get(), quad, kQuad);
}

void DestructibleSprite::OnEnable() {
    Renderable::OnEnable();
    // Read only here: changing followFingers on an enabled component takes effect when it is next
    // enabled.
    if (!followFingers) return;
    Fingers::FingerDown().Add(this, &DestructibleSprite::FingerDown);
    Fingers::FingerUpdate().Add(this, &DestructibleSprite::FingerUpdate);
    Fingers::FingerUp().Add(this, &DestructibleSprite::FingerUp);
}

void DestructibleSprite::OnDisable() {
    Fingers::FingerDown().Remove(this, &DestructibleSprite::FingerDown);
    Fingers::FingerUpdate().Remove(this, &DestructibleSprite::FingerUpdate);
    Fingers::FingerUp().Remove(this, &DestructibleSprite::FingerUp);
    // Forgetting the finger means that one still held down when the component is enabled again
    // cuts nothing until a new touch.
    finger_ = -1;
    EndStroke();
    Renderable::OnDisable();
}

void DestructibleSprite::FingerDown(const Finger& finger) {
    // One finger cuts at a time: while finger_ holds an index, others are ignored, and -1 means
    // none. A touch that began on the controls never starts a stroke.
    if (finger_ >= 0 || finger.startedOverGui || !HasPicture()) return;
    finger_ = finger.index;
    Vec3 at = finger.GetWorldPosition(camera.TryGet());
    BeginStroke({at.x, at.y});
}

void DestructibleSprite::FingerUpdate(const Finger& finger) {
    // A lifted finger still gets an update in its last frame; that one adds no cut.
    if (finger.index != finger_ || finger.up) return;
    Vec3 at = finger.GetWorldPosition(camera.TryGet());
    MoveStroke({at.x, at.y});
}

void DestructibleSprite::FingerUp(const Finger& finger) {
    if (finger.index != finger_) return;
    finger_ = -1;
    EndStroke();
}

}  // namespace engine
