// The scratch-mask component: strokes in world units follow the object, a finger that jumps
// between frames erases the whole way, progress is exact and resettable, and the texture shows
// the picture times the mask.

#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/input/pointer_events.h"
#include "engine/mask/scratch_mask.h"
#include "engine/mask/scratch_progress.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "support/content_dir.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

const Pixel kPaint = PackPixel(0xF0, 0x78, 0x5A, 0xFF);

class ScratchMaskTest : public EngineTest {
protected:
    // A 200 x 100 pixel picture (2 x 1 units) with a transparent band down its middle.
    ScratchMask& Make(Vec3 at = {0, 0, 0}, Vec3 scale = {1, 1, 1}) {
        Object& o = World().Create("Card");
        o.SetPosition(at);
        o.SetLocalScale(scale);
        auto& mask = o.AddComponent<ScratchMask>();
        progress = &o.AddComponent<ScratchProgress>();
        std::vector<std::uint32_t> pixels(200 * 100, kPaint);
        for (int y = 0; y < 100; ++y)
            for (int x = 90; x < 110; ++x) pixels[y * 200 + x] = 0;
        mask.SetPicture(pixels.data(), 200, 100);
        mask.brushSize = 0.2f;
        mask.Initialize();
        return mask;
    }
    ScratchProgress* progress = nullptr;
};

TEST_F(ScratchMaskTest, AFingerThatJumpsBetweenFramesErasesTheWholeWay) {
    auto& mask = Make({3, 2, 0});
    mask.BeginStroke({2.05f, 2.0f});
    mask.MoveStroke({3.95f, 2.0f});  // one frame, the whole width
    mask.EndStroke();
    for (int x = 5; x < 195; ++x) ASSERT_LT(mask.Surface().Kept(x, 50), 128) << x;
    EXPECT_EQ(mask.Surface().Kept(100, 5), 255);
    Step();
    // The texture shows the hole where the brush went, the picture elsewhere.
    const auto* shown = mask.GetTexture()->Pixels();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(AlphaOf((*shown)[50 * 200 + 40]), 0);
    EXPECT_EQ((*shown)[5 * 200 + 40], kPaint);
}

TEST_F(ScratchMaskTest, ProgressCountsOpaquePixelsAndResets) {
    auto& mask = Make({0, 0, 0}, {2, 2, 1});  // drawn 4 x 2 units
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
    // Rubbing the transparent band alone counts for nothing.
    mask.StrokeSegment({0, -1}, {0, 1});
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
    // Rub everything: a brush 0.6 units wide over a 4 x 2 picture, in rows.
    mask.brushSize = 0.6f;
    for (float y = -1; y <= 1; y += 0.25f) mask.StrokeSegment({-2.2f, y}, {2.2f, y});
    EXPECT_FLOAT_EQ(progress->Progress(), 1.0f);

    progress->ResetProgress();
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);  // pinned until the mask changes
    mask.Recreate();
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
    mask.Fill();
    EXPECT_FLOAT_EQ(progress->Progress(), 1.0f);
    mask.mode = ScratchMode::Restore;
    mask.StrokeSegment({-2.2f, 0}, {2.2f, 0});
    float p = progress->Progress();
    EXPECT_GT(p, 0.5f);
    EXPECT_LT(p, 1.0f);
    mask.Clear();
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
}

