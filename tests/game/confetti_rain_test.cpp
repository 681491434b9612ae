// The win screen's confetti: each piece falls its drop over its own time, out to its side and
// back, turning its own way, and fades out at the end; the rain's mesh follows its clock while
// it falls and is empty once every piece is down, and it never blocks a pointer.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/win/confetti_rain.h"
#include "support/engine_fixture.h"

using WinViews::ConfettiRain;

namespace {

const engine::Rect kScreen{-540, -960, 1080, 1920};

class ConfettiRainTest : public testing_support::EngineTest {
protected:
    ConfettiRainTest() {
        engine::Object& root = World().Create("Confetti");
        root.AddComponent<engine::RectTransform>();
        rain = &root.AddComponent<ConfettiRain>();
    }
    /// The quads of the mesh as the canvas would take it now.
    std::size_t Quads() { return rain->Mesh(kScreen, 1).batches.at(0).vertices.size() / 4; }
    ConfettiRain* rain;
};

TEST_F(ConfettiRainTest, APieceFallsDriftsTurnsAndFadesInItsOwnTime) {
    const float fall = ConfettiRain::FallSeconds(0);
    ASSERT_LT(fall, ConfettiRain::FallSeconds(1));
    ConfettiRain::Piece start = ConfettiRain::At(0, 0), odd = ConfettiRain::At(1, 0);

    // Halfway down its fall a piece is furthest to its side, a quarter of the way down (easing
    // in), turned most of its spin (easing out), still fully there.
    ConfettiRain::Piece half = ConfettiRain::At(0, fall / 2);
    EXPECT_NEAR(half.centre.x, start.centre.x - ConfettiRain::kDrift, 1e-3);
    EXPECT_NEAR(half.centre.y, start.centre.y - ConfettiRain::kDrop / 4, 1e-2);
    EXPECT_NEAR(half.degrees, start.degrees - ConfettiRain::kSpin * 0.75f, 1e-2);
    EXPECT_FLOAT_EQ(half.color.a, 1);
    ConfettiRain::Piece oddHalf = ConfettiRain::At(1, fall / 2);
    EXPECT_GT(oddHalf.centre.x, odd.centre.x);  // odd pieces go the other way
    EXPECT_GT(oddHalf.degrees, odd.degrees);

    // At the end of its fall it is back at its x, the whole drop down, faded out; a slower piece
    // is still on its way, fading.
    ConfettiRain::Piece end = ConfettiRain::At(0, fall);
    EXPECT_NEAR(end.centre.x, start.centre.x, 1e-3);
    EXPECT_NEAR(end.centre.y, start.centre.y - ConfettiRain::kDrop, 1e-2);
    EXPECT_FLOAT_EQ(end.color.a, 0);
    ConfettiRain::Piece slower = ConfettiRain::At(1, fall);
    EXPECT_GT(slower.centre.y, odd.centre.y - ConfettiRain::kDrop);
    EXPECT_GT(slower.color.a, 0);
    EXPECT_LT(slower.color.a, 1);
}

TEST_F(ConfettiRainTest, TheMeshFollowsTheFramesUntilEveryPieceIsDown) {
    EXPECT_FALSE(rain->raycastTarget);
    EXPECT_TRUE(rain->Mesh(kScreen, 1).Empty());  // nothing before a win

    rain->Rain();
    EXPECT_EQ(Quads(), ConfettiRain::kPieces);
    Step(60);  // a second of frames
    EXPECT_TRUE(rain->Falling());
    const auto& mesh = rain->Mesh(kScreen, 1);
    ConfettiRain::Piece now = ConfettiRain::At(0, 1);
    EXPECT_NEAR(mesh.batches.at(0).vertices.at(0).color.a, now.color.a, 1e-4);
    engine::Vec2 centre = (mesh.batches[0].vertices[0].position + mesh.batches[0].vertices[2].position) / 2.0f;
    EXPECT_NEAR(centre.x, now.centre.x, 0.5);
    EXPECT_NEAR(centre.y, now.centre.y, 0.5);

    Step(60 * 3);  // past the longest fall
    EXPECT_FALSE(rain->Falling());
    EXPECT_TRUE(rain->Mesh(kScreen, 1).Empty());

    rain->Rain();  // the next win rains again
    EXPECT_EQ(Quads(), ConfettiRain::kPieces);
}

}  // namespace
