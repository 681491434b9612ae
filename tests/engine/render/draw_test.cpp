// Draw order, batching and clipping: what reaches the GPU, recorded by a sink.
#include <gtest/gtest.h>

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Holds its own copy of a batch's geometry, so a test can read it once drawing is over. An empty
// clip means that the batch was not clipped.
struct Recorded {
    const Texture* texture;
    Blend blend;
    std::optional<PixelRect> clip;
    std::vector<GpuVertex> vertices;
    std::vector<int> indices;
};

struct RecordingSink : GeometrySink {
    std::vector<Recorded> batches;
    void Submit(const Batch& b) override {
        batches.push_back(
            {b.texture, b.blend, b.clip, {b.vertices.begin(), b.vertices.end()}, {b.indices.begin(), b.indices.end()}});
    }
};

/// Adds a triangle carrying `tag` as its red channel, so the order can be read back.
struct Tagged : Renderable {
    // A null texture is allowed, so tests about order need not make one; triangles that share it
    // can still end up in one batch.
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    float tag = 0;
    void Draw(DrawList& list) override {
        // All three corners carry the tag in red, so whichever corner an index names gives the
        // same answer.
        const Vertex v[3] = {
            {{0, 0}, {tag, 0, 0, 1}, {0, 0}}, {{1, 0}, {tag, 0, 0, 1}, {1, 0}}, {{0, 1}, {tag, 0, 0, 1}, {0, 1}}};
        const int i[3] = {0, 1, 2};
        list.Triangles(texture, v, i, blend);
    }
};

// Lists the tags in drawing order, one per triangle. It goes through the indices rather than the
// vertices, so it reads merged batches as well as single ones.
std::vector<int> Tags(const RecordingSink& sink) {
    std::vector<int> out;
    for (auto& b : sink.batches)
        for (std::size_t i = 0; i < b.indices.size(); i += 3) out.push_back(b.vertices[b.indices[i]].r);
    return out;
}

class DrawTest : public EngineTest {
protected:
    // 540x960 has the shape of the reference screen, so the camera's viewport fills the target
    // without bars. The layers are listed from the first drawn to the last.
    DrawTest() {
        renderer_.SetOutputSize(540, 960);
        World().Create("Camera").AddComponent<Camera>();
        SortingLayers::Set({"Back", "Default", "Front"});
    }
    // Sorting layers are static state that outlives the fixture, so the list is emptied for the
    // tests that follow.
    ~DrawTest() override { SortingLayers::Set({}); }

    // The component is enabled as it is added, so the order of the calls is the order that breaks
    // ties. Dividing by 255 makes the tag a colour fraction that comes back as the same whole
    // number in the vertex's red, so tags must stay within 0 to 255.
    Tagged& Add(int tag, const std::string& layer = "Default", int order = 0, const Texture* texture = nullptr) {
        auto& t = World().Create("T" + std::to_string(tag)).AddComponent<Tagged>();
        t.tag = tag / 255.0f;
        t.sortingLayer = layer;
        t.sortingOrder = order;
        t.texture = texture;
        return t;
    }

    Renderer renderer_;  // no window: textures in memory, passes still run
    RecordingSink sink_;
};

TEST_F(DrawTest, OrderIsLayerThenOrderThenEnabling) {
    Add(1, "Front", -5);
    Add(2, "Default", 3);
    Add(3, "Back", 9);
    Add(4, "Default", 3);  // ties with 2: enabled later, drawn later
    Add(5, "Default", -1);
    Add(6, "Nowhere", 0);  // an unknown layer counts as Default
    renderer_.Render(sink_);
    // The layer outweighs the order: 3 comes first from Back despite its 9, and 1 last from Front
    // despite its -5. Within Default the orders run -1, 0, 3, 3.
    EXPECT_EQ(Tags(sink_), (std::vector<int>{3, 5, 6, 2, 4, 1}));
}

TEST_F(DrawTest, ReEnablingMovesToTheBackOfItsOrder) {
    auto& first = Add(1);
    Add(2);
    // Both have order 0, so enabling decides. Turning the first off and on makes it the later one,
    // and 2 is drawn before 1.
    first.SetEnabled(false);
    first.SetEnabled(true);
    renderer_.Render(sink_);
    EXPECT_EQ(Tags(sink_), (std::vector<int>{2, 1}));
}

TEST_F(DrawTest, ConsecutiveTrianglesOfOneTextureAndBlendAreOneCall) {
    auto a = CreateTexture(4, 4), b = CreateTexture(4, 4);
    Add(1, "Default", 0, a.get());
    Add(2, "Default", 1, a.get());
    Add(3, "Default", 2, a.get());
    Add(4, "Default", 3, b.get());                          // another texture breaks the batch
    Add(5, "Default", 4, b.get()).blend = Blend::Additive;  // so does another blend
    Add(6, "Default", 5, b.get()).blend = Blend::Additive;
    renderer_.Render(sink_);
    ASSERT_EQ(sink_.batches.size(), 3u);
    EXPECT_EQ(sink_.batches[0].texture, a.get());
    // Three triangles of three indices. Their nine vertices are numbered 0 to 8 in the merged
    // batch, so the last index has moved from 2 to 8.
    EXPECT_EQ(sink_.batches[0].indices.size(), 9u);
    EXPECT_EQ(sink_.batches[1].indices.size(), 3u);
    EXPECT_EQ(sink_.batches[2].blend, Blend::Additive);
    EXPECT_EQ(sink_.batches[2].indices.size(), 6u);
    // Indices of a merged batch point at its own vertices.
    EXPECT_EQ(sink_.batches[0].indices.back(), 8);
    EXPECT_EQ(renderer_.LastFrame().batches, 3);
}

