// SVG pictures as assets: their size, rasterising at a density, damaged files, and sprites that
// show them and answer alpha hit tests.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/async/jobs.h"
#include "engine/content/content.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
namespace fs = std::filesystem;

// A 200x100 drawing: its left half an opaque square, its right half empty.
constexpr const char* kHalf = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
<rect x="0" y="0" width="100" height="100" fill="#F0785A"/></svg>)";

// Gives the tests a content root of their own with small files in it, so they can load pictures by
// plain names such as half.svg.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        // The process id keeps test runs that go on at the same time from writing to and deleting
        // the same directory.
        dir_ = fs::temp_directory_path() / ("td-pictures-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        Write("half.svg", kHalf);
        Write("broken.svg", "<svg width=\"10\" height=\"10\"><path d=\"M0 0 L");
        Write("notsvg.svg", "hello");
        Content::SetRoot(dir_.string());
    }
    ~PictureTest() override {
        // Loaded assets are static state, so they are dropped here together with the files they
        // came from.
        Assets::Clear();
        fs::remove_all(dir_);
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // anything loads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
    Renderer renderer_;  // textures in memory
};

TEST_F(PictureTest, NaturalSizeComesFromTheRootElement) {
    struct Case {
        const char* text;
        Vec2 size;
    } cases[] = {
        {R"(<svg width="430" height="230">)", {430, 230}},
        {R"(<svg viewBox="0 0 1000 1100">)", {1000, 1100}},
        {R"(<?xml version="1.0"?><svg xmlns="x" viewBox="0,0,12.5,40" width="100%">)", {12.5f, 40}},
        {R"(<svg width="64px" height="32px" viewBox="0 0 8 4">)", {64, 32}},
    };
    // The cases show the rules: width and height win when both are lengths, with or without px;
    // otherwise the last two numbers of the viewBox count, parted by spaces or commas. A width of
    // 100% is no length, so the third case gives 12.5 by 40.
    for (auto& c : cases) EXPECT_EQ(SvgNaturalSize(c.text, "a.svg"), c.size) << c.text;
    EXPECT_THROW(SvgNaturalSize("<svg>", "art/x.svg"), ContentError);
    // Caught by hand because the message matters as well as the type: it must name the file.
    try {
        SvgNaturalSize("<html>", "art/x.svg");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("art/x.svg"), std::string::npos);
    }
}

TEST_F(PictureTest, AddressesKeepFileAndScale) {
    std::string file;
    float scale = 0;
    // The file name holds an @ of its own, so the one before the scale has to be told apart from
    // it.
    ASSERT_TRUE(Picture::ParseAddress(Picture::Address("art/a@b.svg", 0.5f), file, scale));
    EXPECT_EQ(file, "art/a@b.svg");
    EXPECT_FLOAT_EQ(scale, 0.5f);
    // Near densities share one picture; a sharper one never rounds down.
    EXPECT_EQ(Picture::Address("x.svg", 0.5f), Picture::Address("x.svg", 0.4999f));
    EXPECT_GE(Picture::QuantizeScale(0.71f), 0.71f);
    // An address without a scale, or with a negative one, is refused through the return value
    // rather than an exception.
    EXPECT_FALSE(Picture::ParseAddress("x.svg", file, scale));
    EXPECT_FALSE(Picture::ParseAddress("x.svg@-3", file, scale));
}

TEST_F(PictureTest, RasterisesAtTheScaleAsked) {
    auto h = Assets::LoadNow<Picture>(Picture::Address("half.svg", 0.5f));
    ASSERT_EQ(h.Status(), AssetStatus::Succeeded) << h.Error();
    auto p = h.Result();
    EXPECT_EQ(p->width, 100);
    EXPECT_EQ(p->height, 50);
    // The size in units comes from the drawing, at 100 SVG pixels to a unit, and not from the
    // raster: 200x100 stays 2x1 although the bitmap is 100x50.
    EXPECT_EQ(p->SizeInUnits(), Vec2(2, 1));
    // The point is given as fractions of the picture, so 0.25 falls in the square and 0.75 in the
    // empty half.
    EXPECT_GT(p->AlphaAt({0.25f, 0.5f}), 0.99f);
    EXPECT_LT(p->AlphaAt({0.75f, 0.5f}), 0.01f);
    Assets::Release(h);
}

