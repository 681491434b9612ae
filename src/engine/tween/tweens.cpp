/*
 * Turns each call into a record in the TweenSystem and returns a handle to it. A maker calls Make
 * with a kind, a channel, the target, an end value packed into a Vec4 and a bit mask of the
 * components in use, then fills in what Make doesn't take through Find and ExtraOf. The system
 * reads the start value later, when the tween starts, so makers leave it alone. The calls that act
 * by target go through IfAttached instead of Get, and do nothing when it gives null.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_system.h"

namespace engine {
namespace {

using Kind = TweenSystem::Kind;
using Channel = TweenSystem::Channel;

// One bit per component, so masks add up: x and y are 1 + 2 = 3, x, y and z are 7, and all four
// are 0xF, as the colour tweens pass.
constexpr std::uint8_t kX = 1, kY = 2, kZ = 4, kXyz = 7;

// The fourth component is filler; callers pair it with kXyz or a narrower mask, which leaves it
// out.
Vec4 V4(Vec3 v) { return {v.x, v.y, v.z, 0}; }

// Shared by the makers that drive an object's transform. `axes` marks which components of `to`
// count: MoveY(o, 5, d) passes {0, 5, 0} with kY, so the zeros are placeholders, not ends for x
// and z.
Tween Transform(Object& o, Channel channel, Vec3 to, float duration, std::uint8_t axes, Kind kind = Kind::Value) {
    TweenSystem& system = TweenSystem::Get();
    Tween t = system.Make(kind, channel, o, V4(to), duration, axes);
    // This is a plain pointer that keeps nothing alive. It relies on `o` also being the tween's
    // target, since a tween is killed along with its target.
    system.Find(t)->object = &o;
    return t;
}

// Sets the mode after the record exists, which is early enough because the start angles are read
// only when the tween starts. The mode matters for large angles: 360 about z is a whole turn with
// FastBeyond360, while Fast turns an axis by at most 180.
Tween Rotation(Object& o, Channel channel, Vec3 euler, float duration, RotateMode mode, std::uint8_t axes) {
    Tween t = Transform(o, channel, euler, duration, axes);
    TweenSystem::Get().Find(t)->rotateMode = mode;
    return t;
}

// The end value slot holds the size of the blow here, not a place to arrive at, since a punch ends
// where it began.
Tween Punch(Object& o, Channel channel, Vec3 punch, float duration, int vibrato, float elasticity) {
    Tween t = Transform(o, channel, punch, duration, kXyz, Kind::Punch);
    TweenSystem& system = TweenSystem::Get();
    auto& x = system.ExtraOf(*system.Find(t));
    x.vibrato = vibrato;
    x.elasticity = elasticity;
    return t;
}

// As with Punch, the end value slot carries the strength per axis. The caller supplies the seed,
// so equal seeds mean equal input for the random motion.
Tween Shake(Object& o, Channel channel, float duration, Vec3 strength, int vibrato, bool fadeOut, std::uint64_t seed) {
    Tween t = Transform(o, channel, strength, duration, kXyz, Kind::Shake);
    TweenSystem& system = TweenSystem::Get();
    auto& x = system.ExtraOf(*system.Find(t));
    x.vibrato = vibrato;
    x.fadeOut = fadeOut;
    x.seed = seed;
    return t;
}

// Counts before multiplying, so the first seed comes from 1 and not from 0. The multiplier is odd,
// which makes the product modulo 2^64 one-to-one: no seed repeats until the counter itself wraps.
// The seeds depend only on the order of calls, so a run that makes the same shakes in the same
// order gets the same seeds.
std::uint64_t NextSeed() {
    static std::uint64_t counter = 0;
    return ++counter * 0x2545F4914F6CDD1Dull;
}

// Common end of the To overloads: each wraps its getter and setter to speak Vec4, so one channel
// serves float, Vec2, Vec3 and Color. The functions are kept in the tween's extra data, and
// whatever they capture must live as long as `target`.
Tween Value(const Referable& target, std::function<Vec4()> get, std::function<void(const Vec4&)> set, Vec4 to,
            float duration, std::uint8_t axes) {
    TweenSystem& system = TweenSystem::Get();
    Tween t = system.Make(Kind::Value, Channel::Setter, target, to, duration, axes);
    auto& x = system.ExtraOf(*system.Find(t));
    x.get = std::move(get);
    x.set = std::move(set);
    return t;
}

}  // namespace

Tween Tweens::Move(Object& o, Vec3 to, float d) { return Transform(o, Channel::Position, to, d, kXyz); }
Tween Tweens::MoveX(Object& o, float to, float d) { return Transform(o, Channel::Position, {to, 0, 0}, d, kX); }
Tween Tweens::MoveY(Object& o, float to, float d) { return Transform(o, Channel::Position, {0, to, 0}, d, kY); }
Tween Tweens::MoveZ(Object& o, float to, float d) { return Transform(o, Channel::Position, {0, 0, to}, d, kZ); }
Tween Tweens::LocalMove(Object& o, Vec3 to, float d) { return Transform(o, Channel::LocalPosition, to, d, kXyz); }
Tween Tweens::LocalMoveX(Object& o, float to, float d) {
    return Transform(o, Channel::LocalPosition, {to, 0, 0}, d, kX);
}
Tween Tweens::LocalMoveY(Object& o, float to, float d) {
    return Transform(o, Channel::LocalPosition, {0, to, 0}, d, kY);
}
Tween Tweens::LocalMoveZ(Object& o, float to, float d) {
    return Transform(o, Channel::LocalPosition, {0, 0, to}, d, kZ);
}
Tween Tweens::Scale(Object& o, Vec3 to, float d) { return Transform(o, Channel::LocalScale, to, d, kXyz); }
Tween Tweens::ScaleX(Object& o, float to, float d) { return Transform(o, Channel::LocalScale, {to, 0, 0}, d, kX); }
Tween Tweens::ScaleY(Object& o, float to, float d) { return Transform(o, Channel::LocalScale, {0, to, 0}, d, kY); }
Tween Tweens::ScaleZ(Object& o, float to, float d) { return Transform(o, Channel::LocalScale, {0, 0, to}, d, kZ); }

Tween Tweens::Rotate(Object& o, Vec3 euler, float d, RotateMode mode) {
    return Rotation(o, Channel::Euler, euler, d, mode, kXyz);
}
Tween Tweens::LocalRotate(Object& o, Vec3 euler, float d, RotateMode mode) {
    return Rotation(o, Channel::LocalEuler, euler, d, mode, kXyz);
}
Tween Tweens::LocalRotateZ(Object& o, float degrees, float d, RotateMode mode) {
    return Rotation(o, Channel::LocalEuler, {0, 0, degrees}, d, mode, kZ);
}

Tween Tweens::Path(Object& o, std::vector<Vec3> points, float d, PathOptions options) {
    // The zero end value is filler; the waypoints stored below say where the path goes.
    Tween t = Transform(o, options.local ? Channel::LocalPosition : Channel::Position, Vec3(0), d, kXyz, Kind::Path);
    TweenSystem& system = TweenSystem::Get();
    auto& x = system.ExtraOf(*system.Find(t));
    x.waypoints = std::move(points);
    x.pathOptions = options;
    return t;
}

// Punches and shakes drive local values, so a parent can move while they run and still carry the
// object along.
Tween Tweens::PunchPosition(Object& o, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(o, Channel::LocalPosition, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchScale(Object& o, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(o, Channel::LocalScale, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Object& o, Vec3 punch, float d, int vibrato, float elasticity) {
    return Punch(o, Channel::LocalEuler, punch, d, vibrato, elasticity);
}
Tween Tweens::ShakePosition(Object& o, float d, Vec3 strength, int vibrato, bool fadeOut) {
    // A fresh seed per call keeps two shakes with the same settings from sharing one.
    return Shake(o, Channel::LocalPosition, d, strength, vibrato, fadeOut, NextSeed());
}
Tween Tweens::ShakeScale(Object& o, float d, Vec3 strength, int vibrato, bool fadeOut) {
    return Shake(o, Channel::LocalScale, d, strength, vibrato, fadeOut, NextSeed());
}
Tween Tweens::ShakeRotation(Object& o, float d, Vec3 strength, int vibrato, bool fadeOut) {
    return Shake(o, Channel::LocalEuler, d, strength, vibrato, fadeOut, NextSeed());
}

// `life` decides how long the tween lasts and `target` is what it tints. They come apart because a
// ColorTarget need not be a Referable, so the caller must see that `target` lives at least as long
// as `life`.
Tween Tweens::Fade(const Referable& life, ColorTarget& target, float alpha, float d) {
    TweenSystem& system = TweenSystem::Get();
    // Alpha travels in x, hence mask 1, and not in w as it does in ColorTo.
    Tween t = system.Make(Kind::Value, Channel::Alpha, life, {alpha, 0, 0, 0}, d, 1);
    system.Find(t)->color = &target;
    return t;
}

Tween Tweens::ColorTo(const Referable& life, ColorTarget& target, const Color& to, float d) {
    TweenSystem& system = TweenSystem::Get();
    Tween t = system.Make(Kind::Value, Channel::Tint, life, {to.r, to.g, to.b, to.a}, d, 0xF);
    system.Find(t)->color = &target;
    return t;
}

Tween Tweens::To(const Referable& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float d) {
    return Value(
        target, [get = std::move(get)] { return Vec4(get(), 0, 0, 0); },
        [set = std::move(set)](const Vec4& v) { set(v.x); }, {to, 0, 0, 0}, d, 1);
}

// Two components are in use, so the mask is 1 + 2 = 3 and the setter drops the rest.
Tween Tweens::To(const Referable& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float d) {
    return Value(
        target,
        [get = std::move(get)] {
            Vec2 v = get();
            return Vec4(v.x, v.y, 0, 0);
        },
        [set = std::move(set)](const Vec4& v) { set({v.x, v.y}); }, {to.x, to.y, 0, 0}, d, 3);
}

Tween Tweens::To(const Referable& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
    return Value(
        target, [get = std::move(get)] { return V4(get()); },
        [set = std::move(set)](const Vec4& v) { set({v.x, v.y, v.z}); }, V4(to), d, kXyz);
}

Tween Tweens::To(const Referable& target, std::function<Color()> get, std::function<void(Color)> set, const Color& to,
                 float d) {
    return Value(
        target,
        [get = std::move(get)] {
            Color c = get();
            return Vec4(c.r, c.g, c.b, c.a);
        },
        [set = std::move(set)](const Vec4& v) { set({v.x, v.y, v.z, v.w}); }, {to.r, to.g, to.b, to.a}, d, 0xF);
}

Sequence Tweens::NewSequence(const Referable& target) {
    TweenSystem& system = TweenSystem::Get();
    Tween t = system.Make(Kind::Sequence, Channel::None, target, Vec4(0), 0);
    Sequence s;
    // Make returns a plain Tween, so only the Tween part of the sequence is assigned. This holds
    // as long as Sequence keeps no state of its own that needs setting here.
    static_cast<Tween&>(s) = t;
    return s;
}

int Tweens::Kill(const Referable& target, bool complete) {
    TweenSystem* system = TweenSystem::IfAttached();
    if (!system) return 0;
    // The callback kills tweens while ForKey is still going through them, so a change to ForKey
    // must keep allowing for that.
    return system->ForKey(target, [&](std::uint32_t i) { system->Kill(i, complete); });
}

int Tweens::Pause(const Referable& target) {
    TweenSystem* system = TweenSystem::IfAttached();
    if (!system) return 0;
    // Pausing belongs to the handle, so the index from ForKey is first turned back into one.
    return system->ForKey(target, [&](std::uint32_t i) { system->HandleOf(i).Pause(); });
}

int Tweens::Play(const Referable& target) {
    TweenSystem* system = TweenSystem::IfAttached();
    if (!system) return 0;
    return system->ForKey(target, [&](std::uint32_t i) { system->HandleOf(i).Play(); });
}

int Tweens::Complete(const Referable& target) {
    TweenSystem* system = TweenSystem::IfAttached();
    if (!system) return 0;
    return system->ForKey(target, [&](std::uint32_t i) { system->Complete(i); });
}

bool Tweens::IsTweening(const Referable& target) {
    TweenSystem* system = TweenSystem::IfAttached();
    // The callback is empty because only the count matters; with no system attached the answer is
    // false.
    return system && system->ForKey(target, [](std::uint32_t) {}) > 0;
}

void Tweens::KillAll(bool complete) {
    if (TweenSystem* system = TweenSystem::IfAttached()) system->KillAll(complete);
}

std::size_t Tweens::ActiveCount() {
    TweenSystem* system = TweenSystem::IfAttached();
    return system ? system->LiveCount() : 0;
}

}  // namespace engine
