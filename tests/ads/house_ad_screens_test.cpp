// House ads on screen: every format through the local mediation and the game's own screens,
// the close button and the rewarded countdown, the driver's events and controls, and pictures of
// each (in $TRICKDOOR_SHOTS, or the temporary folder) to look at beside the design.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ads/display/driver_link.h"
#include "ads/display/house_ad_screens.h"
#include "engine/async/scheduler.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/host/driver_hooks.h"
#include "engine/register_components.h"
#include "engine/scene/world.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/support/soft_draw_list.h"
#include "services/local/house_ads.h"
#include "services/local/local_consent.h"
#include "support/engine_fixture.h"

namespace {

// The folder is made on demand and is not the one the fixture removes, so pictures stay after the
// run. A picture of the same name is replaced by the next run.
std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("TRICKDOOR_SHOTS");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path() / "trickdoor-ad-shots";
    std::filesystem::create_directories(p);
    return (p / name).string();
}

// The in-level screen behind the ads, as the game lays it out.
const char* kLevelScreen = R"(
name: LevelScreen
components:
  Canvas: {sortingOrder: 10}
children:
  - name: Page
    RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    Image: {color: "#FFF4E0"}
  - name: LevelPlate
    RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [0, -72], sizeDelta: [360, 104]}
    Image: {sprite: ui/plate.svg, type: Sliced, border: [52, 52, 52, 52], color: "#2E2440"}
    children:
      - name: Text
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
        Label: {text: Level 1, fontSize: 58, color: "#FFFFFF", raycastTarget: false}
  - name: Card
    RectTransform: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [0, -5], sizeDelta: [980, 1020]}
    Image: {sprite: ui/body.svg, type: Sliced, border: [52, 52, 52, 52], color: "#BFE8F7"}
  - name: Hint
    use: ui/button
    text: Hint
    RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [-205, 285]}
  - name: Skip
    use: ui/button
    text: Skip
    face: "#7CC96B"
    lip: "#62B25C"
    RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], anchoredPosition: [205, 285]}
)";