TEST_F(PictureTest, OnTheGpuAPictureKeepsOnlyItsOpacityAndItsPixelsAreRasterisedAgainOnDemand) {
    HostOptions o;
    o.width = 540;
    o.height = 960;
    HeadlessHost host(o);
    // The host must be open before the load: the texture is then a native one, where the other
    // tests keep theirs in memory.
    host.Open(Engine());
    auto picture = Assets::LoadNow<Picture>(Picture::Address("half.svg", 0.5f));
    ASSERT_EQ(picture.Status(), AssetStatus::Succeeded) << picture.Error();
    auto p = picture.Result();
    ASSERT_NE(p->texture->Native(), nullptr);
    EXPECT_EQ(p->texture->Pixels(), nullptr);  // no copy of the colours beside the texture
    EXPECT_TRUE(p->pixels.empty());
    EXPECT_EQ(p->opacity.values.size(), 50u * 25u);  // a byte for each 2 x 2 pixels
    // The two points lie on either side of the square's edge. Of the 50 opacity columns, 0.49
    // falls in column 24 and 0.51 in column 25, so halving the resolution must not blur the edge
    // across them.
    EXPECT_GT(p->AlphaAt({0.49f, 0.99f}), 0.99f);
    EXPECT_LT(p->AlphaAt({0.51f, 0.01f}), 0.01f);

    auto pixels = Assets::LoadNow<PicturePixels>(Picture::Address("half.svg", 0.5f));
    ASSERT_EQ(pixels.Status(), AssetStatus::Succeeded) << pixels.Error();
    const PicturePixels& px = *pixels.Result();
    ASSERT_EQ(px.width, p->width);
    ASSERT_EQ(px.height, p->height);
    // Pixels are stored row by row, so this is row 10, column 10 of a picture 100 wide, inside the
    // square; column 90 below is in the empty half.
    EXPECT_EQ(px.pixels[10 * 100 + 10], PackPixel(0xF0, 0x78, 0x5A, 0xFF));
    EXPECT_EQ(AlphaOf(px.pixels[10 * 100 + 90]), 0);
    Assets::Release(pixels);
    Assets::Release(picture);
}

