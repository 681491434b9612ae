/*
 * Turns an SVG file into pixels at a chosen density, and on into a texture. An address carries the
 * file and the density as a whole number of steps; Address writes it and ParseAddress reads it
 * back. Rasterise does the shared work for both asset kinds: it parses the address, reads the
 * file, finds the drawing's natural size and renders it. For a Picture, Load then derives the
 * opacity plane from the pixels, which has to come before Finish gives them to the texture.
 * PicturePixels keeps the pixels and has no Finish step.
 */
#include "engine/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/content/content.h"

namespace engine {
namespace {
// Densities within a 64th of each other share a picture: the eye cannot tell them apart, and a
// window dragged a few pixels wider need not rasterise everything again.
constexpr float kScaleStep = 1.0f / 64.0f;

// Compares characters directly, so the answer does not depend on the locale, and bytes of
// non-English text, which may be negative as char, are no problem as they would be for
// std::isspace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

/// The value of attribute `name` in the root element, or empty. A plain scan: this runs for
/// every picture loaded, and a regular expression compiled each time cost more than the parse.
std::string Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow white space, or "width" would be found inside "stroke-width". The
        // check for an equals sign further down likewise turns away longer names that merely begin
        // with it.
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        std::size_t close = tag.find_first_of("\"'", i + 1);
        if (close == std::string_view::npos) return {};
        return std::string(tag.substr(i + 1, close - i - 1));
    }
    return {};
}

/// A length such as "430", "430px" or "43.5"; 0 for what is not one (percentages, ems).
float Length(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    std::string unit(end);
    // For "430px" the rest after the number is "px" and 430 stands; for "100%" it is "%" and the
    // result is 0, which sends SvgNaturalSize on to the view box.
    if (!unit.empty() && unit != "px") return 0;
    return v > 0 ? v : 0;
}
}  // namespace

Vec2 SvgNaturalSize(std::string_view text, const std::string& file) {
    auto start = text.find("<svg");
    if (start == std::string_view::npos) throw ContentError(file + ": not an SVG drawing (no <svg> element)");
    auto end = text.find('>', start);
    if (end == std::string_view::npos) throw ContentError(file + ": damaged SVG (the <svg> element never closes)");
    std::string_view tag = text.substr(start, end - start);
    float w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
    // Both sides are needed; if either is missing or relative, neither is used.
    if (w > 0 && h > 0) return {w, h};
    std::string box = Attribute(tag, "viewBox");
    float v[4] = {0, 0, 0, 0};
    int n = 0;
    for (const char* p = box.c_str(); *p && n < 4;) {
        char* e = nullptr;
        float x = std::strtof(p, &e);
        // No number starts here, so one character, such as a comma, is stepped over. "0,0,430,230"
        // and "0 0 430 230" both fill v with 0, 0, 430, 230, of which the last two are the size.
        if (e == p) {
            ++p;
            continue;
        }
        v[n++] = x;
        p = e;
    }
    if (n == 4 && v[2] > 0 && v[3] > 0) return {v[2], v[3]};
    throw ContentError(file + ": the SVG gives no size (width and height, or a viewBox)");
}

OpacityPlane OpacityPlane::Of(const std::vector<std::uint32_t>& pixels, int width, int height) {
    OpacityPlane plane;
    // Bad sizes or too few pixels give an empty plane, which At reads as clear everywhere. The
    // cast comes before the product so that it is not computed in int.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return plane;
    // Rounds up so an odd last column or row gets a cell of its own: 215 x 115 pixels make 108 x
    // 58 cells. Those edge cells average only the pixels they really cover.
    plane.width = (width + kCell - 1) / kCell;
    plane.height = (height + kCell - 1) / kCell;
    plane.values.resize(static_cast<std::size_t>(plane.width) * plane.height);
    for (int cy = 0; cy < plane.height; ++cy)
        for (int cx = 0; cx < plane.width; ++cx) {
            int sum = 0, n = 0;
            for (int y = cy * kCell; y < std::min(height, (cy + 1) * kCell); ++y)
                for (int x = cx * kCell; x < std::min(width, (cx + 1) * kCell); ++x, ++n)
                    sum += AlphaOf(pixels[static_cast<std::size_t>(y) * width + x]);
            // Adding n / 2 rounds to the nearest: one opaque pixel among four gives (255 + 2) / 4
            // = 64.
            plane.values[static_cast<std::size_t>(cy) * plane.width + cx] =
                static_cast<std::uint8_t>((sum + n / 2) / std::max(n, 1));  // n is at least 1: the cell starts inside
        }
    return plane;
}

