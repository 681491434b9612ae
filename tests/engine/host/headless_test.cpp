// The headless host on SDL's offscreen driver: real GPU pixels with no display, a simulated
// clock, render textures drawn into by code and by cameras, and GPU work done on the render
// thread in the order it was asked for.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/opacity.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

const Pixel kRed = PackPixel(255, 0, 0, 255), kBlue = PackPixel(0, 0, 255, 255);

class HeadlessTest : public EngineTest {
protected:
    HeadlessTest() {
        HostOptions o;
        o.width = 100;
        o.height = 200;
        o.seed = 5;
        host_ = std::make_unique<HeadlessHost>(o);
        host_->Open(Engine());
    }
    ~HeadlessTest() override {
        World().DestroyImmediate(World().FindRoot("Camera"));
        host_.reset();
    }
    std::shared_ptr<Texture> Solid(std::uint32_t rgba) {
        std::vector<std::uint32_t> px(16, rgba);
        return CreateTexture(4, 4, px.data());
    }
    static std::uint32_t At(const std::vector<std::uint32_t>& px, int w, int x, int y) { return px[y * w + x]; }

    std::unique_ptr<HeadlessHost> host_;
};

TEST_F(HeadlessTest, ClockAndSeedComeFromTheHost) {
    std::uint64_t first = Random::Engine()();
    Random::Seed(5);
    EXPECT_EQ(Random::Engine()(), first);  // Open seeded the game's randomness
    double wall = host_->WallClock();
    host_->Frame();
    host_->Frame();
    EXPECT_NEAR(Time::UnscaledTime(), 2.0 / 60, 1e-9);
    EXPECT_NEAR(host_->WallClock() - wall, 2.0 / 60, 1e-6);
    EXPECT_EQ(host_->WallClock() - 2.0 / 60, HeadlessHost::kWallClockStart);
}

TEST_F(HeadlessTest, CodeDrawsIntoARenderTexture) {
    auto target = CreateRenderTexture(8, 8);
    target->Clear(Color::Rgb(0x0000FF));
    Renderer& r = host_->GetRenderer();
    r.DrawInto(*target, Projection::Screen(8), [&](DrawList& list) {
        // The left half, in pixels with y up.
        const Vertex q[4] = {{{0, 0}, {1, 0, 0, 1}, {0, 0}},
                             {{4, 0}, {1, 0, 0, 1}, {0, 0}},
                             {{4, 8}, {1, 0, 0, 1}, {0, 0}},
                             {{0, 8}, {1, 0, 0, 1}, {0, 0}}};
        list.Quad(nullptr, q);
    });
    auto px = target->ReadPixels();
    EXPECT_EQ(At(px, 8, 1, 4), kRed);
    EXPECT_EQ(At(px, 8, 6, 4), kBlue);
}

// A 6x4 picture of distinct pixels, and a quad that draws a texture over the whole of a target
// of its size, pixel for pixel.
std::vector<Pixel> Gradient() {
    std::vector<Pixel> px(6 * 4);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = PackPixel(static_cast<std::uint8_t>(40 * (i % 6)), static_cast<std::uint8_t>(60 * (i / 6)), 90, 255);
    return px;
}
void DrawWhole(Renderer& r, const Texture& texture, RenderTexture& target) {
    r.DrawInto(target, Projection::Screen(4), [&](DrawList& list) {
        const Vertex q[4] = {{{0, 0}, {1, 1, 1, 1}, {0, 1}},
                             {{6, 0}, {1, 1, 1, 1}, {1, 1}},
                             {{6, 4}, {1, 1, 1, 1}, {1, 0}},
                             {{0, 4}, {1, 1, 1, 1}, {0, 0}}};
        list.Quad(&texture, q, Blend::None);
    });
}

// Pixels handed over whole reach the GPU as a copy of them would, and must fill the texture.
TEST_F(HeadlessTest, PixelsHandedOverWholeDrawAsACopyOfThemDoes) {
    const std::vector<Pixel> px = Gradient();
    auto copied = CreateTexture(6, 4, px.data());
    auto handed = CreateTexture(6, 4, std::vector<Pixel>(px));
    for (const Texture* t : {copied.get(), handed.get()}) {
        auto target = CreateRenderTexture(6, 4);
        DrawWhole(host_->GetRenderer(), *t, *target);
        EXPECT_EQ(target->ReadPixels(), px);
    }
    EXPECT_THROW(CreateTexture(6, 4, std::vector<Pixel>(5)), std::invalid_argument);
}

// SDL makes and fills textures with GL calls that leave texturing switched off behind the back
// of its own bookkeeping; textured draws after one, and draws queued before it, must still show
// their textures.
TEST_F(HeadlessTest, TexturesMadeAndFilledBetweenDrawsLeaveTheDrawsTextured) {
    const std::vector<Pixel> px = Gradient();
    Renderer& r = host_->GetRenderer();
    auto texture = CreateTexture(6, 4, px.data());
    auto before = CreateRenderTexture(6, 4), after = CreateRenderTexture(6, 4);
    DrawWhole(r, *texture, *before);
    DrawWhole(r, *texture, *before);  // queued, not yet carried out
    auto made = CreateTexture(6, 4, px.data());
    UpdateOpacity(*made, 0, 0, 2, 2, std::vector<std::uint8_t>(4, 9).data(), 2);
    DrawWhole(r, *texture, *after);
    EXPECT_EQ(before->ReadPixels(), px);
    EXPECT_EQ(after->ReadPixels(), px);
}

