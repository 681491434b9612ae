#pragma once
// Tween: a handle to one running animation of a value, made by the functions of tweens.h. The
// handle is a small value: copy it freely. Once the tween has ended or been killed every call on
// it does nothing and every query answers as for a dead tween, so holders never have to check.
//
//     Tweens::Move(door, {2, 0, 0}, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//     co_await Tweens::Fade(sprite, 0, 1).Await(token);
//
// Timing: a tween waits its delay, then runs its loops, each `duration` seconds long. Time is the
// game's scaled time unless the tween is unscaled, times the tween's own time scale. Tweens step
// in the frame's tween step; one made during a frame moves from the next step on. A finished
// tween is killed (unless auto-kill is off, which keeps it for Restart or Rewind).
//
// Every tween has a target: it dies with it. Killing by target (Tweens::Kill) finds it by that
// target, which SetTarget may change (the object it moves still decides when it dies).

#include <cstdint>
#include <functional>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

/// How a tween of several loops goes on at the end of each: from the start again, back and
/// forth, or on from where it ended (each loop adds the change once more).
enum class LoopType : unsigned char { Restart, Yoyo, Incremental };

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<const char*, LoopType> entries[] = {
        {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}};
};

/// What fades and colour tweens act on: sprites, UI images, canvas groups and labels implement
/// it (a canvas group's colour is white with its alpha). Implementers are scene components.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color TweenColor() const = 0;
    virtual void SetTweenColor(const Color& color) = 0;
};

class Tween {
public:
    Tween() = default;

    /// Alive: not yet killed (a finished tween with auto-kill off stays alive).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

    // ---- settings; they take effect before the tween starts unless said otherwise
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
    /// `loops` runs of the duration; -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    /// The duration is a speed (units per second, degrees per second for rotations); the length
    /// follows from the distance when the tween starts.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Real time: goes on while the game's time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    /// The tween's own time scale; may change at any time.
    Tween& SetTimeScale(float scale);
    /// Kill, pause and play by target find the tween under `target` from now on.
    Tween& SetTarget(const Referable& target);
    Tween& SetAutoKill(bool autoKill);
    /// Starts from this value instead of the current one.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);
    Tween& From(const Color& value);

    // ---- callbacks (one of each kind; setting again replaces)
    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    /// At the end of each loop.
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    /// When the tween goes, whatever the reason (after OnComplete when it finished).
    Tween& OnKill(std::function<void()> f);

    // ---- control
    void Play();
    void Pause();
    void TogglePause();
    /// From the start again, playing; `includeDelay` waits the delay again.
    void Restart(bool includeDelay = true);
    /// Back to the start value, paused.
    void Rewind();
    /// Jumps to the end: end value, OnComplete, and the kill unless auto-kill is off.
    void Complete();
    /// Ends it now; `complete` first jumps to the end as Complete does.
    void Kill(bool complete = false);
    /// Jumps to `seconds` (delay excluded, loops included).
    void Goto(float seconds, bool andPlay = false);

    // ---- state
    /// One loop's length, or all loops' (infinite for endless ones).
    float Duration(bool includeLoops = true) const;
    /// Time played of the current loop.
    float Elapsed() const;
    int CompletedLoops() const;
    float TimeScale() const;

    /// Ends when the tween completes. A kill ends it as cancelled, and cancelling `token` kills the
    /// tween (at the next wait step) and ends it as cancelled too.
    Task<> Await(CancellationToken token = {});
    /// Ends when the tween ends either way, with true when it completed and false when it was
    /// killed. Cancelling `token` ends the wait as cancelled and leaves the tween running.
    Task<bool> AwaitEnd(CancellationToken token = {});

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenSystem;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0 is never a live tween's
};

/// A tween made of tweens placed on one time line: appended one after another, joined to the
/// last one, or inserted at a time; with intervals and callbacks between them. A sequence can be
/// placed in another. The tweens placed in it belong to it: they play only as it plays and die
/// with it. Place tweens right after making them, before the sequence first steps.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(Tween tween);
    /// Starts together with the tween appended or joined last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(float atSeconds, std::function<void()> f);

private:
    friend class TweenSystem;
    using Tween::Tween;
};

}  // namespace engine
