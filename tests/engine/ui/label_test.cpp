#include <gtest/gtest.h>

#include <utf8.h>

#include <chrono>
#include <thread>

#include "engine/async/jobs.h"
#include "engine/ui/label.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class LabelTest : public UiTest {
protected:
    Label& MakeLabel(Vec2 size, const std::string& text, float fontSize = 40) {
        if (!canvas_) canvas_ = &MakeCanvas();
        auto& rt = MakeElement(canvas_->GetObject(), "Label", {0, 0}, size);
        auto& l = rt.GetObject().AddComponent<Label>();
        l.text = text;
        l.fontSize = fontSize;
        return l;
    }
    void Build(Label& l) {
        Layout();
        l.Mesh(l.Element()->GetRect(), 1);
    }
    Canvas* canvas_ = nullptr;
};

// One line in each language the game ships in.
const std::pair<const char*, const char*> kSamples[] = {
    {"en", "Cheer up the flower"},
    {"vi", "Hãy làm bông hoa vui lên nhé! Đừng bỏ cuộc, ước mơ"},
    {"fr", "Égaye la fleur, ça fait plaisir à l'œil : « bravo » !"},
    {"es", "¡Anima a la flor! ¿Señal pequeña? Sí, añádela"},
    {"de", "Muntere die Blume auf – größer, schöner, Spaß!"},
    {"ja", "花を元気にしよう！「ヒント」を見てね。"},
    {"pt", "Anime a flor! Não desista, ação é coração."},
    {"it", "Rallegra il fiore: è più bello così, perché sì."},
    {"nl", "Vrolijk de bloem op, één keer is genoeg. Geëerd!"},
    {"ko", "꽃을 기운 나게 해 주세요! 힌트를 보세요."},
    {"ru", "Развесели цветок! Подсказка: ёжик и щётка."},
};

TEST_F(LabelTest, EveryLanguageDrawsWithNoMissingGlyph) {
    for (FontWeight weight : {FontWeight::ExtraBold, FontWeight::Bold, FontWeight::Medium}) {
        FontAtlas& atlas = Fonts::Atlas(weight, 32);
        for (auto [language, line] : kSamples) {
            std::string s = line;
            for (auto it = s.begin(); it != s.end();) {
                char32_t c = static_cast<char32_t>(utf8::next(it, s.end()));
                EXPECT_TRUE(atlas.Has(c)) << language << " U+" << std::hex << static_cast<unsigned>(c);
            }
            auto& l = MakeLabel({2000, 100}, line);
            l.font = weight;
            Build(l);
            EXPECT_EQ(l.MissingGlyphs(), 0) << language;
        }
    }
    // And a character no face has is counted, not dropped silently.
    auto& l = MakeLabel({2000, 100}, "a\U0001F9FFb");
    Build(l);
    EXPECT_EQ(l.MissingGlyphs(), 1);
}

// Each letter's pixels reach the page's texture, the ones written after the page was first
// uploaded too, and a page holds about a hundred letters of its size before the next begins.
TEST_F(LabelTest, AtlasPagesFitTheirLettersAndTakeLateOnesUp) {
    EXPECT_EQ(Fonts::PageSizeFor(12, 0), 128);
    EXPECT_EQ(Fonts::PageSizeFor(32, 0), 512);
    EXPECT_EQ(Fonts::PageSizeFor(300, 4), Fonts::kMaxPageSize);
    FontAtlas& atlas = Fonts::Atlas(FontWeight::Bold, 30, 2);
    auto inked = [&](const Glyph& g) {
        const auto* px = atlas.Page(g.page)->Pixels();
        int side = atlas.PageSize(), n = 0;
        for (int y = static_cast<int>(g.uv.y * side); y < static_cast<int>((g.uv.y + g.uv.height) * side); ++y)
            for (int x = static_cast<int>(g.uv.x * side); x < static_cast<int>((g.uv.x + g.uv.width) * side); ++x)
                n += AlphaOf((*px)[static_cast<std::size_t>(y) * side + x]) > 128;
        return n;
    };
    ASSERT_GT(inked(atlas.Get(U'A')), 20);  // the page is made now
    std::u32string letters = U"BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    letters += U"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝàáâãäåæçèéêëìíîïñòóôõöøùúûüýÿ";
    int pages = 0;
    for (char32_t c : letters) {
        const Glyph& g = atlas.Get(c);
        EXPECT_GT(inked(g), 5) << "U+" << std::hex << static_cast<unsigned>(c);
        pages = std::max(pages, g.page + 1);
    }
    EXPECT_GE(pages, 1);
    EXPECT_LE(pages, 2);
}

