// Concave outlines split into convex parts that cover exactly the same area.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/polygon.h"

using namespace engine;

namespace {

// Gives twice the signed area of the triangle o, a, b, positive for a counter-clockwise turn: (0,
// 0), (1, 0), (0, 1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

TEST(PolygonTest, ConcaveOutlinesSplitIntoSmallConvexPartsOfTheSameArea) {
    std::vector<Vec2> star;
    for (int i = 0; i < 20; ++i) {
        // Even points lie on radius 3 and odd ones on radius 1, which makes a star of ten tips
        // whose inner corners bend inwards.
        float t = 2 * kPi * i / 20, r = i % 2 ? 1.0f : 3.0f;
        star.push_back({r * std::cos(t), r * std::sin(t)});
    }
    std::vector<std::vector<Vec2>> shapes = {
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},  // an L, clockwise below
        star,
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
    };
    // As listed the L runs counter-clockwise; reversed, its doubled signed area is -14 instead of
    // 14, so both windings are covered.
    std::reverse(shapes[0].begin(), shapes[0].end());
    for (const auto& shape : shapes) {
        auto parts = ConvexDecompose(shape);
        ASSERT_FALSE(parts.empty());
        float total = 0;
        for (const auto& part : parts) {
            EXPECT_LE(static_cast<int>(part.size()), kMaxPolygonVertices);
            // Three successive corners must not turn clockwise; the small negative bound lets
            // corners in a straight line pass despite rounding.
            for (std::size_t i = 0; i < part.size(); ++i)
                EXPECT_GE(Cross(part[i], part[(i + 1) % part.size()], part[(i + 2) % part.size()]), -1e-5f);
            total += SignedArea2(part);
        }
        // The parts add up as positive areas whichever way the outline ran, hence the absolute
        // value: 14 for the reversed L.
        EXPECT_NEAR(total, std::fabs(SignedArea2(shape)), 1e-3f);
    }
    EXPECT_EQ(ConvexDecompose(shapes[2]).size(), 1u);
}

TEST(PolygonTest, SimplifyKeepsCornersAndDropsNearlyStraightPoints) {
    std::vector<Vec2> square;
    // A side leaves out its end corner, which starts the next side. Odd points here stand 0.001
    // off the line, well under the 0.01 tolerance.
    for (int i = 0; i < 10; ++i) square.push_back({i * 0.1f, 0.001f * (i % 2)});
    for (int i = 0; i < 10; ++i) square.push_back({1, i * 0.1f});
    for (int i = 0; i < 10; ++i) square.push_back({1 - i * 0.1f, 1});
    for (int i = 0; i < 10; ++i) square.push_back({0, 1 - i * 0.1f});
    auto thin = SimplifyClosed(square, 0.01f);
    EXPECT_EQ(thin.size(), 4u);
}

}  // namespace
