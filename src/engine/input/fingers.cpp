/*
 * Turns the host's queued pointer and device events into fingers, gestures, shakes and selections,
 * once per engine step. The functions of Fingers and DeviceMotion share one process-wide tracker,
 * which Tracker() attaches to the current engine on first use; a hook on that engine then runs
 * Step. Step ages the fingers, applies the events and looks for shakes before it raises the finger
 * events, so their handlers see positions already settled for the frame. A lifted finger stays
 * listed until the next Step begins.
 */
#include "engine/input/fingers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/motion.h"
#include "engine/input/pointer_events.h"
#include "engine/input/selectable.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace engine {

/// The fingers of the running engine, and its step.
class FingerTracker {
public:
    Event<const Finger&> down, update, up, tap, swipe;
    Event<> shaken;
    std::vector<std::shared_ptr<Finger>> fingers;
    FingerSettings settings;
    std::function<bool(Vec2)> overControls;
    Vec3 acceleration{0, 0, -1};
    float jolt = 0;  // seconds of shake reading left
    bool focusLost = false;

    bool attached = false;

    void Step(float dt);
    void OnFocus(bool focused) {
        // Regaining focus does not clear the flag, so losing and regaining it between two steps
        // still ends the fingers.
        if (!focused) focusLost = true;
    }
    /// Forgets the engine that went: its fingers, handlers and settings.
    void Reset() {
        down.Clear();
        update.Clear();
        up.Clear();
        tap.Clear();
        swipe.Clear();
        shaken.Clear();
        fingers.clear();
        settings = {};
        overControls = {};
        acceleration = {0, 0, -1};
        jolt = 0;
        focusLost = false;
        attached = false;
    }

private:
    Finger* Touching(int index);
    void Apply(const PointerEvent& e);
    void End(Finger& f, Vec2 raw, bool cancelled);
    Vec2 Inside(Vec2 p, bool& outside) const;
    void TrackShake(Finger& f, float dt);
    void Shake();
    void Classify(Finger& f) const;
    void SelectUnder(const Finger& f);
    void Raise(Event<const Finger&>& event, Finger& f);
};

namespace {

FingerTracker& State() {
    static FingerTracker* tracker = new FingerTracker();  // never freed: outlives every engine
    return *tracker;
}

// Lives in the engine's fingers hook: when the engine drops it, its fingers go too.
struct Detacher {
    ~Detacher() { State().Reset(); }
};

FingerTracker& Tracker() {
    Fingers::Attach();
    return State();
}

}  // namespace

// ---- the step

Finger* FingerTracker::Touching(int index) {
    // Searches newest first and skips lifted fingers, since a lifted one with the same index may
    // still be listed this frame.
    for (auto it = fingers.rbegin(); it != fingers.rend(); ++it)
        if ((*it)->index == index && (*it)->down) return it->get();
    return nullptr;
}

Vec2 FingerTracker::Inside(Vec2 p, bool& outside) const {
    const Camera* camera = Camera::Main();
    const float w = camera ? static_cast<float>(camera->WindowWidth()) : kReferenceWidth * kPixelsPerUnit;
    const float h = camera ? static_cast<float>(camera->WindowHeight()) : kReferenceHeight * kPixelsPerUnit;
    // The edge itself counts as inside: with w 1080, x = 1080 is inside, while x = 1100 is outside
    // and is clamped to 1080.
    outside = p.x < 0 || p.y < 0 || p.x > w || p.y > h;
    return {std::clamp(p.x, 0.0f, w), std::clamp(p.y, 0.0f, h)};
}

void FingerTracker::End(Finger& f, Vec2 raw, bool cancelled) {
    bool outside = false;
    f.screenPosition = Inside(raw, outside);
    f.releasedOutside = outside;
    f.cancelled = cancelled;
    f.down = false;
    f.up = true;
}

void FingerTracker::Apply(const PointerEvent& e) {
    Finger* f = Touching(e.id);
    switch (e.type) {
        case PointerEvent::Type::Down: {
            if (f) End(*f, f->screenPosition, true);  // its lift was lost: it can't tap or swipe
            auto made = std::make_shared<Finger>();
            bool outside = false;
            made->index = e.id;
            // All three positions start equal, so a new finger has no delta until a Move is
            // applied.
            made->screenPosition = made->startScreenPosition = made->lastScreenPosition = Inside(e.position, outside);
            made->down = true;
            made->downThisFrame_ = true;
            // Decided once, at touch down; sliding on or off a control later does not change it.
            made->startedOverGui = Fingers::IsOverControls(made->screenPosition);
            fingers.push_back(std::move(made));
            break;
        }
        case PointerEvent::Type::Move: {
            if (!f) return;  // a hovering mouse
            bool outside = false;
            f->screenPosition = Inside(e.position, outside);
            break;
        }
        case PointerEvent::Type::Up:
            if (f) End(*f, e.position, false);
            break;
        case PointerEvent::Type::Cancel:
            if (f) End(*f, e.position, true);
            break;
    }
}

