// The rewards link in the running game: when the link is offered, the one-time claim popup and
// coach mark, the dialogs' close delay, and what the SDK's screens do to ads and the level.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "ads/almedia/almedia_dialogs.h"
#include "ads/almedia/almedia_link_service.h"
#include "ads/almedia/almedia_rewards_hint.h"
#include "ads/register_components.h"
#include "data/player/game_data.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/support/soft_draw_list.h"
#include "framework/dialogs/dialogs.h"
#include "game/ads/ad_setup.h"
#include "game/context/game_context.h"
#include "game/game_fixture.h"
#include "game/screens/gameplay/gameplay_view.h"

namespace {

using AlmediaLink::AlmediaLinkService;

/// Pictures of the dialogs over the in-level screen, in $TRICKDOOR_SHOTS or the temporary folder.
std::string ShotPath(const std::string& name) {
    // An unset variable gives null, and the pictures then go to a folder under the system's
    // temporary directory.
    const char* dir = std::getenv("TRICKDOOR_SHOTS");
    std::filesystem::path p = dir ? dir : std::filesystem::temp_directory_path() / "trickdoor-ad-shots";
    // Makes missing parent folders too and accepts a folder that is already there, so each picture
    // can ask for its path without any set-up.
    std::filesystem::create_directories(p);
    return (p / name).string();
}
using Kind = services::AlmediaStatus::Kind;

// Stands in for the SDK. It keeps the config it was started with, logs each request as a short
// word in call order, and changes state only when a test calls Become or invokes one of its
// events.
class FakeAlmedia final : public services::IAlmedia {
public:
    services::AlmediaConfig config;
    services::AlmediaStatus status;
    std::vector<std::string> calls;
    void Initialize(const services::AlmediaConfig& c) override { config = c; }
    services::AlmediaStatus Status() const override { return status; }
    void StartLinking(services::AlmediaPlacementType) override { calls.push_back("link"); }
    void ShowRewardHub() override { calls.push_back("hub"); }
    // The status is stored before the event goes out, so a listener that asks Status() sees the
    // same state as the one it was handed. The second field is true for Linked only.
    void Become(Kind kind) {
        status = {kind, kind == Kind::Linked, "", ""};
        OnStatusChanged.Invoke(status);
    }
};

class AlmediaTest : public game_test::GameTest {
protected:
    // Boot comes first because the service is built from the game context's config, ads and dialog
    // manager. The function returns void, as ASSERT_NE requires.
    void Start() {
        // A function-local static, so the registration runs on the first Start in the process and
        // not again for later tests of this fixture. AlmediaButtonTest has a static of its own.
        static bool registered = (ads_layer::RegisterComponents(), true);
        (void)registered;
        Boot();
        ASSERT_NE(Context(), nullptr);
        service = std::make_unique<AlmediaLinkService>(Context()->Config(), Context()->Ads(),
                                                       Context()->DialogManager(), sdk);
        service->Initialize();
        // Both counters are hooked up after Initialize, so they count only what the tests
        // themselves set off.
        service->OnClaimPending.Add([this] { ++pending; });
        service->OnClaimPopupClosed.Add([this] { ++closed; });
    }
    // Gives the first match, or null when there is none, so callers assert on the result before
    // using it.
    template <class T>
    T* Showing() {
        for (T* d : World().FindComponents<T>()) return d;
        return nullptr;
    }
    // Draws twice: the first list is thrown away, two steps run, and the second list is saved, so
    // whatever the first drawing sets going has time to settle. The level moves on by those two
    // steps, which matters to a test that counts them.
    void Shoot(const std::string& name) {
        engine::Canvas::ForceUpdateCanvases();
        testing_support::SoftDrawList first(1080, 1920);
        testing_support::DrawCanvases(first);
        Step(2);
        testing_support::SoftDrawList list(1080, 1920);
        testing_support::DrawCanvases(list);
        EXPECT_TRUE(list.SavePng(ShotPath(name)));
    }
    // Counts a name among the broadcasts made after a mark, where the mark is an earlier
    // broadcasts.size(). With mark 5 and eight entries it looks at entries 5, 6 and 7. An index
    // stays good when the vector grows, which an iterator would not.
    std::size_t Since(std::size_t mark, const std::string& name) const {
        return static_cast<std::size_t>(std::count(broadcasts.begin() + mark, broadcasts.end(), name));
    }