// Every size of a weight shares its face files: an atlas measures and draws exactly as it would
// with the file opened for it alone, whatever size another atlas set the file to last.
TEST_F(LabelTest, SizesSharingAFaceFileMeasureAndDrawAsIfAlone) {
    auto take = [](int size, int outline) {
        FontAtlas& a = Fonts::Atlas(FontWeight::Medium, size, outline);
        const Glyph& w = a.Get(U'W');
        const Glyph& k = a.Get(U'가');  // from the second face of the chain
        return std::vector<float>{a.Measure(U'g').first, w.advance,    w.box.width, w.box.height,
                                  k.box.width,           k.box.height, a.Ascent(),  a.LineHeight()};
    };
    const auto small = take(30, 0), large = take(52, 0), outlined = take(52, 3);
    Fonts::Clear();
    const auto largeAlone = take(52, 0);
    Fonts::Clear();
    const auto smallAlone = take(30, 0);
    EXPECT_EQ(large, largeAlone);
    EXPECT_EQ(take(52, 0), largeAlone);  // a new atlas of 52 while the file is set to 30
    EXPECT_EQ(small, smallAlone);
    EXPECT_NE(outlined, largeAlone);  // an outline is a face of its own
    EXPECT_GT(outlined[2], largeAlone[2]);
}

// Letters a label asks for are drawn on workers, with faces of their own, and land as the main
// thread would have drawn them: the same advance, box and pixels, outlined or not, from either
// face of the chain or from none.
TEST_F(LabelTest, LettersDrawnOnWorkersAreTheLettersDrawnHere) {
    const std::u32string letters = U"Ag\u00E9\uAC00\u0451\u82B1\U0001F9FF";
    auto drawn = [&](bool onWorkers) {
        Fonts::Clear();
        // A letter and its stroke, as a label asks for them: the workers' face of each file
        // switches between the two.
        std::vector<FontAtlas*> atlases{&Fonts::Atlas(FontWeight::ExtraBold, 44, 3),
                                        &Fonts::Atlas(FontWeight::ExtraBold, 44, 0)};
        if (onWorkers) {
            Jobs::SetDeterministic(false);
            auto ready = [&] {
                bool all = true;
                for (char32_t c : letters)
                    for (FontAtlas* a : atlases) all = a->Ready(c) && all;
                return all;
            };
            EXPECT_FALSE(ready());
            for (int i = 0; i < 500 && !ready(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                Step();
            }
            Jobs::SetDeterministic(true);
            EXPECT_TRUE(ready());  // else Get would draw them here
        }
        std::vector<std::vector<float>> out;
        for (FontAtlas* atlas : atlases)
            for (char32_t c : letters) {
                const Glyph& g = atlas->Get(c);
                std::vector<float> v{
                    static_cast<float>(g.found), g.advance, g.box.x, g.box.y, g.box.width, g.box.height};
                const auto* px = atlas->Page(g.page)->Pixels();
                int side = atlas->PageSize();
                for (int y = static_cast<int>(g.uv.y * side); y < static_cast<int>((g.uv.y + g.uv.height) * side); ++y)
                    for (int x = static_cast<int>(g.uv.x * side); x < static_cast<int>((g.uv.x + g.uv.width) * side);
                         ++x)
                        v.push_back(AlphaOf((*px)[static_cast<std::size_t>(y) * side + x]));
                out.push_back(std::move(v));
            }
        return out;
    };
    auto here = drawn(false);
    EXPECT_EQ(drawn(true), here);
    EXPECT_GT(here[0].size(), 100u);
    EXPECT_NE(here[0], here[letters.size()]);  // the stroke is not the letter
}

// A label shows a text once every letter of it is in, never a word with holes in it: nothing at
// first, and the text before while a new one's letters are drawn.
TEST_F(LabelTest, ALabelShowsATextOnceAllItsLettersAreIn) {
    Fonts::Clear();
    auto& l = MakeLabel({600, 100}, "Trickdoor");
    l.outlineWidth = 4;
    auto quads = [&] {
        Build(l);
        std::size_t n = 0;
        for (const auto& b : l.Mesh(l.Element()->GetRect(), 1).batches) n += b.indices.size() / 6;
        return n;
    };
    EXPECT_EQ(quads(), 0u);
    Step();
    EXPECT_EQ(quads(), 18u);  // nine letters and their outlines
    l.SetText("Trick");       // letters it has: at once
    EXPECT_EQ(quads(), 10u);
    l.SetText("Trickdoor 2");  // a new letter: the text before until it is in
    EXPECT_EQ(quads(), 10u);
    Step();
    EXPECT_EQ(quads(), 20u);
}

TEST_F(LabelTest, WrapsAtSpacesBetweenJapaneseCharactersAndInsideLongWords) {
    auto& words = MakeLabel({300, 400}, "Cheer up the sad little flower today");
    Build(words);
    ASSERT_GT(words.LineCount(), 1);
    for (auto& line : words.Lines()) {
        EXPECT_EQ(line.front() == ' ' || line.back() == ' ', false) << "[" << line << "]";
        EXPECT_EQ(line.find("chee"), std::string::npos);
    }
    std::string joined;
    for (auto& line : words.Lines()) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, "Cheer up the sad little flower today");
    EXPECT_LE(words.TextSize().x, 300);

    auto& japanese = MakeLabel({300, 400}, "花を元気にしよう。ヒントを見てね。");
    Build(japanese);
    ASSERT_GT(japanese.LineCount(), 1);
    for (auto& line : japanese.Lines()) {
        EXPECT_NE(line.rfind("。", 0), 0u) << "a line begins with a full stop: " << line;
    }
    EXPECT_LE(japanese.TextSize().x, 300);

    auto& word = MakeLabel({200, 400}, "Supercalifragilisticexpialidocious");
    Build(word);
    EXPECT_GT(word.LineCount(), 1);
    EXPECT_LE(word.TextSize().x, 200);

    auto& lines = MakeLabel({2000, 400}, "one\ntwo\n\nfour");
    Build(lines);
    EXPECT_EQ(lines.LineCount(), 4);
    auto& icon = MakeLabel({2000, 400}, "+500<sprite name=\"coin\"> <color=#F0785A>red</color>");
    Build(icon);
    ASSERT_EQ(icon.Lines().size(), 1u);
    EXPECT_EQ(icon.Lines()[0], "+500<sprite name=\"coin\"> red");
}

