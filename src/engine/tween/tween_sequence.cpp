// Sequences: a time line of placed tweens and callbacks, shown at a time by placing each tween at
// its own time. Placed tweens start (read their start values) when the time line first reaches
// them, so consecutive tweens of one value follow on from each other.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace engine {

float TweenSystem::SpanOf(const Slot& s) const {
    return s.delay + s.duration * static_cast<float>(std::max(s.loops, 1));
}

bool TweenSystem::Place(std::uint32_t sequence, const Tween& child, float start) {
    Slot& seq = slots_[sequence];
    Slot* c = Find(child);
    if (!c || child.index_ == sequence) {
        Log::Error("a sequence was given a tween that is not alive");
        return false;
    }
    if (seq.started) {
        Log::Error("a sequence can't take tweens once it has started");
        return false;
    }
    if (c->nested || c->started) {
        Log::Error("a tween placed in a sequence must be new and in no other sequence");
        return false;
    }
    if (c->loops < 0) {
        Log::Warning("an endless tween placed in a sequence plays one loop");
        c->loops = 1;
    }
    if (c->speedBased) Log::Warning("a speed-based tween placed in a sequence takes its speed for a duration");
    c->nested = true;
    thinned_ = true;
    c->playing = true;
    c->autoKill = false;
    const float span = SpanOf(*c);
    Extra& x = ExtraOf(slots_[sequence]);
    x.entries.push_back({start, child.index_, child.generation_, {}});
    x.lastStart = start;
    Slot& s = slots_[sequence];
    s.duration = std::max(s.duration, start + span);
    return true;
}

void TweenSystem::PlaceCallback(std::uint32_t sequence, float start, std::function<void()> f) {
    Slot& s = slots_[sequence];
    if (s.started) {
        Log::Error("a sequence can't take callbacks once it has started");
        return;
    }
    ExtraOf(s).entries.push_back({start, 0, 0, std::move(f)});
    s.duration = std::max(s.duration, start);
}

void TweenSystem::ShiftSequence(std::uint32_t sequence, float seconds) {
    Slot& s = slots_[sequence];
    if (s.started) {
        Log::Error("a sequence can't be changed once it has started");
        return;
    }
    Extra& x = ExtraOf(s);
    for (SequenceEntry& e : x.entries) e.start += seconds;
    x.lastStart += seconds;
    s.duration += seconds;
}

void TweenSystem::ResetChildren(std::uint32_t index) {
    Extra* x = slots_[index].extra.get();
    if (!x) return;
    x->time = -1;
    for (const SequenceEntry& e : x->entries) {
        if (e.callback || !Same(e.index, e.generation)) continue;
        Slot& c = slots_[e.index];
        c.complete = false;
        if (c.loopType == LoopType::Incremental && c.kind == Kind::Value) {
            c.from -= c.change * static_cast<float>(c.completedLoops);
            c.to = c.from + c.change;
        }
        c.elapsed = 0;  // unreached again: it waits for the time line to come to it
        c.completedLoops = 0;
        if (c.kind == Kind::Sequence) ResetChildren(e.index);
    }
}

void TweenSystem::RewindChildren(std::uint32_t index) {
    const std::uint32_t generation = slots_[index].generation;
    Extra* x = slots_[index].extra.get();
    if (!x) return;
    // Newest first, so the first tween of a value has the last word, as at the start.
    for (std::size_t i = x->entries.size(); i-- > 0 && Same(index, generation);) {
        const SequenceEntry& e = x->entries[i];
        if (e.callback || !Same(e.index, e.generation) || !slots_[e.index].started) continue;
        ChildGoto(e.index, 0);
    }
    if (Same(index, generation)) x->time = -1;
}

void TweenSystem::SequenceGoto(std::uint32_t index, float time) {
    const std::uint32_t generation = slots_[index].generation;
    Extra* x = slots_[index].extra.get();
    if (!x) return;
    const float previous = x->time;
    x->time = time;
    const bool forward = time >= previous;
    // The entries do not change once the sequence has started, and the record lives until the
    // end of the step, so both may be held across the callbacks.
    const std::size_t count = x->entries.size();
    auto visit = [&](std::size_t i) {
        const SequenceEntry& e = x->entries[i];
        if (e.callback) {
            const bool crossed =
                forward ? previous < e.start && e.start <= time : time <= e.start && e.start < previous;
            if (crossed) {
                try {
                    e.callback();
                } catch (const std::exception& error) {
                    Log::Exception(error);
                }
            }
            return;
        }
        if (!Same(e.index, e.generation)) return;
        if (!StillAlive(slots_[e.index])) {
            Kill(e.index, false);
            return;
        }
        ChildGoto(e.index, time - e.start);
    };
    // Backwards, the later tweens give way first so the earlier ones have the last word.
    if (forward) {
        for (std::size_t i = 0; i < count && Same(index, generation); ++i) visit(i);
    } else {
        for (std::size_t i = count; i-- > 0 && Same(index, generation);) visit(i);
    }
}

void TweenSystem::ChildGoto(std::uint32_t index, float local) {
    const std::uint32_t generation = slots_[index].generation;
    {
        Slot& c = slots_[index];
        if (c.complete && local >= SpanOf(c)) return;  // already shows its end
        if (local < c.delay) {
            // Not reached in this pass: leave the value to the tweens before it, unless the time
            // line went back past it, which puts it back to its start once.
            if (!c.started || (c.elapsed == 0 && c.completedLoops == 0)) return;
            local = c.delay;
        }
        local = std::min(local, SpanOf(c));
        if (!c.started && !Start(index)) return;
    }
    Slot& b = slots_[index];
    const float span = SpanOf(b);
    const int loops = std::max(b.loops, 1);
    const float played = local - b.delay;
    int loop = b.duration > 0 ? static_cast<int>(std::floor(played / b.duration)) : loops - 1;
    loop = std::clamp(loop, 0, loops - 1);
    if (b.loopType == LoopType::Incremental && b.kind == Kind::Value && loop != b.completedLoops) {
        b.from += b.change * static_cast<float>(loop - b.completedLoops);
        b.to = b.from + b.change;
    }
    if (b.kind == Kind::Sequence && loop != b.completedLoops && b.loopType != LoopType::Yoyo) {
        RewindChildren(index);
        ResetChildren(index);
        if (!Same(index, generation)) return;
    }
    Slot& c = slots_[index];
    c.completedLoops = loop;
    c.elapsed = c.duration > 0 ? std::min(played - static_cast<float>(loop) * c.duration, c.duration) : 0;
    Render(index);
    if (!Same(index, generation)) return;
    Fire(index, &Extra::onUpdate);
    if (!Same(index, generation)) return;
    Slot& d = slots_[index];
    if (local + 1e-5f >= span && !d.complete) {
        d.complete = true;
        Fire(index, &Extra::onComplete);
        if (!Same(index, generation)) return;
        if (Extra* x = slots_[index].extra.get(); x && x->ended) {
            Completion<bool> ended = *x->ended;
            ended.TrySetResult(true);
        }
    } else if (local + 1e-5f < span) {
        d.complete = false;
    }
}

}  // namespace engine
