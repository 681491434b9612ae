// What the game reports as outside scripts see it through trickdoor-drive: the analytics and
// attribution events of a played sequence (first launch, a win, a hint, a skip, an ad), in the
// replies and in the data folder's files; and a game process that dies on a level, reported once
// at the next launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/core/data.h"
#include "tools/process.h"

using engine::Data;
using testing_support::Process;

namespace {
namespace fs = std::filesystem;

const std::string kDrive = TRICKDOOR_BINARY_DIR "/trickdoor-drive";

class ReportsTest : public ::testing::Test {
protected:
    ReportsTest() {
        dir_ = fs::temp_directory_path() / ("td-reports-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ReportsTest() override { fs::remove_all(dir_); }

    /// The driver on this test's data folder, with the local server's values; the banner is off so
    /// that its refreshes every 30 s do not weave through the sequence.
    std::unique_ptr<Process> Start() {
        const fs::path config = dir_ / "remote_config.json";
        std::ofstream(config) << R"({"is_show_aoa": false, "require_internet": false, "show_banner": false})";
        return std::make_unique<Process>(
            std::vector<std::string>{kDrive, "--data-dir", dir_.string(), "--config", config.string()});
    }
    /// Presses a rewarded button: the house video plays, is watched to its end and closed.
    void WatchForReward(Process& p, const std::string& control) {
        Ask(p, R"({"do":"click","object":")" + control + R"("})");
        Ask(p, R"({"do":"wait","seconds":3.5})");  // the video's countdown
        Ask(p, R"({"do":"click","object":"Ad/closeButton"})");
        Ask(p, R"({"do":"wait","seconds":1})");
    }
    /// Runs one command, keeps its events and hands back the reply; fails the test on "ok":false.
    Data Ask(Process& p, const std::string& line) {
        p.WriteLine(line);
        Data reply = engine::ParseJson(p.ReadLine(), "reply");
        EXPECT_TRUE(reply.Find("ok")->AsBool()) << line << " -> " << reply.ToJson();
        for (const Data& e : reply.Find("events")->AsList()) events_.push_back(e);
        return reply;
    }
    void UntilLevelStarts(Process& p) {
        Ask(p, R"({"do":"until","kind":"analytics","name":"level_start","seconds":60})");
    }
    /// The events of `kind` seen so far, as "name {params}" (crash events: "name key=text").
    std::vector<std::string> Seen(const std::string& kind) const {
        std::vector<std::string> out;
        for (const Data& e : events_) {
            if (e.Find("kind")->AsString() != kind) continue;
            std::string name = e.Find("name")->AsString();
            if (kind == "crash")
                out.push_back(name + " " + (e.Find("key") ? e.Find("key")->AsString() + "=" : "") +
                              e.Find("text")->AsString());
            else
                out.push_back(name + " " + e.Find("params")->ToJson());
        }
        return out;
    }
    /// The non-fatal reports of a previous process's end.
    std::vector<std::string> ExitReports() const {
        std::vector<std::string> out;
        for (const auto& e : Seen("crash"))
            if (e.rfind("exception PreviousExitException: ", 0) == 0) out.push_back(e);
        return out;
    }
    double TimeOf(const std::string& kind, const std::string& entry) const {
        for (const Data& e : events_) {
            if (e.Find("kind")->AsString() != kind || !e.Find("params")) continue;
            if (e.Find("name")->AsString() + " " + e.Find("params")->ToJson() == entry)
                return e.Find("time")->AsDouble();
        }
        ADD_FAILURE() << "no " << entry;
        return 0;
    }
    /// A JSON-lines file of the data folder as "name {params}".
    std::vector<std::string> FileLines(const std::string& name) const {
        std::vector<std::string> out;
        std::ifstream in(dir_ / name);
        for (std::string line; std::getline(in, line);) {
            Data d = engine::ParseJson(line, name);
            out.push_back(d.Find("event")->AsString() + " " + d.Find("params")->ToJson());
        }
        return out;
    }
    static void Quit(Process& p) {
        p.CloseInput();
        EXPECT_EQ(p.Wait(), 0);
    }

    fs::path dir_;
    std::vector<Data> events_;
};

constexpr const char* kMrecMediation =
    R"(ad_impression_mediation {"ad_platform":"ApplovinMax","ad_source":"House","ad_format":"Mrec","currency":"USD","value":0.0008})";
constexpr const char* kMrecNetwork =
    R"(ad_impression {"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"e5f60718293a4b5c","ad_format":"Mrec","currency":"USD","value":0.0008})";
constexpr const char* kBoardMediation =
    R"(ad_impression_mediation {"ad_platform":"Gadsme","ad_source":"level_board","ad_format":"InGame","currency":"USD","value":0.0005})";
constexpr const char* kBoardRevenue = R"(ad_revenue {"platform":"Gadsme","currency":"USD","revenue":0.0005})";
constexpr const char* kVideoMediation =
    R"(ad_impression_mediation {"ad_platform":"ApplovinMax","ad_source":"House","ad_format":"RewardedVideo","currency":"USD","value":0.01})";
constexpr const char* kVideoRevenue =
    R"(ad_revenue_sdk {"eventName":"ad_revenue_sdk","level":"2","play_mode":"normal","ad_format":"rewarded","value":"0.01","location":"Gameplay","ad_network":"House"})";
constexpr const char* kVideoNetwork =
    R"(ad_impression {"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"c3d4e5f60718293a","ad_format":"RewardedVideo","currency":"USD","value":0.01})";

