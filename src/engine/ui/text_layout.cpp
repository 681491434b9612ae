/*
 * Turns a label's string into placed items in two steps. ParseRichText decodes UTF-8 and emits one
 * item per character or icon, with colours already resolved; LayoutText measures those items,
 * breaks them greedily into lines and gives the drawn ones a pen position. Lines refer to items by
 * index range, so newlines and trailing spaces stay in the list but outside those ranges.
 */
#include "engine/ui/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCjk(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}
bool IsClosing(char32_t c) {
    static const std::u32string s =
        U"、。，．・：；？！ー）」』】〕〉》〙〗〟’”ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…‥!?.,:;)]}%";
    return s.find(c) != std::u32string::npos;
}
bool IsOpening(char32_t c) {
    static const std::u32string s = U"（「『【〔〈《〘〖〝‘“([{";
    return s.find(c) != std::u32string::npos;
}

// A pass consumes either a character or, on an error, one byte, so broken input cannot stall the
// loop.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    auto it = s.begin();
    while (it != s.end()) {
        try {
            out.push_back(static_cast<char32_t>(utf8::next(it, s.end())));
        } catch (const utf8::exception&) {
            out.push_back(0xFFFD);  // a broken byte shows as a replacement character
            ++it;
        }
    }
    return out;
}
}  // namespace

// One CJK neighbour is enough, so a line may break between a Latin letter and a kanji. A kanji and
// the full stop after it stay together, as do an opening bracket and the kanji it encloses.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (!(IsCjk(before) || IsCjk(after))) return false;
    return !IsClosing(after) && !IsOpening(before);
}

std::vector<TextItem> ParseRichText(const std::string& text, bool rich) {
    std::u32string s = Decode(text);
    std::vector<TextItem> out;
    std::vector<Color> colors{Color{}};
    // One output byte per character; a non-ASCII character becomes a question mark.
    auto ascii = [&](std::size_t from, std::size_t to) {
        std::string a;
        for (std::size_t i = from; i < to; ++i) a.push_back(s[i] < 128 ? static_cast<char>(s[i]) : '?');
        return a;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (rich && s[i] == U'<') {
            std::size_t close = s.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string tag = ascii(i + 1, close);
                if (tag.rfind("sprite", 0) == 0) {
                    auto q = tag.find('"');
                    auto q2 = q == std::string::npos ? q : tag.find('"', q + 1);
                    std::string name;
                    if (q2 != std::string::npos)
                        name = tag.substr(q + 1, q2 - q - 1);
                    else if (auto eq = tag.find('='); eq != std::string::npos)
                        name = tag.substr(eq + 1);
                    TextItem icon;
                    icon.icon = name;
                    icon.color = Color{};
                    out.push_back(icon);
                    i = close;
                    continue;
                }
                // The shortest match has 13 characters: 6 for color=, the hash and 6 digits.
                // Digits beyond those, such as an alpha pair, are ignored.
                if (tag.rfind("color=", 0) == 0 && tag.size() >= 13 && tag[6] == '#') {
                    unsigned v = static_cast<unsigned>(std::strtoul(tag.substr(7, 6).c_str(), nullptr, 16));
                    colors.push_back(Color::Rgb(v));
                    i = close;
                    continue;
                }
                if (tag == "/color") {
                    // The default colour at the bottom is never popped, so a stray closing tag
                    // changes nothing and colors.back() below stays valid.
                    if (colors.size() > 1) colors.pop_back();
                    i = close;
                    continue;
                }
            }
        }
        // An unknown or unclosed tag arrives here with only its opening bracket; the characters
        // after it follow on later passes.
        TextItem item;
        // A carriage return before a newline becomes a trailing space, which the layout leaves out
        // of the line's width.
        item.c = s[i] == U'\r' ? U' ' : s[i];
        item.color = colors.back();
        out.push_back(item);
    }
    return out;
}

TextBlock LayoutText(std::vector<TextItem> items, FontAtlas& atlas, float maxWidth, float lineSpacing,
                     float iconAdvance) {
    TextBlock block;
    for (auto& item : items) {
        if (item.c == 0) {
            item.advance = iconAdvance;
        } else if (item.c == U'\n') {
            item.advance = 0;
        } else {
            auto [advance, found] = atlas.Measure(item.c);
            item.advance = advance;
            if (!found && !IsSpace(item.c)) ++block.missing;
        }
    }
    bool limit = maxWidth > 0;
    int n = static_cast<int>(items.size());
    auto lineWidth = [&](int begin, int end) {
        while (end > begin && items[end - 1].c != 0 && IsSpace(items[end - 1].c)) --end;  // trailing spaces
        float w = 0;
        for (int k = begin; k < end; ++k) w += items[k].advance;
        return std::make_pair(end, w);
    };
    int begin = 0;
    float width = 0;     // of items [begin, i)
    int lastBreak = -1;  // the current line may end before this item
    auto endLine = [&](int end, int next) {
        auto [drawEnd, w] = lineWidth(begin, end);
        block.lines.push_back({begin, drawEnd, w});
        begin = next;
        lastBreak = -1;
    };
    for (int i = 0; i < n; ++i) {
        TextItem& it = items[i];
        if (it.c == U'\n') {
            endLine(i, i + 1);
            width = 0;
            continue;
        }
        if (i > begin) {
            char32_t prev = items[i - 1].c, cur = it.c;
            bool prevSpace = prev != 0 && IsSpace(prev);
            bool curSpace = cur != 0 && IsSpace(cur);
            if ((prevSpace && !curSpace) || (prev && cur && CanBreakBetween(prev, cur))) lastBreak = i;
        }
        bool space = it.c != 0 && IsSpace(it.c);
        // Spaces may hang past the limit, since lineWidth drops them at the end of a line. The
        // test i > begin keeps an item wider than the limit on a line of its own instead of ending
        // an empty line before it.
        if (limit && !space && width + it.advance > maxWidth && i > begin) {
            // With a limit of 50 and advances of 10, "ab cdef" overflows at e: the line ends at
            // the break before c and is drawn as "ab", 20 wide. The items c and d move down, so
            // width restarts at 20 before e is added.
            endLine(lastBreak > begin ? lastBreak : i, lastBreak > begin ? lastBreak : i);
            width = 0;
            for (int k = begin; k < i; ++k) width += items[k].advance;
            // A break after a space may leave a word that alone is still too wide; it breaks again
            // at its characters when it grows further.
        }
        width += it.advance;
    }
    // The last line is added even when empty, so empty text gives one line and a final newline
    // opens another.
    endLine(n, n);
    float lh = atlas.LineHeight() * lineSpacing;
    float y = -atlas.Ascent();
    for (std::size_t l = 0; l < block.lines.size(); ++l) {
        auto& line = block.lines[l];
        float x = 0;
        for (int k = line.begin; k < line.end; ++k) {
            items[k].pen = {x, y};
            items[k].line = static_cast<int>(l);
            x += items[k].advance;
        }
        block.width = std::max(block.width, line.width);
        if (l + 1 < block.lines.size()) y -= lh;
    }
    // Ascent 8, descent 2 and a line step of 12 put three baselines at -8, -20 and -32 and make
    // the height 34.
    block.height = -y + atlas.Descent();
    block.items = std::move(items);
    return block;
}

}  // namespace engine