void FingerTracker::Shake() {
    // Sets the time rather than adding to it, so a second shake restarts the reading.
    jolt = DeviceMotion::kShakeSeconds;
    shaken.Invoke();
}

void FingerTracker::TrackShake(Finger& f, float dt) {
    if (dt <= 0 || !f.down) return;
    const Vec2 d = f.ScreenDelta() * Fingers::ScalingFactor();
    const int axis = std::fabs(d.x) >= std::fabs(d.y) ? 0 : 1;
    // Slow frames return before the stroke's axis and sign are updated, so a pause at the turning
    // point does not hide the reversal.
    if (std::fabs(d[axis]) / dt < settings.shakeSpeed) return;
    const int sign = d[axis] > 0 ? 1 : -1;
    if (axis == f.shakeAxis_ && sign != f.shakeSign_) {
        // Reversals are stored as finger ages in a small ring, where 0 marks an empty slot.
        f.reversals_[static_cast<std::size_t>(f.reversalNext_)] = f.age;
        f.reversalNext_ = (f.reversalNext_ + 1) % static_cast<int>(f.reversals_.size());
        int recent = 0;
        for (float at : f.reversals_)
            if (at > 0 && f.age - at <= settings.shakeWindow) ++recent;
        if (recent >= settings.shakeReversals) {
            // Emptied so that the next shake needs a full set of new reversals.
            f.reversals_.fill(0);
            Shake();
        }
    }
    f.shakeAxis_ = axis;
    f.shakeSign_ = sign;
}

void FingerTracker::Classify(Finger& f) const {
    if (f.cancelled) return;
    const float scale = Fingers::ScalingFactor();
    const float moved = glm::length(f.SwipeScreenDelta()) * scale;
    // Measures just the last tapThreshold seconds, so a long, slow drag that ends in a quick flick
    // is still a swipe. For a finger younger than that, PositionAgo returns the start and this
    // equals `moved`.
    const float flick = glm::length(f.screenPosition - f.PositionAgo(settings.tapThreshold)) * scale;
    // Tap and swipe exclude each other, and a long, still press is neither. A finger lifted
    // outside the window cannot tap but can swipe.
    if (!f.releasedOutside && f.age <= settings.tapThreshold && moved < settings.swipeThreshold)
        f.tap = true;
    else if (flick >= settings.swipeThreshold)
        f.swipe = true;
}

void FingerTracker::SelectUnder(const Finger& f) {
    if (f.startedOverGui) return;
    const Ray ray = f.GetRay();
    Selectable* best = nullptr;
    float nearest = 0;
    auto list = Selectable::Enabled();  // selecting may enable or disable others
    for (Selectable* s : list) {
        float distance = 0;
        if (!s->IsActiveAndEnabled() || !s->HitBy(ray, distance)) continue;
        if (!best || distance <= nearest) {  // of equals, the one enabled last is on top
            best = s;
            nearest = distance;
        }
    }
    // A touch that hits nothing leaves the current selection as it is.
    if (best) best->Select(f);
}