TEST_F(DrawTest, ManySpritesOfOnePictureAreOneCall) {
    auto t = CreateTexture(32, 32);
    for (int i = 0; i < 500; ++i) {
        auto& s = World().Create("S").AddComponent<SpriteRenderer>();
        s.SetTexture(t, {0.32f, 0.32f});
    }
    renderer_.Render(sink_);
    ASSERT_EQ(sink_.batches.size(), 1u);
    // A sprite is a quad of two triangles, six indices, so 500 of them give 3000.
    EXPECT_EQ(sink_.batches[0].indices.size(), 500u * 6);
}

TEST_F(DrawTest, CamerasClipToTheirViewportAndCullByLayer) {
    renderer_.SetOutputSize(1000, 1000);  // wider than 3:4: bars left and right
    Add(1);
    Add(2).GetObject().SetLayer(5);
    // Clearing bit 5 of the mask hides layer 5 from this camera, which leaves the first triangle
    // alone.
    Camera::Main()->cullingMask = ~(1u << 5);
    renderer_.Render(sink_);
    ASSERT_EQ(sink_.batches.size(), 1u);
    EXPECT_EQ(Tags(sink_), std::vector<int>{1});
    ASSERT_TRUE(sink_.batches[0].clip);
    // At 3:4 a height of 1000 allows a width of 750; the 250 left over is split into bars of 125.
    EXPECT_EQ(*sink_.batches[0].clip, (PixelRect{125, 0, 750, 1000}));
}

TEST_F(DrawTest, ClipsNestByIntersecting) {
    Batcher b(sink_);
    b.Begin(Projection::Screen(100), 100);
    const Vertex v[3] = {{{0, 0}, {}, {}}, {{1, 0}, {}, {}}, {{0, 1}, {}, {}}};
    const int i[3] = {0, 1, 2};
    b.PushClip({10, 10, 50, 50});  // y up: rows 40..90 from the top
    b.Triangles(nullptr, v, i);
    // Given in full coordinates, not relative to the outer clip. The overlap spans x 30 to 60 and
    // y 10 to 30, which is rows 70 to 90 from the top: {30, 70, 30, 20}.
    b.PushClip({30, 0, 100, 30});
    b.Triangles(nullptr, v, i);
    b.PopClip();
    b.PopClip();
    b.Triangles(nullptr, v, i);
    b.Flush();
    // Texture and blend are the same in all three calls, so it is the change of clip alone that
    // splits them into three batches.
    ASSERT_EQ(sink_.batches.size(), 3u);
    EXPECT_EQ(*sink_.batches[0].clip, (PixelRect{10, 40, 50, 50}));
    EXPECT_EQ(*sink_.batches[1].clip, (PixelRect{30, 70, 30, 20}));
    EXPECT_FALSE(sink_.batches[2].clip);
}

TEST_F(DrawTest, WorldPointsLandWhereTheCameraSaysAndYRunsDown) {
    auto& s = World().Create("S").AddComponent<SpriteRenderer>();
    s.SetTexture(CreateTexture(8, 8), {1, 1});
    s.GetObject().SetPosition({2, 3, 0});
    renderer_.Render(sink_);
    ASSERT_EQ(sink_.batches.size(), 1u);
    const auto& v = sink_.batches[0].vertices;
    Camera& cam = *Camera::Main();
    // A 1x1 sprite centred on (2, 3) has its lower left corner at (1.5, 2.5).
    Vec2 lowerLeft = cam.WorldToScreen({1.5f, 2.5f, 0});
    EXPECT_NEAR(v[0].x, lowerLeft.x, 1e-3);
    // Screen points count y from the bottom and recorded vertices from the top, hence the
    // subtraction from the target's height of 960.
    EXPECT_NEAR(v[0].y, 960 - lowerLeft.y, 1e-3);
    EXPECT_LT(v[2].y, v[0].y);      // the top corner is nearer the top of the target
    EXPECT_FLOAT_EQ(v[0].v, 1.0f);  // pictures run top to bottom
}

TEST_F(DrawTest, ScreenSpaceRenderablesDrawAfterEveryCameraInPixels) {
    // Back and -100 would put this first among world renderables; being in screen space outweighs
    // both.
    auto& ui = Add(1, "Back", -100);
    ui.screenSpace = true;
    Add(2, "Front", 100);
    renderer_.Render(sink_);
    EXPECT_EQ(Tags(sink_), (std::vector<int>{2, 1}));
    EXPECT_FLOAT_EQ(sink_.batches.back().vertices[2].y, 959.0f);  // (0, 1) in pixels, y up
}

TEST_F(DrawTest, LinesAreOneCallWithSoftEdges) {
    auto& line = World().Create("L").AddComponent<LineRenderer>();
    line.points = {{0, 0}, {1, 0}, {1, 1}};
    line.width = 0.2f;
    renderer_.Render(sink_);
    ASSERT_EQ(sink_.batches.size(), 1u);
    int clear = 0, solid = 0;
    // The conditional picks which counter to raise. A soft edge needs both kinds of vertex: solid
    // ones along the line and fully transparent ones where it fades out.
    for (auto& v : sink_.batches[0].vertices) (v.a == 0 ? clear : solid) += 1;
    EXPECT_GT(clear, 0);
    EXPECT_GT(solid, 0);
}

}  // namespace
