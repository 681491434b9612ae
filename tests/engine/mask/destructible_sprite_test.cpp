// Cutting a destructible sprite: pieces split off where a cut separates them, their pixels add up
// to what was left, their colliders fit them, and they fall and rest on a floor.

#include <gtest/gtest.h>

#include "engine/mask/destructible_sprite.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Listener : public Component {
public:
    int modified = 0;
    std::vector<Ref<DestructibleSprite>> pieces;
    void Modified() { ++modified; }
    void Split(const std::vector<Ref<DestructibleSprite>>& list) { pieces = list; }
};

class DestructibleSpriteTest : public EngineTest {
protected:
    // A plank of 300 x 40 pixels (3 x 0.4 units) at the origin.
    DestructibleSprite& Plank(bool body = false) {
        Object& o = World().Create("Plank");
        if (body) o.AddComponent<Rigidbody2D>().SetBodyType(BodyType2D::Kinematic);
        auto& d = o.AddComponent<DestructibleSprite>();
        std::vector<std::uint32_t> px(300 * 40, PackPixel(0xB9, 0x78, 0x4A, 0xFF));
        d.SetPicture(px.data(), 300, 40);
        listener = &o.AddComponent<Listener>();
        d.onModified.Add(listener, &Listener::Modified);
        d.onSplitEnd.Add(listener, &Listener::Split);
        return d;
    }
    Listener* listener = nullptr;
};

TEST_F(DestructibleSpriteTest, CutsSplitIntoTheRightNumberOfPiecesWhosePixelsAddUp) {
    auto& plank = Plank();
    const int total = plank.AlphaCount();
    EXPECT_EQ(total, 300 * 40);

    plank.CutCircle({-0.5f, 0.2f}, 0.1f);  // a bite off the edge: no split
    Step();
    EXPECT_EQ(listener->modified, 1);
    EXPECT_TRUE(listener->pieces.empty());
    EXPECT_LT(plank.AlphaCount(), total);

    // Two cuts through the whole height: three pieces.
    plank.CutSegment({-0.5f, -1}, {-0.5f, 1}, 0.05f);
    plank.CutSegment({0.7f, -1}, {0.7f, 1}, 0.05f);
    int remainder = plank.AlphaCount();
    Step();
    ASSERT_EQ(listener->pieces.size(), 3u);
    EXPECT_EQ(listener->pieces[0].Get(), &plank);
    int sum = 0;
    for (auto& p : listener->pieces) sum += p->AlphaCount();
    EXPECT_EQ(sum, remainder);
    // The middle part (1.2 units) is the largest and stays here.
    EXPECT_NEAR(plank.WorldSize().x, 3.0f, 1e-4f);
    EXPECT_GT(plank.AlphaCount(), listener->pieces[1]->AlphaCount());
    EXPECT_EQ(World().Roots().size(), 3u);

    // A piece can be cut again.
    auto* left = listener->pieces[1].Get();
    if (left->GetObject().Position().x > 0) left = listener->pieces[2].Get();
    std::vector<Ref<DestructibleSprite>> again;
    left->onSplitEnd.Add([&](const std::vector<Ref<DestructibleSprite>>& l) { again = l; });
    left->CutSegment({-1.25f, -1}, {-1.25f, 1}, 0.05f);
    Step();
    EXPECT_EQ(again.size(), 2u);
}

TEST_F(DestructibleSpriteTest, PiecesGetCollidersThatFitThemAndFallToTheFloor) {
    Object& floor = World().Create("Floor");
    floor.SetPosition({0, -3, 0});
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-10, 0}, {10, 0}});
    auto& plank = Plank(true);
    plank.CutSegment({0.5f, -1}, {0.5f, 1}, 0.05f);
    Step();
    ASSERT_EQ(listener->pieces.size(), 2u);
    DestructibleSprite& piece = *listener->pieces[1];
    // The piece right of the cut: about 0.95 x 0.4 units, standing where it was.
    Rect b = piece.GetComponent<Collider2D>()->Bounds();
    EXPECT_NEAR(b.x, 0.55f, 0.06f);
    EXPECT_NEAR(b.x + b.width, 1.5f, 0.06f);
    EXPECT_NEAR(b.height, 0.4f, 0.06f);
    ASSERT_NE(piece.GetComponent<Rigidbody2D>(), nullptr);  // the plank's body was copied

    piece.GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
    Step(240);
    Rect rest = piece.GetComponent<Collider2D>()->Bounds();
    EXPECT_NEAR(rest.y, -3.0f, 0.05f);
    EXPECT_TRUE(piece.GetComponent<Rigidbody2D>()->IsSleeping());
    // The plank stayed: it is kinematic.
    EXPECT_NEAR(plank.GetObject().Position().y, 0.0f, 1e-5f);
}

