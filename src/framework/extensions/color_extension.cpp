/*
 * Turns hex text into colours and back, mapping each pair of digits between 0 to 255 and a channel
 * of 0 to 1. Errors quote the text as the caller gave it.
 */
#include "framework/extensions/color_extension.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller must make sure that at + 1 lies within `text`. "80" gives 8 * 16 + 0 = 128, and 128 /
// 255 is about 0.502.
float Pair(std::string_view text, std::size_t at, std::string_view whole) {
    int hi = HexDigit(text[at]), lo = HexDigit(text[at + 1]);
    if (hi < 0 || lo < 0) throw std::invalid_argument("\"" + std::string(whole) + "\" is not a hex colour");
    return static_cast<float>(hi * 16 + lo) / 255.0f;
}

// Clamping keeps the result within two hex digits; 0.5 becomes 127.5 and rounds to 128, printed as
// "80".
int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

engine::Color ColorExtension::HexToColor(std::string_view hex) {
    std::string_view text = hex;
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() < 6) throw std::invalid_argument("\"" + std::string(hex) + "\" is too short for a hex colour");
    engine::Color c;
    c.r = Pair(text, 0, hex);
    c.g = Pair(text, 2, hex);
    c.b = Pair(text, 4, hex);
    // Seven characters leave half an alpha pair, so they are refused rather than read as opaque.
    if (text.size() == 6)
        c.a = 1;
    else if (text.size() >= 8)
        c.a = Pair(text, 6, hex);
    else
        throw std::invalid_argument("\"" + std::string(hex) + "\" has a broken alpha");
    return c;
}

std::string ColorExtension::GetHexRGB(const engine::Color& c) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b));
}

std::string ColorExtension::GetHexRGBA(const engine::Color& c) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}
