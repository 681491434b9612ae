/*
 * Drives tweens by slot index: a made tween sits in a slot and in a step list, and each frame the
 * engine's hook walks that list, works off delays, starts tweens lazily, and turns elapsed time
 * into an eased value written to an object, a colour or a setter. Game code can run in the middle
 * of this through callbacks, getters and setters, and may grow the slot array or kill the tween at
 * hand. So methods hold an index and a generation, and look the slot up again after such a call.
 * Killing marks a slot dead; its record is released and its index reused after the walk, when the
 * list is compacted.
 */
#include "engine/tween/tween_system.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace engine {

// Lives in the engine's tween hook; when the engine drops it, the tweens of that engine go too,
// without a callback (the world is going as well).
struct TweenDetacher {
    ~TweenDetacher() { TweenSystem::Get().Reset(); }
};

namespace {

// Kept apart from Get so that IfAttached can look at the pointer without creating the system.
TweenSystem*& Instance() {
    static TweenSystem* instance = nullptr;
    return instance;
}

// In seconds: with a duration of 1, an elapsed time of 0.999995 already counts as the end of the
// loop.
constexpr float kTimeEpsilon = 1e-5f;
// Three cache lines: the two a playing tween's step reads and the one it rarely does.
static_assert(sizeof(TweenSystem::Slot) == 192);

Vec3 Xyz(const Vec4& v) { return {v.x, v.y, v.z}; }
Vec4 Xyz0(const Vec3& v) { return {v.x, v.y, v.z, 0}; }

// Brings an angle into the range above -180 up to and including 180. std::fmod keeps the sign of
// its input, hence both corrections: 350 becomes -10, -190 becomes 170, and -180 becomes 180.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Scrambles the bits so that neighbouring inputs give unrelated outputs. It keeps no state, so
// equal inputs give equal outputs, and it relies on unsigned arithmetic wrapping.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

using Callback = std::function<void()> TweenSystem::Extra::*;
// The position in this table fixes each callback's bit: onStart is 1, onUpdate 2, up to onKill at
// 16. The bits must fit the slot's 8-bit field, so there is room for eight entries at most.
constexpr Callback kCallbacks[] = {&TweenSystem::Extra::onStart, &TweenSystem::Extra::onUpdate,
                                   &TweenSystem::Extra::onStepComplete, &TweenSystem::Extra::onComplete,
                                   &TweenSystem::Extra::onKill};

/// The bit of `which` in a slot's callbacks.
std::uint8_t CallbackBit(Callback which) {
    for (std::size_t i = 0; i < std::size(kCallbacks); ++i)
        if (kCallbacks[i] == which) return static_cast<std::uint8_t>(1u << i);
    return 0;
}

/// A repeatable number in -1..1 for step `k` of a shake.
float Noise(std::uint64_t seed, std::uint64_t k, int axis) {
    // With axes 0 to 2, `k * 3 + axis` differs for each pair of step and axis: step 2, axis 1
    // gives 7, and no other pair does.
    auto bits = Mix(seed ^ Mix(k * 3 + static_cast<std::uint64_t>(axis)));
    // The shift leaves 24 bits, which a float holds exactly. Dividing by 2^23 gives 0 to just
    // under 2, so the result reaches -1 but stays just below 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

// Swings through `vibrato` half-waves that shrink linearly to nothing at t = 1. Elasticity scales
// just the backward swings: with vibrato 10, t = 0.05 gives 0.95 of the punch, and t = 0.15 gives
// -0.85 times the elasticity. At elasticity 0 it never passes behind the rest point.
Vec3 PunchOffset(Vec3 punch, float t, int vibrato, float elasticity) {
    float swing = std::sin(t * kPi * static_cast<float>(std::max(vibrato, 1)));
    if (swing < 0) swing *= std::clamp(elasticity, 0.0f, 1.0f);
    return punch * (swing * (1 - t));
}

Vec3 ShakeOffset(Vec3 strength, float t, float duration, const TweenSystem::Extra& x) {
    if (t >= 1) return Vec3(0);
    // Random points `vibrato` times a second, joined smoothly; the ends are still.
    float steps = std::max(1.0f, std::round(static_cast<float>(x.vibrato) * duration));
    // The whole part picks the segment and the fraction the place within it. With vibrato 10 over
    // 0.5 seconds there are 5 segments, so t = 0.5 gives 2.5: halfway between random points 2 and
    // 3.
    float at = t * steps;
    auto k = static_cast<std::uint64_t>(at);
    float f = at - static_cast<float>(k);
    f = f * f * (3 - 2 * f);
    Vec3 a, b;
    for (int i = 0; i < 3; ++i) {
        a[i] = k == 0 ? 0 : Noise(x.seed, k, i);
        b[i] = Noise(x.seed, k + 1, i);
    }
    // Without a fade the strength stays full until the last segment, then falls linearly to zero
    // so the target doesn't jump back. With 5 segments the fall begins at t = 0.8, and at t = 0.9
    // the factor is 0.5.
    float calm = x.fadeOut ? 1 - t : (t > 1 - 1 / steps ? (1 - t) * steps : 1);
    return (a + (b - a) * f) * strength * calm;
}

}  // namespace

TweenSystem& TweenSystem::Get() {
    if (!Instance()) Instance() = new TweenSystem();  // never freed: outlives every engine
    TweenSystem& s = *Instance();
    // With no engine running (objects torn down with their engine) tweens may still be made and
    // acted on; they never step, and go when the next engine takes the system.
    if (!s.attached_ && Engine::HasCurrent()) {
        s.Reset();
        s.Attach();
    }
    return s;
}

// Unlike Get, this neither creates nor attaches anything, so asking has no side effects.
TweenSystem* TweenSystem::IfAttached() {
    TweenSystem* s = Instance();
    return s && s->attached_ ? s : nullptr;
}

void TweenSystem::Attach() {
    Engine& engine = Engine::Current();
    // Shared, so that copies of the hook's lambda own one detacher between them and the reset
    // comes when the last copy goes.
    auto detacher = std::make_shared<TweenDetacher>();
    engine.Hook(Phase::Tweens, [detacher] {
        TweenSystem& s = *Instance();
        s.Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    // The system is never freed, so the world may hold it plainly.
    engine.GetWorld().onBeforeDestruction.Add(this, &TweenSystem::KillDying);
    attached_ = true;
}

// The generation counter is deliberately not rewound here: slots fill again from index 0, and a
// handle from before the reset must not match a new tween at the same index.
void TweenSystem::Reset() {
    slots_.clear();
    listed_.clear();
    free_.clear();
    liveCount_ = 0;
    thinned_ = false;
    attached_ = false;
}

// Takes a freed slot before growing the array. Growing may move every slot, so a Slot reference
// held across a call to this is no longer valid; keep the index instead. A negative duration
// becomes 0, which plays as an immediate end.
Tween TweenSystem::Make(Kind kind, Channel channel, const Referable& life, Vec4 to, float duration, std::uint8_t axes) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // Wipes what the slot's former tween left, such as its flags, loop count and callback bits.
    s = Slot{};
    s.generation = nextGeneration_++;
    // Generation 0 marks a handle to no tween, which Find rejects, so the counter skips it when it
    // wraps.
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    s.live = true;
    s.playing = true;
    s.listed = true;
    s.kind = kind;
    s.channel = channel;
    s.axes = axes;
    s.to = to;
    s.duration = duration < 0 ? 0 : duration;
    s.life = Ref<const Referable>(&life);
    s.key = s.life;
    // Only watched targets are counted when they end, and StillAlive relies on that count to
    // notice it.
    life.Watch();
    if (kind == Kind::Punch || kind == Kind::Shake || kind == Kind::Sequence) s.ease = Ease::Linear;
    listed_.push_back(index);
    ++liveCount_;
    return Tween(index, s.generation);
}

// Yields null for an empty handle, an index beyond the array (as after a reset), a slot since
// given to another tween, and a killed tween whose slot still waits to be recycled.
TweenSystem::Slot* TweenSystem::Find(const Tween& t) {
    if (t.generation_ == 0 || t.index_ >= slots_.size()) return nullptr;
    Slot& s = slots_[t.index_];
    return s.generation == t.generation_ && s.live ? &s : nullptr;
}

TweenSystem::Extra& TweenSystem::ExtraOf(Slot& s) {
    if (!s.extra) s.extra = std::make_unique<Extra>();
    return *s.extra;
}

void TweenSystem::SetCallback(Slot& s, Callback which, std::function<void()> f) {
    ExtraOf(s).*which = std::move(f);
    // The bit lets Fire skip the side record for callbacks that were never set. It stays on when
    // `f` is empty, so Fire also tests the function itself.
    s.callbacks |= CallbackBit(which);
}

void TweenSystem::SetKey(Slot& s, const Referable& target) {
    s.key = Ref<const Referable>(&target);
    target.Watch();
    // The remembered look was made with the former key and says nothing about the new one.
    s.seenAliveAt = 0;
}

bool TweenSystem::StillAlive(Slot& s) {
    // A target ends only by being destroyed or freed, and each watched one counts its end: while
    // the count stands, the targets are as they were at the last look.
    const std::uint64_t deaths = Referable::WatchedDeaths();
    if (s.seenAliveAt == deaths) return true;
    if (!Alive(s)) return false;
    s.seenAliveAt = deaths;
    return true;
}

// Both targets must still exist. When the key is the life target itself, as Make leaves it, one
// check is enough.
bool TweenSystem::Alive(const Slot& s) const { return s.life && (s.key == s.life || s.key); }

// ---- stepping

void TweenSystem::Prefetch(std::size_t i, std::size_t count) const {
    // A frame starts with cold caches: while one tween runs, the next ones' slots and targets
    // are asked for, so that their misses overlap.
    if (i + 2 < count) {
        const char* slot = reinterpret_cast<const char*>(&slots_[listed_[i + 2]]);
        __builtin_prefetch(slot);
        __builtin_prefetch(slot + 64);
    }
    if (i + 1 < count) {
        // The target's address is stored in the slot, so the target is fetched one tween ahead and
        // the slot two ahead: by now the slot was asked for a turn earlier.
        const Slot& next = slots_[listed_[i + 1]];
        __builtin_prefetch(next.object ? static_cast<const void*>(next.object) : next.color);
    }
}

// Walks by position and index, since tweens made by callbacks may reallocate both arrays. The list
// isn't shortened until the loop is over, so positions hold still while it runs.
void TweenSystem::Step(float dt, float unscaledDt) {
    stepping_ = true;
    const std::size_t count = listed_.size();  // tweens made during the step wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        Prefetch(i, count);
        const std::uint32_t index = listed_[i];
        Slot& s = slots_[index];
        if (!s.live || s.nested || !s.playing) continue;
        if (!StillAlive(s)) {
            Kill(index, false);
            continue;
        }
        const float d = (s.unscaled ? unscaledDt : dt) * s.timeScale;
        // With a scaled delta of zero, a tween on scaled time stands still, while one marked
        // unscaled goes on.
        if (d <= 0) continue;
        Advance(index, d);
    }
    stepping_ = false;
    Compact();
}

// Time beyond the delay isn't lost: with a delay of 0.5, 0.4 already waited and a step of 0.25,
// the tween moves by 0.15. Start runs only once the delay is over, so a start value read from the
// target is the one it has at that moment.
void TweenSystem::Advance(std::uint32_t index, float d) {
    Slot& s = slots_[index];
    if (s.delayElapsed < s.delay) {
        s.delayElapsed += d;
        if (s.delayElapsed < s.delay) return;
        d = s.delayElapsed - s.delay;
        s.delayElapsed = s.delay;
    }
    if (!s.started && !Start(index)) return;
    MoveBy(index, d);
}

// Plays `d` seconds, crossing as many loop ends as fit. With duration 1, 3 loops, elapsed 0.9 and
// d = 1.3, it ends two loops, fires onStepComplete twice, and shows the third loop at 0.2 with a
// single onUpdate. After each call that may run game code, the generation check stops work on a
// tween that has gone.
void TweenSystem::MoveBy(std::uint32_t index, float d) {
    const std::uint32_t generation = slots_[index].generation;
    Slot* s = &slots_[index];
    if (s->duration <= 0) {
        // Nothing to play: show the end. Endless loops of nothing simply hold it.
        s->elapsed = 0;
        // Render takes the direction from the loop count, so the final loop must be set first: a
        // yoyo of 2 loops ends back on its start value.
        s->completedLoops = s->loops < 0 ? 0 : s->loops - 1;
        s->elapsed = s->duration;
        Render(index);
        if (!Same(index, generation)) return;
        if (slots_[index].loops >= 0) Finish(index);
        return;
    }
    s->elapsed += d;
    // Frame times summed in floats fall a hair short of round durations; that hair is the end.
    while (s->elapsed + kTimeEpsilon >= s->duration) {
        // A negative loop count means endless, so no loop is the last.
        const bool last = s->loops >= 0 && s->completedLoops + 1 >= s->loops;
        const float carry = std::max(s->elapsed - s->duration, 0.0f);
        s->elapsed = s->duration;
        Render(index);  // every loop ends exactly on its end value
        if (!Same(index, generation)) return;
        if (last) {
            Fire(index, &Extra::onUpdate);
            if (Same(index, generation)) Finish(index);
            return;
        }
        s = &slots_[index];
        ++s->completedLoops;
        s->elapsed = carry;
        // The new loop is set up before onStepComplete fires, so the callback finds the tween
        // already in it.
        BeginLoop(index);
        if (!Same(index, generation)) return;
        Fire(index, &Extra::onStepComplete);
        if (!Same(index, generation)) return;
        s = &slots_[index];
    }
    Render(index);
    if (Same(index, generation)) Fire(index, &Extra::onUpdate);
}

bool TweenSystem::Start(std::uint32_t index) {
    const std::uint32_t generation = slots_[index].generation;
    // Marked before the getter runs, so that a Complete or Goto made from inside it doesn't start
    // the tween a second time.
    slots_[index].started = true;
    // A getter is the game's code and may make tweens, so the slot is looked up after it.
    const Kind kind = slots_[index].kind;
    Vec4 current(0);
    if (kind != Kind::Sequence && !(kind == Kind::Value && slots_[index].fromSet)) current = Read(slots_[index]);
    if (!Same(index, generation)) return false;
    Slot& s = slots_[index];
    if (s.kind == Kind::Value) {
        if (!s.fromSet) s.from = current;
        for (int i = 0; i < 4; ++i) {
            // A component outside the mask ends where it starts, so its change is zero. With only
            // x set, relative by 3, from (2, 5) leads to (5, 5).
            if (!(s.axes & (1 << i)))
                s.to[i] = s.from[i];
            else if (s.relative)
                s.to[i] += s.from[i];
        }
        // Fast rotation takes the short way round: from 10 to 350 the difference of 340 wraps to
        // -20, and the end becomes -10. Relative turns wrap too, so 270 plays as -90.
        if ((s.channel == Channel::Euler || s.channel == Channel::LocalEuler) && s.rotateMode == RotateMode::Fast)
            for (int i = 0; i < 3; ++i) s.to[i] = s.from[i] + WrapDegrees(s.to[i] - s.from[i]);
        s.change = s.to - s.from;
    } else if (s.kind == Kind::Path) {
        Extra& x = ExtraOf(s);
        s.from = current;
        std::vector<Vec3> points;
        points.reserve(x.waypoints.size() + 1);
        // The path begins at the target's present position, so it doesn't jump to the first
        // waypoint.
        points.push_back(Xyz(s.from));
        for (Vec3 p : x.waypoints) points.push_back(s.relative ? Xyz(s.from) + p : p);
        x.path.Build(std::move(points), x.pathOptions.type, x.pathOptions.resolution);
    } else if (s.kind != Kind::Sequence) {
        s.from = current;
    }
    if (s.speedBased && s.kind != Kind::Sequence) {
        // Until here the duration held a speed: moving x from 0 to 10 at speed 5 gives 2 seconds.
        // The flag is then cleared, as dividing again would treat those seconds as a speed.
        float distance = s.kind == Kind::Path ? s.extra->path.Length()
                         : (s.channel == Channel::Alpha || s.channel == Channel::Setter) && s.axes == 1
                             ? std::fabs(s.change.x)
                             : glm::length(s.change);
        s.duration = s.duration > 0 ? distance / s.duration : 0;
        s.speedBased = false;
    }
    Fire(index, &Extra::onStart);
    return Same(index, generation);
}

// Incremental values go on from where they ended: 0 to 10 is followed by 10 to 20. Yoyo needs
// nothing here, because Render mirrors the odd loops and a sequence simply plays backwards from
// its end.
void TweenSystem::BeginLoop(std::uint32_t index) {
    Slot& s = slots_[index];
    if (s.loopType == LoopType::Incremental && s.kind == Kind::Value) {
        s.from += s.change;
        s.to += s.change;
    } else if (s.kind == Kind::Sequence && s.loopType != LoopType::Yoyo) {
        // From the start again: every placed tween back to its start, the last placed first.
        RewindChildren(index);
        ResetChildren(index);
    }
}

void TweenSystem::Render(std::uint32_t index) {
    Slot& s = slots_[index];
    float raw = s.duration > 0 ? s.elapsed / s.duration : 1;
    // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd loop
    // shows what three quarters of an even one does.
    if (s.loopType == LoopType::Yoyo && (s.completedLoops & 1)) raw = 1 - raw;
    const float e = Evaluate(s.ease, raw, s.overshoot, s.period);
    switch (s.kind) {
        case Kind::Value:
            Write(s, s.from + s.change * e);
            break;
        case Kind::Path: {
            const Extra& x = *s.extra;
            Vec3 p = x.path.At(e);
            Write(s, Xyz0(p));
            if (x.pathOptions.orientToPath && s.object) {
                Vec3 dir = x.path.Direction(e);
                // Where the path has no direction in the plane, the last rotation is kept.
                // Otherwise the object's x axis is turned along the path: direction (0, 1) gives
                // 90 degrees about z, with x and y rotation set to 0.
                if (dir.x != 0 || dir.y != 0) {
                    float z = std::atan2(dir.y, dir.x) * 180 / kPi;
                    if (x.pathOptions.local) {
                        s.object->SetLocalRotation(QuatFromEuler({0, 0, z}));
                    } else {
                        s.object->SetRotation(QuatFromEuler({0, 0, z}));
                    }
                }
            }
            break;
        }
        case Kind::Punch:
            // The offset is added to the value read at the start, never to the current one, so
            // offsets don't pile up over the frames.
            Write(s, s.from + Xyz0(PunchOffset(Xyz(s.to), e, s.extra->vibrato, s.extra->elasticity)));
            break;
        case Kind::Shake:
            Write(s, s.from + Xyz0(ShakeOffset(Xyz(s.to), e, s.duration, *s.extra)));
            break;
        case Kind::Sequence:
            SequenceGoto(index, e * s.duration);
            break;
    }
}

// The layout must match Write: vectors use x, y and z, and alpha alone sits in x. A setter without
// a getter starts from zero.
Vec4 TweenSystem::Read(Slot& s) {
    switch (s.channel) {
        case Channel::Position:
            return Xyz0(s.object->Position());
        case Channel::LocalPosition:
            return Xyz0(s.object->LocalPosition());
        case Channel::LocalScale:
            return Xyz0(s.object->LocalScale());
        case Channel::Euler:
            return Xyz0(s.object->EulerAngles());
        case Channel::LocalEuler:
            return Xyz0(s.object->LocalEulerAngles());
        case Channel::Alpha:
            return {s.color->TweenColor().a, 0, 0, 0};
        case Channel::Tint: {
            Color c = s.color->TweenColor();
            return {c.r, c.g, c.b, c.a};
        }
        case Channel::Setter:
            return s.extra && s.extra->get ? s.extra->get() : Vec4(0);
        case Channel::None:
            break;
    }
    return Vec4(0);
}

// Position and scale components outside the mask are read afresh and written back, so something
// else may move y while this tween moves x. Rotations are written whole, their unmasked angles
// being those read at the start.
void TweenSystem::Write(Slot& s, const Vec4& v) {
    auto masked = [&](Vec3 current) {
        for (int i = 0; i < 3; ++i)
            if (s.axes & (1 << i)) current[i] = v[i];
        return current;
    };
    const bool all = (s.axes & 7) == 7;
    switch (s.channel) {
        case Channel::Position:
            s.object->SetPosition(all ? Xyz(v) : masked(s.object->Position()));
            break;
        case Channel::LocalPosition:
            s.object->SetLocalPosition(all ? Xyz(v) : masked(s.object->LocalPosition()));
            break;
        case Channel::LocalScale:
            s.object->SetLocalScale(all ? Xyz(v) : masked(s.object->LocalScale()));
            break;
        case Channel::Euler:
            s.object->SetRotation(QuatFromEuler(Xyz(v)));
            break;
        case Channel::LocalEuler:
            s.object->SetLocalRotation(QuatFromEuler(Xyz(v)));
            break;
        case Channel::Alpha:
            // Only alpha is replaced in the current colour, so red, green and blue may change
            // meanwhile.
            s.color->SetTweenColor(s.color->TweenColor().WithAlpha(v.x));
            break;
        case Channel::Tint:
            s.color->SetTweenColor({v.x, v.y, v.z, v.w});
            break;
        case Channel::Setter:
            s.extra->set(v);
            break;  // the record outlives the call (freed between steps)
        case Channel::None:
            break;
    }
}

void TweenSystem::Finish(std::uint32_t index) {
    const std::uint32_t generation = slots_[index].generation;
    {
        Slot& s = slots_[index];
        s.complete = true;
        s.playing = false;
    }
    Fire(index, &Extra::onComplete);
    if (!Same(index, generation)) return;
    // Awaiting code gets its true before the automatic kill below, which would otherwise report
    // false. The completion is copied out because the resumed code may change the slot array.
    if (Slot& s = slots_[index]; s.extra && s.extra->ended) {
        Completion<bool> ended = *s.extra->ended;
        ended.TrySetResult(true);  // resumes the awaiting code now
        if (!Same(index, generation)) return;
    }
    Slot& s = slots_[index];
    // A nested tween stays alive after finishing, since its sequence may rewind and play it again.
    if (s.autoKill && !s.nested) Kill(index, false);
}

void TweenSystem::Fire(std::uint32_t index, Callback which) {
    if (!(slots_[index].callbacks & CallbackBit(which))) return;
    // The record lives on the heap, so this pointer stays valid even if the callback makes tweens
    // and the slots move.
    Extra* x = slots_[index].extra.get();
    if (!x || !(x->*which)) return;
    // Taken out while it runs, so it may replace itself; the record stays until between steps.
    auto f = std::move(x->*which);
    // A standard exception from game code is logged here, so it doesn't cut short the step of the
    // remaining tweens.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    if (!(x->*which)) x->*which = std::move(f);
}

// ---- control

void TweenSystem::Kill(std::uint32_t index, bool complete) {
    const std::uint32_t generation = slots_[index].generation;
    if (!slots_[index].live) return;
    if (complete && !slots_[index].complete) {
        Slot& s = slots_[index];
        s.autoKill = false;  // this kill goes on below
        Complete(index);
        if (!Same(index, generation)) return;
    }
    Slot& s = slots_[index];
    // Marked dead before any callback runs, so a second kill from onKill returns at once. The
    // children, onKill and the awaiting code follow in that order.
    s.live = false;
    s.playing = false;
    --liveCount_;
    thinned_ = true;
    // Compact drops nested tweens from the list, yet it frees only what it finds there, so such a
    // tween is listed again.
    if (!s.listed) {
        s.listed = true;  // recycled at the end of the step
        listed_.push_back(index);
    }
    if (s.kind == Kind::Sequence && s.extra) {
        // The generation is compared because a child may have been killed earlier and its slot
        // given to another tween.
        for (const SequenceEntry& e : s.extra->entries)
            if (!e.callback && Same(e.index, e.generation)) Kill(e.index, false);
    }
    Fire(index, &Extra::onKill);
    if (Extra* x = slots_[index].extra.get(); x && x->ended) {
        Completion<bool> ended = *x->ended;
        ended.TrySetResult(false);
    }
}

// Jumps to the end of the final loop, skipping any delay; passed loops fire no onStepComplete. An
// endless tween ends with its current loop. An incremental one is shifted by the loops it skips: 0
// to 10 with 3 loops, completed in the first, ends on 30.
void TweenSystem::Complete(std::uint32_t index) {
    const std::uint32_t generation = slots_[index].generation;
    Slot& s = slots_[index];
    if (!s.live || s.complete) return;
    if (!s.started) {
        s.delayElapsed = s.delay;
        if (!Start(index)) return;
    }
    Slot& t = slots_[index];
    const int last = t.loops < 0 ? t.completedLoops : std::max(t.loops, 1) - 1;
    if (t.loopType == LoopType::Incremental && t.kind == Kind::Value) {
        t.from += t.change * static_cast<float>(last - t.completedLoops);
        t.to = t.from + t.change;
    }
    t.completedLoops = last;
    t.elapsed = t.duration;
    Render(index);
    if (!Same(index, generation)) return;
    Fire(index, &Extra::onUpdate);
    if (Same(index, generation)) Finish(index);
}

// `seconds` counts from the end of the delay, over all loops. With duration 2 and 3 loops, 5 lands
// in the third loop at 1; 6 would be a fourth loop, so it is held at the third loop's end and
// finishes the tween.
void TweenSystem::Goto(std::uint32_t index, float seconds, bool andPlay) {
    const std::uint32_t generation = slots_[index].generation;
    Slot& s = slots_[index];
    s.delayElapsed = s.delay;
    if (!s.started && !Start(index)) return;
    Slot& t = slots_[index];
    const int loops = t.loops < 0 ? 0x7fffffff : std::max(t.loops, 1);
    seconds = std::max(seconds, 0.0f);
    int loop = t.duration > 0 ? static_cast<int>(seconds / t.duration) : loops - 1;
    if (loop >= loops) loop = loops - 1;
    if (t.loopType == LoopType::Incremental && t.kind == Kind::Value) {
        t.from += t.change * static_cast<float>(loop - t.completedLoops);
        t.to = t.from + t.change;
    }
    if (t.kind == Kind::Sequence && loop != t.completedLoops) {
        RewindChildren(index);
        ResetChildren(index);
        if (!Same(index, generation)) return;
    }
    Slot& t2 = slots_[index];
    t2.completedLoops = loop;
    t2.elapsed = std::min(seconds - static_cast<float>(loop) * t2.duration, t2.duration);
    t2.complete = false;
    t2.playing = andPlay;
    Render(index);
    if (!Same(index, generation)) return;
    Slot& u = slots_[index];
    if (u.loops >= 0 && u.completedLoops == loops - 1 && u.elapsed >= u.duration) Finish(index);
}

// A started tween keeps its start value and doesn't fire onStart again. Incremental shifts are
// undone: after two loops of 10, a start of 20 returns to 0. The start value is shown at once,
// even if the delay is to run again.
void TweenSystem::Restart(std::uint32_t index, bool includeDelay, bool play) {
    Slot& s = slots_[index];
    s.delayElapsed = includeDelay ? 0 : s.delay;
    s.complete = false;
    if (s.started) {
        if (s.loopType == LoopType::Incremental && s.kind == Kind::Value) {
            s.from -= s.change * static_cast<float>(s.completedLoops);
            s.to = s.from + s.change;
        }
        s.completedLoops = 0;
        s.elapsed = 0;
        if (s.kind == Kind::Sequence) {
            RewindChildren(index);
            ResetChildren(index);
        } else {
            Render(index);
        }
    }
    slots_[index].playing = play;
}

void TweenSystem::KillAll(bool complete) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].live && !slots_[i].nested) Kill(i, complete);
}