TEST_F(DestructibleSpriteTest, OverASpriteItCutsTheSpritesPictureAndPiecesLandWhereTheyWere) {
    Object& o = World().Create("Rope");
    o.SetPosition({1, 1, 0});
    auto& sprite = o.AddComponent<SpriteRenderer>();
    std::vector<std::uint32_t> px(20 * 200, PackPixel(0x6B, 0x4A, 0x3A, 0xFF));
    sprite.SetTexture(CreateTexture(20, 200, px.data(), true), {0.2f, 2});
    sprite.pivot = {0.5f, 1};  // hangs from its object
    sprite.sortingOrder = 7;
    auto& rope = o.AddComponent<DestructibleSprite>();
    Step();
    ASSERT_EQ(rope.AlphaCount(), 20 * 200);
    EXPECT_EQ(sprite.CurrentTexture(), rope.GetTexture().get());
    std::vector<Ref<DestructibleSprite>> pieces;
    rope.onSplitEnd.Add([&](const std::vector<Ref<DestructibleSprite>>& l) { pieces = l; });
    rope.CutSegment({0.5f, 0.5f}, {1.5f, 0.5f}, 0.05f);  // halfway down
    Step();
    ASSERT_EQ(pieces.size(), 2u);
    // The longer lower part stays on the rope; the upper one is the new piece.
    DestructibleSprite& upper = *pieces[1];
    EXPECT_EQ(upper.sortingOrder, 7);
    Rect b = upper.GetComponent<Collider2D>()->Bounds();
    EXPECT_NEAR(b.y, 0.55f, 0.03f);
    EXPECT_NEAR(b.y + b.height, 1.0f, 0.03f);
    EXPECT_NEAR(b.x + b.width * 0.5f, 1.0f, 0.02f);
}

TEST_F(DestructibleSpriteTest, CrumbsVanishAndFitBoxesCoverTheOpaquePixels) {
    auto& plank = Plank();
    // Cut a tiny corner island off: too small to be a piece.
    plank.CutSegment({1.42f, 0.3f}, {1.6f, 0.12f}, 0.03f);
    int before = plank.AlphaCount();
    Step();
    EXPECT_TRUE(listener->pieces.empty());
    EXPECT_LE(plank.AlphaCount(), before);

    std::vector<std::uint32_t> l(40 * 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 12 || y >= 28) l[y * 40 + x] = 0xFFFFFFFFu;
    auto boxes = FitBoxes(l, 40, 40, 4);
    int covered = 0;
    for (auto& b : boxes) covered += b.Width() * b.Height();
    EXPECT_EQ(covered, 12 * 40 + 28 * 12);
    EXPECT_LE(boxes.size(), 2u);
}

}  // namespace

namespace {

TEST(TraceOutlinesTest, EachPartGetsItsOuterOutlineByEdgesOnly) {
    // A 6 x 4 ring with a hole, and a pixel touching it only at a corner.
    std::vector<std::uint32_t> px(10 * 6, 0);
    auto set = [&](int x, int y) { px[y * 10 + x] = 0xFFFFFFFFu; };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            if (!(y == 1 && x >= 1 && x <= 4) && !(y == 2 && x >= 1 && x <= 4)) set(x, y);
    set(6, 4);
    auto outlines = TraceOutlines(px, 10, 6, 1);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0], (std::vector<Vec2>{{6, 0}, {6, 4}, {0, 4}, {0, 0}}));
    EXPECT_EQ(outlines[1].size(), 4u);
    EXPECT_EQ(TraceOutlines(px, 10, 6, 2).size(), 1u);
}

}  // namespace