// Runs the local SDK against the real screens in a stepped world, with the level screen behind
// them. Time passes only through Step and Seconds, so a test decides exactly how far a load or
// countdown has come.
class HouseAdScreensTest : public testing_support::EngineTest {
protected:
    HouseAdScreensTest() : store(disk, (folder / "settings").string()) {
        std::filesystem::create_directories(folder);
        engine::Prefs::Use(&store);
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        // The component types must be known, and the content root set, before the level template
        // below is instantiated, since it names components, sprites and ui/button.
        engine_layer::RegisterUiComponents();
        engine::EventSystem::Reset();
        // Shoot's draw lists and the position checks in the tests use the same 540 by 960, so all
        // three must change together.
        engine::Canvas::SetScreenSize(540, 960);
        // Keeps only events of kind "ad", as name and format, such as "load Interstitial". An
        // event without a format leaves a trailing space after its name.
        engine::DriverEvents::SetRecorder([this](engine::DriverEvent e) {
            if (e.kind == "ad")
                ads.push_back(e.name + " " + (e.extra.Find("format") ? e.extra.Find("format")->AsString() : ""));
        });
        sdk->SetDisplay(screens);
        sdk->InitializeSdk();
        engine::Templates::InstantiateText(kLevelScreen, "screens/level_screen.yaml");
        // Gives initialization 30 frames before a test asks for its first ad.
        Seconds(0.5);
    }
    // The recorder captures this and goes first, so nothing raised while the screens are taken
    // down can reach ads.
    ~HouseAdScreensTest() override {
        engine::DriverEvents::SetRecorder(nullptr);
        screens.reset();
        engine::EventSystem::Reset();
        engine::UiPictures::Clear();
        engine::Prefs::Use(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, since
    // the cast alone cuts down: 0.2 gives 12.5, so 12 frames.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    void Shoot(const std::string& name) {
        // Pictures are asked for when first drawn and rasterise on a job that lands a frame later.
        testing_support::SoftDrawList first(540, 960);
        testing_support::DrawCanvases(first);
        Step(2);
        testing_support::SoftDrawList list(540, 960);
        testing_support::DrawCanvases(list);
        // Only the writing is checked. A wrong-looking picture does not fail the test.
        EXPECT_TRUE(list.SavePng(ShotPath(name)));
    }
    /// The driver's controls by name.
    std::optional<engine::Vec2> Control(const std::string& name) {
        for (auto& c : engine::DriverHooks::Controls())
            if (c.name == name) return c.center;
        return std::nullopt;
    }
    // "close" stands for the close button the screens currently offer; another text is a path
    // below the HouseAd root. The button is clicked directly, with no tap position, so this does
    // not prove that a finger could reach it. A failed ASSERT leaves only this helper, and the
    // test goes on.
    void Click(std::string_view path) {
        auto* o = screens->CloseButton();
        if (path != "close") o = World().FindRoot("HouseAd")->Find(path);
        ASSERT_NE(o, nullptr);
        o->GetComponent<engine::Button>()->Click();
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "ads-screens-test";
    // The store is built from disk and folder, so it must stay declared after both.
    engine::DiskFileSystem disk;
    engine::StoredSettings store;
    std::shared_ptr<Ads::HouseAdScreens> screens = std::make_shared<Ads::HouseAdScreens>();
    std::shared_ptr<services::LocalMediationSdk> sdk = std::make_shared<services::LocalMediationSdk>();
    std::vector<std::string> ads;
};

TEST_F(HouseAdScreensTest, InterstitialClosesByItsButtonAndTheDriverSeesEveryStep) {
    int hidden = 0;
    sdk->interstitial.hidden.Add([&](const std::string&, const services::MediationAdInfo&) { ++hidden; });
    sdk->LoadInterstitial("inter");
    Seconds(1);
    sdk->ShowInterstitial("inter", "LevelComplete");
    // No frame has passed since the show call, so the screen must be up before that call returns.
    ASSERT_TRUE(screens->FullScreenShowing());
    Shoot("ad_interstitial.png");
    auto close = Control("Ad/closeButton");
    ASSERT_TRUE(close);
    // The button's centre must lie right of 432 and above 816 on the 540 by 960 screen.
    EXPECT_GT(close->x, 540 * 0.8);  // top right, y up
    EXPECT_GT(close->y, 960 * 0.85);
    Seconds(10);
    EXPECT_EQ(hidden, 0);  // nothing closes it but its button
    Click("close");
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screens->FullScreenShowing());
    // The control goes at once while the card stays until the next step. The driver can therefore
    // not press a button of an ad that is already closed.
    EXPECT_FALSE(Control("Ad/closeButton"));
    // The card still covers the level for the rest of the frame, so the closing tap is the ad's.
    EXPECT_TRUE(World().FindRoot("HouseAd")->ActiveSelf());
    Step();
    EXPECT_FALSE(World().FindRoot("HouseAd")->ActiveSelf());
    // The whole list is compared, so a repeated or additional ad event fails the test too.
    EXPECT_EQ(ads, (std::vector<std::string>{"load Interstitial", "loaded Interstitial", "shown Interstitial",
                                             "closed Interstitial"}));
}

TEST_F(HouseAdScreensTest, RewardedPaysOnlyAfterItsCountdown) {
    int rewards = 0;
    sdk->rewarded.receivedReward.Add(
        [&](const std::string&, const std::string&, int, const services::MediationAdInfo&) { ++rewards; });
    sdk->LoadRewardedAd("video");
    Seconds(1);
    sdk->ShowRewardedAd("video", "Hint");
    Seconds(0.2);
    Shoot("ad_rewarded_countdown.png");
    Seconds(1);
    // 72 frames, or 1.2 seconds, after the show: the button already works, but closing now gives
    // up the reward.
    Click("close");  // early: no reward
    EXPECT_EQ(rewards, 0);
    sdk->LoadRewardedAd("video");
    Seconds(1);
    sdk->ShowRewardedAd("video", "Skip");
    // 186 frames, enough for the countdown to run out. Its length must therefore stay above 1.2
    // and below 3.1 seconds for both halves of the test to hold.
    Seconds(3.1);
    Shoot("ad_rewarded_done.png");
    Click("close");
    EXPECT_EQ(rewards, 1);
    // One reward but two closings: the early close is reported as closed, with no "rewarded"
    // event.
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "rewarded RewardedVideo"), 1);
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "closed RewardedVideo"), 2);
}

