/*
 * Asks a web service for the date and time once, then keeps telling the time from that answer and
 * the engine's unscaled clock. Awake claims the single live slot, Start launches ReadTime for the
 * holder of that slot only, and ReadTime stores the parsed time with the clock reading that
 * GetCurrentDateTime counts from. A failure is logged and leaves IsTimeLodaed false, and
 * TestWorldTime checks that flag on each Update before it touches its labels.
 */
#include "devtools/world_time/world_time_api.h"

#include <ctime>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace Games {
namespace {

constexpr const char* kPath = "/api/ip";
constexpr double kTimeoutSeconds = 10;

WorldTimeAPI*& Live() {
    static WorldTimeAPI* instance = nullptr;
    return instance;
}

struct Civil {
    int year, month, day, hour, minute, second;
};

Civil Split(DateTime time) {
    using namespace std::chrono;
    // Flooring rounds towards the past, so the remainder below is never negative, even for times
    // before 1970.
    auto days = floor<std::chrono::days>(time);
    year_month_day ymd{days};
    hh_mm_ss hms{time - days};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(unsigned(ymd.month())),
            static_cast<int>(unsigned(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count())};
}

/// The device's clock as a local time of day.
DateTime DeviceNow() {
    auto seconds = static_cast<std::time_t>(engine::WallClockNow());
    std::tm local{};
    localtime_r(&seconds, &local);
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes January
    // 2024.
    auto days = local_days{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                           day{static_cast<unsigned>(local.tm_mday)}};
    return days + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
}

}  // namespace

std::string FormatDateTime(DateTime time) {
    Civil c = Split(time);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

void WorldTimeAPI::Describe(engine::Fields<WorldTimeAPI>& f) { f.Optional("host", &WorldTimeAPI::host); }

WorldTimeAPI* WorldTimeAPI::Instance() { return Live(); }

// Trailing slashes are stripped because the path brings its own leading one; an empty host yields
// the bare path.
std::string WorldTimeAPI::API_URL() const {
    std::string base = host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + kPath;
}

std::optional<DateTime> WorldTimeAPI::ParseDateTime(std::string_view text) {
    static const std::regex date(R"(^(\d{4})-(\d{2})-(\d{2}))");
    static const std::regex time(R"((\d{2}):(\d{2}):(\d{2}))");
    // The match results hold iterators into this copy, so it must outlive the uses of d and t
    // below.
    std::string s(text);
    std::smatch d, t;
    if (!std::regex_search(s, d, date)) return std::nullopt;
    if (!std::regex_search(s, t, time)) return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year{std::stoi(d[1])}, month{static_cast<unsigned>(std::stoi(d[2]))},
                       day{static_cast<unsigned>(std::stoi(d[3]))}};
    int hh = std::stoi(t[1]), mm = std::stoi(t[2]), ss = std::stoi(t[3]);
    // The patterns admit digits only, so upper bounds are enough for the time; ok() rejects dates
    // such as 2023-02-30.
    if (!ymd.ok() || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
    return local_days{ymd} + hours{hh} + minutes{mm} + seconds{ss};
}

// The cast drops the fraction: an answer read at 12.5 and asked for at 15.4 adds 2 seconds. Until
// IsTimeLodaed is set, the result is built on default values and means nothing.
DateTime WorldTimeAPI::GetCurrentDateTime() const {
    // From the moment the answer was read, not from start-up: the read itself took time.
    auto passed = static_cast<long long>(engine::Time::UnscaledTime() - readAt_);
    return currentDateTime + std::chrono::seconds{passed};
}

void WorldTimeAPI::Awake() {
    // A later instance destroys its own object and leaves the slot to the first.
    if (Live() && Live() != this) {
        GetObject().GetWorld().Destroy(&GetObject());
        return;
    }
    Live() = this;
    GetObject().Root()->KeepAcrossLoads();
}

void WorldTimeAPI::Start() {
    // The first test keeps an instance without the slot from sending a request. started_ is not
    // cleared after a failure, so there is no second attempt.
    if (Live() != this || started_) return;
    started_ = true;
    ReadTime().Forget();
}

void WorldTimeAPI::OnDestroy() {
    // A duplicate being destroyed must not empty the slot that the first instance still holds.
    if (Live() == this) Live() = nullptr;
}

engine::Task<> WorldTimeAPI::ReadTime() {
    engine::Log::Info("getting real datetime...");
    engine::HttpResponse response = co_await engine::Http::Get(API_URL(), kTimeoutSeconds);
    if (!response.Succeeded()) {
        // An answer with a failing status is reported by its code; without an answer only the
        // transport's error text exists.
        std::string error = response.received ? fmt::format("HTTP/1.1 {}", response.status) : response.error;
        engine::Log::Info("Error: " + error);
        co_return;
    }
    // An answer that is no JSON object with a readable "datetime" is an error like any other.
    std::optional<DateTime> parsed;
    std::string problem;
    try {
        auto json = nlohmann::json::parse(response.body);
        TimeData data;
        // When the field is absent or not a string, datetime stays empty, and the parse below
        // fails and reports it.
        if (json.is_object() && json.contains("datetime") && json["datetime"].is_string())
            data.datetime = json["datetime"].get<std::string>();
        parsed = ParseDateTime(data.datetime);
        if (!parsed) problem = "cannot read the datetime \"" + data.datetime + "\"";
    } catch (const nlohmann::json::exception& e) {
        problem = e.what();
    }
    if (!parsed) {
        engine::Log::Info("Error: " + problem);
        co_return;
    }
    currentDateTime = *parsed;
    readAt_ = engine::Time::UnscaledTime();
    IsTimeLodaed = true;
    engine::Log::Info("Success.");
}

void TestWorldTime::Describe(engine::Fields<TestWorldTime>& f) {
    f.Optional("datetimeText", &TestWorldTime::datetimeText);
    f.Optional("testText", &TestWorldTime::testText);
    f.Optional("resultText", &TestWorldTime::resultText);
}

void TestWorldTime::Start() { firstOpenTime = DeviceNow(); }

void TestWorldTime::Update() {
    WorldTimeAPI* api = WorldTimeAPI::Instance();
    if (!api || !api->IsTimeLodaed) return;
    if (auto* l = datetimeText.TryGet()) l->SetText(FormatDateTime(api->GetCurrentDateTime()));
    if (auto* l = testText.TryGet()) l->SetText(FormatDateTime(firstOpenTime));
    if (auto* l = resultText.TryGet()) {
        Civil week = Split(firstOpenTime + std::chrono::days{7});
        // Hours 0 and 12 both show as 12, and 15 shows as 3. Opened on 28 January at 15:00, the
        // label reads "04:03": day 4 of February, hour 3.
        int hour12 = week.hour % 12 == 0 ? 12 : week.hour % 12;
        l->SetText(fmt::format("{:02}:{:02}", week.day, hour12));
    }
}

}  // namespace Games
