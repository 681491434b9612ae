// Real pixels mid-gesture on the offscreen GPU: the grumpy cloud rubbing away under the eraser,
// and the key following the finger. Writes PNGs to TRICKDOOR_SHOTS (when set) for a look by eye;
// the assertions read the pixels themselves.

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/host/headless_host.h"
#include "engine/input/selectable.h"
#include "engine/mask/destructible_sprite.h"
#include "engine/mask/scratch_mask.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/mechanics/mechanic.h"
#include "level/mechanics/mechanics_fixture.h"
#include "level/mechanics/physic/physic_delete.h"
#include "level/mechanics/presenters/presenters.h"

using namespace engine;
using namespace level_test;

namespace {

// Drives level gestures through a headless host and checks both the pixels drawn and the state of
// the objects. A test builds a level from text, runs a few frames, plays its Timeline, then sends
// pointer events through Push, which runs one frame for each event. Push and At share one scale,
// 50 pixels a unit with world (0, 0) in the middle of the window, so a stroke and a pixel check
// can use the same world coordinates. Pixel checks need Render before ReadPixels. The finger is
// lifted last, so that mid-gesture state can be seen.
class ScreenshotTest : public MechanicsTest {
protected:
    // The size set here is repeated as plain numbers in Push and At: 270 and 480 are half the
    // width and height, and 540 is the row length. Change them together.
    ScreenshotTest() {
        HostOptions o;
        o.width = 540;
        o.height = 960;
        host_ = std::make_unique<HeadlessHost>(o);
        host_->Open(Engine());
        Object& camera = World().Create("Camera");
        camera.SetPosition({0, 0, -5});  // where the game's camera stands
        camera.AddComponent<Camera>();
        host_->GetRenderer().FitCameras();  // the headless host fits them only when it draws
    }
    // The camera goes first, while the host and its renderer still exist; only then is the host
    // released.
    ~ScreenshotTest() override {
        World().DestroyImmediate(World().FindRoot("Camera"));
        host_.reset();
    }
    // 540 x 960 window: 50 pixels a unit, y up from the bottom.
    void Push(PointerEvent::Type type, Vec2 world) {
        // World (-1.6, 2) becomes window (190, 580). The pointer id is 1 throughout, so Down, Move
        // and Up belong to one finger.
        PointerQueue::Push(PointerEvent{type, 1, {270 + 50 * world.x, 480 + 50 * world.y}});
        // One frame per event keeps the moves apart, so a stroke reaches the level as a path of
        // separate points and not as one jump.
        host_->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host_->Frame();
    }
    // Without the variable nothing is written and the tests still run in full. A failed write is
    // reported by EXPECT, so the pixel checks after it still take place.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("TRICKDOOR_SHOTS"))
            EXPECT_EQ(host_->Screenshot(std::string(dir) + "/" + name), "");
    }
    /// The window pixel at world (x, y).
    Pixel At(const std::vector<std::uint32_t>& px, Vec2 world) {
        // Rows of the picture count down from the top, so y is subtracted here where Push adds it.
        // World (-0.5, 2) reads column 245 of row 380. There is no bounds check: stay inside x
        // -5.4 to 5.4 and y -9.6 to 9.6, short of the right and bottom edges, since y = -9.6 would
        // already give row 960.
        const int x = static_cast<int>(270 + 50 * world.x), y = static_cast<int>(480 - 50 * world.y);
        return px[static_cast<std::size_t>(y) * 540 + x];
    }
    std::unique_ptr<HeadlessHost> host_;
};

