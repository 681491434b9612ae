/*
 * Turns a label's string into textured quads. Populate parses the text into items, lays them out
 * in atlas pixels and divides by the scale to get back to canvas units. It leaves the block, its
 * origin, size and scale behind for Lines, TextSize and EndOfText, which therefore answer for the
 * last build and not for a text set since. Letters and icons may arrive later: Populate then
 * raises a pending flag, and Stale reports it so that the label is built again.
 */
#include "engine/ui/label.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/picture.h"

namespace engine {

void Label::Describe(Fields<Label>& f) {
    f.Inherit<Graphic>();
    f.Optional("text", &Label::text);
    f.Optional("font", &Label::font);
    f.Optional("fontSize", &Label::fontSize);
    f.Optional("alignment", &Label::alignment);
    f.Optional("wrap", &Label::wrap);
    f.Optional("autoSize", &Label::autoSize);
    f.Optional("minSize", &Label::minSize);
    f.Optional("maxSize", &Label::maxSize);
    f.Optional("lineSpacing", &Label::lineSpacing);
    f.Optional("outlineWidth", &Label::outlineWidth);
    f.Optional("outlineColor", &Label::outlineColor);
    f.Optional("richText", &Label::richText);
    f.Optional("iconFolder", &Label::iconFolder);
    f.Method("SetText", &Label::SetText);
}

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    SetDirty();
}

// Alpha is left out of the comparison: letters are built with alpha 1 and DrawColor supplies
// color.a, so a fade needs no rebuild. Red, green and blue are baked into the letters' vertices,
// so a change there does.
bool Label::Stale() const {
    return iconsPending_ || lettersPending_ || builtColor_.r != color.r || builtColor_.g != color.g ||
           builtColor_.b != color.b;
}

// Works in atlas pixels: size 56 at scale 1.5 asks for an atlas of 84 pixels, and the wrap width
// is scaled to match, or passed as 0 without wrap. The atlas is handed back because the glyphs
// must be drawn from the one they were measured with.
TextBlock Label::Layout(const std::vector<TextItem>& items, float size, float scale, float width,
                        FontAtlas*& atlas) const {
    atlas = &Fonts::Atlas(font, static_cast<int>(std::lround(size * scale)));
    float icon = (atlas->Ascent() + atlas->Descent()) * 0.95f;
    return LayoutText(items, *atlas, wrap ? width * scale : 0, lineSpacing, icon);
}