// Letters go to the render thread as opacities and land as the white pixels the frame would have
// widened them to, only in the rectangle given, read from rows of the caller's own pitch.
TEST_F(HeadlessTest, OpacitiesLandAsWhitePixelsInTheirRectangle) {
    auto target = CreateRenderTexture(8, 4);
    std::vector<std::uint8_t> alpha(10 * 2);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<std::uint8_t>(20 + 11 * i);
    UpdateOpacity(*target, 2, 1, 5, 2, alpha.data(), 10);
    auto px = target->ReadPixels();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            bool inside = x >= 2 && x < 7 && y >= 1 && y < 3;
            Pixel want = inside ? PackPixel(255, 255, 255, alpha[static_cast<std::size_t>((y - 1) * 10 + x - 2)]) : 0;
            EXPECT_EQ(At(px, 8, x, y), want) << x << "," << y;
        }
}

TEST_F(HeadlessTest, ACameraDrawsItsWorldIntoItsTargetAndSpritesMeetWithoutASeam) {
    auto& camObject = World().Create("Camera");
    camObject.SetPosition({0, 0, -5});
    auto& cam = camObject.AddComponent<Camera>();
    cam.background = Color::Rgb(0x0000FF);
    cam.fixedSize = true;
    cam.orthographicSize = 1;  // 2 units high
    cam.targetTexture = CreateRenderTexture(64, 64);
    // Two red squares side by side across the middle: no blue may show between them.
    for (float x : {-0.5f, 0.5f}) {
        auto& o = World().Create("Square");
        o.SetPosition({x, 0, 0});
        o.SetLocalEulerAngles({0, 0, 0});
        o.AddComponent<SpriteRenderer>().SetTexture(Solid(kRed), {1, 1});
    }
    host_->GetRenderer().Render();
    auto px = cam.targetTexture->ReadPixels();
    for (int x = 2; x < 62; ++x) EXPECT_EQ(At(px, 64, x, 32), kRed) << "column " << x;
    EXPECT_EQ(At(px, 64, 32, 2), kBlue);  // above the squares
}

TEST_F(HeadlessTest, TheWindowIsLetterboxedOutsideTheSupportedShapes) {
    auto& cam = World().Create("Camera").AddComponent<Camera>();
    cam.background = Color::Rgb(0xFF0000);
    host_->GetRenderer().barColor = Color::Rgb(0x0000FF);
    host_->GetRenderer().Render();
    auto px = host_->GetRenderer().ReadPixels();
    // 1:2 lies between 9:21 and 3:4: no bars.
    EXPECT_EQ(At(px, 100, 50, 2), kRed);
    host_->Resize(100, 100);  // square: wider than 3:4, bars at the sides
    host_->GetRenderer().Render();
    px = host_->GetRenderer().ReadPixels();
    EXPECT_EQ(At(px, 100, 5, 50), kBlue);
    EXPECT_EQ(At(px, 100, 50, 50), kRed);
    EXPECT_EQ(At(px, 100, 95, 50), kBlue);
}

class RenderThreadTest : public HeadlessTest {
protected:
    RenderThreadTest() {
        auto& cam = World().Create("Camera").AddComponent<Camera>();
        cam.background = Color::Rgb(0x00FF00);
        cam.GetObject().SetPosition({0, 0, -5});
    }
    /// A sprite over the middle of the view.
    SpriteRenderer& Sprite(std::shared_ptr<Texture> texture) {
        auto& o = World().Create("Sprite");
        auto& s = o.AddComponent<SpriteRenderer>();
        s.SetTexture(std::move(texture), {4, 4});
        return s;
    }
    Pixel Middle() { return At(host_->GetRenderer().ReadPixels(), 100, 50, 100); }
};

TEST_F(RenderThreadTest, ATextureFreedAfterItsFrameIsRecordedIsStillDrawnInIt) {
    Sprite(Solid(kRed));
    host_->GetRenderer().Render();
    // The sprite and the last hold on its texture go before the frame reaches the GPU.
    World().DestroyImmediate(World().FindRoot("Sprite"));
    EXPECT_EQ(Middle(), kRed);
    host_->GetRenderer().Render();
    EXPECT_EQ(Middle(), PackPixel(0, 255, 0, 255));
}

TEST_F(RenderThreadTest, UploadsLandBetweenTheDrawsAsTheyWereCalled) {
    auto texture = Solid(kRed);
    Sprite(texture);
    Renderer& r = host_->GetRenderer();
    r.Render();
    std::vector<std::uint32_t> blue(16, kBlue);
    texture->Update(blue.data(), 4);
    EXPECT_EQ(Middle(), kRed);  // drawn before the upload
    r.Render();
    EXPECT_EQ(Middle(), kBlue);
}

TEST_F(RenderThreadTest, AResizeWhileAFrameIsInFlightDrawsTheNextFrameAtTheNewSize) {
    Sprite(Solid(kRed));
    Renderer& r = host_->GetRenderer();
    for (int i = 0; i < 3; ++i) {
        r.Render();
        r.Present();  // handed over, not waited for
        host_->Resize(100, i % 2 ? 200 : 100);
    }
    r.Render();
    auto px = r.ReadPixels();
    EXPECT_EQ(At(px, 100, 50, 50), kRed);
    EXPECT_EQ(At(px, 100, 5, 50), PackPixel(0x2E, 0x24, 0x40, 255));  // the bars of a square window
}

}  // namespace