TEST_F(ScreenshotTest, TheCloudRubsAwayUnderTheEraser) {
    Object& level = Build(R"(
name: Sky
components:
  Timeline: {startingAction: Logic}
  DeleteMechanicInitializer: {deleteVisualizer: .}
  DeleteVisualizer: {}
children:
  - {name: Hills, SpriteRenderer: {sprite: art/backdrops/hills.svg, size: [10.8, 19.2], sortingOrder: -10}}
  - {name: Cloud, use: level-kit/erasable, sprite: art/props/cloud_grumpy.svg, position: [0, 2]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Erase, SmoothDelete: {scratchCard: Cloud, eraseProgress: Cloud, maskSpriteRenderer: Cloud}}
      - {name: Done, Probe: {}}
)");
    Frames(5);  // pictures rasterise
    level.GetComponent<DeleteMechanicInitializer>()->Initialize(std::nullopt).Forget();
    auto run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Frames(5);
    auto* mask = level.Find("Cloud")->GetComponent<ScratchMask>();
    // ASSERT ends the test here if the mask is not ready, as the rubbing below would then prove
    // nothing.
    ASSERT_TRUE(mask->Initialized());
    host_->GetRenderer().Render();
    const Pixel before = At(host_->GetRenderer().ReadPixels(), {-0.5f, 2.0f});

    Push(PointerEvent::Type::Down, {-1.6f, 2.0f});
    // The stroke runs from x = -1.6 to 0 in steps of 0.08 units, or 4 pixels. The height
    // alternates between 2.3 on odd steps and 2.0 on even ones, which rubs a wider band than a
    // straight line would.
    for (int i = 1; i <= 20; ++i) Push(PointerEvent::Type::Move, {-1.6f + 1.6f * i / 20, 2.0f + 0.3f * (i % 2)});
    Frames(3);
    Shot("erase_mid.png");
    host_->GetRenderer().Render();
    auto px = host_->GetRenderer().ReadPixels();
    EXPECT_NE(At(px, {-0.8f, 2.0f}), before);  // rubbed: the backdrop shows through
    // The mask's own count is checked beside the pixels, so a change on screen that erased nothing
    // would not pass.
    EXPECT_GT(mask->ErasedFraction(), 0.05f);
    Push(PointerEvent::Type::Up, {0, 2});
}

TEST_F(ScreenshotTest, TheKeyFollowsTheFinger) {
    Object& level = Build(R"(
name: KeyLevel
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Hills, SpriteRenderer: {sprite: art/backdrops/hills.svg, size: [10.8, 19.2], sortingOrder: -10}}
  - {name: Door, position: [2.5, -3], SpriteRenderer: {sprite: art/props/door_closed.svg}, BoxArea: {size: [2, 3]}}
  - {name: Key, use: level-kit/draggable, sprite: art/props/key.svg, position: [-2.5, 2]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Drag, DragIn: {selectable: Key, leanDragTranslate: Key, targetArea: Door, checkFx: true}}
      - {name: Done, Probe: {}}
)");
    Frames(5);
    auto run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Frames(2);
    Push(PointerEvent::Type::Down, {-2.5f, 2});
    // Both checks follow the single frame that Push ran: the press alone must select the key and
    // switch its dragging on, before any move.
    EXPECT_TRUE(level.Find("Key")->GetComponent<Selectable>()->IsSelected());
    EXPECT_TRUE(level.Find("Key")->GetComponent<VisualFlow::Draggable>()->Enabled());
    // The finger covers 2.5 units right and 3 down, ending at (0, -1). That is halfway to the
    // door, whose area starts at x = 1.5, so the drag is still open when it is examined.
    for (int i = 1; i <= 15; ++i) Push(PointerEvent::Type::Move, {-2.5f + 2.5f * i / 15, 2 - 3.0f * i / 15});
    Frames(3);
    Shot("drag_mid.png");
    // Only x and y are compared, as the conversion to Vec2 drops the depth. The allowed 0.05 units
    // are 2.5 pixels.
    EXPECT_LT(glm::distance(Vec2(level.Find("Key")->Position()), Vec2(0, -1)), 0.05f);
    Push(PointerEvent::Type::Up, {0, -1});
}

