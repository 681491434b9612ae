#pragma once
// TweenAnimation: a tween written in a template. It animates `target` (its own object when empty)
// and plays when enabled unless told otherwise; event lists and code drive it through Play,
// Pause, Restart, Rewind, Complete and Kill. Its tween is found under the component itself, so
// Tweens::Kill(animation) and Tweens::Pause(animation) act on it; it dies with either object.
//
//     - name: Arrow
//       components:
//         TweenAnimation: {kind: LocalMove, endValue: [0, 0.3, 0], duration: 0.6, ease: InOutSine,
//                          loops: -1, loopType: Yoyo, relative: true}
//
// Fades and colours act on the first component of the target that is a ColorTarget.

#include "engine/scene/event_list.h"
#include "engine/tween/tweens.h"

namespace engine {

enum class TweenKind : unsigned char {
    Move,
    LocalMove,
    Scale,
    Rotate,
    LocalRotate,
    Fade,
    Color,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
};

template <>
struct EnumNames<TweenKind> {
    static constexpr std::pair<const char*, TweenKind> entries[] = {
        {"Move", TweenKind::Move},
        {"LocalMove", TweenKind::LocalMove},
        {"Scale", TweenKind::Scale},
        {"Rotate", TweenKind::Rotate},
        {"LocalRotate", TweenKind::LocalRotate},
        {"Fade", TweenKind::Fade},
        {"Color", TweenKind::Color},
        {"PunchPosition", TweenKind::PunchPosition},
        {"PunchScale", TweenKind::PunchScale},
        {"PunchRotation", TweenKind::PunchRotation},
        {"ShakePosition", TweenKind::ShakePosition},
        {"ShakeScale", TweenKind::ShakeScale},
        {"ShakeRotation", TweenKind::ShakeRotation},
    };
};

class TweenAnimation : public Component {
public:
    Ref<Object> target;
    TweenKind kind = TweenKind::Move;
    /// Position, scale, euler angles, punch or shake strength.
    Vec3 endValue{0};
    /// The alpha of a fade.
    float endAlpha = 0;
    Color endColor;
    float duration = 1;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool playOnEnable = true;
    /// Kept after it ends, so Restart and Rewind can play it again.
    bool autoKill = true;
    EventList onComplete;

    static void Describe(Fields<TweenAnimation>& f);

    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();
    Tween Handle() const { return tween_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Tween Make();
    Tween tween_;
};

}  // namespace engine
