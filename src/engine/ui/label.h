#pragma once
// Label: text in an element. UTF-8, drawn from the glyph atlas of its weight at the size it is
// seen at; characters a face lacks come from the next face of the chain. It wraps to the element's
// width (also text without spaces), aligns in nine ways, can shrink to fit (the largest size from
// `maxSize` down to `minSize` whose lines fit the element), draws an outline behind the letters,
// and spaces lines by `lineSpacing` times the font's own line height. With `richText`,
// `<sprite name="coin">` draws the picture `<iconFolder>/coin.svg` inline and
// `<color=#RRGGBB>...</color>` colours a run. Sizes are canvas units. Letters new to the atlas are
// drawn on workers; until all of a new text's letters are in, a label goes on showing the text it
// showed before (nothing, at first).

#include <map>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Label final : public Graphic {
public:
    std::string text;
    FontWeight font = FontWeight::ExtraBold;
    float fontSize = 56;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    bool autoSize = false;
    float minSize = 24;
    float maxSize = 72;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Rgb(0x2E2440);
    bool richText = true;
    std::string iconFolder = "ui/icons";

    Label() { color = Color::Rgb(0x2E2440); }
    static void Describe(Fields<Label>& f);

    void SetText(std::string value);
    const std::string& Text() const { return text; }
    /// The size the text was last drawn at (after shrinking to fit).
    float UsedSize() const { return usedSize_; }
    /// Lines of the last layout.
    int LineCount() const { return static_cast<int>(block_.lines.size()); }
    /// The text of each line of the last layout, as UTF-8 (tests, tools).
    std::vector<std::string> Lines() const;
    /// Characters of the text that no face of the chain has.
    int MissingGlyphs() const { return block_.missing; }
    /// The size of the laid-out text (canvas units).
    Vec2 TextSize() const;
    /// Where the text ends (after the last character, on its baseline), element space.
    Vec2 EndOfText() const;

    Color DrawColor() const override { return Color{1, 1, 1, color.a} * StateTint(); }

protected:
    void Populate(UiMesh& mesh, const Rect& rect, float canvasScale) override;
    bool Stale() const override;

private:
    TextBlock Layout(const std::vector<TextItem>& items, float size, float scale, float width, FontAtlas*& atlas) const;
    TextBlock block_;
    float usedSize_ = 0, usedScale_ = 1;
    Vec2 origin_{0};  // element-space offset of the block's upper left
    Color builtColor_{};
    bool iconsPending_ = false;
    bool lettersPending_ = false;  // some letter is still being drawn on a worker
    UiMesh shown_;                 // the last text built with all its letters in
};

}  // namespace engine
