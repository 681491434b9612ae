/*
 * Drives tweens from one static list that shares ownership of them, so a caller may drop the
 * pointer it gets back. The factories go through Add, which also hooks the runner to the current
 * engine; a new tween moves nothing until a later StepAll. StepAll walks a copy of the list and
 * calls Advance, which turns elapsed time into a step and a progress; Apply then begins that step
 * if needed and hands it the eased value. A tween that ends is just flagged, and the sweeps in
 * StepAll and KillDying take it off the list afterwards.
 */
#include "level/flow/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace VisualFlow {
namespace {

struct Runner {
    std::vector<TweenPtr> tweens;
    bool hooked = false;
};

Runner& State() {
    static Runner runner;
    return runner;
}

// Lives in the engine's hook list: when that engine goes, so do its tweens, and the next engine
// hooks the runner again.
struct HookGuard {
    ~HookGuard() {
        State().hooked = false;
        State().tweens.clear();
    }
};

// Hears the world's notice that objects are about to be destroyed.
struct DestructionWatch {
    void BeforeDestruction() { Tweens::KillDying(); }
};
DestructionWatch watch;

void EnsureHooked() {
    Runner& r = State();
    // With no current engine, hooked stays false and a later Add tries again; tweens added
    // meanwhile wait in the list.
    if (r.hooked || !engine::Engine::HasCurrent()) return;
    r.hooked = true;
    // Shared, so copies of the hook's lambda hold one guard and its destructor runs once, when the
    // last copy goes.
    auto guard = std::make_shared<HookGuard>();
    engine::Engine& e = engine::Engine::Current();
    e.Hook(engine::Phase::Tweens, [guard] { Tweens::StepAll(engine::Time::DeltaTime()); });
    // Tweens go with their target as it is destroyed, not a frame later.
    e.GetWorld().onBeforeDestruction.Add(&watch, &DestructionWatch::BeforeDestruction);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The clamp bounds the input, not the result: the Back eases still leave the range 0 to 1.
    t = engine::Clamp01(t);
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * engine::kPi / 2);
        case Ease::OutSine:
            return std::sin(t * engine::kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(engine::kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // Two half curves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack:
            // At t = 0.5 this is 0.338 - 0.425, about -0.088: the value draws back behind its
            // start first, so an apply function must accept progress below 0.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            // InBack mirrored: at t = 0.5, u is -0.5 and the result about 1.088, past the end
            // before it settles on 1.
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
            // 0. OutExpo pins its end to 1 for the same reason.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

// ---- Tween

Tween& Tween::SetEase(Ease ease) {
    // Reaches only the steps appended so far, so call it after appending. Intervals and path steps
    // are already Linear and keep that; a step appended later and left Unset runs as OutQuad.
    for (auto& s : steps_)
        if (s.ease == Ease::Unset) s.ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Advance tests the count after a pass has played, so 0 plays once just as 1 does, and a
    // negative count is endless.
    loops_ = loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}

Tween& Tween::Append(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

Tween& Tween::AppendInterval(float seconds) { return Append(Step{seconds, Ease::Linear, {}, {}}); }

void Tween::Apply(std::size_t step, float t) {
    auto& s = steps_[step];
    if (static_cast<int>(step) > begunStep_) {
        // Each step takes its start values once, the first time it begins; later loops replay it
        // from the same start.
        for (int i = begunStep_ + 1; i <= static_cast<int>(step); ++i) {
            // The exchange empties begin as it is called, so it cannot run again even after a
            // restart sets begunStep_ back to -1. Going from begunStep_ 0 to step 2 in one frame,
            // step 1 is begun and set to 1 before step 2 begins, so step 2 can read its start from
            // where step 1 ends.
            if (steps_[i].begin) std::exchange(steps_[i].begin, nullptr)();
            if (i < static_cast<int>(step) && steps_[i].apply) steps_[i].apply(1);
        }
        begunStep_ = static_cast<int>(step);
    }
    if (s.apply) s.apply(Evaluate(s.ease, t));
}

void Tween::Finish() {
    if (ended_) return;
    // Set before the callback runs, so a Kill from inside onComplete returns at once. The callback
    // is moved to a local, which releases its captures on return, and the end is signalled to
    // waiters after it has run.
    ended_ = true;
    auto complete = std::move(onComplete_);
    onComplete_ = nullptr;
    if (complete) complete();
    ended.TrySetResult();
}

void Tween::Kill(bool complete) {
    if (ended_) return;
    // The jump goes through Apply, so steps that have not begun are begun in order first. With no
    // steps there is nothing to jump to, and the tween ends as in a plain kill, without
    // onComplete.
    if (complete && !steps_.empty()) {
        Apply(steps_.size() - 1, 1);
        Finish();
        return;
    }
    ended_ = true;
    onComplete_ = nullptr;
    ended.TrySetResult();
}

void Tween::Advance(float dt) {
    if (ended_ || paused_) return;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // Time left over from the delay goes to the steps: a delay of 0.5 and a frame of 0.75
        // leave delay_ at -0.25, so dt becomes 0.25.
        dt = -delay_;
        delay_ = 0;
    }
    float total = 0;
    for (auto& s : steps_) total += s.duration;
    if (steps_.empty()) {
        Finish();
        return;
    }
    elapsed_ += dt;
    // One pass per loop, so a long frame can play several and carry the rest over. With Restart, a
    // total of 1 and elapsed_ at 2.5, the passes stand at 1, 1 and 0.5, if the loop count allows.
    for (;;) {
        const bool reverse = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
        const float at = std::min(elapsed_, total);
        float t = reverse ? total - at : at;
        // Find the step that holds `t` (a sequence plays its steps in turn).
        std::size_t index = 0;
        // Steps of 1 and 2 seconds with elapsed_ at 2.5 give index 1, start 1 and progress 0.75.
        // In reverse t is 0.5, so step 1 is put back to 0 and step 0 gets 0.5. A time exactly on a
        // boundary belongs to the earlier step.
        float start = 0;
        while (index + 1 < steps_.size() && t > start + steps_[index].duration) start += steps_[index++].duration;
        float d = steps_[index].duration;
        if (reverse) {
            // Going back through a yoyo: earlier steps are reapplied as the time passes them.
            for (std::size_t i = steps_.size(); i-- > index + 1;) Apply(i, 0);
        }
        // A step of no length has no fraction to compute and goes straight to its end.
        Apply(index, d > 0 ? (t - start) / d : 1);
        if (elapsed_ < total) return;
        ++loop_;
        if (loops_ >= 0 && loop_ >= loops_) {
            Finish();
            return;
        }
        if (total <= 0) return;  // an endless tween of no length moves once a frame
        elapsed_ -= total;
        // The steps are undone from the last begun to the first, so where several drive the same
        // value, the start of the first is written last and stands.
        if (loopType_ == LoopType::Restart) {
            // Back to the start of the whole sequence, as it stood when it first began.
            for (int i = begunStep_; i >= 0; --i)
                if (steps_[i].apply) steps_[i].apply(Evaluate(steps_[i].ease, 0));
            begunStep_ = -1;
        }
    }
}

// ---- Tweens

TweenPtr Tweens::Add(const engine::Referable& target) {
    EnsureHooked();
    auto t = std::make_shared<Tween>();
    t->target_ = target.weak_from_this();
    // Target and ForTarget use this as an address to compare; whether the target still lives is
    // asked of the weak pointer.
    t->targetRaw_ = &target;
    State().tweens.push_back(t);
    return t;
}

TweenPtr Tweens::To(const engine::Referable& target, float duration, std::function<void(float)> apply) {
    auto t = Add(target);
    t->Append(Tween::Step{duration, Ease::Unset, std::move(apply), {}});
    return t;
}

TweenPtr Tweens::Sequence(const engine::Referable& target) { return Add(target); }

Tween::Step Tweens::MoveStep(engine::Object& object, engine::Vec3 to, float duration) {
    // Shared by the two lambdas: begin writes it, apply reads it. Reading the position when the
    // step begins, not here, lets a move in a sequence start from where earlier steps left the
    // object.
    auto from = std::make_shared<engine::Vec3>();
    engine::Ref<engine::Object> o(object);
    return Tween::Step{duration, Ease::Unset,
                       [o, from, to](float e) {
                           if (auto* x = o.TryGet()) x->SetPosition(*from + (to - *from) * e);
                       },
                       [o, from] {
                           if (auto* x = o.TryGet()) *from = x->Position();
                       }};
}

Tween::Step Tweens::ScaleStep(engine::Object& object, engine::Vec3 to, float duration) {
    auto from = std::make_shared<engine::Vec3>();
    engine::Ref<engine::Object> o(object);
    return Tween::Step{duration, Ease::Unset,
                       [o, from, to](float e) {
                           if (auto* x = o.TryGet()) x->SetLocalScale(*from + (to - *from) * e);
                       },
                       [o, from] {
                           if (auto* x = o.TryGet()) *from = x->LocalScale();
                       }};
}

TweenPtr Tweens::Move(engine::Object& object, engine::Vec3 to, float duration) {
    auto t = Add(object);
    t->Append(MoveStep(object, to, duration));
    return t;
}

TweenPtr Tweens::Scale(engine::Object& object, engine::Vec3 to, float duration) {
    auto t = Add(object);
    t->Append(ScaleStep(object, to, duration));
    return t;
}

TweenPtr Tweens::Float(const engine::Referable& target, float from, float to, float duration,
                       std::function<void(float)> set) {
    return To(target, duration, [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); });
}

Tween::Step Tweens::PathStep(engine::Object& object, std::vector<engine::Vec3> points, float duration) {
    std::vector<float> lengths(points.size(), 0.0f);
    // Entry i is the distance along the path up to point i. It has to be built before the points
    // are moved into the lambda.
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths[i] = lengths[i - 1] + glm::length(points[i] - points[i - 1]);
    engine::Ref<engine::Object> o(object);
    return Tween::Step{duration,
                       Ease::Linear,
                       [o, points = std::move(points), lengths = std::move(lengths)](float e) {
                           auto* x = o.TryGet();
                           if (!x || points.empty()) return;
                           // Points at 0, 1 and 4 on a line have lengths 0, 1 and 4. With e = 0.5,
                           // at is 2, i stops at 2, u is 1/3 and the position is 2, so uneven
                           // spacing does not change the speed.
                           const float at = e * lengths.back();
                           std::size_t i = 1;
                           while (i < points.size() && lengths[i] < at) ++i;
                           // Reached with a single point, or when e is above 1: the object rests
                           // on the last point.
                           if (i >= points.size()) {
                               x->SetPosition(points.back());
                               return;
                           }
                           const float span = lengths[i] - lengths[i - 1];
                           // Two equal points in a row make a span of 0; taking 1 avoids the
                           // division.
                           const float u = span > 0 ? (at - lengths[i - 1]) / span : 1;
                           x->SetPosition(points[i - 1] + (points[i] - points[i - 1]) * u);
                       },
                       {}};
}

TweenPtr Tweens::Path(engine::Object& object, std::vector<engine::Vec3> points, float duration) {
    auto t = Add(object);
    t->Append(PathStep(object, std::move(points), duration));
    return t;
}

namespace {
template <class F>
int ForTarget(const engine::Referable& target, F&& f) {
    int n = 0;
    // A copy, because f may run an onComplete that adds tweens to the list.
    auto list = State().tweens;
    for (auto& t : list)
        if (t->IsActive() && t->Target() == &target) {
            f(*t);
            ++n;
        }
    return n;
}
}  // namespace

int Tweens::Kill(const engine::Referable& target, bool complete) {
    return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}

int Tweens::Pause(const engine::Referable& target) {
    return ForTarget(target, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const engine::Referable& target) {
    return ForTarget(target, [](Tween& t) { t.Play(); });
}

std::size_t Tweens::Count(const engine::Referable* target) {
    std::size_t n = 0;
    for (auto& t : State().tweens)
        if (t->IsActive() && (!target || t->Target() == target)) ++n;
    return n;
}

void Tweens::StepAll(float dt) {
    auto list = State().tweens;  // tweens started by callbacks wait for the next frame
    for (auto& t : list) {
        // The callback of an earlier tween in this frame may have ended this one.
        if (!t->IsActive()) continue;
        // The lock is held through Advance, so a callback cannot free the target in the middle of
        // a step.
        auto target = t->target_.lock();
        if (!target || !target->IsAlive()) {
            t->Kill();  // tweens die with their target
            continue;
        }
        t->Advance(dt);
    }
    std::erase_if(State().tweens, [](const TweenPtr& t) { return !t->IsActive(); });
}

void Tweens::KillDying() {
    auto list = State().tweens;
    for (auto& t : list) {
        auto target = t->target_.lock();
        // IsDying catches targets that are marked for destruction but still alive. The kill is a
        // plain one, so onComplete does not run.
        if (!target || !target->IsAlive() || target->IsDying()) t->Kill();
    }
    std::erase_if(State().tweens, [](const TweenPtr& t) { return !t->IsActive(); });
}

void Tweens::KillAll() {
    // Taken out first, so a tween added while the kills run lands in the emptied list and stays. A
    // moved-from vector has no guaranteed content, hence the clear.
    auto list = std::move(State().tweens);
    State().tweens.clear();
    for (auto& t : list) t->Kill();
}

}  // namespace VisualFlow
