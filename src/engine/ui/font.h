#pragma once
// Fonts for labels. A font is a chain of faces tried in order for each character, so one label
// mixes scripts: M+ 2 draws Latin, Vietnamese and Japanese, and NanumSquareRound what it lacks
// (Korean, Cyrillic). Each chain and pixel size has its own glyph atlas, a texture that grows a
// page at a time and is filled as characters are first drawn. A page is sized to its letters
// (room for about a hundred of them), so the many small sizes of a screen stay small in memory.
// Letters are drawn white and tinted by the label, so in memory a page is one byte of opacity a
// pixel; the rows new letters went into are widened to white pixels as they are uploaded.
// Labels have their letters drawn on workers (with faces of their own) and placed in the atlas on
// the main thread. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {
struct Letter;

enum class FontWeight { ExtraBold, Bold, Medium };
template <>
struct EnumNames<FontWeight> {
    static constexpr std::pair<const char*, FontWeight> entries[] = {
        {"ExtraBold", FontWeight::ExtraBold}, {"Bold", FontWeight::Bold}, {"Medium", FontWeight::Medium}};
};

/// One character of one face at one size, placed in the atlas.
struct Glyph {
    bool found = false;  // some face of the chain has it
    float advance = 0;   // pixels
    Rect box{};          // pixels from the pen on the baseline, y up
    Rect uv{};           // in the atlas page (v down)
    int page = -1;       // -1: nothing to draw (a space)
};

class FontAtlas {
public:
    FontAtlas(FontWeight weight, int pixelSize, int outline);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// The glyph, drawn into the atlas on first use.
    const Glyph& Get(char32_t c);
    /// The glyph if its letter is in the atlas; else null, and the letter is drawn on a worker
    /// and placed in a later frame's jobs step, as Get would have placed it.
    const Glyph* Ready(char32_t c);
    /// Only its advance and whether some face has it: for measuring at sizes never drawn.
    std::pair<float, bool> Measure(char32_t c);
    /// Whether some face of the chain has `c`.
    bool Has(char32_t c);
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    /// Baseline to baseline.
    float LineHeight() const { return lineHeight_; }
    int PixelSize() const { return size_; }
    /// The side of each page, in pixels.
    int PageSize() const { return pageSize_; }
    /// The texture of a page, uploaded with every glyph added so far.
    const std::shared_ptr<Texture>& Page(int page);

private:
    struct Face;
    Face* FaceFor(char32_t c);
    Face* FaceToDraw(char32_t c, bool& found);
    const Glyph& Place(char32_t c, bool found, const Letter& letter);
    void Insert(Glyph& g, const Letter& letter);
    std::tuple<int, int, int> key_;  // in Fonts' table
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_set<char32_t> drawing_;  // asked for by Ready, on a worker now
    std::unordered_map<char32_t, std::pair<float, bool>> measures_;
    struct PageData {
        std::vector<std::uint8_t> alpha;  // the letters are white: their opacity is all a page keeps
        std::shared_ptr<Texture> texture;
        bool dirty = true;
        int dirtyTop = 0, dirtyBottom = 0;  // the rows written since the last upload
        int shelfX = 0, shelfY = 0, shelfH = 0;
    };
    std::vector<PageData> pages_;
    int size_, outline_, pageSize_;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
};

class Fonts {
public:
    /// The largest page side; smaller sizes get smaller pages.
    static constexpr int kMaxPageSize = 1024;
    /// The page side for letters of `pixelSize` with an outline of `outline` pixels.
    static int PageSizeFor(int pixelSize, int outline);
    /// The atlas for a weight at a pixel size, with an outline of `outline` pixels (0: none).
    static FontAtlas& Atlas(FontWeight weight, int pixelSize, int outline = 0);
    /// The face files of a weight's chain, in fallback order.
    static std::vector<std::string> Chain(FontWeight weight);
    /// Frees every atlas (tests; a change of screen density).
    static void Clear();
};

}  // namespace engine
