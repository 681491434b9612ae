// In-scene ads in the running game: the level's placement is switched on only on listed levels,
// each time it is switched on and seen it earns one impression reported to attribution and
// analytics, and a touch on its face reaches the SDK.
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/input/finger.h"
#include "engine/input/fingers.h"
#include "engine/render/camera.h"
#include "game/ads/ad_fixture.h"
#include "game/ads/ad_setup.h"
#include "game/ads/in_scene_ads.h"
#include "game/context/game_context.h"
#include "game/game_fixture.h"
#include "game/game_messages.h"
#include "game/scene/game_scene.h"
#include "game/scene/level_player.h"
#include "services/in_scene_placement.h"
#include "services/local/local_in_scene_ads.h"

namespace {

class InSceneAdsTest : public game_test::GameTest {
protected:
    InSceneAdsTest() : GameTest("Id,PrefabAddress 1,L_004 2,L_004 3,L_004 4,L_004") {}

    /// Boots, puts a placement on the level's board and gives the game an in-scene SDK.
    void BootWithPlacement() {
        Boot();
        ASSERT_TRUE(Scene() && Scene()->LevelRoot());
        // The first level's board has a placement of its own, which woke with the game's SDK: it
        // makes way for one that wakes with this test's.
        if (auto* own = Scene()->LevelRoot()->GetComponentInChildren<services::InScenePlacement>(true))
            World().DestroyImmediate(&own->GetObject());
        object = &engine::Templates::InstantiateNow("ads/in_scene_placement", Scene()->LevelRoot());
        Games::GamePlatform platform = Games::GameContext::Platform();
        auto ads = std::make_shared<Games::AdServices>();
        ads->inScene = sdk;
        ads->attribution = std::make_shared<ads_test::RecordingAttribution>(heard);
        platform.ads = ads;
        platform.analytics = std::make_shared<ads_test::RecordingAnalytics>(heard);
        Games::GameContext::SetPlatform(platform);
        plugin = World().FindComponent<Ads::GadsmeAdsPlugin>(true);
        ASSERT_NE(plugin, nullptr);
        plugin->InitGadsMeAds().Forget();
        RunUntil([this] { return sdk->IsInitialized(); }, 2);
        Step(2);
    }
    void ShowOn(int order) {
        Context()->GetGameData().CurrentLevelOrder = order;
        engine::Broadcaster::Broadcast(Games::Messages::kShowGadsmeAds, Player());
    }
    Games::LevelPlayer* Player() const { return Scene()->LevelRoot()->GetComponent<Games::LevelPlayer>(); }
    int Impressions() const {
        return static_cast<int>(
            std::count(heard.lines.begin(), heard.lines.end(), "analytics ad_impression_mediation"));
    }

    std::shared_ptr<services::LocalInSceneAdSdk> sdk = std::make_shared<services::LocalInSceneAdSdk>();
    ads_test::Heard heard;
    engine::Object* object = nullptr;
    Ads::GadsmeAdsPlugin* plugin = nullptr;
};

TEST_F(InSceneAdsTest, OnlyListedLevelsShowTheAdAndEachShowingPaysOnce) {
    BootWithPlacement();
    ShowOn(3);  // not in the default list
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Logged(engine::LogLevel::Info, "--- (GADSME) Gadsme enabled: False"), 1);
    ShowOn(4);
    EXPECT_TRUE(object->ActiveSelf());

    Step(50);  // under a second in view: nothing yet
    EXPECT_EQ(Impressions(), 0);
    Step(20);
    ASSERT_EQ(Impressions(), 1);
    EXPECT_EQ(heard.lines.front(), "attribution revenue Gadsme USD");  // attribution first, then analytics
    const auto& p = heard.params.front();
    EXPECT_EQ(p[0].second.AsString(), "Gadsme");
    EXPECT_EQ(p[1].second.AsString(), "level_board");
    EXPECT_EQ(p[2].second.AsString(), "InGame");
    Step(240);
    EXPECT_EQ(Impressions(), 1);

