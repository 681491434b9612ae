#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "engine/async/jobs.h"
#include "engine/core/log.h"
#include "engine/render/opacity.h"

namespace engine {
/// A letter as the face draws it: its metrics and, drawn white, its opacities.
struct Letter {
    int minx = 0, advance = 0, ascent = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;  // none for a blank letter or one that would not draw
};

namespace {
constexpr const char* kMplus = "/usr/share/fonts/opentype/mplus/";
constexpr const char* kNanum = "/usr/share/fonts/truetype/nanum/";

void EnsureTtf() {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("fonts: ") + TTF_GetError());
}

using AtlasKey = std::tuple<int, int, int>;
std::map<AtlasKey, std::unique_ptr<FontAtlas>>& Atlases() {
    static std::map<AtlasKey, std::unique_ptr<FontAtlas>> atlases;
    return atlases;
}
/// Counts Clear: a letter drawn for an atlas since freed is dropped.
int& Generation() {
    static int generation = 0;
    return generation;
}

/// Opening and closing a face changes the FreeType library every face shares, so the main thread
/// and the workers do it one at a time; what a face does once open is its own.
std::mutex& LibraryMutex() {
    static std::mutex m;
    return m;
}

/// A face file opened once for every size: opening one parses its tables, which costs more than
/// a handful of letters, and a label that shrinks to fit measures at several sizes.
struct OpenFace {
    TTF_Font* font = nullptr;
    int size = 0;  // the size it is set to now
    OpenFace(const std::string& file, int size, int outline) {
        std::lock_guard lock(LibraryMutex());
        font = TTF_OpenFont(file.c_str(), size);
        if (!font) return;
        this->size = size;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    ~OpenFace() {
        std::lock_guard lock(LibraryMutex());
        if (font) TTF_CloseFont(font);
    }
    OpenFace(const OpenFace&) = delete;
    OpenFace& operator=(const OpenFace&) = delete;
    /// The font, set to `wanted` pixels.
    TTF_Font* At(int wanted) {
        if (size != wanted && TTF_SetFontSize(font, wanted) == 0) size = wanted;
        return font;
    }
};

/// The open face of `file` with an outline of `outline` pixels, shared while an atlas uses it.
std::shared_ptr<OpenFace> Open(const std::string& file, int size, int outline) {
    static std::map<std::pair<std::string, int>, std::weak_ptr<OpenFace>> open;
    auto& slot = open[{file, outline}];
    if (auto face = slot.lock()) return face;
    auto face = std::make_shared<OpenFace>(file, size, outline);
    if (!face->font) return nullptr;
    slot = face;
    return face;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == 0x3000; }

Letter DrawLetter(TTF_Font* font, char32_t c) {
    Letter l;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &l.advance);
    l.minx = minx;
    l.ascent = TTF_FontAscent(font);
    if (IsBlank(c)) return l;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!s) return l;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return l;
    l.width = rgba->w;
    l.height = rgba->h;
    l.alpha.resize(static_cast<std::size_t>(l.width) * l.height);
    for (int row = 0; row < l.height; ++row) {
        const auto* src =
            static_cast<const std::uint32_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch / 4;
        std::uint8_t* to = &l.alpha[static_cast<std::size_t>(row) * l.width];
        for (int col = 0; col < l.width; ++col) to[col] = AlphaOf(src[col]);
    }
    SDL_FreeSurface(rgba);
    return l;
}

/// The workers' own faces: SDL's fonts are not to be shared between threads, so letters drawn
/// off the main thread are drawn with faces of their own, by one worker at a time.
class WorkerFaces {
public:
    static Letter Draw(const std::string& file, int size, int outline, char32_t c) {
        std::lock_guard lock(Mutex());
        // One face a file, set to each letter's size and outline: a worker draws a letter once, so
        // what a face caches is of no use here, and every face kept open costs memory.
        auto& face = Faces()[file];
        if (!face) face = std::make_unique<OpenFace>(file, size, 0);
        if (!face->font) return {};
        TTF_Font* font = face->At(size);
        if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
        return DrawLetter(font, c);
    }
    static void Clear() {
        std::lock_guard lock(Mutex());
        Faces().clear();
    }

private:
    static std::mutex& Mutex() {
        static std::mutex m;
        return m;
    }
    static std::map<std::string, std::unique_ptr<OpenFace>>& Faces() {
        static std::map<std::string, std::unique_ptr<OpenFace>> faces;
        return faces;
    }
};
}  // namespace