TEST_F(ScreenshotTest, TheLineFollowsThePencil) {
    Object& level = Build(R"(
name: Stars
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Hills, SpriteRenderer: {sprite: art/backdrops/night.svg, size: [10.8, 19.2], sortingOrder: -10}}
  - name: Marks
    children:
      - {name: A, position: [-2.5, 1], SpriteRenderer: {sprite: art/props/star.svg, size: [0.8, 0.8]}}
      - {name: B, position: [0, 3], SpriteRenderer: {sprite: art/props/star.svg, size: [0.8, 0.8]}}
      - {name: C, position: [2.5, 1], SpriteRenderer: {sprite: art/props/star.svg, size: [0.8, 0.8]}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Line, LineRenderer: {}, Draw: {pointRoot: Marks}}
      - {name: Done, Probe: {}}
)");
    Frames(5);
    auto run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Frames(2);
    Push(PointerEvent::Type::Down, {-2.5f, 1});
    for (int i = 1; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        // The path bends from star A to star B: at t = 0.5 it is at (-1.25, 1.5), while a straight
        // line would pass through y = 2 there. Star C is never reached, so the drawing is
        // unfinished when it is checked.
        Push(PointerEvent::Type::Move, {-2.5f + 2.5f * t, 1 + 2 * t * t});
    }
    Frames(2);
    Shot("draw_mid.png");
    auto* line = level.FindDeep("Line")->GetComponent<LineRenderer>();
    // The press and 20 moves make 21 events; the bound leaves room for one that adds no point.
    EXPECT_GE(line->points.size(), 20u);
    host_->GetRenderer().Render();
    const auto px = host_->GetRenderer().ReadPixels();
    // The sample is taken from the line's own points, about halfway along the stroke. That is
    // clear of the stars, which end at x = -2.1 and begin again at x = -0.4, so a star's outline
    // cannot supply the black.
    EXPECT_EQ(At(px, line->points[10]), PackPixel(0, 0, 0, 255));  // the line is drawn where it went
    Push(PointerEvent::Type::Up, {0, 3});
}

TEST_F(ScreenshotTest, ThePatternTrackStaysUnderTheFinger) {
    // A fog over the night sky; rubbing along the marks leaves the track open behind the eraser
    // while the finger is still down.
    Object& level = Build(R"(
name: Moon
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Night, SpriteRenderer: {sprite: art/backdrops/night.svg, size: [10.8, 19.2], sortingOrder: -10}}
  - {name: Fog, use: level-kit/erasable, sprite: art/props/cloud_far.svg, position: [0, 1.6], scale: [3, 3, 1], brush: 0.5}
  - {name: Rig, Eraser: {mask: Fog, brushAreaRoot: Rig/Brush}, children: [{name: Brush}]}
  - {name: Tip, EraserBrush: {}, children: [{name: Art, position: [-0.24, 0.5], SpriteRenderer: {sprite: level-kit/eraser.svg, sortingOrder: 900}}]}
  - name: Marks
    children:
      - {name: A, position: [-1.5, 1.1]}
      - {name: B, position: [-0.5, 1.4]}
      - {name: C, position: [0.5, 1.1]}
  - name: Logic
    Sequence: {}
    children:
      - {name: Trace, DeletePattern: {eraser: Rig, eraserBrush: Tip, pointRoot: Marks, checkBoxSize: [0.8, 0.8, 1]}}
      - {name: Done, Probe: {}}
)");
    Frames(5);
    auto run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Frames(3);
    host_->GetRenderer().Render();
    // The whole picture is kept, so that each place below is compared with itself before the
    // stroke.
    const auto before = host_->GetRenderer().ReadPixels();

    Push(PointerEvent::Type::Down, {-1.5f, 1.1f});
    for (int i = 1; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;  // an arch through the marks
        // At t = 0.5 the arch is at (-0.5, 1.4), exactly on mark B, and at t = 1 it ends on mark C
        // at (0.5, 1.1).
        Push(PointerEvent::Type::Move, {-1.5f + 2 * t, 1.1f + 1.2f * t * (1 - t)});
    }
    Frames(10);  // the finger rests: the track stays
    Shot("pattern_mid.png");
    host_->GetRenderer().Render();
    const auto px = host_->GetRenderer().ReadPixels();
    EXPECT_NE(At(px, {-1.5f, 1.1f}), At(before, {-1.5f, 1.1f}));  // where the stroke began: open
    // This point is 1.3 units to the right of where the stroke ends, so it would change only if
    // the fog were cleared as a whole or far too widely.
    EXPECT_EQ(At(px, {1.8f, 0.8f}), At(before, {1.8f, 0.8f}));    // the fog off the track is untouched
    // The eraser tip has to stay up although the last mark has been reached, because the finger is
    // still down.
    EXPECT_TRUE(level.Find("Tip")->ActiveSelf());
    Push(PointerEvent::Type::Up, {0.5f, 1.1f});
}

