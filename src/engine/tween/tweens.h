#pragma once
// Tweens: makes tweens and acts on them by target. Each maker starts a tween of one value from its
// current value (read when the tween starts, after its delay) to an end value over `duration`
// seconds, with the default ease (quadratic out), and returns its handle for further settings.
//
// Targets: transform tweens target the object they move; fades and colours the component they
// tint; value tweens the object given. A tween dies with its target and never touches it after:
// tweens of objects about to be destroyed are killed just before destruction (their OnKill still
// sees the object), and a tween whose target is gone by any other way is killed at its next step.

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {

enum class RotateMode : unsigned char {
    Fast,           // the shortest way to the end angles (each axis at most 180 degrees)
    FastBeyond360,  // exactly the given angles, whole turns included
};

enum class PathType : unsigned char { Linear, CatmullRom };

struct PathOptions {
    PathType type = PathType::Linear;
    /// Samples per segment for the curve's length table (the tween moves at even speed).
    int resolution = 10;
    /// Turns the object about z to face where the path goes.
    bool orientToPath = false;
    /// The object's local position follows the path instead of its world position.
    bool local = false;
};

class Tweens {
public:
    // ---- transform
    static Tween Move(Object& object, Vec3 to, float duration);
    static Tween MoveX(Object& object, float to, float duration);
    static Tween MoveY(Object& object, float to, float duration);
    static Tween MoveZ(Object& object, float to, float duration);
    static Tween LocalMove(Object& object, Vec3 to, float duration);
    static Tween LocalMoveX(Object& object, float to, float duration);
    static Tween LocalMoveY(Object& object, float to, float duration);
    static Tween LocalMoveZ(Object& object, float to, float duration);
    /// Local scale.
    static Tween Scale(Object& object, Vec3 to, float duration);
    static Tween Scale(Object& object, float to, float duration) { return Scale(object, Vec3(to), duration); }
    static Tween ScaleX(Object& object, float to, float duration);
    static Tween ScaleY(Object& object, float to, float duration);
    static Tween ScaleZ(Object& object, float to, float duration);
    /// World rotation to euler angles in degrees.
    static Tween Rotate(Object& object, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Object& object, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    /// Local rotation about z only, the usual turn of a 2D picture.
    static Tween LocalRotateZ(Object& object, float degrees, float duration,
                              RotateMode mode = RotateMode::FastBeyond360);
    /// Through `points` (after the current position).
    static Tween Path(Object& object, std::vector<Vec3> points, float duration, PathOptions options = {});

    /// A blow that springs back: the value swings around its start `vibrato` times, each swing
    /// back `elasticity` (0..1) as far as the swing out, and ends where it began.
    static Tween PunchPosition(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    /// A random tremble of up to `strength` per axis, `vibrato` changes a second; `fadeOut` calms
    /// it towards the end. Ends where it began.
    static Tween ShakePosition(Object& object, float duration, Vec3 strength, int vibrato = 10, bool fadeOut = true);
    static Tween ShakeScale(Object& object, float duration, Vec3 strength, int vibrato = 10, bool fadeOut = true);
    static Tween ShakeRotation(Object& object, float duration, Vec3 strength, int vibrato = 10, bool fadeOut = true);

    // ---- colour: a component that is also a ColorTarget (sprite, image, canvas group, label)
    template <class T>
        requires(std::is_base_of_v<Referable, T> && std::is_base_of_v<ColorTarget, T>)
    static Tween Fade(T& target, float alpha, float duration) {
        return Fade(static_cast<const Referable&>(target), static_cast<ColorTarget&>(target), alpha, duration);
    }
    template <class T>
        requires(std::is_base_of_v<Referable, T> && std::is_base_of_v<ColorTarget, T>)
    static Tween ColorTo(T& target, const Color& to, float duration) {
        return ColorTo(static_cast<const Referable&>(target), static_cast<ColorTarget&>(target), to, duration);
    }
    /// The same through a colour or alpha member of any component, for those that are not a
    /// ColorTarget: Tweens::Fade(sprite, &SpriteRenderer::color, 0, 0.3f).
    template <class T, class C>
        requires(std::is_base_of_v<Referable, T> && std::is_base_of_v<C, T>)
    static Tween Fade(T& target, Color C::* member, float alpha, float duration) {
        C* owner = &target;  // the tween dies with `target`, so the setter never outlives it
        return To(
            target, [owner, member] { return (owner->*member).a; },
            [owner, member](float a) { (owner->*member).a = a; }, alpha, duration);
    }
    template <class T, class C>
        requires(std::is_base_of_v<Referable, T> && std::is_base_of_v<C, T>)
    static Tween Fade(T& target, float C::* member, float alpha, float duration) {
        C* owner = &target;
        return To(
            target, [owner, member] { return owner->*member; }, [owner, member](float a) { owner->*member = a; }, alpha,
            duration);
    }
    template <class T, class C>
        requires(std::is_base_of_v<Referable, T> && std::is_base_of_v<C, T>)
    static Tween ColorTo(T& target, Color C::* member, const Color& to, float duration) {
        C* owner = &target;
        return To(
            target, [owner, member] { return owner->*member; }, [owner, member](Color c) { owner->*member = c; }, to,
            duration);
    }
    static Tween Fade(const Referable& life, ColorTarget& target, float alpha, float duration);
    static Tween ColorTo(const Referable& life, ColorTarget& target, const Color& to, float duration);

    // ---- any value, through a getter and a setter; `target` is what it belongs to (it dies
    // with it). The getter is read once, when the tween starts.
    static Tween To(const Referable& target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);
    static Tween To(const Referable& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                    float duration);
    static Tween To(const Referable& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                    float duration);
    static Tween To(const Referable& target, std::function<Color()> get, std::function<void(Color)> set,
                    const Color& to, float duration);

    /// An empty sequence that belongs to `target`.
    static Sequence NewSequence(const Referable& target);

    // ---- by target (the number of tweens acted on)
    static int Kill(const Referable& target, bool complete = false);
    static int Pause(const Referable& target);
    static int Play(const Referable& target);
    static int Complete(const Referable& target);
    static bool IsTweening(const Referable& target);
    static void KillAll(bool complete = false);

    /// Live tweens, sequences and the tweens in them counted (the driver's statistics).
    static std::size_t ActiveCount();
};

}  // namespace engine