    engine::Broadcaster::Broadcast(Games::Messages::kHideGadsmeAds, Player());
    EXPECT_FALSE(object->ActiveSelf());
    int missing = Logged(engine::LogLevel::Info, "--- (GADSME) gadsmeAds NULLLLL");
    engine::Broadcaster::Broadcast(Games::Messages::kHideGadsmeAds, Player());  // none active any more
    EXPECT_EQ(Logged(engine::LogLevel::Info, "--- (GADSME) gadsmeAds NULLLLL"), missing + 1);
    ShowOn(4);
    Step(70);
    EXPECT_EQ(Impressions(), 2);
}

TEST_F(InSceneAdsTest, APlacementSwitchedOnWhileAnotherCountsEarnsItsOwnImpression) {
    BootWithPlacement();
    ShowOn(4);
    Step(30);
    auto& second = engine::Templates::InstantiateNow("ads/in_scene_placement", Scene()->LevelRoot());
    second.SetPosition(object->Position());
    second.SetActive(true);
    Step(40);  // the first has been in view for over a second, the second not yet
    EXPECT_EQ(Impressions(), 1);
    Step(30);
    EXPECT_EQ(Impressions(), 2);
    World().Destroy(&second);
    Step(240);
    EXPECT_EQ(Impressions(), 2);
}

TEST_F(InSceneAdsTest, ATouchOnTheFaceReachesTheSdkAndOneElsewhereDoesNot) {
    BootWithPlacement();
    ShowOn(4);
    Step(2);
    EXPECT_FALSE(sdk->InteractionsEnabled());
    auto* touch = object->GetComponent<Ads::GadsmeCustomInteraction>();
    ASSERT_NE(touch, nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Finger finger;
    finger.screenPosition = camera->WorldToScreen(object->Position() + engine::Vec3(1.5f, 1, 0));
    touch->HandleOnFingerDown(finger);
    EXPECT_EQ(sdk->Interactions(), 1);
    finger.screenPosition = camera->WorldToScreen(object->Position() + engine::Vec3(0, 5, 0));
    touch->HandleOnFingerDown(finger);
    EXPECT_EQ(sdk->Interactions(), 1);
}

TEST_F(InSceneAdsTest, AnImpressionWithoutRevenueGoesToAnalyticsOnly) {
    BootWithPlacement();
    plugin->AdImpressionHandler({"board", "USD", 0});
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"analytics ad_impression_mediation"}));
    EXPECT_EQ(Logged(engine::LogLevel::Error, "[Singular] Failed to parse valid revenue"), 1);
}

}  // namespace

namespace {

TEST_F(InSceneAdsTest, TheOtherTwoPlugInsReportAlwaysAndOnlySwitchOff) {
    BootWithPlacement();
    ShowOn(4);
    auto& host = World().Create("Plugins");
    auto& report = host.AddComponent<Ads::InGameAds::InGameAdsPlugin>();
    report.AdImpressionHandler({"board", "", 0});  // reported as it is, with "USD"
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"attribution revenue Gadsme USD", "analytics ad_impression_mediation"}));
    auto& hide = host.AddComponent<Ads::HideInGameAdsPlugin>();
    hide.Install().Forget();
    engine::Broadcaster::Broadcast(Games::Messages::kHideGadsmeAds, Player());
    EXPECT_FALSE(object->ActiveSelf());
    hide.Uninstall().Forget();
}

TEST_F(InSceneAdsTest, ADestroyedPlacementHearsNoMoreTouches) {
    BootWithPlacement();
    ShowOn(4);
    Step(2);
    const engine::Camera* camera = engine::Camera::Main();
    engine::Finger finger;
    finger.screenPosition = camera->WorldToScreen(object->Position());
    World().Destroy(object);
    Step();
    engine::Fingers::FingerDown().Invoke(finger);
    EXPECT_EQ(sdk->Interactions(), 0);
}

}  // namespace