TEST_F(HouseAdScreensTest, BannerSitsBelowTheButtonsAndMrecAndAppOpenShow) {
    sdk->CreateBanner("banner", services::SdkBannerPosition::BottomCenter);
    sdk->ShowBanner("banner");
    Seconds(1);
    ASSERT_TRUE(screens->BannerShowing());
    Shoot("ad_banner.png");
    auto* strip = World().FindRoot("HouseBanner")->Find("Bar")->GetComponent<engine::RectTransform>();
    auto* hint = World().FindRoot("LevelScreen")->Find("Hint")->GetComponent<engine::RectTransform>();
    // y grows upwards, so the top of the strip must not rise above the bottom of the Hint button.
    EXPECT_LE(strip->ScreenRect().Max().y, hint->ScreenRect().Min().y);  // covers no control
    // The strip's lower edge sits on the bottom of the screen, within half a pixel.
    EXPECT_NEAR(strip->ScreenRect().y, 0, 0.5);

    sdk->CreateMRec("mrec", 30, 200);
    Seconds(1);
    sdk->ShowMRec("mrec");
    ASSERT_TRUE(screens->MrecShowing());
    Shoot("ad_mrec.png");
    // The smaller ads are taken down first, so the app-open picture shows that ad alone over the
    // level.
    sdk->HideMRec("mrec");
    sdk->HideBanner("banner");
    EXPECT_FALSE(screens->BannerShowing());

    sdk->LoadAppOpenAd("aoa");
    Seconds(1);
    sdk->ShowAppOpenAd("aoa");
    Shoot("ad_app_open.png");
    Click("close");
    // Looks for single entries, because the loads and shows of three formats are mixed in the list
    // and their order is not the point here.
    EXPECT_NE(std::find(ads.begin(), ads.end(), "closed AppOpen"), ads.end());
    EXPECT_NE(std::find(ads.begin(), ads.end(), "shown Mrec"), ads.end());
    EXPECT_NE(std::find(ads.begin(), ads.end(), "shown Banner"), ads.end());
}

/// A screen whose own coroutine asks for a rewarded video and then goes away.
class Asker final : public engine::Component {
public:
    static void Describe(engine::Fields<Asker>&) {}
    // Still waiting at NextFrame when its object is destroyed. The load has been asked for by
    // then, so it has to finish without this coroutine.
    engine::Task<> Ask(services::LocalMediationSdk* sdk) {
        sdk->LoadRewardedAd("video");
        co_await engine::NextFrame();
    }
};

TEST_F(HouseAdScreensTest, ALoadOutlivesTheScreenThatAskedForIt) {
    auto& o = World().Create("Asker");
    o.AddComponent<Asker>().Ask(sdk.get()).Forget();
    // No frame is stepped between the request and this, so the asker is gone before the load can
    // complete.
    World().Destroy(&o);
    Seconds(1);
    EXPECT_TRUE(sdk->IsRewardedAdReady("video"));
}

TEST_F(HouseAdScreensTest, TheDriversSwitchesMakeLoadsFail) {
    auto network = std::make_shared<services::LocalAdNetworkSdk>();
    {
        // The link ties the driver's switches to the SDK for as long as it lives. The braces end
        // it, so the last load can show what happens without it.
        Ads::HouseAdDriverLink link(sdk, network);
        engine::DriverHooks::SetAdsFill(false);
        sdk->LoadInterstitial("inter");
        Seconds(1);
        // Switched back before the network goes off, so each failed load has exactly one cause.
        engine::DriverHooks::SetAdsFill(true);
        engine::DriverHooks::SetNetwork(false);
        sdk->LoadRewardedAd("video");
        Seconds(1);
        engine::DriverHooks::SetNetwork(true);
    }
    engine::DriverHooks::SetNetwork(false);  // the link has let go
    sdk->LoadAppOpenAd("aoa");
    Seconds(1);
    // The switch belongs to the global hooks, so it is put back for the tests that follow.
    engine::DriverHooks::SetNetwork(true);
    // The last load succeeds with the network still off, which proves that the destroyed link no
    // longer passes the switch on.
    EXPECT_EQ(ads, (std::vector<std::string>{"load Interstitial", "load_failed Interstitial", "load RewardedVideo",
                                             "load_failed RewardedVideo", "load AppOpen", "loaded AppOpen"}));
}

TEST_F(HouseAdScreensTest, ConsentFormAsksAndKeepsTheAnswer) {
    auto platform = std::make_shared<services::LocalConsentPlatform>(services::LocalConsentSettings{true, 0.1});
    platform->SetDisplay(screens);
    EXPECT_FALSE(platform->CanRequestAds());
    // Empty until the form answers, so "no answer yet" differs from a refusal.
    std::optional<bool> answer;
    // Opened on the screens directly, so the answer goes to this callback and not through the
    // platform.
    screens->ShowConsentForm([&](bool accepted) { answer = accepted; });
    Shoot("consent_form.png");
    ASSERT_TRUE(Control("ConsentForm/acceptButton"));
    World().FindRoot("ConsentForm")->Find("Panel/Accept")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(screens->ConsentShowing());
}

}  // namespace
