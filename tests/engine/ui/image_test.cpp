/*
 * Checks the geometry an Image builds for partial fills, and the lifetime of the pictures behind
 * its sprites. Both tests call Mesh themselves, without a renderer: the first measures the
 * triangles it returns, the second relies on the call to request a picture and mark it as in use.
 */
#include <gtest/gtest.h>

#include "engine/content/assets.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/support/ui_fixture.h"

using namespace engine;
using testing_support::UiTest;

namespace {

class ImageTest : public UiTest {};

// Adds up half the cross product of each triangle's sides. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so a fill that covers a spot two times shows
// up as too large a share.
float MeshArea(const UiMesh& mesh) {
    float area = 0;
    for (auto& b : mesh.batches)
        for (std::size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            Vec2 p = b.vertices[b.indices[i]].position, q = b.vertices[b.indices[i + 1]].position,
                 r = b.vertices[b.indices[i + 2]].position;
            area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        }
    return area;
}

TEST_F(ImageTest, FillsCoverTheirShareOfTheElement) {
    auto& canvas = MakeCanvas();
    auto& image = MakeImage(canvas.GetObject(), "Fill", {0, 0}, {200, 200});
    image.type = ImageType::Filled;
    // The radial amounts are multiples of an eighth on purpose. A sweep of 45 degrees cuts a
    // triangle of 100 * 100 / 2 = 5000 from the 200 by 200 square, exactly 0.125 of it; at 22.5
    // degrees the area would be about 0.052, not 0.0625.
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount, share;
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 0.3f},  {FillMethod::Horizontal, 1, true, 0.3f, 0.3f},
        {FillMethod::Vertical, 0, true, 0.6f, 0.6f},    {FillMethod::Radial360, 2, true, 0.125f, 0.125f},
        {FillMethod::Radial360, 2, true, 0.25f, 0.25f}, {FillMethod::Radial360, 0, false, 0.625f, 0.625f},
        {FillMethod::Radial360, 1, true, 1.0f, 1.0f},   {FillMethod::Radial360, 3, true, 0.0f, 0.0f},
    };
    Layout();
    for (auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        const UiMesh& mesh = image.Mesh(image.Element()->GetRect(), 1);
        EXPECT_NEAR(MeshArea(mesh) / (200 * 200), c.share, 1e-3f)
            << static_cast<int>(c.method) << " from " << c.origin << " by " << c.amount;
    }
    // Horizontal from the right keeps the right part.
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = 1;
    image.SetFillAmount(0.25f);
    // The element runs from x = -100 to 100, so its right quarter starts at 50.
    for (auto& v : image.Mesh(image.Element()->GetRect(), 1).batches[0].vertices) EXPECT_GE(v.position.x, 50 - 1e-3f);
}

TEST_F(ImageTest, PicturesNoImageDrawsAreGivenBackWhenAssetsAreUnloaded) {
    auto& canvas = MakeCanvas();
    auto& kept = MakeImage(canvas.GetObject(), "Kept", {0, 0}, {200, 200});
    auto& gone = MakeImage(canvas.GetObject(), "Gone", {0, 300}, {200, 200});
    kept.sprite.address = "ui/panel.svg";
    gone.sprite.address = "ui/plate.svg";
    Layout();
    // Pictures are not there at the first request, so Mesh is called over several frames until
    // both have arrived.
    for (int i = 0; i < 3; ++i) {
        Step();
        kept.Mesh(kept.Element()->GetRect(), 0.5f);
        gone.Mesh(gone.Element()->GetRect(), 0.5f);
    }
    ASSERT_EQ(UiPictures::Count(), 2u);
    Assets::UnloadUnused();
    EXPECT_EQ(UiPictures::Count(), 2u);  // both are drawn
    // Taken as a baseline, since only the change matters and other pictures may be loaded.
    std::size_t pictures = Assets::LoadedCount(typeid(Picture));
    // Destroyed at once and not at the end of a frame, so the image no longer counts as a user
    // when the unload runs.
    World().DestroyImmediate(&gone.GetObject());
    Assets::UnloadUnused();
    EXPECT_EQ(UiPictures::Count(), 1u);
    // Dropping the entry from UiPictures must also release the Picture asset it held.
    EXPECT_EQ(Assets::LoadedCount(typeid(Picture)), pictures - 1);
    // Asked for at 0.5, the same scale it was drawn at above.
    EXPECT_NE(UiPictures::Request("ui/panel.svg", 0.5f), nullptr);  // the one still drawn is at hand
}

}  // namespace
