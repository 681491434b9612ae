// Real pixels mid-gesture on the offscreen GPU: the cat's pose scrubbed by a held finger and by a
// dragged one. Writes PNGs to TRICKDOOR_SHOTS (when set) for a look by eye; the assertions compare
// the pixels of the figure between poses.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "level/flow/timeline.h"
#include "level/level_fixture.h"

using namespace engine;
using namespace level_test;

namespace {

class PoseShotTest : public LevelTest {
protected:
    PoseShotTest() {
        HostOptions o;
        o.width = 540;
        o.height = 960;
        host_ = std::make_unique<HeadlessHost>(o);
        host_->Open(Engine());
        Object& camera = World().Create("Camera");
        camera.SetPosition({0, 0, -5});
        camera.AddComponent<Camera>();
        host_->GetRenderer().FitCameras();
    }
    ~PoseShotTest() override {
        run_ = {};
        World().DestroyImmediate(World().FindRoot("Camera"));
        host_.reset();
        PointerQueue::Take();
    }
    // 540 x 960 window: 50 pixels a unit, y up from the bottom.
    void Push(PointerEvent::Type type, Vec2 world) {
        PointerQueue::Push(PointerEvent{type, 1, {270 + 50 * world.x, 480 + 50 * world.y}});
        host_->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host_->Frame();
    }
    void Play(Object& level) {
        Frames(10);  // pictures rasterise
        run_ = level.GetComponent<VisualFlow::Timeline>()->Play();
        Frames(1);
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("TRICKDOOR_SHOTS"))
            EXPECT_EQ(host_->Screenshot(std::string(dir) + "/" + name), "");
    }
    /// The window's pixels in the box of world points from `lo` to `hi`.
    std::vector<std::uint32_t> Region(Vec2 lo, Vec2 hi) {
        host_->GetRenderer().Render();
        const auto px = host_->GetRenderer().ReadPixels();
        std::vector<std::uint32_t> out;
        for (int y = static_cast<int>(480 - 50 * hi.y); y < static_cast<int>(480 - 50 * lo.y); ++y)
            for (int x = static_cast<int>(270 + 50 * lo.x); x < static_cast<int>(270 + 50 * hi.x); ++x)
                out.push_back(px[static_cast<std::size_t>(y) * 540 + x]);
        return out;
    }
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }
    std::unique_ptr<HeadlessHost> host_;
    Task<> run_;
};

TEST_F(PoseShotTest, HoldingThePawScrubsTheCatIntoItsCheer) {
    Object& level = Build(R"(
name: PetTheCat
components: {Timeline: {startingAction: Pet}}
children:
  - {name: Room, SpriteRenderer: {sprite: art/backdrops/bedroom.svg, size: [10.8, 19.2], sortingOrder: -10}}
  - {name: Cat, position: [0, -3], SkeletonAnimation: {skeletonData: rigs/cat, animation: "", blinkAnimation: ""}}
  - {name: Head, position: [0, -0.6], BoxArea: {size: [2.6, 2]}}
  - name: Pet
    HoldToPlaySpineAnimation: {targetArea: Head, skeletonAnimation: Cat, animation: cheer, completeAnimDuration: 2}
)");
    Play(level);
    const auto still = Region({-2, -3.5f}, {2, 1});
    Push(PointerEvent::Type::Down, {0.3f, -0.5f});
    Frames(40);  // a third of the way: the cat mid-bounce, paws up
    Shot("hold_mid.png");
    const auto held = Region({-2, -3.5f}, {2, 1});
    EXPECT_GT(Differing(still, held), 500);
    Push(PointerEvent::Type::Up, {0.3f, -0.5f});
    const auto released = Region({-2, -3.5f}, {2, 1});
    Frames(30);
    EXPECT_EQ(Differing(released, Region({-2, -3.5f}, {2, 1})), 0);  // let go: the pose holds
}

TEST_F(PoseShotTest, DraggingUpScrubsTheCatsWorry) {
    Object& level = Build(R"(
name: WorryTheCat
components: {Timeline: {startingAction: Scrub}}
children:
  - {name: Room, SpriteRenderer: {sprite: art/backdrops/bedroom.svg, size: [10.8, 19.2], sortingOrder: -10}}
  - {name: Cat, position: [0, -3], SkeletonAnimation: {skeletonData: rigs/cat, animation: "", blinkAnimation: ""}}
  - {name: From, position: [2.5, -3], BoxArea: {size: [1.5, 1.5]}}
  - {name: To, position: [2.5, 3], BoxArea: {size: [1.5, 1.5]}}
  - name: Scrub
    DragSpineAnim: {startArea: From, endArea: To, skeletonAnimation: Cat, animation: surprise}
)");
    Play(level);
    const auto still = Region({-2, -3.5f}, {2, 1});
    Push(PointerEvent::Type::Down, {2.5f, -3});
    for (int i = 1; i <= 10; ++i) Push(PointerEvent::Type::Move, {2.5f, -3 + 0.1f * i});  // to 1/6: mid hop
    Frames(2);
    Shot("scrub_mid.png");
    EXPECT_GT(Differing(still, Region({-2, -3.5f}, {2, 1})), 500);
    Push(PointerEvent::Type::Up, {2.5f, -2});
}

TEST_F(PoseShotTest, TheScannerShowsTheKeyHiddenInTheBush) {
    Object& level = Templates::InstantiateNow("level-tests/mechanics2/scan.yaml");
    Play(level);
    const auto hidden = Region({1.5f, -1.6f}, {2.5f, -1.2f});
    Push(PointerEvent::Type::Down, {-2, -5});
    for (int i = 1; i <= 20; ++i) Push(PointerEvent::Type::Move, Vec2(-2, -5) + Vec2(4, 3.6f) * (i / 20.0f));
    Frames(20);  // the ring catches up with the finger
    Shot("scan_mid.png");
    EXPECT_GT(Differing(hidden, Region({1.5f, -1.6f}, {2.5f, -1.2f})), 200);  // the key shows in the ring
    Push(PointerEvent::Type::Up, {2, -1.4f});
    Frames(2);
    EXPECT_FALSE(level.Find("Logic/Look")->ActiveSelf());  // found: the scanner goes
    EXPECT_FALSE(level.Find("Hideout")->ActiveSelf());
    EXPECT_EQ(TrailText(), "Done+");
}

}  // namespace
