/*
 * Tests the component that reads the real date and time over HTTP and then moves it on with the
 * engine's clock. Parsing is checked alone, with no engine. For the rest, a loopback server gives
 * prepared answers at /api/ip, and frames run until the component has a time or has logged an
 * error. The tests check that time advances from the moment of the read, that failures leave it
 * unread, and what the labels of the test component show.
 */
#include <gtest/gtest.h>

#include <thread>

#include "devtools/world_time/world_time_api.h"
#include "devtools_fixture.h"
#include "engine/net/http.h"
#include "engine/net/loopback_server.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

using devtools_testing::DevtoolsTest;
using Games::DateTime;
using Games::WorldTimeAPI;

namespace {

// A local time carries no zone. That fits the parser, which keeps the clock reading as written and
// drops the offset: 10:31:15+07:00 stays 10:31:15.
DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(WorldTimeParse, TheDateAtTheStartAndTheFirstTimeOfDayAreKept) {
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2026-12-29T10:31:15.123456+07:00", At(2026, 12, 29, 10, 31, 15)},
        {"2026-12-29 23:59:59", At(2026, 12, 29, 23, 59, 59)},
        {"2024-02-29T00:00:00Z", At(2024, 2, 29, 0, 0, 0)},
        {"2026-12-29", {}},              // no time of day
        {"at 2026-12-29T10:31:15", {}},  // the date must open the text
        {"2026-02-30T10:00:00", {}},     // no such day
        {"2026-12-29T25:00:00", {}},     // no such hour
        {"", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(WorldTimeAPI::ParseDateTime(text), expected) << text;
    EXPECT_EQ(Games::FormatDateTime(At(2026, 1, 5, 7, 3, 9)), "01/05/2026 07:03:09");
}

class WorldTimeTest : public DevtoolsTest {
protected:
    WorldTimeAPI& Make(const std::string& host) {
        auto& o = World().Create("WorldTime");
        auto& api = o.AddComponent<WorldTimeAPI>();
        // No frame runs between adding the component and setting its host, so the request can use
        // the server chosen here.
        api.host = host;
        return api;
    }
    /// Runs one-second frames while the answer travels, so reading it takes engine time too.
    void WaitForAnswer(WorldTimeAPI& api) {
        // Ends on a time, on a logged error or after 400 rounds, at least two seconds of real
        // sleep, so a lost answer fails an assertion instead of hanging. An error left in the log
        // from before would end it at once.
        for (int n = 0; n < 400 && !api.IsTimeLodaed && !Logged(engine::LogLevel::Info, "Error: "); ++n) {
            Pass(1);
            // The answer travels in real time while Pass moves only the test's clocks, so a real
            // pause is needed.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    testing_support::LoopbackServer server;
};

TEST_F(WorldTimeTest, TheTimeIsReadOnceAndMovesOnFromTheMomentItWasRead) {
    server.Answer("/api/ip", 200, R"({"abbreviation":"+07","datetime":"2026-12-29T10:31:15.5+07:00"})");
    Pass(30);  // the game has been running a while before the read
    auto& api = Make(server.Url(""));
    EXPECT_EQ(api.API_URL(), server.Url("/api/ip"));
    WaitForAnswer(api);
    ASSERT_TRUE(api.IsTimeLodaed);
    // The half second in the answer is dropped, not rounded up.
    EXPECT_EQ(api.currentDateTime, At(2026, 12, 29, 10, 31, 15));
    // Neither the time the game ran before nor the time the read took is added.
    DateTime now = api.GetCurrentDateTime();
    EXPECT_LT(now - api.currentDateTime, std::chrono::seconds{1});
    Pass(5);
    EXPECT_EQ(api.GetCurrentDateTime(), now + std::chrono::seconds{5});
    EXPECT_EQ(Logged(engine::LogLevel::Info, "getting real datetime..."), 1);
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Success."), 1);
    EXPECT_EQ(WorldTimeAPI::Instance(), &api);

    // A second one is not wanted: it goes, and nothing is read again.
    auto& second = Make(server.Url(""));
    // The reference turns empty once its object is destroyed, which shows that the whole object
    // goes and not only the component.
    engine::Ref<engine::Object> gone(&second.GetObject());
    Step(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(WorldTimeAPI::Instance(), &api);
}

TEST_F(WorldTimeTest, RequestErrorsAndUnreadableAnswersAreLoggedAndLeaveTheTimeUnread) {
    // One row for each step that can fail: the status, the JSON, the date's text and the field
    // itself.
    const std::pair<int, const char*> answers[] = {
        {404, R"({"error":"unknown"})"},
        {200, "<html>not json</html>"},
        {200, R"({"datetime":"tomorrow"})"},
        {200, R"({"utc_offset":"+07:00"})"},
    };
    for (const auto& [status, body] : answers) {
        testing_support::LoopbackServer one;
        one.Answer("/api/ip", status, body);
        // Needed on every round, since the wait stops at any logged error and the counts below
        // expect only this row's.
        log_.clear();
        auto& api = Make(one.Url(""));
        WaitForAnswer(api);
        EXPECT_FALSE(api.IsTimeLodaed) << body;
        EXPECT_EQ(Logged(engine::LogLevel::Info, "Error: "), 1) << body;
        EXPECT_EQ(Logged(engine::LogLevel::Info, "Success."), 0) << body;
        // A living instance makes a later one remove itself, so this one has to go before the next
        // row.
        World().DestroyImmediate(&api.GetObject());
    }
    // Here there is no answer at all, and the failed connection must end in the same single error
    // line.
    auto& dead = Make("http://127.0.0.1:9");
    log_.clear();
    WaitForAnswer(dead);
    EXPECT_FALSE(dead.IsTimeLodaed);
    EXPECT_EQ(Logged(engine::LogLevel::Info, "Error: "), 1);
}

TEST_F(WorldTimeTest, TheTestShowsBothClocksOnceTheTimeIsRead) {
    server.Answer("/api/ip", 200, R"({"datetime":"2026-12-29T10:31:15+07:00"})");
    auto& labels = World().Create("Labels");
    auto& test = labels.AddComponent<Games::TestWorldTime>();
    auto& a = World().Create("A", &labels).AddComponent<engine::Label>();
    auto& b = World().Create("B", &labels).AddComponent<engine::Label>();
    auto& c = World().Create("C", &labels).AddComponent<engine::Label>();
    test.datetimeText = engine::Ref<engine::Label>(&a);
    test.testText = engine::Ref<engine::Label>(&b);
    test.resultText = engine::Ref<engine::Label>(&c);
    Step();
    EXPECT_TRUE(a.text.empty());  // nothing until the time is read
    auto& api = Make(server.Url(""));
    WaitForAnswer(api);
    ASSERT_TRUE(api.IsTimeLodaed);
    Step();
    // Sixteen characters reach only to the minute, so seconds that pass before the label is
    // written do not matter.
    EXPECT_EQ(a.text.substr(0, 16), "12/29/2026 10:31");
    EXPECT_EQ(b.text, Games::FormatDateTime(test.firstOpenTime));
    // The result label holds the day of the month and the hour one week after the first opening.
    // For 12/29/2026 10:31 that is 01/05/2026 at ten, written "05:10".
    auto week = test.firstOpenTime + std::chrono::days{7};
    auto day = std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(week)}.day();
    // On a twelve-hour clock both midnight and noon leave 0 here, which is written as 12.
    auto hour = std::chrono::hh_mm_ss{week - std::chrono::floor<std::chrono::days>(week)}.hours().count() % 12;
    EXPECT_EQ(c.text, fmt::format("{:02}:{:02}", unsigned(day), hour == 0 ? 12 : hour));
}

}  // namespace