TEST_F(LabelTest, ShrinkToFitPicksTheLargestSizeThatFits) {
    auto& l = MakeLabel({400, 120}, "Tap the sleepy cat three times");
    l.autoSize = true;
    l.minSize = 20;
    l.maxSize = 90;
    Build(l);
    float size = l.UsedSize();
    EXPECT_LT(size, 90);
    EXPECT_GE(size, 20);
    EXPECT_LE(l.TextSize().x, 400.5f);
    EXPECT_LE(l.TextSize().y, 120.5f);
    // One size larger would not fit.
    l.autoSize = false;
    l.fontSize = size + 1;
    l.SetDirty();
    Build(l);
    EXPECT_TRUE(l.TextSize().x > 400.5f || l.TextSize().y > 120.5f);
    // A short text keeps the largest size; one that can never fit stops at the smallest.
    auto& shortText = MakeLabel({400, 120}, "Hi");
    shortText.autoSize = true;
    shortText.maxSize = 70;
    Build(shortText);
    EXPECT_FLOAT_EQ(shortText.UsedSize(), 70);
    auto& longText = MakeLabel({100, 30}, "This will never fit in so small a box at all");
    longText.autoSize = true;
    longText.minSize = 18;
    Build(longText);
    EXPECT_FLOAT_EQ(longText.UsedSize(), 18);
}

TEST_F(LabelTest, NineAlignmentsPlaceTheTextInTheirCorner) {
    auto& l = MakeLabel({600, 300}, "Hint", 40);
    Rect r{-300, -150, 600, 300};
    for (int i = 0; i < 9; ++i) {
        l.alignment = static_cast<Alignment>(i);
        l.SetDirty();
        Build(l);
        Vec2 size = l.TextSize(), end = l.EndOfText();
        Vec2 want = AlignmentPoint(l.alignment);
        // The text's box, from where it ends: its left edge and its top.
        float left = end.x - size.x;
        float top = end.y + Fonts::Atlas(l.font, 40).Ascent();
        EXPECT_NEAR(left, r.x + (r.width - size.x) * want.x, 1) << i;
        EXPECT_NEAR(top, r.y + size.y + (r.height - size.y) * want.y, 1) << i;
    }
    // A missing icon draws nothing and does not keep the label busy.
    auto& icon = MakeLabel({600, 100}, "a<sprite name=\"no_such_icon\">b");
    Build(icon);
    Step(2);
    Build(icon);
    EXPECT_EQ(icon.LineCount(), 1);
}

}  // namespace
