#pragma once
// The driver's protocol: one JSON command a line in, one JSON reply a line out. Time moves only
// inside a command; `events` in a reply holds what happened since the last reply. A command that
// fails answers {"ok":false,"error":...} and the game goes on.

#include <mutex>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/data.h"
#include "engine/core/math.h"
#include "engine/host/driver_hooks.h"

namespace engine {
class Host;
class HeadlessHost;
}  // namespace engine

namespace driver {

class Driver {
public:
    /// Drives `app`, which runs on `host` and has booted. On the headless host time is simulated
    /// and screenshots can be taken; on a window (the benchmark's) time is the game's own.
    Driver(app::App& app, engine::Host& host);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Starts recording; events from now on (boot included) go into the first reply.
    void StartRecording();
    /// Runs one command line and returns its reply (one line of JSON, no newline).
    std::string Handle(const std::string& line);

private:
    using Command = void (Driver::*)(const engine::Data& in, engine::Data& out);
    struct Failure {
        std::string error;
    };

    void Wait(const engine::Data& in, engine::Data& out);
    void Until(const engine::Data& in, engine::Data& out);
    void Touch(const engine::Data& in, engine::Data& out);
    void Click(const engine::Data& in, engine::Data& out);
    void Type(const engine::Data& in, engine::Data& out);
    void Solve(const engine::Data& in, engine::Data& out);
    void Miss(const engine::Data& in, engine::Data& out);
    void Shake(const engine::Data& in, engine::Data& out);
    void Pause(const engine::Data& in, engine::Data& out);
    void Resume(const engine::Data& in, engine::Data& out);
    void LowMemory(const engine::Data& in, engine::Data& out);
    void Link(const engine::Data& in, engine::Data& out);
    void Network(const engine::Data& in, engine::Data& out);
    void Ads(const engine::Data& in, engine::Data& out);
    void Look(const engine::Data& in, engine::Data& out);
    void Screenshot(const engine::Data& in, engine::Data& out);
    void Stats(const engine::Data& in, engine::Data& out);

    void Frames(int count);
    /// A finger along `points` (window pixels, y up) over `seconds`.
    void Stroke(int finger, const std::vector<engine::Vec2>& points, double seconds, bool lift);
    void PlayGestures(bool winning);
    /// Top-left pixels, as a screenshot has them, to the engine's pixels (y up), and back.
    engine::Vec2 FromTopLeft(engine::Vec2 p) const;
    engine::Vec2 ToTopLeft(engine::Vec2 p) const;
    double Now() const;

    app::App& app_;
    engine::Host& host_;
    engine::HeadlessHost* headless_;  // null on a window
    engine::Data events_ = engine::Data::MakeList();
    std::size_t checked_ = 0;  // events `until` has looked at
    int logListener_ = 0;
    std::mutex eventsLock_;  // a worker's log line may arrive while the main thread replies
};

/// The whole of trickdoor-drive's main.
int RunDriver(int argc, const char* const* argv);

}  // namespace driver
