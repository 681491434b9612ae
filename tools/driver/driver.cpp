/*
 * Runs a game by commands: a line of JSON names an action, the action pushes input or calls a hook
 * and lets frames run, and a line of JSON tells how it went. Handle is the way in; it looks the
 * action up by name, turns a thrown exception into an error reply, and hands over the events
 * gathered since the previous reply. StartRecording feeds that event list, so it has to come
 * before whatever the replies should report. Game time passes in the actions that call the app's
 * Frame, while looks, statistics and screenshots run no frame. RunDriver wraps this in a loop over
 * standard input with a headless host.
 */
#include "driver.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include "engine/async/jobs.h"
#include "engine/async/routine.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace driver {
using engine::Data;
using engine::Vec2;

namespace {
constexpr double kFrame = engine::HeadlessHost::kFrameSeconds;
constexpr double kLongestCommand = 3600;  // seconds a single command may run

// Rounds to thousandths, so 1.23456 becomes 1.235 and the replies carry short numbers.
double Rounded(double t) { return std::round(t * 1000.0) / 1000.0; }

// A JSON null counts as absent, so it yields the fallback, or the error when the field is
// required. A value of another type is refused even for an optional field. The fallback itself is
// not checked.
double Number(const Data& in, const char* name, double fallback, bool required = false) {
    const Data* d = in.Find(name);
    if (!d || d->IsNull()) {
        if (required) throw std::runtime_error(std::string("missing \"") + name + "\"");
        return fallback;
    }
    if (!d->IsNumber()) throw std::runtime_error(std::string("\"") + name + "\" must be a number");
    return d->AsDouble();
}

std::string Text(const Data& in, const char* name) {
    const Data* d = in.Find(name);
    if (!d || !d->IsString()) throw std::runtime_error(std::string("missing text \"") + name + "\"");
    return d->AsString();
}

bool Flag(const Data& in, const char* name, bool fallback, bool required = false) {
    const Data* d = in.Find(name);
    if (!d || d->IsNull()) {
        if (required) throw std::runtime_error(std::string("missing \"") + name + "\"");
        return fallback;
    }
    if (!d->IsBool()) throw std::runtime_error(std::string("\"") + name + "\" must be true or false");
    return d->AsBool();
}

// Rounds to the nearest whole frame, so a time under half a frame gives 0 frames. Callers that
// need a frame to run have to see to it themselves, as Stroke does.
int FramesFor(double seconds) {
    if (seconds < 0 || seconds > kLongestCommand) throw std::runtime_error("\"seconds\" must be from 0 to 3600");
    return static_cast<int>(std::lround(seconds / kFrame));
}

// The point a share `t` (0 to 1) of the way along the polyline, measured by length so that the
// finger moves at an even speed whatever the spacing of the points. For (0,0), (10,0), (10,30) and
// t 0.5, the length is 40 and 20 is wanted: the first leg uses up 10, and the other 10 are a third
// of the second leg, which gives (10,10). `points` must not be empty.
Vec2 Along(const std::vector<Vec2>& points, double t) {
    if (points.size() == 1) return points[0];
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    // All the points coincide, so there is no length to share out.
    if (total <= 0) return points.back();
    double want = t * total;
    for (std::size_t i = 1; i < points.size(); ++i) {
        double len = glm::length(points[i] - points[i - 1]);
        // The last leg is taken even if rounding leaves `want` a little over its length; the min
        // below then holds the result to its end point.
        if (want <= len || i + 1 == points.size()) {
            // A leg of no length would divide by zero, so its end point is used.
            float f = len > 0 ? static_cast<float>(std::min(1.0, want / len)) : 1.0f;
            return points[i - 1] + (points[i] - points[i - 1]) * f;
        }
        want -= len;
    }
    return points.back();
}
}  // namespace

// The cast relies on IsHeadless being true for a HeadlessHost alone. With another host `headless_`
// stays null, which Now and Screenshot test for.
Driver::Driver(app::App& app, engine::Host& host)
    : app_(app), host_(host), headless_(host.IsHeadless() ? static_cast<engine::HeadlessHost*>(&host) : nullptr) {}

// The recorder set in StartRecording holds `this`, and all three hooks live outside the driver, so
// they are taken down before it goes.
Driver::~Driver() {
    engine::DriverEvents::SetRecorder(nullptr);
    engine::Broadcaster::SetObserver(nullptr);
    if (logListener_) engine::Log::RemoveListener(logListener_);
}

double Driver::Now() const { return Rounded(headless_ ? headless_->Seconds() : engine::Time::UnscaledTime()); }

