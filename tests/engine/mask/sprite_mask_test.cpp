// Sprite masks cut what a renderable draws to the inside or the outside of their outlines.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/mask/sprite_mask.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Adds up triangle areas from the cross product, so winding doesn't matter. A spot covered by two
// triangles counts twice, which is how a union drawn twice would show up. The quad below gives 8 +
// 8 = 16.
float Area(const std::vector<Vertex>& v, const std::vector<int>& idx) {
    float a = 0;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        Vec2 p = v[idx[t]].position, q = v[idx[t + 1]].position, r = v[idx[t + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
}

// A 4 x 4 quad centred on the origin with uv 0..1.
void Quad(std::vector<Vertex>& v, std::vector<int>& i) {
    v = {{{-2, -2}, {}, {0, 1}}, {{2, -2}, {}, {1, 1}}, {{2, 2}, {}, {1, 0}}, {{-2, 2}, {}, {0, 0}}};
    i = {0, 1, 2, 0, 2, 3};
}

class SpriteMaskTest : public EngineTest {};

// Keeps what reaches it.
class Capture : public DrawList {
public:
    // Batches are appended to one mesh. Each batch's indices start at 0, so they are shifted by
    // the vertex count taken before its vertices go in.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Triangles(const Texture*, std::span<const Vertex> v, std::span<const int> i, Blend) override {
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), v.begin(), v.end());
        for (int k : i) indices.push_back(base + k);
    }
    // Clips are ignored, so the captured area is everything drawn.
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    float PixelsPerUnit() const override { return 100; }
};

class Card : public Renderable {
public:
    // The vertices don't use the object's position: the quad is always centred on the origin.
    void Draw(DrawList& list) override {
        std::vector<Vertex> v;
        std::vector<int> i;
        Quad(v, i);
        list.Triangles(nullptr, v, i);
    }
};

TEST_F(SpriteMaskTest, InsideAndOutsideSplitTheSpriteExactly) {
    Object& lens = World().Create("Lens");
    // The box spans x 0..2 and y -1..1, wholly within the quad: 4 units inside, 16 - 4 = 12
    // outside.
    lens.SetPosition({1, 0, 0});
    auto& mask = lens.AddComponent<SpriteMask>();
    mask.shape = SpriteMask::Shape::Box;
    mask.size = {2, 2};

    std::vector<Vertex> v;
    std::vector<int> i;
    Quad(v, i);
    // The cut rewrites both vectors in place, so the quad is built afresh before each call.
    ApplySpriteMasks(MaskInteraction::VisibleInsideMask, v, i);
    EXPECT_NEAR(Area(v, i), 4.0f, 1e-4f);
    for (auto& x : v) {
        EXPECT_GE(x.position.x, -1e-4f);
        // Texture coordinates follow the cut: u = (x + 2) / 4.
        EXPECT_NEAR(x.uv.x, (x.position.x + 2) / 4, 1e-4f);
    }
    Quad(v, i);
    ApplySpriteMasks(MaskInteraction::VisibleOutsideMask, v, i);
    EXPECT_NEAR(Area(v, i), 12.0f, 1e-4f);

    // Two overlapping masks: the union shows once.
    Object& second = World().Create("Second");
    // This box spans x -1..1 and y -2.5..-0.5. The quad ends at y -2, which leaves 2 x 1.5 = 3. It
    // shares x 0..1, y -1..-0.5 with the lens, the 0.5 taken off below.
    second.SetPosition({0, -1.5f, 0});
    auto& m2 = second.AddComponent<SpriteMask>();
    m2.shape = SpriteMask::Shape::Box;
    m2.size = {2, 2};
    Quad(v, i);
    ApplySpriteMasks(MaskInteraction::VisibleInsideMask, v, i);
    EXPECT_NEAR(Area(v, i), 4.0f + 3.0f - 0.5f, 1e-4f);  // the overlap counts once

    lens.SetActive(false);
    second.SetActive(false);
    Quad(v, i);
    ApplySpriteMasks(MaskInteraction::VisibleInsideMask, v, i);
    EXPECT_TRUE(i.empty());  // nothing to see through
    Quad(v, i);
    ApplySpriteMasks(MaskInteraction::None, v, i);
    EXPECT_EQ(i.size(), 6u);
}

TEST_F(SpriteMaskTest, RenderablesWithAnInteractionAreDrawnThroughTheMasks) {
    Object& lens = World().Create("Lens");
    lens.AddComponent<SpriteMask>().radius = 1;
    Object& hidden = World().Create("Hidden");
    auto& card = hidden.AddComponent<Card>();
    Capture plain;
    // A mask in the world cuts nothing here until the object carries a SpriteMaskInteraction.
    DrawMasked(card, plain);
    EXPECT_NEAR(Area(plain.vertices, plain.indices), 16.0f, 1e-4f);
    hidden.AddComponent<SpriteMaskInteraction>();
    Capture seen;
    DrawMasked(card, seen);
    // A 64-gon inscribed in the unit circle has area 32 * sin(2 * pi / 64), about 3.137. That is
    // 0.005 short of pi, hence the tolerance.
    EXPECT_NEAR(Area(seen.vertices, seen.indices), kPi, 0.01f);  // the lens's 64-gon
}

TEST_F(SpriteMaskTest, ACircleMaskFollowsItsObject) {
    Object& lens = World().Create("Lens");
    auto& mask = lens.AddComponent<SpriteMask>();
    mask.radius = 1;
    EXPECT_TRUE(mask.ContainsPoint({0.9f, 0}));
    lens.SetPosition({5, 0, 0});
    EXPECT_FALSE(mask.ContainsPoint({0.9f, 0}));
    EXPECT_TRUE(mask.ContainsPoint({5.9f, 0}));
    std::vector<Vertex> v;
    std::vector<int> i;
    Quad(v, i);
    // The circle now spans x 4..6 while the quad ends at x 2, so no triangle is left.
    ApplySpriteMasks(MaskInteraction::VisibleInsideMask, v, i);
    EXPECT_TRUE(i.empty());
}

}  // namespace
