#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) becomes progress in value. Every curve
// maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between. Unset stands for the default,
// quadratic out, so a template that names no ease gets the same as code that sets none.

#include <utility>

#include "engine/core/fields.h"

namespace engine {

enum class Ease : unsigned char {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Back's overshoot and Elastic's amplitude unless a tween sets its own.
inline constexpr float kDefaultOvershoot = 1.70158f;
/// Elastic's period as a fraction of the tween (0 picks this).
inline constexpr float kDefaultPeriod = 0.3f;

/// The eased value of `t` (clamped to 0..1). `overshoot` is Back's overshoot and Elastic's
/// amplitude; `period` is Elastic's period.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

template <>
struct EnumNames<Ease> {
    static constexpr std::pair<const char*, Ease> entries[] = {
        {"Unset", Ease::Unset},
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},
        {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
        {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},
        {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    };
};

}  // namespace engine