TEST_F(PictureTest, WorkersRasteriseAndTheFrameTakesThePictureUp) {
    // Lets the work go to worker threads, whose timing the test cannot foresee; hence the polling
    // below.
    Jobs::SetDeterministic(false);
    auto h = Assets::Load<Picture>(Picture::Address("half.svg", 2));
    // Waits for about a second at least before giving up. The step inside the loop is needed
    // because a frame on the main thread finishes the load.
    for (int i = 0; i < 500 && !h.IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    // Put back before the first ASSERT, which would leave the test at once and let the setting
    // leak into later tests.
    Jobs::SetDeterministic(true);
    ASSERT_EQ(h.Status(), AssetStatus::Succeeded) << h.Error();
    EXPECT_EQ(h.Result()->texture->Width(), 400);
    EXPECT_TRUE(h.Result()->pixels.empty());  // handed to the texture on the main thread
    Assets::Release(h);
}

TEST_F(PictureTest, ADamagedOrMissingFileIsAnErrorNamingIt) {
    // One file exists but holds no SVG, the other does not exist. Both end as a failed handle with
    // a message, not as an exception.
    for (const char* name : {"notsvg.svg", "missing.svg"}) {
        auto h = Assets::LoadNow<Picture>(Picture::Address(name, 1));
        EXPECT_EQ(h.Status(), AssetStatus::Failed);
        EXPECT_NE(h.Error().find(name), std::string::npos) << h.Error();
    }
}

TEST_F(PictureTest, SpritesLoadOffTheFrameAndHitTestTheirPixels) {
    World().Create("Camera").AddComponent<Camera>();
    renderer_.SetOutputSize(540, 960);
    auto& o = World().Create("Sprite");
    o.SetPosition({1, 1, 0});
    auto& s = o.AddComponent<SpriteRenderer>();
    s.SetSprite("half.svg");
    EXPECT_FALSE(s.IsReady());  // loads finish in a later frame
    // The bound makes a load that never finishes fail the check below instead of hanging the test.
    for (int i = 0; i < 3 && !s.IsReady(); ++i) {
        Step();
        renderer_.Render();
    }
    ASSERT_TRUE(s.IsReady());
    // Centred on (1, 1), the sprite covers x from 0 to 2 and y from 0.5 to 1.5; the points below
    // are world positions in or above that area.
    EXPECT_EQ(s.DrawnSize(), Vec2(2, 1));
    EXPECT_EQ(s.CurrentTexture()->Width(), 100);  // 540 wide: half the reference density
    EXPECT_TRUE(s.HitTest({0.5f, 1, 0}));         // the square, left of the pivot
    EXPECT_FALSE(s.HitTest({1.5f, 1, 0}));        // the empty half
    EXPECT_FALSE(s.HitTest({0.5f, 2, 0}));        // above it
    // Mirroring turns the opaque half to the right, so the point that missed now hits, while the
    // bounds stay the same.
    s.flipX = true;
    EXPECT_TRUE(s.HitTest({1.5f, 1, 0}));
    Rect b = s.WorldBounds();
    EXPECT_NEAR(b.x, 0, 1e-5);
    EXPECT_NEAR(b.width, 2, 1e-5);
}

// Keeps the geometry of the latest call alone, which is enough for a sprite drawn in a single
// call.
struct GridList : DrawList {
    std::vector<Vertex> vertices;
    std::size_t indices = 0;
    void Triangles(const Texture*, std::span<const Vertex> v, std::span<const int> i, Blend) override {
        vertices.assign(v.begin(), v.end());
        indices = i.size();
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    float PixelsPerUnit() const override { return 50; }
};

TEST_F(PictureTest, SlicedSpritesKeepTheirBordersAndStretchTheMiddle) {
    auto& s = World().Create("Panel").AddComponent<SpriteRenderer>();
    s.drawMode = SpriteDrawMode::Sliced;
    s.border = {40, 20, 40, 20};  // SVG pixels: 0.4 and 0.2 units
    s.size = {6, 3};
    s.SetSprite("half.svg");
    for (int i = 0; i < 3 && !s.IsReady(); ++i) Step();
    ASSERT_TRUE(s.IsReady());
    GridList list;
    s.Draw(list);
    // Vertices run row by row from the lower left: 0 to 3 along the bottom, 4 starting the next
    // row, 15 at the upper right. Nine quads of six indices make 54.
    ASSERT_EQ(list.vertices.size(), 16u);  // a 4x4 grid: nine quads
    EXPECT_EQ(list.indices, 54u);
    EXPECT_NEAR(list.vertices[1].position.x - list.vertices[0].position.x, 0.4f, 1e-5);  // the left border
    EXPECT_NEAR(list.vertices[3].position.x - list.vertices[2].position.x, 0.4f, 1e-5);  // the right one
    EXPECT_NEAR(list.vertices[4].position.y - list.vertices[0].position.y, 0.2f, 1e-5);  // the bottom one
    EXPECT_NEAR(list.vertices[15].position.x - list.vertices[0].position.x, 6, 1e-5);
    EXPECT_NEAR(list.vertices[1].uv.x, 0.2f, 1e-5);  // 40 of the drawing's 200 pixels
}

TEST_F(PictureTest, ASpriteWokenBesideANewCameraIsRasterisedForTheWindow) {
    renderer_.SetOutputSize(540, 960);
    World().Create("Camera").AddComponent<Camera>();
    auto& s = World().Create("Sprite").AddComponent<SpriteRenderer>();
    s.SetSprite("half.svg");
    // Nothing is rendered here, so the right density has to be known without a drawn frame to
    // learn it from.
    for (int i = 0; i < 3 && !s.IsReady(); ++i) Step();
    ASSERT_TRUE(s.IsReady());
    EXPECT_EQ(s.CurrentTexture()->Width(), 100);  // not the reference screen's 200
}

TEST_F(PictureTest, ADenserWindowRasterisesAgain) {
    World().Create("Camera").AddComponent<Camera>();
    renderer_.SetOutputSize(540, 960);
    auto& s = World().Create("Sprite").AddComponent<SpriteRenderer>();
    s.SetSprite("half.svg");
    for (int i = 0; i < 3; ++i) {
        Step();
        renderer_.Render();
    }
    ASSERT_EQ(s.CurrentTexture()->Width(), 100);
    // The camera still shows 10.8 units across, now over 1080 pixels: 100 to a unit instead of 50,
    // so the bitmap must double to 200.
    renderer_.SetOutputSize(1080, 1920);
    // Drawing comes first in each round, so the sprite meets the new density before the steps that
    // can finish a reload.
    for (int i = 0; i < 4; ++i) {
        renderer_.Render();
        Step();
    }
    EXPECT_EQ(s.CurrentTexture()->Width(), 200);
}

}  // namespace