TEST_F(ScratchMaskTest, FingersRubWhileTheMaskIsEnabledButNotFromTheControls) {
    // A 540 x 960 window: 0.02 units a pixel, the origin at (270, 480).
    Object& eye = World().Create("Camera");
    eye.SetPosition({0, 0, -5});
    eye.AddComponent<Camera>().FitTo(540, 960);
    Fingers::Attach();
    auto& mask = Make();
    using Type = PointerEvent::Type;
    auto stroke = [&](float y) {
        PointerQueue::Push(PointerEvent{Type::Down, 1, {225, y}});
        Step();
        PointerQueue::Push(PointerEvent{Type::Move, 1, {315, y}});
        Step();
        PointerQueue::Push(PointerEvent{Type::Up, 1, {315, y}});
        Step();
    };
    stroke(480);  // across the middle, in one frame's move
    for (int x = 20; x < 180; ++x)
        if (x < 85 || x >= 115) ASSERT_LT(mask.Surface().Kept(x, 50), 128) << x;
    float rubbed = progress->Progress();
    EXPECT_GT(rubbed, 0.1f);

    Fingers::SetControlsTest([](Vec2) { return true; });
    stroke(490);
    EXPECT_FLOAT_EQ(progress->Progress(), rubbed);
    Fingers::SetControlsTest({});
    mask.SetEnabled(false);
    stroke(470);
    EXPECT_FLOAT_EQ(progress->Progress(), rubbed);
}

TEST_F(ScratchMaskTest, OverASpriteItMasksTheSpritesPictureAndTheSpriteDrawsIt) {
    Object& o = World().Create("Sprite");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    std::vector<std::uint32_t> pixels(100 * 50, kPaint);
    sprite.SetTexture(CreateTexture(100, 50, pixels.data(), true), {2, 1});
    sprite.pivot = {0, 0};  // the picture stands right of and above the object
    auto& mask = o.AddComponent<ScratchMask>();
    mask.brushSize = 0.2f;
    mask.Initialize();
    ASSERT_TRUE(mask.Initialized());
    EXPECT_EQ(sprite.CurrentTexture(), mask.GetTexture().get());
    mask.StrokeSegment({0.1f, 0.25f}, {0.9f, 0.25f});  // the lower left quarter
    Step();
    const auto& shown = *sprite.CurrentTexture()->Pixels();
    EXPECT_EQ(AlphaOf(shown[37 * 100 + 25]), 0);
    EXPECT_EQ(shown[12 * 100 + 25], kPaint);
    EXPECT_EQ(shown[37 * 100 + 75], kPaint);
}

TEST_F(ScratchMaskTest, OverASpriteOfAnSvgItTakesThePictureOnceItsPixelsAreRasterisedForIt) {
    testing_support::ContentDir content("td-scratch-svg");
    // 200 x 100 SVG pixels, the left half painted: 100 x 50 pixels at a 540-wide window's density.
    content.Write("card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
<rect x="0" y="0" width="100" height="100" fill="#F0785A"/></svg>)");
    Renderer renderer;
    World().Create("Camera").AddComponent<Camera>();
    renderer.SetOutputSize(540, 960);
    Object& o = World().Create("Card");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite("card.svg");
    auto& mask = o.AddComponent<ScratchMask>();
    mask.Initialize();
    EXPECT_TRUE(mask.WaitingForPicture());
    for (int i = 0; i < 4 && !mask.Initialized(); ++i) {
        Step();
        renderer.Render();
    }
    ASSERT_TRUE(mask.Initialized());
    EXPECT_EQ(mask.Surface().Width(), 100);
    EXPECT_EQ(mask.Surface().OpaqueCount(), 50 * 50);
    EXPECT_EQ(sprite.CurrentTexture(), mask.GetTexture().get());
    // What was rasterised for the mask is let go once taken.
    EXPECT_EQ(Assets::LoadedCount(typeid(PicturePixels)), 0u);
}

TEST_F(ScratchMaskTest, RecreateRaisesTextureReadyWithAWholePicture) {
    auto& mask = Make();
    int ready = 0;
    mask.onTextureReady.Add([&] { ++ready; });
    mask.StrokeSegment({-1, 0}, {1, 0});
    auto before = mask.GetTexture();
    mask.Recreate();
    EXPECT_EQ(ready, 1);
    EXPECT_NE(mask.GetTexture(), before);
    EXPECT_EQ((*mask.GetTexture()->Pixels())[50 * 200 + 20], kPaint);
}

}  // namespace
