// The game's ads through the driver, as outside scripts see them: loads back off without fill
// and come back at once with the network, the app-open ad on a later launch and on resume with
// each impression reported once to each service, the interstitial's level, cooldown and
// paid-video rules, a remote switch taking its chain out, and the console's ad switches in a
// development build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/data.h"
#include "tools/process.h"

using engine::Data;
using testing_support::Process;

namespace {
namespace fs = std::filesystem;

const std::string kDrive = TRICKDOOR_BINARY_DIR "/trickdoor-drive";

class AdsDriverTest : public ::testing::Test {
protected:
    AdsDriverTest() {
        dir_ = fs::temp_directory_path() / ("td-ads-driver-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~AdsDriverTest() override { fs::remove_all(dir_); }

    std::unique_ptr<Process> Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> argv{kDrive, "--data-dir", (dir_ / "data").string(), "--seed", "3"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return std::make_unique<Process>(argv);
    }
    /// Sends a command; keeps its events.
    Data Ask(Process& p, const std::string& line) {
        p.WriteLine(line);
        Data reply = engine::ParseJson(p.ReadLine(), "reply");
        EXPECT_TRUE(reply.Find("ok")->AsBool()) << line << " " << reply.ToJson();
        if (const Data* e = reply.Find("events"))
            for (const Data& d : e->AsList()) events.push_back(d);
        return reply;
    }
    /// "name format" of the ad events, with their times.
    std::vector<std::pair<double, std::string>> Ads(const std::string& format) const {
        std::vector<std::pair<double, std::string>> out;
        for (const Data& e : events)
            if (e.Find("kind")->AsString() == "ad" && e.Find("format")->AsString() == format)
                out.emplace_back(e.Find("time")->AsDouble(), e.Find("name")->AsString());
        return out;
    }
    int Count(const std::string& kind, const std::string& name) const {
        int n = 0;
        for (const Data& e : events)
            if (e.Find("kind")->AsString() == kind && e.Find("name")->AsString() == name) ++n;
        return n;
    }
    bool Logged(const std::string& text) const {
        for (const Data& e : events)
            if (e.Find("kind")->AsString() == "log" && e.Find("text")->AsString().find(text) != std::string::npos)
                return true;
        return false;
    }
    void Boot(Process& p) { Ask(p, R"({"do":"until","kind":"view","name":"GameplayView","seconds":40})"); }
    /// The text after `prefix` of the latest log line that starts with it.
    std::string LastLogged(const std::string& prefix) const {
        std::string value;
        for (const Data& e : events)
            if (e.Find("kind")->AsString() == "log" && e.Find("text")->AsString().rfind(prefix, 0) == 0)
                value = e.Find("text")->AsString().substr(prefix.size());
        return value;
    }
    /// The game on levels in order, with no hard level, rating prompt or app-open ad in the way.
    std::unique_ptr<Process> StartPlainLevels() {
        fs::path config = dir_ / "config.json";
        std::ofstream(config) << R"({"hard_level": "", "rating_popup": false, "is_show_aoa": false})";
        auto p = Start({"--config", config.string()});
        Boot(*p);
        return p;
    }
    int InterstitialsShown() const {
        int n = 0;
        for (const auto& [time, name] : Ads("Interstitial")) n += name == "shown";
        return n;
    }
    /// Wins the level on screen with its recorded gesture and presses Next.
    void WinAndNext(Process& p) {
        Ask(p, R"({"do":"wait","seconds":1})");
        Ask(p, R"({"do":"solve"})");
        Ask(p, R"({"do":"until","kind":"view","name":"WinView","seconds":20})");
        Ask(p, R"({"do":"wait","seconds":2})");
        Ask(p, R"({"do":"click","object":"WinView/nextButton"})");
        Ask(p, R"({"do":"wait","seconds":1})");
    }

    fs::path dir_;
    std::vector<Data> events;
};

TEST_F(AdsDriverTest, WithoutFillLoadsBackOffAndTheReturningNetworkLoadsAtOnce) {
    auto p = Start();
    Ask(*p, R"({"do":"ads","fill":false})");
    Boot(*p);
    Ask(*p, R"({"do":"wait","seconds":20})");
    std::vector<double> loads, fails;
    for (auto& [t, name] : Ads("Interstitial")) (name == "load" ? loads : fails).push_back(t);
    ASSERT_GE(loads.size(), 4u);
    ASSERT_GE(fails.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(loads[i + 1] - fails[i], 2 << i, 0.05) << i;  // 2, 4, 8 s

    events.clear();
    Ask(*p, R"({"do":"ads","fill":true})");
    Ask(*p, R"({"do":"network","up":false})");
    Ask(*p, R"({"do":"wait","seconds":30})");  // a long wait is running now
    Data back = Ask(*p, R"({"do":"network","up":true})");
    Ask(*p, R"({"do":"wait","seconds":1})");
    double now = back.Find("time")->AsDouble();
    auto inter = Ads("Interstitial");
    ASSERT_GE(inter.size(), 2u);
    EXPECT_EQ(inter[inter.size() - 2].second, "load");
    EXPECT_NEAR(inter[inter.size() - 2].first, now, 0.05);
    EXPECT_EQ(inter.back().second, "loaded");
    EXPECT_TRUE(Ask(*p, R"({"do":"look"})").Find("level")->IsMap());  // still playing
}

TEST_F(AdsDriverTest, ALaterLaunchAndAResumeShowTheAppOpenAdAndEachImpressionIsReportedOnce) {
    // House ads shown, in every format but the levels' boards (the in-scene SDK's own).
    auto houseShown = [&] {
        int n = 0;
        for (const Data& e : events)
            n += e.Find("kind")->AsString() == "ad" && e.Find("name")->AsString() == "shown" &&
                 e.Find("format")->AsString() != "InGame";
        return n;
    };
    auto appOpensShown = [&] {
        int n = 0;
        for (const auto& [time, name] : Ads("AppOpen")) n += name == "shown";
        return n;
    };
    {
        auto first = Start();
        Boot(*first);
        Ask(*first, R"({"do":"wait","seconds":2})");
        EXPECT_EQ(appOpensShown(), 0);  // no app-open ad on the first launch
        first->CloseInput();            // a quit, so that the reports are written out
        EXPECT_EQ(first->Wait(), 0);
    }
    const int shownFirst = houseShown();  // the level's banner
    events.clear();
    auto p = Start();
    Ask(*p, R"({"do":"until","kind":"ad","name":"shown","seconds":40})");
    EXPECT_EQ(Ads("AppOpen").back().second, "shown");
    Ask(*p, R"({"do":"click","object":"Ad/closeButton"})");
    Ask(*p, R"({"do":"wait","seconds":2})");
    EXPECT_EQ(Ads("AppOpen").back().second, "loaded");  // the next one is ready again

    // Each return is judged: one after the game's own ad shows none, the next one an ad.
    for (int expected : {1, 2, 2}) {
        Ask(*p, R"({"do":"pause"})");
        Ask(*p, R"({"do":"resume"})");
        Ask(*p, R"({"do":"wait","seconds":1})");
        EXPECT_EQ(appOpensShown(), expected);
        if (Ads("AppOpen").back().second == "shown") Ask(*p, R"({"do":"click","object":"Ad/closeButton"})");
    }
    p->CloseInput();
    EXPECT_EQ(p->Wait(), 0);

    // Every ad shown, the level's banner included, is one impression to each service: the
    // mediation's record, then the network's, and one revenue to attribution.
    EXPECT_GE(houseShown(), 2);
    int houseRevenues = 0;
    for (const Data& e : events)
        if (e.Find("kind")->AsString() == "attribution" && e.Find("name")->AsString() == "ad_revenue" &&
            e.Find("params")->Find("platform")->AsString() != "Gadsme")
            ++houseRevenues;
    EXPECT_EQ(houseRevenues, houseShown());
    const int shown = shownFirst + houseShown();  // the analytics file holds both launches
    // (The boards in the levels' pictures are the in-scene SDK's, reported by it alone.)
    std::vector<std::string> impressions, expected;
    std::ifstream in(dir_ / "data" / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        Data e = engine::ParseJson(line, "analytics");
        const std::string name = e.Find("event")->AsString();
        const Data* format = e.Find("params") ? e.Find("params")->Find("ad_format") : nullptr;
        if (name.rfind("ad_impression", 0) == 0 && !(format && format->AsString() == "InGame"))
            impressions.push_back(name);
    }
    for (int i = 0; i < shown; ++i) {
        expected.push_back("ad_impression_mediation");
        expected.push_back("ad_impression");
    }
    EXPECT_EQ(impressions, expected);
}

TEST_F(AdsDriverTest, NoInterstitialBeforeLevelTenOneAfterItAndNoneDuringTheCooldown) {
    auto p = StartPlainLevels();
    Ask(*p, R"({"do":"link","url":"trickdoor://open?9"})");
    Ask(*p, R"({"do":"wait","seconds":3})");
    WinAndNext(*p);  // level 9
    EXPECT_EQ(InterstitialsShown(), 0);
    WinAndNext(*p);  // level 10, listed
    EXPECT_EQ(InterstitialsShown(), 1);
    Ask(*p, R"({"do":"click","object":"Ad/closeButton"})");
    Ask(*p, R"({"do":"wait","seconds":3})");
    WinAndNext(*p);  // level 11, inside the cooldown
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_TRUE(Logged("--- (NEXT) Interstitial Ad Cooldown: True"));
}

TEST_F(AdsDriverTest, AfterAPaidVideoTheInterstitialWaitsForTheSecondWin) {
    auto p = StartPlainLevels();
    Ask(*p, R"({"do":"link","url":"trickdoor://open?12"})");
    Ask(*p, R"({"do":"wait","seconds":3})");
    events.clear();               // level 1's free hint came before
    Ask(*p, R"({"do":"miss"})");  // a wrong try brings the hint button
    Ask(*p, R"({"do":"wait","seconds":0.5})");
    Ask(*p, R"({"do":"click","object":"GameplayView/hintButton"})");
    Ask(*p, R"({"do":"wait","seconds":3.5})");  // the video's countdown
    Ask(*p, R"({"do":"click","object":"Ad/closeButton"})");
    ASSERT_EQ(Count("ad", "rewarded"), 1);
    ASSERT_EQ(Count("broadcast", "hint"), 1);

    WinAndNext(*p);  // level 12, the win the video was watched in
    EXPECT_EQ(InterstitialsShown(), 0);
    EXPECT_EQ(LastLogged("--- (NEXT) Ad Available Interstitial: "), "True");  // one was ready, and held back
    EXPECT_EQ(LastLogged("--- (NEXT) showAds: "), "False");
    WinAndNext(*p);  // level 13, the second win after the payout
    EXPECT_EQ(LastLogged("--- (NEXT) showAds: "), "True");
    EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(AdsDriverTest, ARemoteSwitchTakesItsFormatsChainOut) {
    fs::path config = dir_ / "config.json";
    std::ofstream(config) << R"({"show_inter": false, "show_mrec": false, "max_aoa": true})";
    auto p = Start({"--config", config.string()});
    Boot(*p);
    Ask(*p, R"({"do":"wait","seconds":5})");
    EXPECT_TRUE(Logged("--- (INIT) Is Show Interstitial: False"));
    EXPECT_TRUE(Logged("--- (INIT) Is Show MREC: False"));
    EXPECT_TRUE(Logged("--- (INIT) Is Use AOA: True"));
    EXPECT_TRUE(Ads("Interstitial").empty());
    EXPECT_TRUE(Ads("Mrec").empty());
    EXPECT_FALSE(Ads("AppOpen").empty());
    EXPECT_FALSE(Ads("RewardedVideo").empty());
}

TEST_F(AdsDriverTest, TheConsoleOfADevelopmentBuildKnowsTheAdSwitches) {
    auto p = Start({"--dev"});
    Boot(*p);
    for (int i = 0; i < 5; ++i) Ask(*p, R"({"do":"touch","points":[[270,40]],"seconds":0.05})");
    Ask(*p, R"({"do":"wait","seconds":0.5})");
    Ask(*p, R"({"do":"click","object":"DebugConsole/popupButton"})");
    Ask(*p, R"({"do":"wait","seconds":0.5})");
    Ask(*p, R"({"do":"click","object":"DebugConsole/commandLine"})");
    for (const char* command : {"reward-video-off", "inter-off", "banner-off", "mrec-off", "reward-video-on"})
        Ask(*p, std::string(R"({"do":"type","text":")") + command + R"(\n"})");
    Ask(*p, R"({"do":"wait","seconds":0.3})");
    EXPECT_FALSE(Logged("Unknown command"));
    EXPECT_TRUE(Logged("> reward-video-off"));
}

}  // namespace
