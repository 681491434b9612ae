/*
 * Builds a tween from the component's fields and keeps its handle in tween_, through which the
 * other methods drive it. The fields are read in Make alone, so a changed field counts only for
 * the next tween made. A killed tween leaves a dead handle, on which Pause, Rewind, Complete and
 * Kill do nothing, while Play and Restart make a new one.
 */
#include "engine/tween/tween_animation.h"

#include "engine/core/log.h"

namespace engine {

// The strings are the names used from outside the code, so changing one breaks the templates that
// use it.
void TweenAnimation::Describe(Fields<TweenAnimation>& f) {
    f.Optional("target", &TweenAnimation::target);
    f.Optional("kind", &TweenAnimation::kind);
    f.Optional("endValue", &TweenAnimation::endValue);
    f.Optional("endAlpha", &TweenAnimation::endAlpha);
    f.Optional("endColor", &TweenAnimation::endColor);
    f.Optional("duration", &TweenAnimation::duration);
    f.Optional("ease", &TweenAnimation::ease);
    f.Optional("loops", &TweenAnimation::loops);
    f.Optional("loopType", &TweenAnimation::loopType);
    f.Optional("delay", &TweenAnimation::delay);
    f.Optional("relative", &TweenAnimation::relative);
    f.Optional("speedBased", &TweenAnimation::speedBased);
    f.Optional("unscaled", &TweenAnimation::unscaled);
    f.Optional("playOnEnable", &TweenAnimation::playOnEnable);
    f.Optional("autoKill", &TweenAnimation::autoKill);
    f.Optional("onComplete", &TweenAnimation::onComplete);
    f.Method("Play", &TweenAnimation::Play);
    f.Method("Pause", &TweenAnimation::Pause);
    f.Method("Restart", &TweenAnimation::Restart);
    f.Method("Rewind", &TweenAnimation::Rewind);
    f.Method("Complete", &TweenAnimation::Complete);
    f.Method("Kill", &TweenAnimation::Kill);
}

Tween TweenAnimation::Make() {
    Object& o = target ? *target : GetObject();
    Tween t;
    switch (kind) {
        case TweenKind::Move:
            t = Tweens::Move(o, endValue, duration);
            break;
        case TweenKind::LocalMove:
            t = Tweens::LocalMove(o, endValue, duration);
            break;
        case TweenKind::Scale:
            t = Tweens::Scale(o, endValue, duration);
            break;
        case TweenKind::Rotate:
            t = Tweens::Rotate(o, endValue, duration, RotateMode::FastBeyond360);
            break;
        case TweenKind::LocalRotate:
            t = Tweens::LocalRotate(o, endValue, duration, RotateMode::FastBeyond360);
            break;
        case TweenKind::Fade:
        case TweenKind::Color: {
            Component* tinted = nullptr;
            ColorTarget* color = nullptr;
            // ColorTarget is no base of Component, hence the cast. The first live match wins, and
            // both pointers then name the same object: one as component, one as colour.
            for (auto& c : o.Components()) {
                if (auto* ct = dynamic_cast<ColorTarget*>(c.get()); ct && c->IsAlive()) {
                    tinted = c.get();
                    color = ct;
                    break;
                }
            }
            if (!color) {
                Log::Error("{}: {} has nothing to fade or tint", DebugName(), o.Path());
                // The empty handle is dead, so a later Play comes back to Make and tries again.
                return {};
            }
            t = kind == TweenKind::Fade ? Tweens::Fade(*tinted, *color, endAlpha, duration)
                                        : Tweens::ColorTo(*tinted, *color, endColor, duration);
            break;
        }
        case TweenKind::PunchPosition:
            t = Tweens::PunchPosition(o, endValue, duration);
            break;
        case TweenKind::PunchScale:
            t = Tweens::PunchScale(o, endValue, duration);
            break;
        case TweenKind::PunchRotation:
            t = Tweens::PunchRotation(o, endValue, duration);
            break;
        case TweenKind::ShakePosition:
            // Shakes take the duration before the strength, the reverse of the punches above.
            t = Tweens::ShakePosition(o, duration, endValue);
            break;
        case TweenKind::ShakeScale:
            t = Tweens::ShakeScale(o, duration, endValue);
            break;
        case TweenKind::ShakeRotation:
            t = Tweens::ShakeRotation(o, duration, endValue);
            break;
    }
    // Relies on the order of TweenKind: kinds before PunchPosition always get the field's ease,
    // while punches and shakes get it only when it differs from the default. PunchScale with
    // OutQuad thus skips the call, and Move with OutQuad makes it. A new kind must go on the right
    // side of PunchPosition.
    if (kind < TweenKind::PunchPosition || ease != kDefaultEase) t.SetEase(ease);
    // The target is set to this component, not the animated object, so that killing by component
    // finds the tween. The callback captures `this`, so the tween must not outlive the component.
    t.SetLoops(loops, loopType)
        .SetDelay(delay)
        .SetRelative(relative)
        .SetSpeedBased(speedBased)
        .SetUnscaled(unscaled)
        .SetAutoKill(autoKill)
        .SetTarget(*this)
        .OnComplete([this] { onComplete.Invoke(); });
    return t;
}

void TweenAnimation::Play() {
    // Resumes a tween that is under way. A completed one kept by autoKill = false needs Restart,
    // because Tween::Play ignores it.
    if (tween_.IsActive() && !tween_.IsComplete())
        tween_.Play();
    else
        Restart();
}

void TweenAnimation::Pause() { tween_.Pause(); }

void TweenAnimation::Restart() {
    // A live tween is replayed with the settings it was made with; only a dead one is rebuilt from
    // the fields.
    if (tween_.IsActive()) {
        tween_.Restart();
        return;
    }
    tween_ = Make();
}

void TweenAnimation::Rewind() { tween_.Rewind(); }
void TweenAnimation::Complete() { tween_.Complete(); }
void TweenAnimation::Kill() { tween_.Kill(); }

void TweenAnimation::OnEnable() {
    if (!playOnEnable) return;
    // Killed before the handle is overwritten, or the old tween would run on beside the new one
    // with nothing here to stop it.
    tween_.Kill();
    tween_ = Make();
}

// A kill rather than a pause: enabling again starts a fresh tween, if playOnEnable is set, and
// does not resume this one.
void TweenAnimation::OnDisable() { tween_.Kill(); }

}  // namespace engine
