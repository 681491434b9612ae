#pragma once
// Colours: alpha on anything that has a colour, and colours as hex text.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct ColorExtension {
    /// Keeps red, green and blue of `graphic.color` and replaces its alpha (images, graphics,
    /// sprite renderers: anything with a `color`).
    template <class G>
    static void SetAlpha(G& graphic, float alpha) {
        graphic.color.a = alpha;
    }
    /// "#RRGGBB" or "RRGGBBAA" (leading "#" optional; further characters ignored). Text shorter
    /// than six digits, or with a character that is no hex digit, is an argument error.
    static engine::Color HexToColor(std::string_view hex);
    /// Six upper-case digits, no "#".
    static std::string GetHexRGB(const engine::Color& color);
    /// Eight digits with alpha.
    static std::string GetHexRGBA(const engine::Color& color);
};

using LayerMask = std::uint32_t;

struct LayerMaskExtension {
    static LayerMask AddLayer(LayerMask mask, int layer) { return mask | (1u << (((layer % 32) + 32) % 32)); }
    static LayerMask RemoveLayer(LayerMask mask, int layer) { return mask & ~(1u << (((layer % 32) + 32) % 32)); }
    template <class O>
    static bool Contains(LayerMask mask, const O& object) {
        return (mask & (1u << (((object.Layer() % 32) + 32) % 32))) != 0;
    }
};