TEST_F(ReportsTest, APlayedSequenceSendsExactlyItsEventsInOrder) {
    auto p = Start();
    UntilLevelStarts(*p);
    Ask(*p, R"({"do":"wait","seconds":75})");
    Ask(*p, R"({"do":"solve"})");
    Ask(*p, R"({"do":"until","kind":"view","name":"WinView","seconds":20})");
    Ask(*p, R"({"do":"wait","seconds":2.5})");  // the reveal, before the buttons take presses
    Ask(*p, R"({"do":"click","object":"WinView/nextButton"})");
    UntilLevelStarts(*p);
    Ask(*p, R"({"do":"wait","seconds":1.5})");
    Ask(*p, R"({"do":"miss"})");  // a wrong try brings the hint button
    Ask(*p, R"({"do":"wait","seconds":0.5})");
    WatchForReward(*p, "GameplayView/hintButton");
    Ask(*p, R"({"do":"miss"})");  // a second one the skip button
    Ask(*p, R"({"do":"wait","seconds":0.5})");
    WatchForReward(*p, "GameplayView/skipButton");
    Quit(*p);

    // The win reports how long level 1 took, in whole seconds, minutes included.
    const std::string finish = R"({"eventName":"level_status","action_name":"_finish","use_help":"_no","level":"1",)";
    std::string winLine;
    for (const auto& e : Seen("analytics"))
        if (e.rfind("level_status " + finish, 0) == 0) winLine = e;
    ASSERT_FALSE(winLine.empty());
    double took = TimeOf("analytics", winLine) -
                  TimeOf("analytics", R"(level_start {"eventName":"level_start","level":"1","level_mode":"normal"})");
    const std::string duration = std::to_string(static_cast<int>(std::floor(took)));
    EXPECT_GE(took, 75.0);

    const std::vector<std::string> analytics{
        // First launch only.
        "init_remote_config {}",
        "init_admob_consent {}",
        "init_mmp {}",
        "init_ads {}",
        "init_level {}",
        // Level 1 comes with a free hint, which is no help taken in the level.
        R"(hint {"eventName":"hint","level":"1"})",
        kBoardMediation,  // the billboard of level 1 is seen
        "start_level_001 {}",
        R"(level_status {"eventName":"level_status","action_name":"_start","use_help":"NONE","level":"1"})",
        R"(level_start {"eventName":"level_start","level":"1","level_mode":"normal"})",
        // The win.
        "win_level_001 {}",
        "level_status " + finish + R"("duration":")" + duration + R"("})",
        R"(level_end {"eventName":"level_end","level":"1","level_mode":"normal","success":"true"})",
        // The win screen's medium rectangle: the mediation's record, then the network's.
        kMrecMediation,
        R"(ad_revenue_sdk {"eventName":"ad_revenue_sdk","level":"2","play_mode":"normal","ad_format":"mrec","value":"0.0008","location":"Win","ad_network":"House"})",
        kMrecNetwork,
        // Level 2, its free hint, then a hint and a skip, each paid for by a video watched to its end.
        R"(hint {"eventName":"hint","level":"2"})",
        "start_level_002 {}",
        R"(level_status {"eventName":"level_status","action_name":"_start","use_help":"NONE","level":"2"})",
        R"(level_start {"eventName":"level_start","level":"2","level_mode":"normal"})",
        kBoardMediation,
        kVideoMediation,
        kVideoRevenue,
        kVideoNetwork,
        R"(hint {"eventName":"hint","level":"2"})",
        kVideoMediation,
        kVideoRevenue,
        kVideoNetwork,
        R"(skip {"eventName":"skip","level":"2"})",
        // The skip goes on to level 3.
        "start_level_003 {}",
        R"(level_status {"eventName":"level_status","action_name":"_start","use_help":"NONE","level":"3"})",
        R"(level_start {"eventName":"level_start","level":"3","level_mode":"normal"})",
    };
    const std::vector<std::string> attribution{
        // The ad set-up: the tracking answer, the player's id, and the first calls of each ad kind.
        "tracking_opt_in {}",
        R"(custom_user_id {"id":"<id>"})",
        "sgn_inters_api_called {}",
        kBoardRevenue,
        "sgn_rewarded_api_called {}",
        R"(sng_level_achieved {"sng_attr_level":1})",
        R"(ad_revenue {"platform":"Applovin","currency":"USD","revenue":0.0008})",
        kBoardRevenue,
        // Each video: shown, paid, earned, and the next one asked for.
        "sgn_rewarded_displayed {}",
        R"(ad_revenue {"platform":"Applovin","currency":"USD","revenue":0.01})",
        "sgn_rewarded_ad_eligible {}",
        "sgn_rewarded_api_called {}",
        "sgn_rewarded_displayed {}",
        R"(ad_revenue {"platform":"Applovin","currency":"USD","revenue":0.01})",
        "sgn_rewarded_ad_eligible {}",
        R"(sng_level_achieved {"sng_attr_level":2})",
        "sgn_rewarded_api_called {}",
    };
    // The player's id is made at the first launch: any 32 hex digits.
    auto withoutId = [](std::vector<std::string> lines) {
        static const std::regex id(R"("id":"[0-9a-f]{32}")");
        for (auto& l : lines) l = std::regex_replace(l, id, R"("id":"<id>")");
        return lines;
    };
    EXPECT_EQ(Seen("analytics"), analytics);
    EXPECT_EQ(withoutId(Seen("attribution")), attribution);
    EXPECT_EQ(FileLines("analytics.jsonl"), analytics);
    EXPECT_EQ(withoutId(FileLines("attribution.jsonl")), attribution);

    // A later launch is no first launch, and a normal quit is no crash.
    events_.clear();
    auto again = Start();
    Ask(*again, R"({"do":"wait","seconds":12})");  // the whole boot
    Quit(*again);
    EXPECT_FALSE(Seen("crash").empty());
    for (const auto& e : Seen("analytics")) EXPECT_NE(e.rfind("init_", 0), 0u) << e;
    EXPECT_EQ(ExitReports(), std::vector<std::string>{});
}