float OpacityPlane::At(Vec2 uv) const {
    if (values.empty() || uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return 0;
    // A uv of exactly 1 is allowed and would land one past the last cell, hence the min.
    int x = std::min(width - 1, static_cast<int>(uv.x * width));
    int y = std::min(height - 1, static_cast<int>(uv.y * height));
    return values[static_cast<std::size_t>(y) * width + x] / 255.0f;
}

float Picture::AlphaAt(Vec2 uv) const { return opacity.At(uv); }

float Picture::QuantizeScale(float scale) {
    // Rounds up, so a picture is not coarser than asked beyond a thousandth of a step. That slack
    // keeps float noise from lifting a scale already on a step: 0.5 stays 32 steps, while 0.51 is
    // 32.64 and becomes 33. Zero or less gives one step.
    return std::max(kScaleStep, std::ceil(scale / kScaleStep - 1e-3f) * kScaleStep);
}

std::string Picture::Address(std::string_view file, float scale) {
    // Whole steps give near densities the same text, and so the same cached asset: cloud.svg at
    // 0.5 is "cloud.svg@32".
    return fmt::format("{}@{}", file, static_cast<int>(std::lround(QuantizeScale(scale) / kScaleStep)));
}

bool Picture::ParseAddress(std::string_view address, std::string& file, float& scale) {
    // Searches from the end, so a file name may itself contain an @.
    auto at = address.rfind('@');
    if (at == std::string_view::npos) return false;
    int steps = 0;
    auto tail = address.substr(at + 1);
    auto [ptr, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), steps);
    // The whole tail must be a positive number: "", "32x" and "0" are refused. file and scale are
    // written only after this, so a failure leaves them untouched.
    if (ec != std::errc() || ptr != tail.data() + tail.size() || steps <= 0) return false;
    file = std::string(address.substr(0, at));
    scale = steps * kScaleStep;
    return true;
}

namespace {
/// Reads and rasterises the SVG of a picture address (a worker's job).
Picture Rasterise(const std::string& address) {
    Picture p;
    if (!Picture::ParseAddress(address, p.file, p.scale))
        throw ContentError("\"" + address + "\" is no picture address (file@scale)");
    std::string text = Content::Read(p.file);
    p.naturalSize = SvgNaturalSize(text, p.file);
    // A tiny scale could round a side to 0, so each is at least one pixel.
    p.width = std::max(1, static_cast<int>(std::lround(p.naturalSize.x * p.scale)));
    p.height = std::max(1, static_cast<int>(std::lround(p.naturalSize.y * p.scale)));
    // The stream reads text in place without copying, so text must live until the stream is
    // closed. IMG_LoadSizedSVG_RW does not close it.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, p.width, p.height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) throw ContentError(p.file + ": damaged SVG (" + SDL_GetError() + ")");
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any platform, four bytes
    // a pixel, which the copy below counts on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) throw ContentError(p.file + ": could not convert the picture (" + SDL_GetError() + ")");
    // The surface's real size replaces the requested one, as the copy and later indexing go by it.
    p.width = s->w;
    p.height = s->h;
    p.pixels.resize(static_cast<std::size_t>(s->w) * s->h);
    // Copied row by row because a surface's rows may be padded: pitch can exceed four bytes times
    // the width.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&p.pixels[static_cast<std::size_t>(y) * s->w], static_cast<const char*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return p;
}
}  // namespace

std::shared_ptr<Picture> AssetKind<Picture>::Load(const std::string& address) {
    auto p = std::make_shared<Picture>(Rasterise(address));
    p->opacity = OpacityPlane::Of(p->pixels, p->width, p->height);
    return p;
}

// Moves the pixels out and leaves the vector empty, so it can run only once for a picture.
void AssetKind<Picture>::Finish(Picture& picture) {
    // The pixels go to the renderer whole, and the opacity plane serves hit tests from now on.
    picture.texture = CreateTexture(picture.width, picture.height, std::exchange(picture.pixels, {}));
}

std::shared_ptr<PicturePixels> AssetKind<PicturePixels>::Load(const std::string& address) {
    Picture p = Rasterise(address);
    // The pixels are moved, not copied; the rest of the temporary Picture is dropped.
    return std::make_shared<PicturePixels>(PicturePixels{p.width, p.height, std::move(p.pixels)});
}

}  // namespace engine
