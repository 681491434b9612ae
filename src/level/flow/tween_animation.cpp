/*
 * Builds a tween from the component's fields and drives its object's position, scale or angles
 * with it. Play copies the start value and the settings, so changed fields wait for the next
 * tween, while Pause and Kill find the tween by its target, this component.
 */
#include "level/flow/tween_animation.h"

#include "engine/scene/object.h"

namespace VisualFlow {

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::Play() {
    if (tween_ && tween_->IsActive()) {
        tween_->Play();
        return;
    }
    engine::Ref<engine::Object> o(GetObject());
    const engine::Vec3 start = kind == Kind::Move        ? o->Position()
                               : kind == Kind::LocalMove ? o->LocalPosition()
                               : kind == Kind::Scale     ? o->LocalScale()
                                                         : o->LocalEulerAngles();
    // With relative set and endValue 3, a start of 2 ends at 5, and playing again from there ends
    // at 8.
    const engine::Vec3 end = relative ? start + endValue : endValue;
    const Kind k = kind;
    tween_ = Tweens::To(*this, duration, [o, start, end, k](float e) {
        auto* x = o.TryGet();
        if (!x) return;
        // Angles blend as plain numbers: halfway from 350 to 10 is 180.
        engine::Vec3 v = start + (end - start) * e;
        switch (k) {
            case Kind::Move:
                x->SetPosition(v);
                break;
            case Kind::LocalMove:
                x->SetLocalPosition(v);
                break;
            case Kind::Scale:
                x->SetLocalScale(v);
                break;
            case Kind::Rotate:
                x->SetLocalEulerAngles(v);
                break;
        }
    });
    // SetEase must follow To, which appends the step it fills.
    tween_->SetEase(ease).SetLoops(loops, loopType).SetDelay(delay);
}

void TweenAnimation::Pause() { Tweens::Pause(*this); }

void TweenAnimation::Kill() { Tweens::Kill(*this); }

void TweenAnimation::Restart() {
    Kill();
    tween_.reset();
    Play();
}

}  // namespace VisualFlow
