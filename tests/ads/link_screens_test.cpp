// The local rewards-link SDK through its own screens: the statuses it goes through, the link
// screen's two answers, the reward hub, the order of its events, and pictures of both screens
// (in $TRICKDOOR_SHOTS, or the temporary folder).
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ads/display/link_screens.h"
#include "engine/content/content.h"
#include "engine/host/driver_hooks.h"
#include "engine/register_components.h"
#include "engine/scene/world.h"
#include "engine/storage/file_system.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/events.h"
#include "engine/ui/picture.h"
#include "engine/ui/support/soft_draw_list.h"
#include "services/local/local_almedia.h"
#include "support/engine_fixture.h"

namespace {

using Kind = services::AlmediaStatus::Kind;

// The default folder is the one the house ad pictures go to, so file names must differ between the
// two sets of tests.
std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("TRICKDOOR_SHOTS");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path() / "trickdoor-ad-shots";
    std::filesystem::create_directories(p);
    return (p / name).string();
}

// Drives the SDK and its screens together and writes every event as a short text into one list, so
// a test can compare the order across different kinds of event.
class LinkScreensTest : public testing_support::EngineTest {
protected:
    LinkScreensTest() : store(disk, (folder / "settings").string()) {
        std::filesystem::create_directories(folder);
        engine::Prefs::Use(&store);
        engine::Content::SetRoot(TRICKDOOR_SOURCE_DIR "/content");
        engine_layer::RegisterUiComponents();
        engine::EventSystem::Reset();
        engine::Canvas::SetScreenSize(540, 960);
        // Made last, once the store is in use and the components are registered. NewSdk also needs
        // screens, which is built as a member before this body runs.
        sdk = NewSdk();
    }
    ~LinkScreensTest() override {
        screens.reset();
        engine::EventSystem::Reset();
        engine::UiPictures::Clear();
        engine::Prefs::Use(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Builds an SDK on the same screens and event list. Calling it again while the store stays in
    // use imitates a second run of the game. The listeners capture this, so the SDK must not raise
    // events after the fixture has gone.
    std::shared_ptr<services::LocalAlmedia> NewSdk() {
        auto s = std::make_shared<services::LocalAlmedia>();
        s->SetDisplay(screens);
        s->OnStatusChanged.Add([this](const services::AlmediaStatus& st) {
            events.push_back(std::string("status ") + services::ToString(st.kind));
        });
        s->OnLinkCompleted.Add([this](const std::string&) { events.push_back("linked"); });
        s->OnScreenPresented.Add([this](services::AlmediaScreen) { events.push_back("presented"); });
        s->OnScreenDismissed.Add(
            [this](services::AlmediaScreen, const std::string& result) { events.push_back("dismissed " + result); });
        s->OnErrorOccurred.Add([this](const services::AlmediaError& e) { events.push_back("error " + e.Message); });
        return s;
    }
    // Linking is on unless it is listed among the disabled features. The 18 frames afterwards let
    // the first status arrive before the test looks at it.
    void Start(bool linking) {
        services::AlmediaConfig config{"0123456789abcdef0123456789abcdef", {}};
        if (!linking) config.DisabledFeatures.insert(services::AlmediaFeature::Linking);
        sdk->Initialize(config);
        Seconds(0.3);
    }
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    void Shoot(const std::string& name) {
        // The first drawing is thrown away: it only makes the pictures be asked for. They are
        // rasterised on a job, so two frames pass before the drawing that is saved; without them
        // the picture could lack its sprites.
        testing_support::SoftDrawList first(540, 960);
        testing_support::DrawCanvases(first);
        Step(2);
        testing_support::SoftDrawList list(540, 960);
        testing_support::DrawCanvases(list);
        EXPECT_TRUE(list.SavePng(ShotPath(name)));
    }
    // Clicks the button itself and not a point on the screen, so the result does not depend on
    // layout. A missing path fails here, but the calling test continues.
    void Click(const char* root, const char* path) {
        auto* o = World().FindRoot(root)->Find(path);
        ASSERT_NE(o, nullptr);
        o->GetComponent<engine::Button>()->Click();
    }
    bool HasControl(const std::string& name) {
        for (auto& c : engine::DriverHooks::Controls())
            if (c.name == name) return true;
        return false;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "link-screens-test";
    engine::DiskFileSystem disk;
    engine::StoredSettings store;
    std::shared_ptr<Ads::LinkScreens> screens = std::make_shared<Ads::LinkScreens>();
    std::shared_ptr<services::LocalAlmedia> sdk;
    std::vector<std::string> events;
};

TEST_F(LinkScreensTest, WithLinkingLeftOutThePlayerIsNeverEligible) {
    Start(false);
    EXPECT_EQ(sdk->Status().kind, Kind::Disabled);
    // Must be refused with an error event and nothing else: no "presented" and no change of
    // status.
    sdk->StartLinking(services::AlmediaPlacementType::Banner);
    Seconds(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"status Disabled", "error linking is not available"}));
    EXPECT_FALSE(screens->LinkShowing());
}

TEST_F(LinkScreensTest, NotNowLeavesThePlayerEligibleAndLinkLinksForGood) {
    Start(true);
    EXPECT_EQ(sdk->Status().kind, Kind::Eligible);
    sdk->StartLinking(services::AlmediaPlacementType::Popup);
    EXPECT_TRUE(screens->LinkShowing());
    EXPECT_TRUE(HasControl("AlmediaLink/linkButton"));
    Shoot("link_screen.png");
    // Refusing only closes the screen. No status event follows, because the player was eligible
    // before and still is, and linking can be started again.
    Click("AlmediaLink", "Panel/Cancel");
    EXPECT_EQ(sdk->Status().kind, Kind::Eligible);

    sdk->StartLinking(services::AlmediaPlacementType::Popup);
    Click("AlmediaLink", "Panel/Link");
    // Linking reports in a fixed order: the screen is dismissed, then the status changes, then the
    // link is announced. No frame is stepped after the click, so all three come before it returns.
    EXPECT_EQ(events, (std::vector<std::string>{"status Eligible", "presented", "dismissed cancelled", "presented",
                                                "dismissed linked", "status Linked", "linked"}));
    EXPECT_TRUE(sdk->Status().CanShowRewardHub);

    // Empties the list so that the next check covers the hub alone.
    events.clear();
    sdk->ShowRewardHub();
    EXPECT_TRUE(screens->HubShowing());
    Shoot("reward_hub.png");
    Click("AlmediaHub", "Panel/Close");
    // The hub uses the same presented and dismissed events as the link screen; the result text
    // "closed" tells its ending from "cancelled" and "linked".
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "dismissed closed"}));

    // The link is kept: a later run starts linked.
    sdk = NewSdk();
    Start(true);
    // Nothing was clicked on this second SDK, so Linked can only come from what the first one
    // stored.
    EXPECT_EQ(sdk->Status().kind, Kind::Linked);
}

}  // namespace
