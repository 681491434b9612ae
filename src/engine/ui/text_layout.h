#pragma once
// Text layout for labels: rich text parsed into items (characters and inline icons, each with a
// colour), broken into lines that fit a width, and measured. Lines break after spaces and, in
// Japanese and Chinese, between characters (never before closing punctuation or after opening
// punctuation); a word wider than the line breaks between its characters. Units are pixels at the
// atlas's size.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font.h"

namespace engine {

struct TextItem {
    char32_t c = 0;    // 0 for an icon
    std::string icon;  // <sprite name="coin">
    Color color{};
    float advance = 0;  // set by LayoutText
    Vec2 pen{0, 0};     // on the baseline, from the block's upper left, y up (so negative)
    int line = 0;
};

struct TextBlock {
    std::vector<TextItem> items;
    struct Line {
        int begin = 0, end = 0;  // items [begin, end) drawn on the line
        float width = 0;
    };
    std::vector<Line> lines;
    float width = 0, height = 0;
    int missing = 0;  // characters no face of the chain has
};

/// Splits `text` into items. With `rich`, `<sprite name="x">` becomes an icon and
/// `<color=#RRGGBB>`...`</color>` colours what it encloses; anything else stays literal.
std::vector<TextItem> ParseRichText(const std::string& text, bool rich);

/// Places `items` in lines no wider than `maxWidth` (no limit when <= 0). `iconAdvance` is the
/// width of an inline icon.
TextBlock LayoutText(std::vector<TextItem> items, FontAtlas& atlas, float maxWidth, float lineSpacing,
                     float iconAdvance);

/// Breaking between these two characters is allowed without a space (CJK text).
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