    // Declared before the service, so it is destroyed after it. The test keeps this pointer to
    // drive the SDK's side.
    std::shared_ptr<FakeAlmedia> sdk = std::make_shared<FakeAlmedia>();
    std::unique_ptr<AlmediaLinkService> service;
    int pending = 0, closed = 0;
};

TEST_F(AlmediaTest, TheOfferFollowsStatusUnlockLevelAndInterval) {
    Start();
    // "almedia_link_enabled" is false by default: the SDK starts with linking left out.
    EXPECT_EQ(sdk->config.DisabledFeatures.count(services::AlmediaFeature::Linking), 1u);
    EXPECT_EQ(sdk->config.AccountId.size(), 32u);
    EXPECT_EQ(sdk->config.AccountId, AlmediaLinkService::AccountId());
    // Level 9 is past the unlock level, so this refusal comes from the status and not from the
    // level.
    EXPECT_FALSE(service->ShouldShowEntryPoint(9));
    sdk->Become(Kind::Eligible);
    // The unlock level itself counts: 4 is refused and 5 is accepted.
    EXPECT_FALSE(service->ShouldShowEntryPoint(4));
    EXPECT_TRUE(service->ShouldShowEntryPoint(5));
    struct Case {
        int last, completed;
        bool offered;
    };
    // The popup needs both the unlock level and a gap of four since the last one. 0 to 4 is a gap
    // of four but below level 5; 5 to 8 is only three; 5 to 9 is four and passes; 9 to 7 runs
    // backwards and is refused.
    for (Case c : {Case{0, 4, false}, Case{0, 5, true}, Case{5, 8, false}, Case{5, 9, true}, Case{9, 7, false}}) {
        Games::GameData::SetAlmediaLinkLastAutoPopupLevel(c.last);
        EXPECT_EQ(service->ShouldAutoShowPopup(c.completed), c.offered) << c.last << " " << c.completed;
    }
    sdk->Become(Kind::Linked);
    // Once linked, the entry point ignores the unlock level, while the popup stays away even at
    // 20, eleven levels after the last one set above.
    EXPECT_TRUE(service->ShouldShowEntryPoint(1));
    EXPECT_FALSE(service->ShouldAutoShowPopup(20));
}

TEST_F(AlmediaTest, TheLinkDialogHidesItsCloseButtonAtFirstAndHoldsTheAdsBackWhileUp) {
    Start();
    EXPECT_FALSE(service->TryShowLinkPopup(services::AlmediaPlacementType::Popup, nullptr));
    sdk->Become(Kind::Eligible);
    int hidden = 0;
    // Taken before the dialog opens, so the counts below cover its whole life.
    std::size_t mark = broadcasts.size();
    ASSERT_TRUE(service->TryShowLinkPopup(services::AlmediaPlacementType::Popup, [&] { ++hidden; }));
    EXPECT_FALSE(service->TryShowLinkPopup(services::AlmediaPlacementType::Popup, nullptr));  // one at a time
    auto* link = Showing<AlmediaLink::AlmediaLinkDialog>();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->noButtonObject->ActiveSelf());
    // Still hidden after 240 steps and shown after 301, which at 60 steps a second puts the delay
    // between four and just over five seconds.
    Step(60 * 4);
    EXPECT_FALSE(link->noButtonObject->ActiveSelf());
    Step(61);
    EXPECT_TRUE(link->noButtonObject->ActiveSelf());
    Shoot("almedia_link_dialog.png");

    // No step runs between the click and the checks, so the link request, both broadcasts and the
    // hidden callback must all happen inside the click, once each.
    link->dialog->yesButton->Click();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"link"}));
    EXPECT_EQ(Since(mark, "skipnextresumead"), 1u);
    EXPECT_EQ(Since(mark, "restoreads"), 1u);
    EXPECT_EQ(hidden, 1);
}