// Broadcasts and log lines are passed on as driver events, so that they come through the one
// recorder and land in one list in the order recorded. The event is built before the lock is
// taken, which keeps the lock to the push alone.
void Driver::StartRecording() {
    engine::DriverEvents::SetRecorder([this](engine::DriverEvent e) {
        Data d = Data::MakeMap();
        d.Set("time", Rounded(e.time));
        d.Set("kind", e.kind);
        d.Set("name", e.name);
        if (e.extra.IsMap())
            for (auto& [k, v] : e.extra.AsMap()) d.Set(k, v);
        std::lock_guard lock(eventsLock_);
        events_.Push(std::move(d));
    });
    engine::Broadcaster::SetObserver([](std::string_view name, const Data::List& args) {
        engine::DriverEvents::Record("broadcast", std::string(name), Data(Data::Map{{"args", Data(args)}}));
    });
    logListener_ = engine::Log::AddListener([](const engine::LogEntry& e) {
        engine::DriverEvents::Record("log", std::string(engine::ToString(e.level)),
                                     Data(Data::Map{{"text", Data(e.text)}}));
    });
}

// Gives one reply for each line, failed or not. The events are collected after the command has
// run, so those its own frames caused are in its reply; those recorded since the last reply, such
// as during boot, are there too.
std::string Driver::Handle(const std::string& line) {
    static const std::map<std::string, Command, std::less<>> commands{{"wait", &Driver::Wait},
                                                                      {"until", &Driver::Until},
                                                                      {"touch", &Driver::Touch},
                                                                      {"click", &Driver::Click},
                                                                      {"type", &Driver::Type},
                                                                      {"solve", &Driver::Solve},
                                                                      {"miss", &Driver::Miss},
                                                                      {"shake", &Driver::Shake},
                                                                      {"pause", &Driver::Pause},
                                                                      {"resume", &Driver::Resume},
                                                                      {"low_memory", &Driver::LowMemory},
                                                                      {"link", &Driver::Link},
                                                                      {"network", &Driver::Network},
                                                                      {"ads", &Driver::Ads},
                                                                      {"look", &Driver::Look},
                                                                      {"screenshot", &Driver::Screenshot},
                                                                      {"stats", &Driver::Stats}};
    // Results are kept apart from the reply, so that a command that fails halfway leaves none of
    // them in it.
    Data out = Data::MakeMap();
    std::string error;
    try {
        Data in = engine::ParseJson(line, "command");
        if (!in.IsMap()) throw std::runtime_error("a command is a JSON object");
        std::string name = Text(in, "do");
        auto it = commands.find(name);
        if (it == commands.end()) throw std::runtime_error("unknown command \"" + name + "\"");
        (this->*(it->second))(in, out);
    } catch (const std::exception& e) {
        error = e.what();
    }
    Data reply = Data::MakeMap();
    reply.Set("ok", error.empty());
    if (!error.empty()) reply.Set("error", error);
    reply.Set("time", Now());
    {
        std::lock_guard lock(eventsLock_);
        reply.Set("events", std::exchange(events_, Data::MakeList()));
    }
    // `checked_` is an index into the list just handed over, so it starts again with the new one.
    checked_ = 0;
    if (error.empty())
        for (auto& [k, v] : out.AsMap()) reply.Set(k, v);
    return reply.ToJson();
}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) app_.Frame();
}

// Commands count y down from the top, pointer events up from the bottom. In a window 960 high, y
// 100 becomes 860, and the same sum turns it back.
Vec2 Driver::FromTopLeft(Vec2 p) const { return {p.x, static_cast<float>(host_.Height()) - p.y}; }
Vec2 Driver::ToTopLeft(Vec2 p) const { return {p.x, static_cast<float>(host_.Height()) - p.y}; }

void Driver::Wait(const Data& in, Data&) { Frames(FramesFor(Number(in, "seconds", 0, true))); }

// Looks before it runs a frame, so an event recorded since the last reply ends the wait at once,
// and a limit of 0 seconds is a plain check.
void Driver::Until(const Data& in, Data&) {
    std::string kind = Text(in, "kind"), name = Text(in, "name");
    int limit = FramesFor(Number(in, "seconds", 10));
    // Goes on from where the last look stopped, so no event is compared twice. The lock is let go
    // before the next frame, because the recorder takes it when that frame records an event.
    auto seen = [&] {
        std::lock_guard lock(eventsLock_);
        const auto& list = events_.AsList();
        for (; checked_ < list.size(); ++checked_) {
            const Data& e = list[checked_];
            if (e.Find("kind")->AsString() == kind && e.Find("name")->AsString() == name) return true;
        }
        return false;
    };
    for (int i = 0; !seen(); ++i) {
        if (i >= limit)
            throw std::runtime_error(fmt::format("no {} \"{}\" within {} s", kind, name, Rounded(limit * kFrame)));
        app_.Frame();
    }
}