TEST_F(ReportsTest, AProcessDeadOnALevelIsReportedOnceAtTheNextLaunch) {
    struct Case {
        int signal;
        std::string reason, description;
    };
    int crashes = 0;
    for (const Case& c : {Case{SIGSEGV, "crash_native", "SIGSEGV"}, Case{SIGKILL, "signaled", "killed"}}) {
        SCOPED_TRACE(c.reason);
        ++crashes;
        {
            auto doomed = Start();
            UntilLevelStarts(*doomed);
            doomed->Signal(c.signal);
            EXPECT_EQ(doomed->Wait(), 128 + c.signal);
        }
        events_.clear();
        auto next = Start();
        UntilLevelStarts(*next);
        Quit(*next);
        std::vector<std::string> crash = Seen("crash");
        auto has = [&](const std::string& entry) { return std::count(crash.begin(), crash.end(), entry); };
        EXPECT_EQ(has("key prev_exit_reason=" + c.reason), 1);
        EXPECT_EQ(has("key prev_exit_level_id=L_004"), 1);
        EXPECT_EQ(has("key prev_exit_level_order=1"), 1);
        EXPECT_EQ(has("key prev_exit_desc=" + c.description), 1);
        std::vector<std::string> reports = ExitReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("Previous process exit: " + c.reason), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find("on level L_004 (" + c.description + ")"), std::string::npos) << reports[0];

        // Reported once: the launch after that one follows a normal quit.
        events_.clear();
        auto third = Start();
        UntilLevelStarts(*third);
        Quit(*third);
        crash = Seen("crash");
        EXPECT_EQ(has("key prev_exit_reason=" + c.reason), 0);
        EXPECT_EQ(ExitReports(), std::vector<std::string>{});

        // The report file holds one non-fatal report for each crash so far.
        std::ifstream file(dir_ / "crash_reports.jsonl");
        int written = 0;
        for (std::string line; std::getline(file, line);)
            written += line.find("PreviousExitException: Previous process exit: ") != std::string::npos;
        EXPECT_EQ(written, crashes);
    }
}

}  // namespace
