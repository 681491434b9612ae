/*
 * Runs three looping effects on a widget's own object: a turn, a size pulse and a wobble. Start
 * plays an effect only if autoStart is set; the Do methods play it on request. Each of those
 * clears the object's running tweens before building its loop, so a second call restarts the
 * effect instead of stacking it. Only the pulse has an OnEnable that brings it back after
 * OnDisable.
 */
#include "game/screens/common/tween_components.h"

#include "engine/tween/tweens.h"

namespace Games {

void TweenRotation::Describe(engine::Fields<TweenRotation>& f) {
    f.Optional("angle", &TweenRotation::angle);
    f.Optional("duration", &TweenRotation::duration);
    f.Optional("delay", &TweenRotation::delay);
    f.Optional("ease", &TweenRotation::ease);
    f.Optional("loop", &TweenRotation::loop);
    f.Optional("autoStart", &TweenRotation::autoStart);
}

void TweenRotation::Start() {
    if (autoStart) DoRotation();
}

void TweenRotation::OnDisable() { engine::Tweens::Kill(GetObject()); }

void TweenRotation::DoRotation() {
    engine::Object& o = GetObject();
    engine::Tweens::Kill(o);
    // Relative and incremental together add a full turn to the last angle: from 30 degrees to 390,
    // then 750, with no jump back. Linear easing keeps the speed even across the seam.
    engine::Tweens::LocalRotateZ(o, 360, duration)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void TweenScaleAuto::Describe(engine::Fields<TweenScaleAuto>& f) {
    f.Optional("angle", &TweenScaleAuto::angle);
    f.Optional("durationStart", &TweenScaleAuto::durationStart);
    f.Optional("durationEnd", &TweenScaleAuto::durationEnd);
    f.Optional("delay", &TweenScaleAuto::delay);
    f.Optional("startValue", &TweenScaleAuto::startValue);
    f.Optional("endValue", &TweenScaleAuto::endValue);
    f.Optional("easeStart", &TweenScaleAuto::easeStart);
    f.Optional("easeEnd", &TweenScaleAuto::easeEnd);
    f.Optional("loop", &TweenScaleAuto::loop);
    f.Optional("autoStart", &TweenScaleAuto::autoStart);
}

void TweenScaleAuto::Start() {
    started_ = true;
    if (autoStart) DoRotation();
}

// A screen shown again re-enables its widgets: the pulse starts over with it.
void TweenScaleAuto::OnEnable() {
    // Before Start has run, started_ is false and this does nothing, so the first play is left to
    // Start.
    if (started_ && autoStart) DoRotation();
}

void TweenScaleAuto::OnDisable() { engine::Tweens::Kill(GetObject()); }

void TweenScaleAuto::DoRotation() {
    engine::Object& o = GetObject();
    engine::Tweens::Kill(o);
    auto pulse = engine::Tweens::NewSequence(o);
    // The wait sits inside the loop, so it repeats before every pulse.
    pulse.AppendInterval(delay);
    pulse.Append(engine::Tweens::Scale(o, endValue, durationStart).SetEase(easeStart));
    pulse.Append(engine::Tweens::Scale(o, startValue, durationEnd).SetEase(easeEnd));
    pulse.SetLoops(-1);
}

void TweenScaleAuto::StopScaling() {
    engine::Tweens::Kill(GetObject());
    // Killing a tween leaves the scale wherever it stood, so it is put back to 1 by hand.
    GetObject().SetLocalScale(engine::Vec3(1));
}

void TweenShake::Describe(engine::Fields<TweenShake>& f) {
    f.Optional("angle", &TweenShake::angle);
    f.Optional("duration", &TweenShake::duration);
    f.Optional("delay", &TweenShake::delay);
    f.Optional("ease", &TweenShake::ease);
    f.Optional("loop", &TweenShake::loop);
    f.Optional("autoStart", &TweenShake::autoStart);
}

void TweenShake::Start() {
    if (autoStart) DoShake();
}

void TweenShake::OnDisable() { engine::Tweens::Kill(GetObject()); }

void TweenShake::DoShake() {
    engine::Object& o = GetObject();
    engine::Tweens::Kill(o);
    // Each pair of swings ends at -angle, so starting there gives the first swing full width too.
    o.SetLocalEulerAngles(engine::Vec3(0, 0, -angle));
    auto wobble = engine::Tweens::NewSequence(o);
    for (int i = 0; i < loop; ++i) {
        wobble.Append(engine::Tweens::LocalRotateZ(o, angle, duration).SetEase(ease));
        wobble.Append(engine::Tweens::LocalRotateZ(o, -angle, duration).SetEase(ease));
    }
    // Half the distance in half the time. With the defaults a round lasts 4 * 0.1 + 0.05 + 1 =
    // 1.45 s.
    wobble.Append(engine::Tweens::LocalRotateZ(o, 0, duration * 0.5f).SetEase(ease));
    wobble.AppendInterval(delay);
    wobble.SetLoops(-1);
}

}  // namespace Games