TEST_F(ScreenshotTest, CutPiecesFallAndLandOnTheCounter) {
    // One true flag serves as both validateDelete and winCondition, and every outcome leads to the
    // same Probe, so the result rests on how the pieces move and not on winning or losing.
    Object& level = Build(R"(
name: Shelf
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Kitchen, SpriteRenderer: {sprite: art/backdrops/kitchen.svg, size: [10.8, 19.2], sortingOrder: -10}}
  - {name: Counter, position: [0, -2.2], BoxCollider2D: {size: [10, 0.4]}}  # the counter top
  - {name: Valid, Flag: {value: true}}
  - name: Logic
    Sequence: {}
    children:
      - name: Plank
        position: [0, 1]
        components:
          DestructibleSprite: {followFingers: true, brushSize: 0.4}
          PhysicDeleteMechanic: {validateDelete: Valid, winCondition: Valid, winAction: Plank/Win, loseAction: Plank/Win, restartAction: Plank/Win}
        children:
          - {name: Win, Probe: {}}
      - {name: Done, Probe: {}}
)");
    auto* plank = level.FindDeep("Plank")->GetComponent<DestructibleSprite>();
    // The picture is built in memory, 100 pixels a unit, so the plank's size does not depend on an
    // art file.
    std::vector<std::uint32_t> pixels(400 * 40, PackPixel(0xB9, 0x78, 0x4A, 0xFF));
    for (int x = 0; x < 400; ++x)  // an ink edge along the top and the bottom
        for (int y : {0, 1, 2, 37, 38, 39})
            pixels[static_cast<std::size_t>(y) * 400 + x] = PackPixel(0x2E, 0x24, 0x40, 0xFF);
    plank->SetPicture(pixels.data(), 400, 40);  // 4 x 0.4 units
    Frames(5);
    auto run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Frames(2);
    Push(PointerEvent::Type::Down, {0.3f, 2});
    // The cut goes straight down at x = 0.3 from y = 2 to y = 0, beginning above the plank at y =
    // 1 and ending below it, so it passes right through.
    for (int i = 1; i <= 10; ++i) Push(PointerEvent::Type::Move, {0.3f, 2 - 0.2f * i});
    Push(PointerEvent::Type::Up, {0.3f, 0});
    Frames(90);  // they fall, hit the counter and come to rest
    Shot("cut_fallen.png");
    auto* mechanic = level.FindDeep("Plank")->GetComponent<PhysicDeleteMechanic>();
    // With an empty list the loop below would check nothing and pass, so the count is asserted
    // first.
    ASSERT_GE(mechanic->splitObjects.size(), 2u);
    for (auto& piece : mechanic->splitObjects) {
        const Vec3 p = piece->GetObject().Position();
        // The plank starts at y = 1, so each piece must have dropped by more than half a unit. The
        // lower bound is the middle of the counter, which spans -2.4 to -2.0.
        EXPECT_LT(p.y, 0.5f);   // fallen
        EXPECT_GT(p.y, -2.2f);  // and stopped by the counter, not through it
    }
}

}  // namespace
