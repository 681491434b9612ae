/*
 * Maps the progress of a tween, 0 to 1, to its eased value. Evaluate settles both ends itself and
 * then picks a formula, so the helpers only have to be right between them. Most curves are written
 * in one direction and the others come from mirroring: out(t) is 1 - in(1 - t), and an in-out
 * curve joins two half-size copies at 0.5. Back and elastic curves may leave the range 0 to 1 on
 * the way.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = kPi / 2;

// Four arcs of the same parabola, each shifted to its own centre and raised so that neighbours
// meet at 1. The second is centred on 1.5/d and reaches 0.5/d to either side: 7.5625 *
// (0.5/2.75)^2 + 0.75 = 1. The low points after the start are 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with an amplitude of at least 1 (a smaller one would not reach the ends) and a period
// in fractions of the tween.
float OutElastic(float t, float amplitude, float period) {
    float p = period > 0 ? period : kDefaultPeriod;
    float a = amplitude < 1 ? 1 : amplitude;
    // The phase shift makes the sine -1/a at t = 0, so the curve starts at exactly 0; with a = 1
    // it is a quarter period. Keeping a at 1 or more also keeps 1/a within the domain of asin.
    float s = p / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

float InOut(float (*in)(float), float t) { return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

float Pow2(float t) { return t * t; }
float Pow3(float t) { return t * t * t; }
float Pow4(float t) { return Pow2(t) * Pow2(t); }
float Pow5(float t) { return Pow4(t) * t; }
float InSine(float t) { return 1 - std::cos(t * kHalfPi); }
// The power alone would give 2^-10 at 0, not 0.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // Exact ends matter because some formulas only come close: OutElastic still carries a 2^-10
    // wave at 1. The range also keeps the square root in InCirc real.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Back curves read this as the overshoot, elastic ones as the amplitude.
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return Pow2(t);
        case Ease::Unset:
        case Ease::OutQuad:
            return 1 - Pow2(1 - t);
        case Ease::InOutQuad:
            return InOut(Pow2, t);
        case Ease::InCubic:
            return Pow3(t);
        case Ease::OutCubic:
            return 1 - Pow3(1 - t);
        case Ease::InOutCubic:
            return InOut(Pow3, t);
        case Ease::InQuart:
            return Pow4(t);
        case Ease::OutQuart:
            return 1 - Pow4(1 - t);
        case Ease::InOutQuart:
            return InOut(Pow4, t);
        case Ease::InQuint:
            return Pow5(t);
        case Ease::OutQuint:
            return 1 - Pow5(1 - t);
        case Ease::InOutQuint:
            return InOut(Pow5, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return 1 - InExpo(1 - t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1 - InCirc(1 - t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            // Negative while t < s / (s + 1): with s = 1, t = 0.25 gives 0.0625 * (0.5 - 1) =
            // -0.03125.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            float u = t * 2;
            if (u < 1) return u * u * ((k + 1) * u - k) / 2;
            // Shifts the second half to -1..0, where it starts at (-1 + 2) / 2 = 0.5 and meets the
            // first.
            u -= 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::InElastic:
            return 1 - OutElastic(1 - t, s, period);
        case Ease::OutElastic:
            return OutElastic(t, s, period);
        case Ease::InOutElastic:
            return t < 0.5f ? (1 - OutElastic(1 - t * 2, s, period)) / 2 : (1 + OutElastic(t * 2 - 1, s, period)) / 2;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - t * 2)) / 2 : (1 + OutBounce(t * 2 - 1)) / 2;
        case Ease::Count:
            break;
    }
    // Count is no curve; it falls through to linear.
    return t;
}

}  // namespace engine
