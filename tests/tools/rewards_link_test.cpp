// The rewards link through the driver, switched on by the remote configuration: its button on the
// in-level screen from the unlock level on, the offer after a win, the link made on the rewards
// service's screen, the one claim popup, the one coach mark and the reward hub once linked, and
// none of it again after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/data.h"
#include "tools/drive.h"

using engine::Data;
using testing_support::Drive;

namespace {

constexpr const char* kButton = "GameplayView/almediaLinkButton";
constexpr const char* kCoachMark = "You can always check your Freecash progress here!";

class RewardsLinkTest : public ::testing::Test {
protected:
    RewardsLinkTest() : folder_("td-rewards-link") {
        config_ = folder_.Path() / "config.json";
        std::ofstream(config_) << R"({"almedia_link_enabled": true, "rating_popup": false, "is_show_aoa": false,
                                      "hard_level": "", "show_inter": false})";
    }
    std::unique_ptr<Drive> Start() {
        auto drive = std::make_unique<Drive>(folder_.Path() / "data",
                                             std::vector<std::string>{"--seed", "5", "--config", config_.string()});
        drive->Must(R"({"do":"until","kind":"view","name":"GameplayView","seconds":60})");
        WaitForLevel(*drive, 0);
        return drive;
    }
    static bool HasControl(Drive& d, const std::string& name) {
        Data look = d.Must(R"({"do":"look"})");
        for (const Data& c : look.Find("controls")->AsList())
            if (c.Find("name")->AsString() == name) return true;
        return false;
    }
    static bool ShowsText(Drive& d, const std::string& text) {
        Data look = d.Must(R"({"do":"look"})");
        const auto& texts = look.Find("texts")->AsList();
        return std::any_of(texts.begin(), texts.end(), [&](const Data& t) { return t.AsString() == text; });
    }
    static int Order(Drive& d) {
        const Data look = d.Must(R"({"do":"look"})");
        const Data* level = look.Find("level");
        return level && level->IsMap() ? static_cast<int>(level->Find("order")->AsInt()) : 0;
    }
    /// Waits until a level of `order` (any, for 0) is up and has had a moment to settle.
    static void WaitForLevel(Drive& d, int order) {
        for (int i = 0; i < 300 && (order ? Order(d) != order : Order(d) == 0); ++i)
            d.Must(R"({"do":"wait","seconds":0.1})");
        d.Must(R"({"do":"wait","seconds":1.5})");
    }
    /// Wins the level on screen and waits for the win screen.
    static void Win(Drive& d) {
        d.Must(R"({"do":"solve"})");
        d.Must(R"({"do":"until","kind":"view","name":"WinView","seconds":20})");
    }
    static void Next(Drive& d) {
        d.Must(R"({"do":"wait","seconds":2.5})");  // the reveal, before the buttons take presses
        const int order = Order(d);
        d.Must(R"({"do":"click","object":"WinView/nextButton"})");
        WaitForLevel(d, order + 1);
    }
    static int Seen(Drive& d, const std::string& kind, const std::string& name) {
        int n = 0;
        for (const Data& e : d.Events()) n += e.Find("kind")->AsString() == kind && e.Find("name")->AsString() == name;
        return n;
    }

    testing_support::TestFolder folder_;
    std::filesystem::path config_;
};