struct FontAtlas::Face {
    std::string file;
    std::shared_ptr<OpenFace> open;
    int size = 0;
    /// The font, set to this atlas's size.
    TTF_Font* At() const { return open->At(size); }
};

std::vector<std::string> Fonts::Chain(FontWeight weight) {
    std::string m = kMplus, n = kNanum;
    switch (weight) {
        case FontWeight::ExtraBold:
            return {m + "Mplus2-ExtraBold.otf", n + "NanumSquareRoundB.ttf"};
        case FontWeight::Bold:
            return {m + "Mplus2-Bold.otf", n + "NanumSquareRoundB.ttf"};
        case FontWeight::Medium:
            return {m + "Mplus2-Medium.otf", n + "NanumSquareRoundR.ttf"};
    }
    return {};
}

FontAtlas& Fonts::Atlas(FontWeight weight, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_tuple(static_cast<int>(weight), pixelSize, outline);
    auto& atlases = Atlases();
    auto it = atlases.find(key);
    if (it == atlases.end()) it = atlases.emplace(key, std::make_unique<FontAtlas>(weight, pixelSize, outline)).first;
    return *it->second;
}

void Fonts::Clear() {
    Atlases().clear();
    WorkerFaces::Clear();
    ++Generation();
}

int Fonts::PageSizeFor(int pixelSize, int outline) {
    // A letter's cell is about 0.6 by 1.2 of the size: ten sizes a side hold some 130 of them.
    int wanted = 10 * (pixelSize + 2 * outline);
    int side = 128;
    while (side < wanted && side < kMaxPageSize) side *= 2;
    return side;
}

FontAtlas::FontAtlas(FontWeight weight, int pixelSize, int outline)
    : key_{static_cast<int>(weight), pixelSize, outline},
      size_(pixelSize),
      outline_(outline),
      pageSize_(Fonts::PageSizeFor(pixelSize, outline)) {
    EnsureTtf();
    for (const auto& file : Fonts::Chain(weight)) {
        auto face = std::make_unique<Face>();
        face->file = file;
        face->open = Open(file, pixelSize, outline);
        face->size = pixelSize;
        if (!face->open) {
            Log::Error("fonts: cannot open {}: {}", file, TTF_GetError());
            continue;
        }
        faces_.push_back(std::move(face));
    }
    if (faces_.empty()) throw std::runtime_error("fonts: no face of the chain could be opened");
    // The first face sets the line; fallbacks sit on the same baseline.
    TTF_Font* first = faces_[0]->At();
    ascent_ = static_cast<float>(TTF_FontAscent(first));
    descent_ = static_cast<float>(-TTF_FontDescent(first));
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(first));
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::Has(char32_t c) {
    for (auto& f : faces_)
        if (TTF_GlyphIsProvided32(f->open->font, static_cast<Uint32>(c))) return true;
    return false;
}

FontAtlas::Face* FontAtlas::FaceFor(char32_t c) {
    for (auto& f : faces_)
        if (TTF_GlyphIsProvided32(f->open->font, static_cast<Uint32>(c))) return f.get();
    return nullptr;
}

std::pair<float, bool> FontAtlas::Measure(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return {it->second.advance, it->second.found};
    if (auto it = measures_.find(c); it != measures_.end()) return it->second;
    Face* face = FaceFor(c);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32((face ? face : faces_[0].get())->At(), static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy,
                       &advance);
    return measures_[c] = {static_cast<float>(advance), face != nullptr};
}

FontAtlas::Face* FontAtlas::FaceToDraw(char32_t c, bool& found) {
    Face* face = FaceFor(c);
    found = face != nullptr;
    // Drawn as the first face's missing-glyph box, so a gap is visible, and counted as missing.
    return face ? face : faces_[0].get();
}