// Down, moves and up each get a frame of their own, so the game sees them one after another. The
// last move is at share 1, exactly the end point. `points` must not be empty.
void Driver::Stroke(int finger, const std::vector<Vec2>& points, double seconds, bool lift) {
    using Type = engine::PointerEvent::Type;
    engine::PointerQueue::Push(engine::PointerEvent{Type::Down, finger, points.front()});
    app_.Frame();
    // Even a stroke of 0 seconds has one move, so a click takes three frames: down, move, up.
    int frames = std::max(1, FramesFor(seconds));
    for (int k = 1; k <= frames; ++k) {
        engine::PointerQueue::Push(engine::PointerEvent{Type::Move, finger, Along(points, double(k) / frames)});
        app_.Frame();
    }
    // Without the lift no up event is sent, and the finger is still down when the command returns.
    if (lift) {
        engine::PointerQueue::Push(engine::PointerEvent{Type::Up, finger, points.back()});
        app_.Frame();
    }
}

void Driver::Touch(const Data& in, Data&) {
    const Data* list = in.Find("points");
    if (!list || !list->IsList() || list->Size() == 0) throw std::runtime_error("\"points\" must be [[x,y],...]");
    std::vector<Vec2> points;
    for (const Data& p : list->AsList()) {
        if (!p.IsList() || p.Size() != 2 || !p.AsList()[0].IsNumber() || !p.AsList()[1].IsNumber())
            throw std::runtime_error("each point is [x, y] in pixels from the top left");
        points.push_back(
            FromTopLeft({static_cast<float>(p.AsList()[0].AsDouble()), static_cast<float>(p.AsList()[1].AsDouble())}));
    }
    int finger = static_cast<int>(Number(in, "finger", 1));
    if (finger < 1 || finger > 10) throw std::runtime_error("\"finger\" must be from 1 to 10");
    Stroke(finger, points, Number(in, "seconds", 0.1), Flag(in, "lift", true));
}

// Presses the centre of the first control of that name, with finger 1.
void Driver::Click(const Data& in, Data&) {
    std::string name = Text(in, "object");
    for (const auto& c : engine::DriverHooks::Controls()) {
        if (c.name != name) continue;
        Stroke(1, {c.center}, 0, true);
        return;
    }
    throw std::runtime_error("no visible control \"" + name + "\"");
}

void Driver::Type(const Data& in, Data&) {
    if (!engine::DriverHooks::Type(Text(in, "text"))) throw std::runtime_error("no text field has the focus");
    app_.Frame();
}

// Plays the level's recorded gestures in order. An error partway does not undo the gestures
// already played.
void Driver::PlayGestures(bool winning) {
    std::vector<engine::DriverGesture> gestures;
    if (!engine::DriverHooks::Gestures(winning, gestures))
        throw std::runtime_error(winning ? "no level with recorded winning gestures is up"
                                         : "no level with recorded wrong gestures is up");
    for (const auto& g : gestures) {
        switch (g.kind) {
            case engine::DriverGesture::Kind::Wait:
                Frames(FramesFor(g.seconds));
                break;
            case engine::DriverGesture::Kind::Shake:
                engine::PointerQueue::Push(engine::DeviceEvent{engine::DeviceEvent::Type::Shake, {0, 0, 0}, 0});
                app_.Frame();
                break;
            case engine::DriverGesture::Kind::Touch: {
                // Looked up afresh for each touch, since the frames of the gestures before it may
                // have changed the camera. The points are turned into screen positions once,
                // before the stroke starts, and need no flip because they go to the pointer queue
                // as they are.
                engine::Camera* camera = engine::Camera::Main();
                if (!camera) throw std::runtime_error("no camera to aim the gestures with");
                // Stroke reads the first point, so a touch without points is passed over.
                if (g.points.empty()) break;
                std::vector<Vec2> screen;
                for (Vec2 p : g.points) screen.push_back(camera->WorldToScreen({p.x, p.y, 0}));
                Stroke(1, screen, g.seconds, true);
                break;
            }
        }
    }
}

void Driver::Solve(const Data&, Data&) { PlayGestures(true); }
void Driver::Miss(const Data&, Data&) { PlayGestures(false); }

void Driver::Shake(const Data&, Data&) {
    engine::PointerQueue::Push(engine::DeviceEvent{engine::DeviceEvent::Type::Shake, {0, 0, 0}, 0});
    app_.Frame();
}

// The frame after the call puts the events it records into this command's reply; the commands
// below do the same.
void Driver::Pause(const Data&, Data&) {
    app_.GetEngine().Pause(true);
    app_.Frame();
}

void Driver::Resume(const Data&, Data&) {
    app_.GetEngine().Pause(false);
    app_.Frame();
}

void Driver::LowMemory(const Data&, Data&) {
    app_.GetEngine().LowMemory();
    app_.Frame();
}

