/*
 * Tests the screen-ratio helpers as plain functions, and the camera, sorting, pulse, menu and bar
 * widgets as components in a stepped world. The plain tests feed sizes in and compare results; the
 * component tests build objects, run frames and read positions, scales or enabled flags. The
 * fixture resets the sorting updater singleton after each test, because it is static and would
 * carry over.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "framework/widgets/aspect_ratio.h"
#include "framework/widgets/camera_fit.h"
#include "framework/widgets/sorting.h"
#include "support/engine_fixture.h"

namespace {

TEST(AspectRatio, ExactRatiosAndBucketsAndSizesWithNoRatio) {
    // This overload reduces the ratio fully: 1080x2520 divides by 360 and gives 3:7, not 9:21.
    const std::tuple<float, float, int, int> exact[] = {
        {1080, 1920, 9, 16}, {1080, 2160, 1, 2}, {1536, 2048, 3, 4}, {1080, 2400, 9, 20}, {1080, 2520, 3, 7}};
    for (auto [w, h, a, b] : exact)
        EXPECT_EQ(AspectRatio::GetAspectRatio(w, h), (AspectRatio::Pair{a, b})) << w << "x" << h;
    // Zero, negative, infinite and NaN sizes have no ratio and give 0:0.
    for (auto [w, h] :
         {std::pair{0.0f, 1920.0f}, {1080.0f, 0.0f}, {0.0f, 0.0f}, {NAN, 10.0f}, {INFINITY, 1.0f}, {-1080.0f, 1920.0f}})
        EXPECT_EQ(AspectRatio::GetAspectRatio(w, h), (AspectRatio::Pair{0, 0})) << w << "x" << h;

    // The bucket overload returns customary pairs that need not be reduced, such as 9:21 and
    // 18:39. A height of 2600 is beyond the tallest bucket and gives false.
    const std::tuple<float, float, bool, int, int> buckets[] = {
        {1080, 2600, false, 0, 0}, {1080, 2520, true, 9, 21}, {1080, 2400, true, 9, 20}, {1080, 2340, true, 18, 39},
        {1080, 2160, true, 9, 18}, {1080, 1920, true, 9, 16}, {1080, 1620, true, 2, 3},  {1536, 2048, true, 3, 4}};
    for (auto [w, h, ok, a, b] : buckets) {
        // Starts at a value no case expects, so a lookup that fails without writing the pair is
        // noticed.
        AspectRatio::Pair pair{-1, -1};
        EXPECT_EQ(AspectRatio::GetAspectRatio(w, h, pair), ok) << w << "x" << h;
        EXPECT_EQ(pair, (AspectRatio::Pair{a, b})) << w << "x" << h;
    }
}

TEST(ScreenSizeScaler, FactorsByHeightOverWidth) {
    ScreenSizeScaler s;
    // Four different factors, so each result tells which field was picked.
    s.sizeDefault = 1;
    s.size21_9 = 2;
    s.size16_9 = 3;
    s.size4_3 = 4;
    EXPECT_EQ(s.FactorFor(2.0f), 2);
    EXPECT_EQ(s.FactorFor(2.35f), 2);
    EXPECT_EQ(s.FactorFor(1.75f), 3);
    // Ratios between or beyond the ranges, here 1.5 and 2.5, fall back to sizeDefault.
    EXPECT_EQ(s.FactorFor(1.5f), 1);
    EXPECT_EQ(s.FactorFor(1.3f), 4);
    EXPECT_EQ(s.FactorFor(2.5f), 1);
}

class WidgetTest : public testing_support::EngineTest {
protected:
    ~WidgetTest() override { Qorv::Util::UnitySingleton<Qorv::Utils::SortingLayerUpdater>::Forget(); }
};

TEST_F(WidgetTest, CameraFitSizesItsCameraAndAnchorsFollow) {
    auto& o = World().Create("Camera");
    // Kept inactive while it is set up, so the fit first runs with its constraint and size in
    // place.
    o.SetActive(false);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.FitTo(1000, 2000);  // aspect 0.5
    auto& fit = o.AddComponent<CameraFit>();
    fit.constraint = CameraFit::Constraint::Landscape;
    fit.UnitsSize = 10;
    o.SetActive(true);
    // The width is fixed at 10 units. With aspect 0.5 the height is 10 / 0.5 = 20, and the
    // orthographic size is half of that, 10.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 10);
    EXPECT_FLOAT_EQ(fit.Height(), 20);
    EXPECT_FLOAT_EQ(fit.Width(), 10);
    EXPECT_EQ(fit.TopRight(), engine::Vec3(5, 10, 0));

    auto& badge = World().Create("Badge");
    auto& anchor = badge.AddComponent<CameraAnchor>();
    anchor.anchorType = CameraAnchor::AnchorType::BottomLeft;
    anchor.anchorOffset = {1, 1, 0};
    Step(2);
    // The bottom left corner is (-5, -10), and the offset (1, 1) moves the badge to (-4, -9).
    EXPECT_EQ(badge.Position(), engine::Vec3(-4, -9, 0));
}

TEST_F(WidgetTest, SortingFollowsHeightAndARegisteredLayerTicksOncePerFrame) {
    World().Create("Updater").AddComponent<Qorv::Utils::SortingLayerUpdater>();
    auto& o = World().Create("Tree");
    o.SetPosition({1, -3, 0});
    auto& layer = o.AddComponent<Qorv::Utils::AutoSortingLayer>();
    layer.offsetZ = 0.5f;
    // The layer registered itself when it was added, so the count must stay at 1 and the next
    // frame must refresh it once, not twice.
    Qorv::Utils::SortingLayerUpdater::Add(&layer);  // a second registration is ignored
    EXPECT_EQ(Qorv::Utils::SortingLayerUpdater::Instance()->Count(), 1u);
    Step();
    EXPECT_EQ(layer.refreshes, 1);
    // Depth is the height less the offset: -3 - 0.5 = -3.5.
    EXPECT_FLOAT_EQ(o.Position().z, -3.5f);
    o.SetActive(false);
    EXPECT_EQ(Qorv::Utils::SortingLayerUpdater::Instance()->Count(), 0u);
}

}  // namespace

#include "framework/widgets/small_widgets.h"

namespace {

TEST(CanvasAutoRatio, ReferenceResolutionByExactRatio) {
    EXPECT_EQ(Game::CanvasAutoRatio::ReferenceFor(1536, 2048), engine::Vec2(1536, 2048));
    EXPECT_EQ(Game::CanvasAutoRatio::ReferenceFor(2048, 1536), engine::Vec2(2048, 1536));
    // The 3:4 size above keeps its own resolution, upright or on its side; 9:20 gets the 1080x1920
    // default.
    EXPECT_EQ(Game::CanvasAutoRatio::ReferenceFor(1080, 2400), engine::Vec2(1080, 1920));
}

TEST_F(WidgetTest, PulseMenuAndMechanicBar) {
    auto& o = World().Create("Pulse");
    auto& pulse = o.AddComponent<TweenScaleY>();
    pulse.durationStart = pulse.durationEnd = 0.25f;
    pulse.endValue = 2;
    float highest = 0;
    // The peak is kept over all 30 frames because the scale turns back after reaching it, so a
    // single reading could miss it.
    for (int i = 0; i < 30; ++i) {
        Step();
        highest = std::max(highest, o.LocalScale().y);
    }
    EXPECT_FLOAT_EQ(highest, 2);
    pulse.StopScaling();
    Step(5);
    EXPECT_EQ(o.LocalScale(), engine::Vec3(1));

    auto& menuObject = World().Create("Menu");
    // Creation order sets the child index: Main is 0 and Music is 1, which the next line relies
    // on.
    for (const char* name : {"Main", "Music", "Sounds", "Vibration"}) World().Create(name, &menuObject);
    menuObject.Child(1)->AddComponent<SettingsMenuItem>();
    auto& menu = menuObject.AddComponent<SettingsMenu>();
    Step();
    menu.ToggleMenu();
    Step(30);
    EXPECT_TRUE(menu.IsExpanded());
    // Vibration is the third item after Main, so it opens to three spacings.
    EXPECT_NEAR(menuObject.Find("Vibration")->LocalPosition().y, 3 * menu.spacing.y, 1e-4);
    EXPECT_EQ(menuObject.Child(menuObject.ChildCount() - 1)->Name(), "Main");  // drawn on top
    menuObject.Find("Music")->GetComponent<SettingsMenuItem>()->OnItemClick();
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Music"), 1);

    auto& bar = World().Create("Bar").AddComponent<MechanicBars::MechanicBar>();
    std::vector<engine::Component*> images;
    for (auto type : {MechanicBars::MechanicType::Draw, MechanicBars::MechanicType::Erase}) {
        auto& slotObject = World().Create("Slot", &bar.GetObject());
        auto& slot = slotObject.AddComponent<MechanicBars::MechanicSlot>();
        slot.mechanicType = type;
        // Any component will do as the active image, since the check reads only whether it is
        // enabled.
        auto& image = slotObject.AddComponent<MultipleTweenScale>();
        slot.activeImage = engine::Ref<engine::Component>(&image);
        images.push_back(&image);
        bar.mechanicSlots.emplace_back(&slot);
    }
    // Only the slot whose type matches keeps its image enabled; Draw, the first one, is switched
    // off.
    bar.SetMechanic(MechanicBars::MechanicType::Erase);
    EXPECT_FALSE(images[0]->Enabled());
    EXPECT_TRUE(images[1]->Enabled());
}

}  // namespace
