#pragma once
// The store and the step of every tween (internal to the tween module; use tweens.h). Tweens live
// in one array of slots, stepped in the frame's tween step without allocating: a slot holds what
// every tween needs, and a side record only what some need (callbacks, setters, paths, sequences).
// Slots of killed tweens are recycled at the end of a step, never during one, so a callback may
// make or kill tweens at any time.
//
// The system attaches itself to the running engine on first use (its tween step and the world's
// notice before destruction) and is emptied when that engine goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/completion.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/tween/path.h"
#include "engine/tween/tweens.h"

namespace engine {

class TweenSystem {
public:
    enum class Kind : std::uint8_t { Value, Path, Punch, Shake, Sequence };
    /// Where a tween writes its value.
    enum class Channel : std::uint8_t {
        None,
        Position,
        LocalPosition,
        LocalScale,
        Euler,
        LocalEuler,
        Alpha,
        Tint,
        Setter
    };

    struct SequenceEntry {
        float start = 0;
        std::uint32_t index = 0;  // the placed tween's slot (unused for callbacks)
        std::uint32_t generation = 0;
        std::function<void()> callback;
    };

    /// What only some tweens need.
    struct Extra {
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
        std::function<void(const Vec4&)> set;
        std::function<Vec4()> get;
        // path
        std::vector<Vec3> waypoints;
        PathOptions pathOptions;
        TweenPath path;
        // punch and shake
        int vibrato = 10;
        float elasticity = 1;
        bool fadeOut = true;
        std::uint64_t seed = 0;
        // sequence
        std::vector<SequenceEntry> entries;
        float lastStart = 0;  // where the last appended or joined tween starts
        float time = -1;      // the sequence time last shown (-1: before the start)
        std::optional<Completion<bool>> ended;
    };

    /// A tween's state. What every step of a playing tween reads comes first, in the slot's first
    /// two cache lines; its end value and its targets' references, read when it starts or when
    /// some target may have gone, come last.
    struct alignas(64) Slot {
        std::uint32_t generation = 0;
        bool live = false;
        bool playing = false;
        bool started = false;
        bool complete = false;
        bool nested = false;  // placed in a sequence, which steps it
        bool listed = false;  // in the list of stepped slots
        bool unscaled = false;
        bool relative = false;
        bool speedBased = false;
        bool autoKill = true;
        bool fromSet = false;
        Kind kind = Kind::Value;
        Channel channel = Channel::None;
        std::uint8_t axes = 0xF;     // which components the maker set
        std::uint8_t callbacks = 0;  // which callbacks have been set (one may since be cleared)
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        RotateMode rotateMode = RotateMode::Fast;
        int loops = 1;
        int completedLoops = 0;
        float duration = 0;  // seconds per loop; a speed while speed-based and not started
        float delay = 0;
        float delayElapsed = 0;
        float elapsed = 0;  // within the current loop
        float timeScale = 1;
        float overshoot = kDefaultOvershoot;
        float period = 0;
        // Referable::WatchedDeaths() when its targets were last seen alive (0: not yet).
        std::uint64_t seenAliveAt = 0;
        Object* object = nullptr;
        ColorTarget* color = nullptr;
        std::unique_ptr<Extra> extra;
        Vec4 from{0}, change{0};
        Vec4 to{0};
        // Life: the target it dies with, and the target it is killed and paused by.
        Ref<const Referable> life;
        Ref<const Referable> key;
    };

    /// The system of the running engine, attached on first use (unattached while no engine runs).
    static TweenSystem& Get();
    /// The system when it is attached to a running engine, else null (queries at shutdown).
    static TweenSystem* IfAttached();

    Tween Make(Kind kind, Channel channel, const Referable& life, Vec4 to, float duration, std::uint8_t axes = 0xF);
    /// The live slot of a handle, or null.
    Slot* Find(const Tween& t);
    Extra& ExtraOf(Slot& s);
    /// Sets one of the callbacks of `s` (`which` is one of Extra's on... members).
    void SetCallback(Slot& s, std::function<void()> Extra::* which, std::function<void()> f);
    /// Makes `target` the one `s` is killed and paused by.
    void SetKey(Slot& s, const Referable& target);
    std::uint32_t IndexOf(const Tween& t) const { return t.index_; }
    Tween HandleOf(std::uint32_t index) const { return Tween(index, slots_[index].generation); }

    void Step(float dt, float unscaledDt);
    void Kill(std::uint32_t index, bool complete);
    void Complete(std::uint32_t index);
    void Goto(std::uint32_t index, float seconds, bool andPlay);
    void Restart(std::uint32_t index, bool includeDelay, bool play);
    /// Places `child` in the sequence at `start`; false when it can't be (logged).
    bool Place(std::uint32_t sequence, const Tween& child, float start);
    void PlaceCallback(std::uint32_t sequence, float start, std::function<void()> f);
    void ShiftSequence(std::uint32_t sequence, float seconds);
    float SpanOf(const Slot& s) const;
    /// Applies `f` to the top-level tweens under `key`; returns how many.
    int ForKey(const Referable& key, const std::function<void(std::uint32_t)>& f);
    void KillAll(bool complete);
    std::size_t LiveCount() const { return liveCount_; }
    Completion<bool> EndedOf(std::uint32_t index);

private:
    TweenSystem() = default;
    void Attach();
    void Reset();
    bool Alive(const Slot& s) const;
    /// Alive, looked at only when some watched target has ended since the last look.
    bool StillAlive(Slot& s);
    bool Same(std::uint32_t index, std::uint32_t generation) const {
        return slots_[index].generation == generation && slots_[index].live;
    }
    void Prefetch(std::size_t i, std::size_t count) const;
    void Advance(std::uint32_t index, float dt);
    void MoveBy(std::uint32_t index, float dt);
    bool Start(std::uint32_t index);
    void BeginLoop(std::uint32_t index);
    void Render(std::uint32_t index);
    void Write(Slot& s, const Vec4& v);
    Vec4 Read(Slot& s);
    void Finish(std::uint32_t index);
    void SequenceGoto(std::uint32_t index, float time);
    void ChildGoto(std::uint32_t index, float local);
    void ResetChildren(std::uint32_t index);
    void RewindChildren(std::uint32_t index);
    void Fire(std::uint32_t index, std::function<void()> Extra::* which);
    void KillDying();
    void Compact();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> listed_;
    std::vector<std::uint32_t> free_;
    std::size_t liveCount_ = 0;
    std::uint32_t nextGeneration_ = 1;
    std::uint64_t nextSeed_ = 0x9E3779B97F4A7C15ull;
    bool attached_ = false;
    bool stepping_ = false;
    bool thinned_ = false;  // a listed slot was killed or placed in a sequence since the last compaction
    friend struct TweenDetacher;
};

}  // namespace engine