// The count is taken beforehand, so slots appended by `f` aren't visited. The slot reference isn't
// used after `f`, which may move the array.
int TweenSystem::ForKey(const Referable& key, const std::function<void(std::uint32_t)>& f) {
    int n = 0;
    const std::size_t count = slots_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        const Slot& s = slots_[i];
        if (!s.live || s.nested || s.key != &key) continue;
        ++n;
        f(i);
    }
    return n;
}

// Callers asking about the same tween share one completion, made on first demand.
Completion<bool> TweenSystem::EndedOf(std::uint32_t index) {
    Extra& x = ExtraOf(slots_[index]);
    if (!x.ended) x.ended.emplace();
    return *x.ended;
}

void TweenSystem::KillDying() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (!s.live) continue;
        // Alive comes first, because the other two checks reach through the references and need
        // the targets to exist. Nested tweens are included, as their own target may be dying while
        // the sequence's is not.
        const bool dying = !Alive(s) || s.life->IsDying() || s.key->IsDying();
        if (dying) Kill(i, false);
    }
}

// Packs the list in place and keeps its order: from 4, 7, 9 with 7 killed, it leaves 4, 9 and puts
// 7 up for reuse. If nothing was killed or nested since the last time, the walk is skipped.
void TweenSystem::Compact() {
    if (!thinned_) return;
    thinned_ = false;
    std::size_t out = 0;
    for (std::uint32_t index : listed_) {
        Slot& s = slots_[index];
        if (s.live && !s.nested) {
            listed_[out++] = index;
        } else if (!s.live) {
            // Released only here, after the step's walk, because a callback or setter stored in
            // the record may have been what killed the tween.
            s.extra.reset();
            s.life.Reset();
            s.key.Reset();
            s.listed = false;
            free_.push_back(index);
        } else {
            s.listed = false;  // a live tween inside a sequence: the sequence steps it
        }
    }
    listed_.resize(out);
}

}  // namespace engine
