/*
 * Runs routines frame by frame on behalf of the game loop. Each entry holds a stack of routines
 * with the innermost on top; Advance runs that top until it yields a wait, pushing nested routines
 * and popping finished ones. Step resumes entries whose wait is over, and StepEndOfFrame resumes
 * those that wait for the end of the frame. Killing only marks an entry dead, and the next Step
 * removes it.
 */
#include "engine/async/routine.h"

#include "engine/core/log.h"

namespace engine {

RoutineYield wait::Run(Routine routine) {
    RoutineYield y;
    y.kind = RoutineYield::Kind::Nested;
    y.nested = std::make_shared<Routine>(std::move(routine));
    return y;
}

RoutineRunner& RoutineRunner::Main() {
    static RoutineRunner runner;
    return runner;
}

RoutineHandle RoutineRunner::Start(Routine routine, std::function<bool()> alive, const void* owner, bool scheduled) {
    if (!routine.IsValid()) return {};
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->stack.push_back(std::move(routine));
    e->alive = std::move(alive);
    e->owner = owner;
    e->scheduled = scheduled;
    RoutineHandle h{e->id};
    // The entry lives on the heap, so this reference survives if the routine starts others and
    // entries_ grows during Advance.
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    // Like every routine start: run to the first yield now.
    if (!Advance(ref)) ref.dead = true;
    return h;
}

// Returns true when the routine is parked on a wait, and false when the whole stack has ended or
// thrown. An exception in a nested routine ends its parents too; they get no chance to catch it.
bool RoutineRunner::Advance(Entry& e) {
    while (!e.stack.empty()) {
        Routine& top = e.stack.back();
        try {
            top.Step();
        } catch (const std::exception& ex) {
            Log::Exception(ex);
            return false;
        } catch (...) {
            Log::Error("routine failed");
            return false;
        }
        if (top.IsDone()) {
            e.stack.pop_back();
            if (e.stack.empty()) return false;
            continue;  // the parent goes on in the same frame
        }
        const RoutineYield& y = top.Current();
        e.waitingEnd = y.kind == RoutineYield::Kind::EndOfFrame;
        e.remaining = y.seconds;
        // A nested yield without a valid routine is not pushed; it parks here, and Ready lets the
        // parent go on at the next Step.
        if (y.kind == RoutineYield::Kind::Nested && y.nested && y.nested->IsValid()) {
            e.stack.push_back(std::move(*y.nested));
            continue;  // the nested routine starts at once
        }
        return true;
    }
    return false;
}

bool RoutineRunner::Ready(Entry& e, double dt, double unscaledDt) {
    const RoutineYield& y = e.stack.back().Current();
    switch (y.kind) {
        case RoutineYield::Kind::NextFrame:
            return true;
        case RoutineYield::Kind::Seconds:
            // With 0.05 seconds to wait and steps of 0.02, the remainder goes 0.03, 0.01, -0.01,
            // so the third step resumes it.
            e.remaining -= dt;
            return e.remaining <= 0;
        case RoutineYield::Kind::RealSeconds:
            e.remaining -= unscaledDt;
            return e.remaining <= 0;
        case RoutineYield::Kind::Until:
            try {
                // A missing condition counts as met.
                return !y.until || y.until();
            } catch (const std::exception& ex) {
                Log::Exception(ex);
                e.dead = true;
                return false;
            }
        case RoutineYield::Kind::EndOfFrame:
            return false;
        case RoutineYield::Kind::Nested:
            return true;
    }
    return true;
}

void RoutineRunner::Step(double dt, double unscaledDt) {
    // The count is fixed up front because routines may start others while running. Those have
    // already run to their first yield in Start and must not advance again in this pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        // Skipping a paused entry also freezes its countdown, since only Ready lowers it.
        if (e.dead || e.paused || e.waitingEnd) continue;
        if (e.alive && !e.alive()) {
            e.dead = true;
            continue;
        }
        // dead is tested again after Ready because the condition it calls may have thrown or
        // killed this very routine.
        if (Ready(e, dt, unscaledDt) && !e.dead && !Advance(e)) e.dead = true;
    }
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

void RoutineRunner::StepEndOfFrame() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.paused || !e.waitingEnd) continue;
        if (e.alive && !e.alive()) {
            e.dead = true;
            continue;
        }
        // A routine that yields for the end of the frame again waits for the next call, as the
        // loop visits an entry once.
        e.waitingEnd = false;
        if (!Advance(e)) e.dead = true;
    }
}

RoutineRunner::Entry* RoutineRunner::Find(RoutineHandle h) {
    for (auto& e : entries_)
        if (e->id == h.id && !e->dead) return e.get();
    return nullptr;
}
const RoutineRunner::Entry* RoutineRunner::Find(RoutineHandle h) const {
    for (auto& e : entries_)
        if (e->id == h.id && !e->dead) return e.get();
    return nullptr;
}

void RoutineRunner::Pause(RoutineHandle h) {
    if (auto* e = Find(h)) e->paused = true;
}
void RoutineRunner::Resume(RoutineHandle h) {
    if (auto* e = Find(h)) e->paused = false;
}
void RoutineRunner::Kill(RoutineHandle h) {
    // Erasing here would be wrong: a routine may kill itself while it runs, and its coroutine must
    // not be destroyed under it. Find skips dead entries, so the handle stops counting as running
    // at once.
    if (auto* e = Find(h)) e->dead = true;
}
bool RoutineRunner::IsRunning(RoutineHandle h) const { return Find(h) != nullptr; }
bool RoutineRunner::IsPaused(RoutineHandle h) const {
    auto* e = Find(h);
    return e && e->paused;
}
void RoutineRunner::KillAllScheduled() {
    for (auto& e : entries_)
        if (e->scheduled) e->dead = true;
}
void RoutineRunner::KillOwned(const void* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->dead = true;
}
void RoutineRunner::KillAll() {
    for (auto& e : entries_) e->dead = true;
}
std::size_t RoutineRunner::Count() const {
    std::size_t n = 0;
    for (auto& e : entries_)
        if (!e->dead) ++n;
    return n;
}

}  // namespace engine
