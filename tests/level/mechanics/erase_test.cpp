// The erase mechanic played by fingers: a full rub completes, a short one is a failed attempt
// that brings the picture back, the eraser follows the finger, and broken or cleared levels and
// stray fingers harm nothing.

#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/mask/scratch_mask.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/mechanics/erase/smooth_delete.h"
#include "level/mechanics/mechanics_fixture.h"
#include "level/mechanics/presenters/presenters.h"

using namespace engine;
using namespace level_test;

namespace {

class EraseTest : public MechanicsTest {
protected:
    Object& Start() {
        Object& level = Templates::InstantiateNow("level-tests/mechanics/erase");
        Paint(*level.Find("Cloud"), 200, 200);  // 2 x 2 units around (1, 2)
        initializer = &Find<DeleteMechanicInitializer>(level, "EraseLevel");
        initializer->Initialize(std::nullopt).Forget();
        run = Find<VisualFlow::Timeline>(level, "EraseLevel").Play();
        Step(2);  // the eraser template loads
        erase = &Find<VisualFlow::SmoothDelete>(level, "Erase");
        mask = level.Find("Cloud")->GetComponent<ScratchMask>();
        return level;
    }
    DeleteMechanicInitializer* initializer = nullptr;
    VisualFlow::SmoothDelete* erase = nullptr;
    ScratchMask* mask = nullptr;
    Task<> run;
};

TEST_F(EraseTest, AFullRubCompletesAndTheEraserFollowsTheFinger) {
    Start();
    ASSERT_TRUE(mask->Initialized());
    Ref<Object> eraser = initializer->gameObjectErase();
    ASSERT_TRUE(eraser);
    EXPECT_FALSE(eraser->ActiveSelf());  // parked until a stroke

    // Mid-gesture: part of the cloud is gone and the eraser is on the finger.
    Stroke({0.1f, 2.0f}, {1.9f, 2.0f}, 12, /*lift=*/false);
    Step(3);
    EXPECT_GT(mask->ErasedFraction(), 0.2f);
    EXPECT_LT(mask->ErasedFraction(), 0.6f);
    EXPECT_TRUE(eraser->ActiveSelf());
    EXPECT_LT(glm::distance(Vec2(eraser->Position()), Vec2(1.9f, 2.0f)), 0.3f);
    EXPECT_FALSE(services.played.empty());
    Up({1.9f, 2.0f});
    EXPECT_EQ(Heard("interaction"), 1);  // not enough yet: the cloud is whole again
    EXPECT_EQ(mask->ErasedFraction(), 0.0f);
    EXPECT_FALSE(eraser->ActiveSelf());

    Rub({1, 2}, {2.2f, 2.2f});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_TRUE(erase->Completed());
    EXPECT_EQ(Heard("interaction"), 1);
    ASSERT_EQ(services.vibrations.size(), 1u);
    EXPECT_EQ(services.vibrations[0], 50);
    EXPECT_GE(mask->ErasedFraction(), 0.6f);
}

TEST_F(EraseTest, AStrokeThatEndsOnTheControlsIsRestoredWithoutCounting) {
    Start();
    Fingers::SetControlsTest([](Vec2 screen) { return screen.y < 300; });
    Stroke({0.2f, 2.0f}, {1.0f, 2.0f}, 6, false);
    Move({1.0f, -7.0f});  // onto the buttons at the bottom
    Up({1.0f, -7.0f});
    Fingers::SetControlsTest({});
    EXPECT_EQ(Heard("interaction"), 0);
    EXPECT_EQ(mask->ErasedFraction(), 0.0f);
    EXPECT_FALSE(erase->Completed());
}

TEST_F(EraseTest, AMaskThatCannotBePreparedIsAFaultNotAWin) {
    Object& level = Build(R"(
name: Broken
components: {Timeline: {startingAction: Logic}}
children:
  - name: Logic
    Sequence: {}
    children:
      - {name: Erase, SmoothDelete: {}}
      - {name: Done, Probe: {}}
)");
    auto run = Find<VisualFlow::Timeline>(level, "Broken").Play();
    Step(3);
    EXPECT_FALSE(Find<VisualFlow::SmoothDelete>(level, "Erase").Completed());
    EXPECT_GE(Logged(LogLevel::Exception), 1);
    EXPECT_EQ(Fingers::FingerUp().Count(), 0u);
}

TEST_F(EraseTest, StrayFingersAndAClearedLevelHarmNothing) {
    const auto handlers = Fingers::FingerDown().Count() + Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count();
    Object& level = Start();
    // A second finger joins and lifts mid-rub; the first is lifted outside the window.
    Stroke({0.1f, 2.0f}, {1.0f, 2.0f}, 6, false, 1);
    Stroke({1.5f, 1.8f}, {1.8f, 2.2f}, 4, true, 2);
    Move({1.5f, 2.0f}, 1);
    PointerQueue::Push(PointerEvent{PointerEvent::Type::Up, 1, {-40, 2400}});
    Step();
    EXPECT_GE(Heard("interaction"), 1);
    EXPECT_FALSE(erase->Completed());

    // Cleared in mid-gesture.
    Stroke({0.1f, 2.0f}, {1.2f, 2.0f}, 6, false);
    initializer->Dispose();
    World().Destroy(&level);
    Step();
    Move({1.4f, 2.0f});
    Up({1.4f, 2.0f});
    Step(2);
    EXPECT_EQ(Fingers::FingerDown().Count() + Fingers::FingerUpdate().Count() + Fingers::FingerUp().Count(), handlers);
}

TEST_F(EraseTest, AnEraserThatLoadsAfterDisposeIsNotSpawned) {
    Object& level = Templates::InstantiateNow("level-tests/mechanics/erase");
    auto& init = Find<DeleteMechanicInitializer>(level, "EraseLevel");
    Assets::Clear();
    init.Initialize(std::nullopt).Forget();
    init.Dispose();  // the level is cleared before the template arrives
    Step(3);
    EXPECT_FALSE(init.gameObjectErase());
    EXPECT_EQ(World().Find("EraseBrush_normal"), nullptr);
}

TEST_F(EraseTest, TheThresholdAndTheLevelsConditionJudgeTogether) {
    // Fill mode paints a hidden picture back; the level's own condition must hold too.
    Object& level = Build(R"(
name: Paint
components: {Timeline: {startingAction: Logic}}
children:
  - {name: Cloud, use: level-kit/erasable, position: [1, 2]}
  - {name: Ready, Flag: {}}
  - name: Logic
    Sequence: {}
    children:
      - {name: Erase, SmoothDelete: {scratchCard: Cloud, eraseProgress: Cloud, maskSpriteRenderer: Cloud, scratchMode: 1, targetDeletePercentage: 0.3, completeCondition: Ready}}
      - {name: Done, Probe: {}}
)");
    Paint(*level.Find("Cloud"), 200, 200);
    auto run = level.GetComponent<VisualFlow::Timeline>()->Play();
    Step();
    auto& action = Find<VisualFlow::SmoothDelete>(level, "Erase");
    EXPECT_FLOAT_EQ(action.DeleteProgress(), 1.0f);  // hidden from the start
    EXPECT_TRUE(action.IsBeingDeleted());
    Rub({1, 2}, {2.2f, 2.2f});
    EXPECT_EQ(Heard("interaction"), 1);  // painted back, but the condition said no: hidden again
    EXPECT_FLOAT_EQ(action.DeleteProgress(), 1.0f);
    Find<Flag>(level, "Ready").Set(true);
    Rub({1, 2}, {2.2f, 2.2f});
    Step(2);
    EXPECT_EQ(TrailText(), "Done+");
    EXPECT_LE(action.DeleteProgress(), 0.3f);
}

TEST_F(EraseTest, ChoosingAnotherEraserSwapsInAFreshOneParkedOffScreen) {
    Start();
    Ref<Object> first = initializer->gameObjectErase();
    ASSERT_TRUE(first);
    const Object* firstObject = first.Get();
    Broadcaster::Broadcast("updateEraser", Games::SheetShopData{});
    Step(3);
    Ref<Object> second = initializer->gameObjectErase();
    ASSERT_TRUE(second);
    EXPECT_NE(firstObject, second.Get());
    EXPECT_FALSE(first);  // handed back
    EXPECT_EQ(second->Position(), Vec3(-1000, -1000, 0));
    Stroke({0.2f, 2}, {0.8f, 2}, 4, false);
    EXPECT_TRUE(second->ActiveSelf());  // the new one follows the strokes
    Up({0.8f, 2});
}

}  // namespace