void Driver::Link(const Data& in, Data&) {
    app_.GetEngine().DeepLink(Text(in, "url"));
    app_.Frame();
}

// "up" is required, so the fallback passed to Flag is never used; the same goes for "fill" in Ads.
void Driver::Network(const Data& in, Data&) {
    engine::DriverHooks::SetNetwork(Flag(in, "up", true, true));
    app_.Frame();
}

void Driver::Ads(const Data& in, Data&) {
    engine::DriverHooks::SetAdsFill(Flag(in, "fill", true, true));
    app_.Frame();
}

// The three defaults come first, so a reply has a null level and empty lists where FillLook sets
// nothing, and a reader can count on the keys. Control positions are given from the top left, as
// Touch takes them.
void Driver::Look(const Data&, Data& out) {
    out.Set("level", Data());
    out.Set("views", Data::MakeList());
    out.Set("dialogs", Data::MakeList());
    engine::DriverHooks::FillLook(out);
    Data texts = Data::MakeList();
    for (auto& t : engine::DriverHooks::Texts()) texts.Push(t);
    out.Set("texts", std::move(texts));
    Data controls = Data::MakeList();
    for (auto& c : engine::DriverHooks::Controls()) {
        Vec2 p = ToTopLeft(c.center);
        controls.Push(Data(Data::Map{{"name", Data(c.name)}, {"x", Data(Rounded(p.x))}, {"y", Data(Rounded(p.y))}}));
    }
    out.Set("controls", std::move(controls));
}

void Driver::Screenshot(const Data& in, Data& out) {
    std::string path = Text(in, "path");
    if (!headless_) throw std::runtime_error("screenshots are taken by trickdoor-drive");
    // An empty text means that the picture was taken.
    if (auto error = headless_->Screenshot(path); !error.empty()) throw std::runtime_error(error);
    out.Set("path", path);
}

void Driver::Stats(const Data&, Data& out) {
    Data s = Data::MakeMap();
    s.Set("objects", static_cast<std::int64_t>(app_.GetEngine().GetWorld().ObjectCount()));
    // Tasks are the scheduler's pending ones and the running routines, added together.
    s.Set("tasks",
          static_cast<std::int64_t>(engine::Scheduler::Main().PendingCount() + engine::RoutineRunner::Main().Count()));
    s.Set("tweens", static_cast<std::int64_t>(engine::Tweens::ActiveCount()));
    s.Set("listeners", static_cast<std::int64_t>(engine::Broadcaster::ListenerCount()));
    s.Set("textures", static_cast<std::int64_t>(engine::LiveTextureCount()));
    out.Set("stats", std::move(s));
}

// Returns 0 at the end of input, 2 when the data folder cannot be held or the host fails, and 1
// for another exception. Options that end the run early bring their own code; a negative one means
// carry on.
int RunDriver(int argc, const char* const* argv) {
    app::ParseResult parsed = app::ParseOptions(argc, argv, true);
    if (parsed.exitCode >= 0) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const app::Options& o = parsed.options;
    if (auto held = app::HoldDataFolder("trickdoor-drive", o.dataDir); !held.empty()) {
        std::fprintf(stderr, "%s\n", held.c_str());
        return 2;
    }
    engine::Jobs::SetDeterministic(true);  // loads finish on the next frame, every run alike
    engine::Log::SetQuiet(true);           // stdout is the protocol's; lines go to the log file
    engine::HostOptions hostOptions;
    hostOptions.width = o.width;
    hostOptions.height = o.height;
    hostOptions.seed = o.seed;
    // The seed from the options is used even when it is their default.
    hostOptions.seedGiven = true;
    hostOptions.vsync = false;
    auto host = std::make_unique<engine::HeadlessHost>(hostOptions);
    // Taken before the pointer is moved into the app, which owns the host from then on; the host
    // itself stays where it is.
    engine::HeadlessHost& headless = *host;
    try {
        app::App app(o, std::move(host));
        // Declared after the app, so it is destroyed first and its hooks are gone before the app
        // is.
        Driver driver(app, headless);
        // Comes before Boot, so that the first reply includes the events of the boot.
        driver.StartRecording();
        app.Boot();
        std::string line;
        while (std::getline(std::cin, line)) {
            // A blank line gets no reply, so whoever counts replies should not count it.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::string reply = driver.Handle(line);
            std::fwrite(reply.data(), 1, reply.size(), stdout);
            std::fputc('\n', stdout);
            // The sender may wait for this reply before it writes the next command, so the reply
            // cannot be left in the buffer.
            std::fflush(stdout);
        }
        app.Quit();
        return 0;
    } catch (const engine::HostError& e) {
        std::fprintf(stderr, "trickdoor-drive: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trickdoor-drive: %s\n", e.what());
        return 1;
    }
}

}  // namespace driver
