// The meta-game's screens and the development screens in the running game, worked through the
// driver by their own controls over the real services and a real save.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/data.h"
#include "tools/process.h"

using engine::Data;
using testing_support::Process;

namespace {
namespace fs = std::filesystem;

// The macro has to expand to a string literal, because the two literals are joined at compile
// time. If no program stands at that path, the child exits with 127 and the first ReadLine throws
// that the output ended.
const std::string kDrive = TRICKDOOR_BINARY_DIR "/trickdoor-drive";

// Each test drives a child game in lock step: one JSON command goes down the pipe, one JSON reply
// comes back, and the reply's events are what Heard searches. Open starts a game and Quit ends it.
// State passes from one game to the next within a test only through the data folder under dir_,
// which is how the tests check what was saved.
class MetaScreensTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the process id and the test's name
    // together give each test its own folder, for example
    // td-meta-4242-APlainClaimGrantsTheGiftAndCloses. Tests running side by side in several
    // processes then do not share a save.
    MetaScreensTest() {
        dir_ = fs::temp_directory_path() / ("td-meta-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    // The test body's locals are gone by now, so a game still running after a failed ASSERT or an
    // exception has been killed and waited for by ~Process before its folder is removed.
    ~MetaScreensTest() override { fs::remove_all(dir_); }

    // One reply is read for each line written. Skipping a read would pair every later command with
    // the reply of an earlier one. ReadLine throws after 60 seconds without a line, or when the
    // game's output ends.
    static Data Ask(Process& p, const std::string& line) {
        p.WriteLine(line);
        return engine::ParseJson(p.ReadLine(), "reply");
    }
    /// The command succeeds; its reply.
    static Data Expect(Process& p, const std::string& line) {
        // A refused command is recorded as a failure with the command and its error text, but the
        // test runs on: GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value.
        Data reply = Ask(p, line);
        EXPECT_TRUE(reply.Find("ok")->AsBool())
            << line << " -> " << (reply.Find("error") ? reply.Find("error")->AsString() : "");
        return reply;
    }
    // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The
    // reply is returned because it carries the events that the press set off.
    static Data Click(Process& p, const std::string& control) {
        return Expect(p, R"({"do":"click","object":")" + control + R"("})");
    }
    // Entries that are no map or have no name are passed over, and a reply without a list of
    // controls gives an empty vector.
    static std::vector<std::string> Controls(Process& p) {
        std::vector<std::string> names;
        Data reply = Expect(p, R"({"do":"look"})");
        if (const Data* controls = reply.Find("controls"); controls && controls->IsList())
            for (const Data& c : controls->AsList())
                if (const Data* name = c.IsMap() ? c.Find("name") : nullptr) names.push_back(name->AsString());
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    /// The development game with `screen` opened over the first level (none when empty), once
    /// `view` shows.
    std::unique_ptr<Process> Open(const std::string& screen, const std::string& view) {
        // The folder is the same at each call within a test, so a second Open is a restart on the
        // same save. The earlier game must have quit first, since a folder in use by a running
        // game is refused.
        std::vector<std::string> args{kDrive, "--data-dir", (dir_ / "data").string(), "--dev"};
        if (!screen.empty()) args.insert(args.end(), {"--screen", screen});
        auto p = std::make_unique<Process>(args);
        // The screen opens as soon as the first level is up, before the in-level screen shows.
        Expect(*p, R"({"do":"until","kind":"view","name":")" + view + R"(","seconds":40})");
        Expect(*p, R"({"do":"wait","seconds":3})");
        // The level's transition and any ad of the boot go first.
        if (Has(Controls(*p), "Ad/closeButton")) {
            Click(*p, "Ad/closeButton");
            Expect(*p, R"({"do":"wait","seconds":0.5})");
        }
        return p;
    }
    /// Whether the reply's events hold one of that kind and name whose text or args contain `part`.
    static bool Heard(const Data& reply, const std::string& kind, const std::string& name,
                      const std::string& part = "") {
        // Only this one reply is searched, never earlier ones. Where an event may come with either
        // of two replies, the caller has to keep both and ask both. The match is on substrings,
        // with the args taken in their JSON form.
        for (const Data& e : reply.Find("events")->AsList()) {
            if (e.Find("kind")->AsString() != kind || e.Find("name")->AsString() != name) continue;
            if (part.empty()) return true;
            if (const Data* t = e.Find("text"); t && t->AsString().find(part) != std::string::npos) return true;
            if (const Data* a = e.Find("args"); a && a->ToJson().find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Closing its input tells the game to end. A status of 0 rules out a crash, which Wait would
    // report as 128 plus the signal. It must come before p is assigned again: in p = Open(...) the
    // new game starts before the old Process is destroyed.
    static void Quit(std::unique_ptr<Process>& p) {
        p->CloseInput();
        EXPECT_EQ(p->Wait(), 0);
        p.reset();
    }

    fs::path dir_;
};

// The coins run through three games: 200 from the gift, less 100 for eraser 2, leaves 100. Eraser
// 3 is paid for by a video and takes none, so in the second game the price of 200 for eraser 4 is
// out of reach.
TEST_F(MetaScreensTest, ErasersBoughtWithCoinsAndByVideoStayChosenAfterARestart) {
    // The first level's gift, doubled by a video: 200 coins.
    auto p = Open("gift", "RewardView");
    Data doubled = Click(*p, "RewardView/claimX2Button");
    EXPECT_TRUE(Heard(doubled, "broadcast", "updateCoin"));
    EXPECT_TRUE(Heard(doubled, "view_hidden", "RewardView"));
    Quit(p);

    p = Open("shop", "ShopView");
    Click(*p, "ItemShop/btnBuyByCoin/2");  // 100 coins
    Expect(*p, R"({"do":"wait","seconds":0.5})");
    auto afterCoins = Controls(*p);
    EXPECT_FALSE(Has(afterCoins, "ItemShop/btnBuyByCoin/2"));  // in use: no button
    EXPECT_TRUE(Has(afterCoins, "ItemShop/btnSelect/1"));
    // The purchase is already in the click's own reply, so there is no ad to close here.
    Data video = Click(*p, "ItemShop/btnBuyByAds/3");
    EXPECT_TRUE(Heard(video, "broadcast", "updateEraser"));
    Expect(*p, R"({"do":"wait","seconds":0.5})");
    auto afterVideo = Controls(*p);
    EXPECT_TRUE(Has(afterVideo, "ItemShop/btnSelect/2"));
    EXPECT_FALSE(Has(afterVideo, "ItemShop/btnBuyByAds/3"));
    Quit(p);

    p = Open("shop", "ShopView");
    auto restarted = Controls(*p);
    EXPECT_TRUE(Has(restarted, "ItemShop/btnSelect/1"));
    EXPECT_TRUE(Has(restarted, "ItemShop/btnSelect/2"));
    EXPECT_FALSE(Has(restarted, "ItemShop/btnSelect/3"));  // chosen
    EXPECT_FALSE(Has(restarted, "ItemShop/btnBuyByAds/3"));
    // 100 coins left: eraser 4 costs 200, so the popup says so.
    Data poor = Click(*p, "ItemShop/btnBuyByCoin/4");
    EXPECT_TRUE(Heard(poor, "view", "PopupNotEnoughMoney"));
    Expect(*p, R"({"do":"wait","seconds":0.6})");  // its panel has grown in
    Data closed = Click(*p, "PopupNotEnoughMoney/btnClose");
    EXPECT_TRUE(Heard(closed, "view_hidden", "PopupNotEnoughMoney"));
    Expect(*p, R"({"do":"wait","seconds":0.5})");
    // Eraser 3 was in use until now. Going back to 2 lets the last game show that the choice
    // itself is saved, and not merely the latest purchase.
    Click(*p, "ItemShop/btnSelect/2");
    Expect(*p, R"({"do":"wait","seconds":0.5})");
    Data back = Click(*p, "ShopView/btnBack");
    EXPECT_TRUE(Heard(back, "view_hidden", "ShopView"));
    Quit(p);

    p = Open("shop", "ShopView");
    EXPECT_TRUE(Has(Controls(*p), "ItemShop/btnSelect/3"));  // 2 is in use now
    EXPECT_FALSE(Has(Controls(*p), "ItemShop/btnSelect/2"));
    Quit(p);
}

TEST_F(MetaScreensTest, APlainClaimGrantsTheGiftAndCloses) {
    auto p = Open("gift", "RewardView");
    Data claimed = Click(*p, "RewardView/claimButton");
    EXPECT_TRUE(Heard(claimed, "broadcast", "updateCoin"));
    EXPECT_TRUE(Heard(claimed, "view_hidden", "RewardView"));
    Quit(p);
}

TEST_F(MetaScreensTest, TheWheelSpinsOncePerDisplayAndStops) {
    auto p = Open("spin", "LuckySpinView");
    Click(*p, "LuckySpinView/coinSpinBtn");
    // This returns at the first info line, whatever it says, which may come before the wheel's
    // own. The wait after it covers the rest of the spin, and either reply may hold the line.
    Data turned = Expect(*p, R"({"do":"until","kind":"log","name":"info","seconds":6})");
    Data rest = Expect(*p, R"({"do":"wait","seconds":4.5})");
    EXPECT_TRUE(Heard(turned, "log", "info", "[spin] the wheel stops on") ||
                Heard(rest, "log", "info", "[spin] the wheel stops on"));
    // The press must still be answered with ok. That nothing turns is shown by the next 4.5
    // seconds, as long a wait as the first spin was given, passing without a stop line.
    Click(*p, "LuckySpinView/coinSpinBtn");  // the buttons are off now
    Data again = Expect(*p, R"({"do":"wait","seconds":4.5})");
    EXPECT_FALSE(Heard(again, "log", "info", "[spin] the wheel stops on"));
    Data closed = Click(*p, "LuckySpinView/closeBtn");
    EXPECT_TRUE(Heard(closed, "view_hidden", "LuckySpinView"));
    Quit(p);
}

TEST_F(MetaScreensTest, TheLevelListScrollsAndPlaysTheLevelPicked) {
    auto p = Open("select", "SelectLevelView");
    EXPECT_TRUE(Has(Controls(*p), "IconLevel/BtnItem/1"));
    Expect(*p, R"({"do":"touch","points":[[270,750],[270,250]],"seconds":0.3})");
    Expect(*p, R"({"do":"wait","seconds":1})");
    auto scrolled = Controls(*p);
    EXPECT_FALSE(Has(scrolled, "IconLevel/BtnItem/1"));  // scrolled away and recycled
    // The two drags back cover 700 each, 1400 in all against the 500 of the drag out, which leaves
    // a wide margin for item 1 to be on the list again before it is clicked.
    Expect(*p, R"({"do":"touch","points":[[270,250],[270,950]],"seconds":0.2})");
    Expect(*p, R"({"do":"touch","points":[[270,250],[270,950]],"seconds":0.2})");
    Expect(*p, R"({"do":"wait","seconds":1.5})");
    Click(*p, "IconLevel/BtnItem/1");
    // The broadcasts are looked for in this wait's reply, not in the click's, so they are expected
    // to follow the press rather than come with it.
    Data picked = Expect(*p, R"({"do":"wait","seconds":1})");
    EXPECT_TRUE(Heard(picked, "broadcast", "clklv", "1"));
    EXPECT_TRUE(Heard(picked, "broadcast", "playlv", "1"));
    EXPECT_TRUE(Heard(picked, "view_hidden", "SelectLevelView"));
    Quit(p);
}

TEST_F(MetaScreensTest, TheMapArrowWalksToTheNextLevelAfterAWin) {
    auto p = Open("map", "MapView");
    Expect(*p, R"({"do":"wait","seconds":1})");
    // On the first level the arrow is placed, and the level offered; yes closes the map.
    Data yes = Click(*p, "YesNoDialog/yesButton");
    Data closed = Expect(*p, R"({"do":"wait","seconds":1})");
    EXPECT_TRUE(Heard(yes, "view_hidden", "MapView") || Heard(closed, "view_hidden", "MapView"));
    Expect(*p, R"({"do":"solve"})");
    Expect(*p, R"({"do":"until","kind":"view","name":"WinView","seconds":20})");
    Expect(*p, R"({"do":"wait","seconds":4})");  // the win has its moment before Next takes a press
    Data next = Click(*p, "WinView/nextButton");
    // The next level's start (through the door corridor) brings the map back, and the arrow
    // walks from the level won.
    Data walked = Heard(next, "view", "MapView")
                      ? next
                      : Expect(*p, R"({"do":"until","kind":"view","name":"MapView","seconds":20})");
    bool walking = Heard(walked, "log", "info", "walks from level 1");
    // At most 8 waits of 0.5 seconds, so 4 seconds. Each round overwrites walked, so walking
    // remembers a walk line from an earlier reply, while the loop stops on the reply that holds
    // the offer, which the check below then reads.
    for (int i = 0; i < 8 && !Heard(walked, "log", "info", "[map] level 2 is offered"); ++i) {
        walked = Expect(*p, R"({"do":"wait","seconds":0.5})");
        walking = walking || Heard(walked, "log", "info", "walks from level 1");
    }
    EXPECT_TRUE(walking);
    EXPECT_TRUE(Heard(walked, "log", "info", "[map] level 2 is offered"));
    Click(*p, "YesNoDialog/noButton");
    Expect(*p, R"({"do":"wait","seconds":1})");
    Data tapped = Click(*p, "LevelView/1");  // the level won is offered too
    EXPECT_TRUE(Heard(tapped, "log", "info", "[map] level 1 is offered"));
    Click(*p, "YesNoDialog/noButton");
    Expect(*p, R"({"do":"wait","seconds":1})");
    Data locked = Click(*p, "LevelView/5");  // not reached yet
    // No level number is given, so an offer of any level would fail the check. The offer of level
    // 1 above came within its click's reply, and the same place is searched here.
    EXPECT_FALSE(Heard(locked, "log", "info", "is offered"));
    Quit(p);
}

TEST_F(MetaScreensTest, TheShopTutorialWalksTheGiftTheShopAndBack) {
    auto p = Open("shop-tutorial", "RewardView");
    Expect(*p, R"({"do":"wait","seconds":1.5})");
    Click(*p, "RewardView/claimButton");
    Expect(*p, R"({"do":"wait","seconds":0.5})");
    Data shop = Click(*p, "ShopTutorial/shopButton");
    EXPECT_TRUE(Heard(shop, "view", "ShopView"));
    Expect(*p, R"({"do":"wait","seconds":1})");
    Data done = Click(*p, "ShopView/btnBack");
    Data later = Expect(*p, R"({"do":"wait","seconds":0.5})");
    EXPECT_TRUE(Heard(done, "log", "info", "shop tutorial is done") ||
                Heard(later, "log", "info", "shop tutorial is done"));
    Quit(p);
}

TEST_F(MetaScreensTest, TheListsAndTheLoseScreenOpenAndClose) {
    // Each screen gets a game of its own, one after another on the same folder. The challenge list
    // is left by playing its first cell, so it is judged by the level it asks for and not by a
    // hidden view.
    for (auto [screen, view, back] : {std::tuple{"bonus", "BonusView", "BonusView/backButton"},
                                      std::tuple{"challenge", "ChallengeView", "ChallengeLevelCell/0"},
                                      std::tuple{"lose", "LoseView", "LoseView/btnBackHome"}}) {
        auto p = Open(screen, view);
        Data reply = Click(*p, back);
        // The tuple holds plain char pointers, so one side is made a std::string to compare the
        // text and not the addresses.
        if (std::string(screen) == "challenge")
            EXPECT_TRUE(Heard(reply, "broadcast", "playspeciallevel", "challenge_kite")) << screen;
        else
            EXPECT_TRUE(Heard(reply, "view_hidden", view)) << screen;
        Quit(p);
    }
}

TEST_F(MetaScreensTest, ThePrototypeShopLeadsBackToTheSettingsAndHomeScreens) {
    auto p = Open("demo-shop", "Demo_ShopView");
    Data reply = Click(*p, "Demo_ShopView/btnBackHome");
    EXPECT_TRUE(Heard(reply, "view_hidden", "Demo_ShopView"));
    EXPECT_TRUE(Heard(reply, "view", "SettingView"));
    EXPECT_TRUE(Heard(reply, "view", "HomeView"));
    Quit(p);
}

TEST_F(MetaScreensTest, TheCheatPanelJumpsToALevelAndIgnoresATextThatIsNoNumber) {
    auto p = Open("", "GameplayView");
    EXPECT_TRUE(Heard(Click(*p, "DevTools/cheatButton"), "view", "CheatLevelView"));
    Click(*p, "CheatLevelView/inputField");
    Expect(*p, R"({"do":"type","text":"3"})");
    EXPECT_TRUE(Heard(Click(*p, "CheatLevelView/loadBtn"), "broadcast", "playlv", "3"));
    Expect(*p, R"({"do":"wait","seconds":2})");
    Data look = Expect(*p, R"({"do":"look"})");
    // An ASSERT, because the next line follows these pointers and would crash on a missing level.
    ASSERT_TRUE(look.Find("level") && look.Find("level")->IsMap());
    EXPECT_EQ(look.Find("level")->Find("order")->AsDouble(), 3);
    // The field now reads "3abc", which is no number: return and load both do nothing.
    Click(*p, "CheatLevelView/inputField");
    // Inside the raw string, \n stays a backslash and an n, which the JSON parser turns into the
    // return key. A real line break would cut the command in two. The panel is still open from the
    // first load, so the field keeps its 3.
    EXPECT_FALSE(Heard(Expect(*p, R"({"do":"type","text":"abc\n"})"), "broadcast", "playlv"));
    EXPECT_FALSE(Heard(Click(*p, "CheatLevelView/loadBtn"), "broadcast", "playlv"));
    Quit(p);
}

}  // namespace