namespace {

TEST_F(EraseTest, OnlyTheCardUnderTheFingerErasesAndAnEmptiedOneGoesAway) {
    Object& level = Build(R"(
name: Cards
children:
  - name: Holder
    children:
      - {name: Left, position: [-2, 0], BoxCollider2D: {isTrigger: true, size: [2, 2]}, SpriteRenderer: {}, ScratchMask: {brushSize: 1}, ScratchProgress: {}}
      - {name: Right, position: [2, 0], BoxCollider2D: {isTrigger: true, size: [2, 2]}, SpriteRenderer: {}, ScratchMask: {brushSize: 1}, ScratchProgress: {}}
  - {name: Picker, EnableSelectedScratchCard: {itemHolder: Holder}}
  - {name: Prize, DeactiveAfterDelete: {eraseProgress: Holder/Left, targetObject: Prize, targetDeletePercentage: 0.5}}
)");
    ScratchMask* cards[2];
    int i = 0;
    for (const char* name : {"Holder/Left", "Holder/Right"}) {
        Paint(*level.Find(name), 200, 200);
        cards[i] = level.Find(name)->GetComponent<ScratchMask>();
        cards[i++]->Initialize();
    }
    Step();
    EXPECT_FALSE(cards[0]->Component::Enabled());
    // Down on the left card, across on to the right one: the left one keeps the stroke.
    Stroke({-2.8f, 0}, {2.8f, 0}, 16);
    EXPECT_GT(cards[0]->ErasedFraction(), 0.3f);
    EXPECT_EQ(cards[1]->ErasedFraction(), 0.0f);
    EXPECT_FALSE(cards[0]->Component::Enabled());    // switched off again at the lift
    EXPECT_TRUE(level.Find("Prize")->ActiveSelf());  // not yet more than half
    Rub({-2, 0}, {2.2f, 2.2f});
    EXPECT_FALSE(level.Find("Prize")->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(EraseTest, ThePenIsSpawnedParkedAndStaysThere) {
    Object& level = Build(R"(
name: Pens
components: {DrawMechanicInitializer: {drawVisualizer: .}, DrawVisualizer: {}}
)");
    auto& init = Find<DrawMechanicInitializer>(level, "Pens");
    init.Initialize(std::nullopt).Forget();
    Step(2);
    Ref<Object> pen = init.gameObjectPen();
    ASSERT_TRUE(pen);
    Stroke({0, 0}, {1, 1}, 4);  // nothing draws through the pen presenter
    EXPECT_EQ(pen->Position(), Vec3(-1000, -1000, 0));
    init.Dispose();
    World().Destroy(&level);
    Step();
    EXPECT_FALSE(pen);  // it goes with the level
}

}  // namespace