void Label::Populate(UiMesh& mesh, const engine::Rect& rect, float scale) {
    builtColor_ = color;
    iconsPending_ = false;
    lettersPending_ = false;
    FontAtlas* atlas = nullptr;
    float size = fontSize;
    const std::vector<TextItem> items = ParseRichText(text, richText);
    if (autoSize) {
        // The largest whole size whose text fits, by bisection between the bounds.
        int lo = static_cast<int>(std::floor(std::min(minSize, maxSize)));
        int hi = static_cast<int>(std::ceil(std::max(minSize, maxSize)));
        auto fits = [&](int s) {
            FontAtlas* a = nullptr;
            TextBlock b = Layout(items, static_cast<float>(s), scale, rect.width, a);
            return b.width <= rect.width * scale + 0.5f && b.height <= rect.height * scale + 0.5f;
        };
        // The upper bound is tried first because the loop never tests it. The lower bound is not
        // tested at all, so it is what remains when nothing fits. With bounds 24 and 72 and 50 the
        // largest fit, mid runs 48, 60, 54, 51, 49, 50 and lo ends at 50.
        if (fits(hi)) {
            lo = hi;
        } else {
            while (hi - lo > 1) {
                int mid = (lo + hi) / 2;
                (fits(mid) ? lo : hi) = mid;
            }
        }
        size = static_cast<float>(lo);
    }
    block_ = Layout(items, size, scale, rect.width, atlas);
    usedSize_ = size;
    usedScale_ = scale;
    Vec2 align = AlignmentPoint(alignment);
    float blockH = block_.height / scale;
    // The block's upper edge, with y up: in a rect at y 0 and 100 high, a block of 40 set in the
    // middle gives 0 + 40 + 60 * 0.5 = 70.
    origin_ = {rect.x, rect.y + blockH + (rect.height - blockH) * align.y};
    int outlinePx = static_cast<int>(std::lround(outlineWidth * scale));
    float iconPx = (atlas->Ascent() + atlas->Descent()) * 0.95f;

    auto lineX = [&](int line) { return (rect.width - block_.lines[line].width / scale) * align.x; };
    auto glyphs = [&](FontAtlas* outline) {
        for (const auto& item : block_.items) {
            if (item.c == 0 || item.c == U'\n') continue;
            if (item.line >= static_cast<int>(block_.lines.size())) continue;
            // Both asked for at once, so that a letter and its stroke are drawn in the same frame.
            const Glyph* letter = atlas->Ready(item.c);
            const Glyph* stroke = outline ? outline->Ready(item.c) : nullptr;
            if (!letter || (outline && !stroke)) {
                // Carries on with the remaining letters instead of stopping, so that one pass asks
                // for the others too.
                lettersPending_ = true;
                continue;
            }
            const Glyph& g = *letter;
            if (g.page < 0) continue;
            Vec2 p = origin_ + Vec2(lineX(item.line), 0) + (item.pen + Vec2(g.box.x, g.box.y)) / scale;
            if (!outline) {
                mesh.Quad(atlas->Page(g.page), {p.x, p.y, g.box.width / scale, g.box.height / scale}, g.uv,
                          item.color * Color{color.r, color.g, color.b, 1});
                continue;
            }
            // The stroked glyph grows evenly on every side: centre it on the letter.
            const Glyph& o = *stroke;
            if (o.page < 0) continue;
            // In canvas units: a letter 20 pixels wide with a stroke of 26 at scale 2 moves the
            // stroke 6 / 4 = 1.5 to the left.
            Vec2 grow = Vec2(o.box.width - g.box.width, o.box.height - g.box.height) / (2 * scale);
            mesh.Quad(outline->Page(o.page), {p.x - grow.x, p.y - grow.y, o.box.width / scale, o.box.height / scale},
                      o.uv, outlineColor);
        }
    };
    // Icons keep their own colours; the label's colour and outline are for letters.
    if (outlinePx > 0) glyphs(&Fonts::Atlas(font, atlas->PixelSize(), outlinePx));
    // Added after the outline, so that the letters lie over it.
    glyphs(nullptr);
    if (lettersPending_) {
        // Drawn on workers: until all of them are in, the label shows what it showed before (nothing
        // at first), never a part of its new text.
        mesh = shown_;
        // block_ and origin_ already describe the new text here, although the mesh is the old one.
        return;
    }
    for (std::size_t k = 0; k < block_.items.size(); ++k) {
        const auto& item = block_.items[k];
        if (item.c != 0) continue;
        bool drawn = false;
        // Line ranges are half open. An icon that layout left outside every line is not drawn.
        for (int l = 0; l < static_cast<int>(block_.lines.size()); ++l)
            if (static_cast<int>(k) >= block_.lines[l].begin && static_cast<int>(k) < block_.lines[l].end) drawn = true;
        if (!drawn) continue;
        auto picture = UiPictures::Request(iconFolder + "/" + item.icon + ".svg", scale);
        if (!picture) {
            // A picture that has failed does not count as pending, or the label would stay stale
            // for good.
            iconsPending_ = iconsPending_ || !UiPictures::Failed(iconFolder + "/" + item.icon + ".svg", scale);
            continue;
        }
        float h = iconPx / scale, w = h;
        // Width follows the picture's proportions, capped at the advance. At height 20 a 64 x 128
        // picture is 10 wide, and in an advance of 24 it gets 7 on either side.
        if (picture->size.y > 0) w = std::min(h * picture->size.x / picture->size.y, item.advance / scale);
        Vec2 p = origin_ + Vec2(lineX(item.line), 0) + Vec2(item.pen.x, item.pen.y - atlas->Descent()) / scale;
        mesh.Quad(picture->texture, {p.x + (item.advance / scale - w) / 2, p.y, w, h}, {0, 0, 1, 1});
    }
    // Kept even while icons are pending: only letters hold a new text back.
    shown_ = mesh;
}

std::vector<std::string> Label::Lines() const {
    std::vector<std::string> out;
    for (const auto& line : block_.lines) {
        std::string s;
        for (int k = line.begin; k < line.end; ++k) {
            const auto& item = block_.items[k];
            if (item.c == 0)
                s += "<sprite name=\"" + item.icon + "\">";
            else
                utf8::append(static_cast<char32_t>(item.c), std::back_inserter(s));
        }
        out.push_back(s);
    }
    return out;
}

Vec2 Label::TextSize() const { return Vec2(block_.width, block_.height) / usedScale_; }

Vec2 Label::EndOfText() const {
    if (block_.lines.empty()) return origin_;
    const auto& last = block_.lines.back();
    Vec2 align = AlignmentPoint(alignment);
    float x = 0;
    if (auto* rt = Element()) x = (rt->GetRect().width - last.width / usedScale_) * align.x;
    // The first item's pen gives the last line's baseline. A last line without items has none, so
    // the block's lower edge stands in.
    float y = last.end > last.begin ? block_.items[last.begin].pen.y : -(block_.height);
    return origin_ + Vec2(x + last.width / usedScale_, y / usedScale_);
}

}  // namespace engine