TEST_F(AlmediaTest, ALinkAfterBeingEligibleGetsOneClaimPopupAndThenOneCoachMark) {
    Start();
    // Having been Eligible first is what makes the Linked status count as a new link; the next
    // test goes straight to Linked and gets no claim.
    sdk->Become(Kind::Eligible);
    sdk->Become(Kind::Linked);
    EXPECT_EQ(pending, 1);
    EXPECT_FALSE(service->ShouldShowRewardsHint());
    ASSERT_TRUE(service->TryShowClaimPopup());
    EXPECT_FALSE(service->TryShowClaimPopup());
    EXPECT_TRUE(service->ClaimPopupOpen());
    // The coach mark waits for the claim popup to close, not merely to open.
    EXPECT_FALSE(service->ShouldShowRewardsHint());
    auto* claim = Showing<AlmediaLink::AlmediaClaimDialog>();
    ASSERT_NE(claim, nullptr);
    Step(30);
    Shoot("almedia_claim_dialog.png");
    claim->okButton->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(service->ShouldShowRewardsHint());
    // Marking is a separate call for whoever shows the coach mark; after it the service no longer
    // asks for one.
    service->MarkRewardsHintShown();
    EXPECT_FALSE(service->ShouldShowRewardsHint());

    sdk->OnLinkCompleted.Invoke("later");  // a second link: no second claim
    sdk->Become(Kind::Linked);
    EXPECT_EQ(pending, 1);
}

TEST_F(AlmediaTest, OnlyTheSdksOwnLinkNewsClaimsForAPlayerNeverSeenEligible) {
    Start();
    sdk->Become(Kind::Linked);
    EXPECT_EQ(pending, 0);
    // The status is already Linked here, so the event alone brings the claim.
    sdk->OnLinkCompleted.Invoke("now");
    EXPECT_EQ(pending, 1);
}

TEST_F(AlmediaTest, TheSdksScreensHoldTheLevelAndGiveTheAdsBackAfter) {
    Start();
    // Skips what the boot broadcast, so the list below can be compared whole, order included. It
    // holds names only, which is why "pauselevel" appears both on the way in and on the way out.
    std::size_t mark = broadcasts.size();
    sdk->OnScreenPresented.Invoke(services::AlmediaScreen::RewardHub);
    sdk->OnScreenDismissed.Invoke(services::AlmediaScreen::RewardHub, "closed");
    EXPECT_EQ(
        std::vector<std::string>(broadcasts.begin() + mark, broadcasts.end()),
        (std::vector<std::string>{"pauselevelsound", "pauselevel", "resumelevelsound", "pauselevel", "restoreads"}));
}

TEST_F(AlmediaTest, TheCoachMarkKeepsItsMessageOnScreenAndGoesOnATap) {
    Start();
    // Near the left edge, in the middle and near the right edge. The message centre must stay
    // within 410 to 670, so for buttons at 60 and 1020 it has to leave the button's own x, while
    // at 540 it stays put.
    for (float x : {60.0f, 540.0f, 1020.0f}) {
        auto& canvas = World().Create("Screen");
        canvas.AddComponent<engine::RectTransform>().Stretch();
        canvas.AddComponent<engine::Canvas>();
        auto& button = World().Create("Button", &canvas);
        auto& rect = button.AddComponent<engine::RectTransform>();
        rect.AnchorAt({0, 0});
        // With the pivot in the middle, anchoredPosition is the button's centre, so x compares
        // directly with messageCentreX.
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = {x, 1500};
        rect.sizeDelta = {120, 120};
        auto& target = button.AddComponent<engine::Button>();
        button.AddComponent<engine::Image>().color = engine::Color::Rgb(0xFFD24D);
        auto* hint = AlmediaLink::AlmediaRewardsHint::Show(target, "You can always check your Freecash progress here!",
                                                           nullptr, "ui/icons/dialogIcon_0.svg");
        ASSERT_NE(hint, nullptr);
        EXPECT_GE(hint->messageCentreX, 410.0f);
        EXPECT_LE(hint->messageCentreX, 1080.0f - 410.0f);
        if (x == 540.0f) {
            EXPECT_NEAR(hint->messageCentreX, 540.0f, 1.0f);
            Step(20);
            Shoot("almedia_coach_mark.png");
        }
        // The tap lands on the highlighted button itself; the coach mark then has 20 steps to go
        // away.
        target.Click();
        Step(20);
        EXPECT_EQ(World().FindComponent<AlmediaLink::AlmediaRewardsHint>(true), nullptr);
        World().Destroy(&canvas);
        Step();
    }
}