const Glyph& FontAtlas::Get(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    bool found = false;
    Face* face = FaceToDraw(c, found);
    return Place(c, found, DrawLetter(face->At(), c));
}

const Glyph* FontAtlas::Ready(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
    if (IsBlank(c)) return &Get(c);
    if (!drawing_.insert(c).second) return nullptr;
    bool found = false;
    Face* face = FaceToDraw(c, found);
    auto letter = std::make_shared<Letter>();
    Jobs::Run([letter, file = face->file, size = size_, outline = outline_,
               c] { *letter = WorkerFaces::Draw(file, size, outline, c); },
              [letter, key = key_, generation = Generation(), c, found] {
                  if (generation != Generation()) return;  // the atlas is gone
                  auto it = Atlases().find(key);
                  if (it == Atlases().end()) return;
                  FontAtlas& atlas = *it->second;
                  // Get may have drawn it here meanwhile.
                  if (atlas.drawing_.erase(c) && !atlas.glyphs_.count(c)) atlas.Place(c, found, *letter);
              });
    return nullptr;
}

const Glyph& FontAtlas::Place(char32_t c, bool found, const Letter& letter) {
    Glyph& g = glyphs_[c];
    g.found = found;
    g.advance = static_cast<float>(letter.advance);
    if (letter.alpha.empty()) return g;
    // The drawn cell is the face's full height with the baseline at its ascent (outlines grow it
    // by the outline on every side); a negative left bearing shifts it left.
    float left = static_cast<float>(std::min(letter.minx, 0) - outline_);
    float top = static_cast<float>(letter.ascent + outline_);
    g.box = {left, top - static_cast<float>(letter.height), static_cast<float>(letter.width),
             static_cast<float>(letter.height)};
    Insert(g, letter);
    return g;
}

void FontAtlas::Insert(Glyph& g, const Letter& letter) {
    const int P = pageSize_, pad = 1, w = letter.width, h = letter.height;
    if (w + pad > P || h + pad > P) return;
    auto blank = static_cast<std::size_t>(P) * P;
    if (pages_.empty()) pages_.emplace_back();
    PageData* page = &pages_.back();
    if (page->alpha.empty()) page->alpha.assign(blank, 0);
    if (page->shelfX + w + pad > P) {  // next shelf
        page->shelfY += page->shelfH;
        page->shelfX = 0;
        page->shelfH = 0;
    }
    if (page->shelfY + h + pad > P) {  // next page
        pages_.emplace_back();
        page = &pages_.back();
        page->alpha.assign(blank, 0);
    }
    int x = page->shelfX, y = page->shelfY;
    for (int row = 0; row < h; ++row)
        std::memcpy(&page->alpha[static_cast<std::size_t>(y + row) * P + x],
                    &letter.alpha[static_cast<std::size_t>(row) * w], static_cast<std::size_t>(w));
    page->shelfX += w + pad;
    page->shelfH = std::max(page->shelfH, h + pad);
    page->dirtyTop = page->dirty ? std::min(page->dirtyTop, y) : y;
    page->dirtyBottom = page->dirty ? std::max(page->dirtyBottom, y + h) : y + h;
    page->dirty = true;
    g.page = static_cast<int>(pages_.size()) - 1;
    float fp = static_cast<float>(P);
    g.uv = {x / fp, y / fp, w / fp, h / fp};
}

const std::shared_ptr<Texture>& FontAtlas::Page(int index) {
    PageData& page = pages_.at(static_cast<std::size_t>(index));
    // A new page is made transparent on the render thread; then, as for later letters, only the
    // rows new letters went into go up, as opacities. Made whole here, the title's page was
    // 4 MiB of pixels widened and copied in the frame that first drew it.
    if (!page.texture) page.texture = CreateTexture(pageSize_, pageSize_);
    if (page.dirty) {
        int top = page.dirtyTop, rows = page.dirtyBottom - page.dirtyTop;
        if (rows > 0)
            UpdateOpacity(*page.texture, 0, top, pageSize_, rows,
                          page.alpha.data() + static_cast<std::size_t>(top) * pageSize_, pageSize_);
        page.dirty = false;
    }
    return page.texture;
}

}  // namespace engine
