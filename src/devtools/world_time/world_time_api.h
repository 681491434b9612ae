#pragma once
// The world-time test: WorldTimeAPI reads the current time of day once from a world-time web
// service (a GET of "<host>/api/ip" answering a JSON object whose "datetime" starts with the
// date), and then tells the time by adding the seconds that passed since the answer was read.
// TestWorldTime shows it beside the device's own clock. A development aid: only a scene that
// carries them reads anything.
//
// Times are the service's local time of day, without a zone, to the second.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace Games {

using DateTime = std::chrono::local_seconds;

/// "MM/dd/yyyy HH:mm:ss", the invariant culture's general date-time form.
std::string FormatDateTime(DateTime time);

class WorldTimeAPI final : public engine::Component {
public:
    struct TimeData {
        std::string datetime;
    };

    static void Describe(engine::Fields<WorldTimeAPI>& f);

    /// The single live instance, process-wide; null when none.
    static WorldTimeAPI* Instance();
    /// Where the service lives ("http://host:port"); the path is fixed. A setting of the scene.
    std::string host;
    bool IsTimeLodaed = false;
    DateTime currentDateTime{};

    std::string API_URL() const;

    /// The first date ("yyyy-mm-dd" at the very start) and the first time of day ("hh:mm:ss")
    /// of `text`, joined; fractions of a second and a zone offset are dropped. Nothing when either
    /// is missing or names no real date or time.
    static std::optional<DateTime> ParseDateTime(std::string_view text);
    /// The time read, plus the seconds since it was read.
    DateTime GetCurrentDateTime() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> ReadTime();
    double readAt_ = 0;  // unscaled seconds of the engine when the answer was read
    bool started_ = false;
};

class TestWorldTime final : public engine::Component {
public:
    static void Describe(engine::Fields<TestWorldTime>& f);

    engine::Ref<engine::Label> datetimeText;
    engine::Ref<engine::Label> testText;
    engine::Ref<engine::Label> resultText;
    /// The device's local time when the test started.
    DateTime firstOpenTime{};

    void Start() override;
    void Update() override;
};

}  // namespace Games