// The in-level screen's button over the game's own rewards-link service.
class AlmediaButtonTest : public game_test::GameTest {
protected:
    // Set in the constructor, ahead of Boot. Linking is off by default, and unlock level 1 lets
    // the first level offer the button.
    AlmediaButtonTest() { extraConfig = "\"almedia_link_enabled\": true, \"almedia_link_unlock_level\": 1"; }
    void ConfigurePlatform(Games::GamePlatform& platform) override {
        static bool registered = (ads_layer::RegisterComponents(), true);
        (void)registered;
        platform.ads = std::make_shared<Games::AdServices>();
        // Only the SDK is replaced. The game builds the service around it, so the test reaches
        // that service through the view and the fake alone.
        platform.ads->rewardsLink = sdk;
    }
    Games::GameplayView* View() {
        for (auto* v : World().FindComponents<Games::GameplayView>(true)) return v;
        return nullptr;
    }
    bool Face(engine::Ref<engine::Object>& face) const { return face && face->ActiveSelf(); }

    std::shared_ptr<FakeAlmedia> sdk = std::make_shared<FakeAlmedia>();
};

TEST_F(AlmediaButtonTest, TheButtonFollowsTheStatusPulsesUntilLinkedAndOpensWhatTheStatusAllows) {
    Boot();
    auto* view = View();
    ASSERT_TRUE(view && view->almediaLinkButton);
    EXPECT_FALSE(view->IsAlmediaLinkButtonVisible());  // not yet eligible

    sdk->Become(Kind::Eligible);
    ASSERT_TRUE(view->IsAlmediaLinkButtonVisible());
    EXPECT_TRUE(Face(view->almediaEligibleContent));
    EXPECT_FALSE(Face(view->almediaLinkedContent));
    EXPECT_TRUE(view->AlmediaPulseRunning());
    // Read before the pulse has had a step, so it is the resting size that the later checks
    // compare with.
    const float restScale = view->almediaEligibleContent->LocalScale().x;
    Step(30);
    EXPECT_GT(view->almediaEligibleContent->LocalScale().x, restScale);

    // Not linked: the offer, with the level held while it is up.
    std::size_t mark = broadcasts.size();
    view->almediaLinkButton->Click();
    Step(2);
    auto* dialog = World().FindComponent<AlmediaLink::AlmediaLinkDialog>();
    ASSERT_TRUE(dialog && dialog->GetObject().ActiveInHierarchy());
    EXPECT_EQ(std::vector<std::string>(broadcasts.begin() + mark, broadcasts.end()),
              (std::vector<std::string>{"pauselevelsound", "pauselevel"}));
    mark = broadcasts.size();
    // Hidden directly, since two steps after opening the dialog's close button is not up yet.
    dialog->GetObject().GetComponent<Qorv::UI::YesNoDialog>()->Hide();
    Step(30);
    // The dialog gives the ads back before the level goes on, the reverse of the order after the
    // SDK's own screens.
    EXPECT_EQ(std::vector<std::string>(broadcasts.begin() + mark, broadcasts.end()),
              (std::vector<std::string>{"restoreads", "resumelevelsound", "pauselevel"}));

    // Linked: the still face, back at its own size, and a press opens the hub with no pause of
    // the screen's own.
    sdk->Become(Kind::Linked);
    EXPECT_FALSE(Face(view->almediaEligibleContent));
    EXPECT_TRUE(Face(view->almediaLinkedContent));
    EXPECT_FALSE(view->AlmediaPulseRunning());
    // Checked on the face now switched off: a pulse stopped midway must not leave it at a swollen
    // size.
    EXPECT_FLOAT_EQ(view->almediaEligibleContent->LocalScale().x, restScale);
    mark = broadcasts.size();
    view->almediaLinkButton->Click();
    // The single entry also shows that the offer hidden earlier never started a link.
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"hub"});
    EXPECT_EQ(std::count(broadcasts.begin() + mark, broadcasts.end(), "pauselevelsound"), 0);

    sdk->Become(Kind::NotAvailable);
    EXPECT_FALSE(view->IsAlmediaLinkButtonVisible());
}

}  // namespace