void FingerTracker::Raise(Event<const Finger&>& event, Finger& f) {
    // An exception from a handler is logged here, so the step goes on to its remaining fingers and
    // events.
    try {
        event.Invoke(f);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void FingerTracker::Step(float dt) {
    std::erase_if(fingers, [](const std::shared_ptr<Finger>& f) { return f->up; });
    for (auto& f : fingers) {
        // Must come before the events are applied: several moves in one frame then add up to a
        // single delta from the previous frame's position.
        f->lastScreenPosition = f->screenPosition;
        f->age += dt;
        f->downThisFrame_ = false;
    }
    // A touch and its lift may arrive in the same batch. The finger then has both downThisFrame_
    // and up set, and gets its down, update and up events in this one step.
    for (const PointerEvent& e : PointerQueue::Take()) Apply(e);
    // Runs after the pointer events, so a finger that came down in this same batch is cancelled
    // too.
    if (focusLost) {
        for (auto& f : fingers)
            if (f->down) End(*f, f->screenPosition, true);
        focusLost = false;
    }
    // Counted down before new shakes are read, so a shake in this frame keeps its full time.
    jolt = std::max(jolt - dt, 0.0f);
    for (const DeviceEvent& e : PointerQueue::TakeDevice()) {
        if (e.type == DeviceEvent::Type::Acceleration) acceleration = e.acceleration;
        if (e.type == DeviceEvent::Type::Shake) Shake();
    }
    for (auto& f : fingers) {
        // Fingers lifted this frame are recorded too, before Classify asks for their past
        // positions.
        f->Record();
        TrackShake(*f, dt);
    }

    auto snapshot = fingers;  // handlers run against this frame's fingers
    for (auto& f : snapshot) {
        if (!f->downThisFrame_) continue;
        // Selection comes first, so handlers of `down` already see what the finger selected.
        SelectUnder(*f);
        Raise(down, *f);
    }
    for (auto& f : snapshot) Raise(update, *f);
    for (auto& f : snapshot) {
        if (!f->up) continue;
        // Sets the tap and swipe flags before `up` is raised, so handlers of `up` can read them.
        Classify(*f);
        Raise(up, *f);
        if (f->tap) Raise(tap, *f);
        if (f->swipe) Raise(swipe, *f);
        // Deselecting waits until tap and swipe have been raised, so their handlers run before the
        // selection is released. The list is copied because Deselect may change which selectables
        // are enabled.
        for (Selectable* s : std::vector<Selectable*>(Selectable::Enabled()))
            if (s->deselectOnUp && s->SelectingFinger() == f.get()) s->Deselect();
    }
}

// ---- the facade

void Fingers::Attach() {
    FingerTracker& tracker = State();
    if (tracker.attached || !Engine::HasCurrent()) return;  // torn down with its engine: nothing comes
    Engine& engine = Engine::Current();
    // Reset also clears `attached`, so the flag must be set after it.
    tracker.Reset();
    tracker.attached = true;
    // What the host queued before anyone listened is stale: a lift seen without its touch.
    PointerQueue::Take();
    PointerQueue::TakeDevice();
    // Shared so that copies of the hook's callable hold one Detacher: Reset runs when the last
    // copy goes, not with each copy.
    auto detacher = std::make_shared<Detacher>();
    // Unscaled time keeps finger ages and tap timing in real seconds when the game's time is
    // slowed.
    engine.Hook(Phase::Fingers, [detacher] { State().Step(Time::UnscaledDeltaTime()); });
    engine.onFocus.Add(&tracker, &FingerTracker::OnFocus);
}

Event<const Finger&>& Fingers::FingerDown() { return Tracker().down; }
Event<const Finger&>& Fingers::FingerUpdate() { return Tracker().update; }
Event<const Finger&>& Fingers::FingerUp() { return Tracker().up; }
Event<const Finger&>& Fingers::FingerTap() { return Tracker().tap; }
Event<const Finger&>& Fingers::FingerSwipe() { return Tracker().swipe; }

const std::vector<std::shared_ptr<Finger>>& Fingers::All() { return Tracker().fingers; }

const Finger* Fingers::Find(int index) {
    const auto& list = Tracker().fingers;
    for (auto it = list.rbegin(); it != list.rend(); ++it)  // a finger down again outranks its lifted self
        if ((*it)->index == index) return it->get();
    return nullptr;
}

std::shared_ptr<const Finger> Fingers::Share(const Finger& finger) {
    for (auto& f : Tracker().fingers)
        if (f.get() == &finger) return f;
    // The finger has already left the list, so there is no ownership to share.
    return nullptr;
}

FingerSettings& Fingers::Settings() { return Tracker().settings; }

float Fingers::ScalingFactor() {
    const FingerSettings& s = Tracker().settings;
    // A known screen density takes precedence over the window's height.
    if (s.screenDpi > 0) return s.referenceDpi / s.screenDpi;
    const Camera* camera = Camera::Main();
    constexpr float kReferenceWindowHeight = 960;
    const float height = camera ? static_cast<float>(camera->WindowHeight()) : kReferenceWindowHeight;
    // A window 1920 pixels high gives 960 / 1920 = 0.5, so a 200 pixel movement counts as 100
    // against the thresholds.
    return height > 0 ? kReferenceWindowHeight / height : 1.0f;
}

void Fingers::SetControlsTest(std::function<bool(Vec2)> test) { Tracker().overControls = std::move(test); }

bool Fingers::IsOverControls(Vec2 screen) {
    const auto& test = Tracker().overControls;
    // With no test set, no point counts as over a control.
    return test && test(screen);
}

Vec3 DeviceMotion::Acceleration() {
    FingerTracker& t = Tracker();
    // While a shake lasts, its fixed reading replaces the device's last acceleration, which is
    // kept and returns afterwards.
    return t.jolt > 0 ? kShakeReading : t.acceleration;
}

Event<>& DeviceMotion::Shaken() { return Tracker().shaken; }

}  // namespace engine
