#pragma once
// Three small movers for the screens' widgets, each keyed to its own object: starting one kills
// the object's other tweens, and disabling the object kills them all.
//
//   TweenRotation   an endless turn about z, one full turn every `duration` seconds
//   TweenScaleAuto  a pulse: after `delay`, up to `endValue`, back to `startValue`, again
//   TweenShake      a wobble of +-`angle` degrees `loop` times, back to 0, a pause, again

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Games {

class TweenRotation final : public engine::Component {
public:
    static void Describe(engine::Fields<TweenRotation>& f);
    void Start() override;
    void OnDisable() override;
    void DoRotation();

    float angle = 360, duration = 1, delay = 0;
    engine::Ease ease = engine::Ease::Linear;
    int loop = -1;
    bool autoStart = false;
};

class TweenScaleAuto final : public engine::Component {
public:
    static void Describe(engine::Fields<TweenScaleAuto>& f);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoRotation();
    void StopScaling();

    float angle = 0, durationStart = 0.5f, durationEnd = 0.5f, delay = 0, startValue = 1, endValue = 1.1f;
    engine::Ease easeStart = engine::Ease::OutQuad, easeEnd = engine::Ease::InQuad;
    int loop = -1;
    bool autoStart = true;

private:
    bool started_ = false;
};

class TweenShake final : public engine::Component {
public:
    static void Describe(engine::Fields<TweenShake>& f);
    void Start() override;
    void OnDisable() override;
    void DoShake();

    float angle = 10, duration = 0.1f, delay = 1;
    engine::Ease ease = engine::Ease::InOutSine;
    int loop = 2;
    bool autoStart = false;
};

}  // namespace Games
