/*
 * Carries out the calls on a tween handle by looking up its slot in the TweenSystem each time.
 * Settings write to the slot directly, while control calls and sequence building go to the system
 * by index. A dead handle finds no slot, so its calls fall through and its queries return false or
 * zero. A tween placed in a sequence refuses the settings and controls that would upset the
 * sequence's time line.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/tween/tween_system.h"

namespace engine {
namespace {

using Slot = TweenSystem::Slot;

/// The live slot of `t` in the running engine's system, or null.
Slot* Live(const Tween& t) {
    TweenSystem* system = TweenSystem::IfAttached();
    return system ? system->Find(t) : nullptr;
}

// The arguments are taken by value because they must outlive the call that made the task. A
// cancelled wait kills the tween and passes the exception on; a tween killed elsewhere ends the
// wait with false, which becomes the same exception.
Task<> AwaitCompletion(Completion<bool> ended, Tween tween, CancellationToken token) {
    bool completed = false;
    try {
        completed = co_await ended.Wait(token);
    } catch (const OperationCanceled&) {
        tween.Kill();
        throw;
    }
    if (!completed) throw OperationCanceled();
}

// Catches nothing, so cancelling the token ends the wait and leaves the tween alone.
Task<bool> AwaitEndOf(Completion<bool> ended, CancellationToken token) { co_return co_await ended.Wait(token); }

Task<> Canceled() {
    throw OperationCanceled();
    // Never reached, but it makes this a coroutine, so the exception goes into the task and not
    // out of Await itself.
    co_return;
}

}  // namespace

bool Tween::IsActive() const { return Live(*this) != nullptr; }

bool Tween::IsPlaying() const {
    Slot* s = Live(*this);
    return s && s->playing && !s->complete;
}

bool Tween::IsComplete() const {
    Slot* s = Live(*this);
    return s && s->complete;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (Slot* s = Live(*this)) {
        // The slot gets a real curve, not Unset. There is no check for a start, so the ease may
        // change in mid-run.
        s->ease = ease == Ease::Unset ? kDefaultEase : ease;
        s->overshoot = overshoot;
        s->period = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Slot* s = Live(*this); s && !s->nested) {
        // Any negative count becomes -1 and 0 becomes 1, so -5 is endless and 3 stays 3. Nested
        // tweens are refused because Place has already counted their loops into the sequence's
        // duration.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Refused once nested for the same reason as loops: the delay is part of the span the sequence
    // reserved.
    if (Slot* s = Live(*this); s && !s->nested && !s->started) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Slot* s = Live(*this); s && !s->started) s->relative = relative;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (Slot* s = Live(*this); s && !s->started && s->kind != TweenSystem::Kind::Sequence) s->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (Slot* s = Live(*this)) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // A negative scale becomes 0, which holds the tween still; it can't run backwards this way.
    if (Slot* s = Live(*this)) s->timeScale = scale > 0 ? scale : 0;
    return *this;
}

Tween& Tween::SetTarget(const Referable& target) {
    if (Slot* s = Live(*this)) TweenSystem::Get().SetKey(*s, target);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    // Place turns auto-kill off for a nested tween, and it has to stay off for the sequence to
    // replay it.
    if (Slot* s = Live(*this); s && !s->nested) s->autoKill = autoKill;
    return *this;
}

// Smaller values travel in the channels of a Color, with the rest zero: Vec3 {1, 2, 3} is stored
// as {1, 2, 3, 0}.
Tween& Tween::From(float value) { return From(Color{value, 0, 0, 0}); }
Tween& Tween::From(Vec2 value) { return From(Color{value.x, value.y, 0, 0}); }
Tween& Tween::From(Vec3 value) { return From(Color{value.x, value.y, value.z, 0}); }
Tween& Tween::From(const Color& value) {
    if (Slot* s = Live(*this); s && !s->started && s->kind == TweenSystem::Kind::Value) {
        s->from = {value.r, value.g, value.b, value.a};
        s->fromSet = true;
    }
    return *this;
}

namespace {
// `which` points to the member of Extra to set, so one function serves all five kinds of callback.
Tween& SetCallback(Tween& t, std::function<void()> TweenSystem::Extra::* which, std::function<void()> f) {
    if (Slot* s = Live(t)) TweenSystem::Get().SetCallback(*s, which, std::move(f));
    return t;
}
}  // namespace

Tween& Tween::OnStart(std::function<void()> f) {
    return SetCallback(*this, &TweenSystem::Extra::onStart, std::move(f));
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    return SetCallback(*this, &TweenSystem::Extra::onUpdate, std::move(f));
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    return SetCallback(*this, &TweenSystem::Extra::onStepComplete, std::move(f));
}
Tween& Tween::OnComplete(std::function<void()> f) {
    return SetCallback(*this, &TweenSystem::Extra::onComplete, std::move(f));
}
Tween& Tween::OnKill(std::function<void()> f) { return SetCallback(*this, &TweenSystem::Extra::onKill, std::move(f)); }

void Tween::Play() {
    // A completed tween is not resumed here; Restart is the way to play it again. TogglePause
    // therefore does nothing to a completed one either.
    if (Slot* s = Live(*this); s && !s->nested && !s->complete) s->playing = true;
}

void Tween::Pause() {
    if (Slot* s = Live(*this); s && !s->nested) s->playing = false;
}

void Tween::TogglePause() {
    if (IsPlaying())
        Pause();
    else
        Play();
}

void Tween::Restart(bool includeDelay) {
    if (Slot* s = Live(*this); s && !s->nested) TweenSystem::Get().Restart(index_, includeDelay, true);
}

void Tween::Rewind() {
    // Shares the system's Restart with the method above; the last argument is what leaves it
    // paused.
    if (Slot* s = Live(*this); s && !s->nested) TweenSystem::Get().Restart(index_, true, false);
}

void Tween::Complete() {
    if (Slot* s = Live(*this); s && !s->nested) TweenSystem::Get().Complete(index_);
}

void Tween::Kill(bool complete) {
    // A nested tween can be killed but not completed on its own, so `complete` is dropped for it.
    if (Slot* s = Live(*this)) TweenSystem::Get().Kill(index_, complete && !s->nested);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (Slot* s = Live(*this); s && !s->nested) TweenSystem::Get().Goto(index_, seconds, andPlay);
}

// The delay is not counted. Half a second with 4 loops gives 2, or 0.5 without loops.
float Tween::Duration(bool includeLoops) const {
    Slot* s = Live(*this);
    if (!s) return 0;
    if (!includeLoops) return s->duration;
    if (s->loops < 0) return std::numeric_limits<float>::infinity();
    return s->duration * static_cast<float>(s->loops);
}

float Tween::Elapsed() const {
    Slot* s = Live(*this);
    return s ? s->elapsed : 0;
}

int Tween::CompletedLoops() const {
    Slot* s = Live(*this);
    return s ? s->completedLoops : 0;
}

float Tween::TimeScale() const {
    Slot* s = Live(*this);
    return s ? s->timeScale : 0;
}

Task<> Tween::Await(CancellationToken token) {
    if (!Live(*this)) return Canceled();
    // The completion is fetched while the tween is known to be alive, since index_ alone doesn't
    // tell whose slot it is later.
    return AwaitCompletion(TweenSystem::Get().EndedOf(index_), *this, std::move(token));
}

Task<bool> Tween::AwaitEnd(CancellationToken token) {
    if (!Live(*this)) return FromResult(false);
    return AwaitEndOf(TweenSystem::Get().EndedOf(index_), std::move(token));
}

// ---- sequences

Sequence& Sequence::Append(Tween tween) {
    if (Slot* s = Live(*this)) {
        // The end includes intervals: after a 1 s tween and AppendInterval(0.5), the next one
        // starts at 1.5.
        float end = s->duration;
        TweenSystem::Get().Place(index_, tween, end);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (Slot* s = Live(*this)) {
        // Place records the start of each tween it accepts, so an inserted tween also becomes the
        // one to join. Callbacks leave it as it was.
        float start = s->extra ? s->extra->lastStart : 0;
        TweenSystem::Get().Place(index_, tween, start);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (Live(*this)) TweenSystem::Get().Place(index_, tween, atSeconds > 0 ? atSeconds : 0);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (!Live(*this)) return *this;
    TweenSystem& system = TweenSystem::Get();
    Slot* child = system.Find(tween);
    if (!child) return *this;
    // The span is delay plus all loops: 0.5 + 2 * 1 = 2.5 s. The shift comes before Place, or the
    // new tween would be moved along with the others.
    const float span = system.SpanOf(*child);
    system.ShiftSequence(index_, span);
    system.Place(index_, tween, 0);
    if (Slot* s = Live(*this); s && s->extra) s->extra->lastStart = 0;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A gap is only a longer duration, with no entry of its own; the next Append starts after it.
    if (Slot* s = Live(*this); s && !s->started && seconds > 0) s->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Live(*this) && seconds > 0) TweenSystem::Get().ShiftSequence(index_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    // Placed at the present end, so it adds no time. InsertCallback can lengthen the sequence if
    // its time lies beyond the end.
    if (Slot* s = Live(*this)) TweenSystem::Get().PlaceCallback(index_, s->duration, std::move(f));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> f) {
    if (Live(*this)) TweenSystem::Get().PlaceCallback(index_, atSeconds > 0 ? atSeconds : 0, std::move(f));
    return *this;
}

}  // namespace engine
