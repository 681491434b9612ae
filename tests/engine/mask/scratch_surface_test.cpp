// The scratch surface: progress is exact over the opaque pixels, a stroke of any speed leaves no
// gap, restore paints back, and only what the brush touched is composed and uploaded.

#include <gtest/gtest.h>

#include "engine/mask/scratch_surface.h"

using namespace engine;

namespace {

const Pixel kInk = PackPixel(0x2E, 0x24, 0x40, 0xFF);

// A square picture with a transparent square hole in the middle.
std::vector<std::uint32_t> Holed(int size, int hole) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(size) * size, kInk);
    int h0 = (size - hole) / 2;
    for (int y = h0; y < h0 + hole; ++y)
        for (int x = h0; x < h0 + hole; ++x) p[static_cast<std::size_t>(y) * size + x] = 0x00000000u;
    return p;
}

int CountErasedOpaque(const ScratchSurface& s, const std::vector<std::uint32_t>& src) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            n += AlphaOf(src[static_cast<std::size_t>(y) * s.Width() + x]) >= kOpaqueAlpha && s.Kept(x, y) < 128;
    return n;
}

BrushStroke Stroke(Vec2 a, Vec2 b, float radius) {
    BrushStroke s;
    s.from = a;
    s.to = b;
    s.radius = radius;
    return s;
}

TEST(ScratchSurfaceTest, ProgressIsExactOverOpaquePixelsOnly) {
    auto pic = Holed(100, 40);
    ScratchSurface s;
    s.Reset(pic.data(), 100, 100);
    EXPECT_EQ(s.OpaqueCount(), 100 * 100 - 40 * 40);
    EXPECT_FLOAT_EQ(s.Progress(), 0.0f);

    // Rubbing only the hole changes nothing that counts.
    s.Stroke(Stroke({45, 45}, {55, 55}, 4), ScratchMode::Erase);
    EXPECT_EQ(s.ErasedCount(), 0);

    // Strokes across hole and picture, in several directions and overlapping.
    s.Stroke(Stroke({-10, 50}, {110, 50}, 12), ScratchMode::Erase);
    s.Stroke(Stroke({20, 0}, {80, 100}, 7.3f), ScratchMode::Erase);
    s.Stroke(Stroke({90, 10}, {90, 10}, 9), ScratchMode::Erase);
    int expected = CountErasedOpaque(s, pic);
    EXPECT_GT(expected, 1000);
    EXPECT_EQ(s.ErasedCount(), expected);
    EXPECT_FLOAT_EQ(s.Progress(), static_cast<float>(expected) / s.OpaqueCount());

    s.Fill();
    EXPECT_FLOAT_EQ(s.Progress(), 1.0f);
    s.Clear();
    EXPECT_FLOAT_EQ(s.Progress(), 0.0f);
    EXPECT_EQ(s.Kept(50, 50), 255);
}

TEST(ScratchSurfaceTest, AFastStrokeLeavesNoGap) {
    std::vector<std::uint32_t> pic(300 * 60, kInk);
    ScratchSurface s;
    s.Reset(pic.data(), 300, 60);
    // One frame's move across the whole picture: every pixel within the radius goes.
    s.Stroke(Stroke({5, 30}, {295, 30}, 6), ScratchMode::Erase);
    for (int x = 5; x < 295; ++x)
        for (int y = 26; y <= 33; ++y) ASSERT_EQ(s.Kept(x, y), 0) << x << "," << y;
    EXPECT_EQ(s.Kept(150, 10), 255);
    // The rim is soft: partly kept pixels lie between.
    EXPECT_GT(s.Kept(150, 36), 0);
    EXPECT_LT(s.Kept(150, 36), 255);
}

TEST(ScratchSurfaceTest, RestorePaintsThePictureBack) {
    auto pic = Holed(80, 20);
    ScratchSurface s;
    s.Reset(pic.data(), 80, 80);
    s.Stroke(Stroke({0, 10}, {80, 70}, 10), ScratchMode::Erase);
    ASSERT_GT(s.ErasedCount(), 0);
    s.Stroke(Stroke({0, 10}, {80, 70}, 12), ScratchMode::Restore);
    EXPECT_EQ(s.ErasedCount(), 0);
    EXPECT_EQ(s.Kept(40, 40), 255);
    // Restoring never goes beyond whole, and the shown picture is the source again.
    s.Flush(nullptr);
    EXPECT_EQ(s.Shown()[10 * 80 + 10], kInk);
    s.Fill();
    s.Stroke(Stroke({40, 5}, {40, 5}, 3), ScratchMode::Restore);
    EXPECT_EQ(s.ErasedCount(), CountErasedOpaque(s, pic));
    EXPECT_LT(s.ErasedCount(), s.OpaqueCount());
    EXPECT_EQ(s.Kept(40, 5), 255);
}

TEST(ScratchSurfaceTest, OnlyTheTilesTheBrushTouchedAreUploaded) {
    const int size = 2048;
    std::vector<std::uint32_t> pic(static_cast<std::size_t>(size) * size, kInk);
    ScratchSurface s;
    s.Reset(pic.data(), size, size);
    s.Flush(nullptr);  // the first upload is whole
    // A long diagonal stroke: its bounding box is the whole picture, its tiles are few.
    s.Stroke(Stroke({10, 10}, {2000, 2000}, 8), ScratchMode::Erase);
    long area = 0;
    int runs = 0;
    s.Flush([&](const PixelBounds& r, const std::uint32_t* pixels, int pitch) {
        area += static_cast<long>(r.Width()) * r.Height();
        ++runs;
        EXPECT_EQ(pitch, size);
        EXPECT_EQ(pixels, s.Shown() + static_cast<std::size_t>(r.y0) * size + r.x0);
    });
    EXPECT_GT(runs, 30);
    EXPECT_LT(area, 100L * ScratchSurface::kTile * ScratchSurface::kTile);
    EXPECT_FALSE(s.Dirty());
    EXPECT_EQ(AlphaOf(s.Shown()[1000 * size + 1000]), 0);
}

}  // namespace