TEST_F(RewardsLinkTest, TheLinkIsOfferedLinkedClaimedAndPointedAtOnce) {
    auto d = Start();
    // Below the unlock level (5) there is no button and no offer after a win.
    for (int order = 1; order <= 4; ++order) {
        ASSERT_EQ(Order(*d), order);
        EXPECT_FALSE(HasControl(*d, kButton)) << order;
        Win(*d);
        Next(*d);
    }
    ASSERT_EQ(Order(*d), 5);
    EXPECT_TRUE(HasControl(*d, kButton));

    // The win of level 5 offers the link before the win screen; turning it down leads there.
    d->ForgetEvents();
    d->Must(R"({"do":"solve"})");
    if (!d->Saw("dialog", "AlmediaLink"))
        d->Must(R"({"do":"until","kind":"dialog","name":"AlmediaLink","seconds":10})");
    EXPECT_FALSE(d->Saw("view", "WinView"));
    d->Must(R"({"do":"wait","seconds":6})");  // the close button comes after a few seconds
    d->Must(R"({"do":"click","object":"AlmediaLinkDialog/noButtonObject"})");
    EXPECT_TRUE(d->Saw("view", "WinView"));
    Next(*d);
    ASSERT_EQ(Order(*d), 6);

    // The button offers it again: the level holds while the offer is up, and Link opens the
    // rewards service's own screen.
    d->ForgetEvents();
    d->Must(std::string(R"({"do":"click","object":")") + kButton + R"("})");
    EXPECT_TRUE(d->Saw("dialog", "AlmediaLink"));
    EXPECT_TRUE(d->Saw("broadcast", "pauselevelsound"));
    d->Must(R"({"do":"wait","seconds":1})");
    d->Must(R"({"do":"click","object":"AlmediaLinkDialog/yesButton"})");
    EXPECT_TRUE(d->Saw("broadcast", "resumelevelsound"));
    if (!d->Saw("view", "AlmediaLink")) d->Must(R"({"do":"until","kind":"view","name":"AlmediaLink","seconds":5})");
    EXPECT_FALSE(HasControl(*d, "AdBanner/playButton"));  // no banner under the service's screen
    d->Must(R"({"do":"click","object":"AlmediaLink/linkButton"})");

    // Linked: the claim popup once, and after it the coach mark at the button.
    if (!d->Saw("dialog", "AlmediaClaim"))
        d->Must(R"({"do":"until","kind":"dialog","name":"AlmediaClaim","seconds":10})");
    d->Must(R"({"do":"wait","seconds":1})");
    d->Must(R"({"do":"click","object":"AlmediaClaimDialog/okButton"})");
    d->Must(R"({"do":"wait","seconds":1})");
    EXPECT_TRUE(ShowsText(*d, kCoachMark));
    d->Must(R"({"do":"touch","points":[[270,700]],"seconds":0.05})");  // a tap anywhere closes it
    d->Must(R"({"do":"wait","seconds":1})");
    EXPECT_FALSE(ShowsText(*d, kCoachMark));

    // Once linked the button opens the reward hub.
    d->Must(std::string(R"({"do":"click","object":")") + kButton + R"("})");
    if (!d->Saw("view", "AlmediaHub")) d->Must(R"({"do":"until","kind":"view","name":"AlmediaHub","seconds":5})");
    d->Must(R"({"do":"click","object":"AlmediaHub/closeButton"})");
    d->Must(R"({"do":"wait","seconds":1})");
    Win(*d);
    Next(*d);
    EXPECT_FALSE(ShowsText(*d, kCoachMark));
    EXPECT_EQ(Seen(*d, "dialog", "AlmediaClaim"), 1);
    EXPECT_EQ(Seen(*d, "dialog", "AlmediaLink"), 1);  // a linked player is offered nothing
    EXPECT_TRUE(d->Faults().empty()) << d->Faults().front();
    EXPECT_EQ(d->Quit(), 0);

    // After a restart: the hub's button, no claim popup, no coach mark.
    auto again = Start();
    again->Must(R"({"do":"wait","seconds":3})");
    if (HasControl(*again, "Ad/closeButton")) {  // a later launch opens with the app-open ad
        again->Must(R"({"do":"click","object":"Ad/closeButton"})");
        again->Must(R"({"do":"wait","seconds":1})");
    }
    EXPECT_TRUE(HasControl(*again, kButton));
    EXPECT_FALSE(again->Saw("dialog", "AlmediaClaim"));
    EXPECT_FALSE(ShowsText(*again, kCoachMark));
    again->Must(std::string(R"({"do":"click","object":")") + kButton + R"("})");
    if (!again->Saw("view", "AlmediaHub"))
        again->Must(R"({"do":"until","kind":"view","name":"AlmediaHub","seconds":5})");
    EXPECT_EQ(again->Quit(), 0);
}

}  // namespace
