#pragma once
// A tween set up in a template: what to animate on its own object, towards what, how long, with
// which easing and loops. It plays on its first frame unless told otherwise; its tweens have this
// component as their target, so killing, pausing or playing "the tweens of" it reaches them.

#include "engine/scene/component.h"
#include "level/flow/tween.h"

namespace VisualFlow {

class TweenAnimation final : public engine::Component {
public:
    enum class Kind { Move, LocalMove, Scale, Rotate };

    static void Describe(engine::Fields<TweenAnimation>& f) {
        f.Optional("kind", &TweenAnimation::kind);
        f.Optional("endValue", &TweenAnimation::endValue);
        f.Optional("relative", &TweenAnimation::relative);
        f.Optional("duration", &TweenAnimation::duration);
        f.Optional("delay", &TweenAnimation::delay);
        f.Optional("ease", &TweenAnimation::ease);
        f.Optional("loops", &TweenAnimation::loops);
        f.Optional("loopType", &TweenAnimation::loopType);
        f.Optional("autoPlay", &TweenAnimation::autoPlay);
        f.Method("Play", &TweenAnimation::Play);
        f.Method("Pause", &TweenAnimation::Pause);
        f.Method("Kill", &TweenAnimation::Kill);
        f.Method("Restart", &TweenAnimation::Restart);
    }

    /// Starts the tween, or resumes it when paused.
    void Play();
    void Pause();
    void Kill();
    /// Kills it and starts it from the beginning.
    void Restart();
    bool IsPlaying() const { return tween_ && tween_->IsActive() && !tween_->IsPaused(); }

    void Start() override;

    Kind kind = Kind::Move;
    engine::Vec3 endValue{0};
    bool relative = false;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Unset;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;

private:
    TweenPtr tween_;
};

}  // namespace VisualFlow

template <>
struct engine::EnumNames<VisualFlow::TweenAnimation::Kind> {
    static constexpr std::pair<const char*, VisualFlow::TweenAnimation::Kind> entries[] = {
        {"Move", VisualFlow::TweenAnimation::Kind::Move},
        {"LocalMove", VisualFlow::TweenAnimation::Kind::LocalMove},
        {"Scale", VisualFlow::TweenAnimation::Kind::Scale},
        {"Rotate", VisualFlow::TweenAnimation::Kind::Rotate}};
};
