#pragma once
// Tweens as the level actions use them: a value eased from its start to its end over a duration
// of game time, alone or as a sequence of steps, looped, delayed, paused, killed. Each tween has a
// target (an object or a component); it dies with its target, and Kill, Pause and Play reach every
// tween of a target. A tween's end (completion or kill) can be awaited.
//
// Stepped once a frame in the engine's tweens step, on scaled time, so a time scale of 0 holds
// them. The level keeps this small runner of its own until the engine's tween module is in; its
// surface is what the level actions need and nothing more.

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/completion.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace VisualFlow {

enum class Ease {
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
    InBack,
    OutBack,
    InExpo,
    OutExpo
};

/// The eased value of `t` from 0 to 1. Unset is the default easing, quadratic out.
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    /// One step of a sequence: `apply` gets the eased progress from 0 to 1. No apply: a pause.
    struct Step {
        float duration = 0;
        Ease ease = Ease::Unset;
        std::function<void(float)> apply;
        std::function<void()> begin;  // called when the step starts (each loop)
    };

    Tween& SetEase(Ease ease);
    /// -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> f);
    /// Appends a step (for sequences).
    Tween& Append(Step step);
    Tween& AppendInterval(float seconds);

    /// Ends the tween; with `complete`, it first jumps to its end. Its end counts as reached.
    void Kill(bool complete = false);
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    bool IsActive() const { return !ended_; }
    bool IsPaused() const { return paused_; }
    const engine::Referable* Target() const { return targetRaw_; }

    /// Awaits the end: completion or kill. A cancelled token ends the wait, not the tween.
    engine::Completion<>::Awaiter WaitForEnd(engine::CancellationToken token = {}) const { return ended.Wait(token); }

private:
    friend class Tweens;
    void Advance(float dt);
    void Apply(std::size_t step, float t);
    void Finish();

    std::weak_ptr<const engine::Referable> target_;
    const engine::Referable* targetRaw_ = nullptr;
    std::vector<Step> steps_;
    std::function<void()> onComplete_;
    engine::Completion<> ended;
    float delay_ = 0;
    float elapsed_ = 0;  // in the current loop, after the delay
    int loops_ = 1;
    int loop_ = 0;
    int begunStep_ = -1;
    LoopType loopType_ = LoopType::Restart;
    bool paused_ = false;
    bool ended_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

class Tweens {
public:
    /// A tween of one step whose `apply` gets the eased progress from 0 to 1.
    static TweenPtr To(const engine::Referable& target, float duration, std::function<void(float)> apply);
    /// An empty sequence: fill it with Append.
    static TweenPtr Sequence(const engine::Referable& target);

    // The usual ones. Positions are world positions; scales local.
    static TweenPtr Move(engine::Object& object, engine::Vec3 to, float duration);
    static TweenPtr Scale(engine::Object& object, engine::Vec3 to, float duration);
    static TweenPtr Float(const engine::Referable& target, float from, float to, float duration,
                          std::function<void(float)> set);
    /// Walks `object` through `points` at an even speed (a straight line between points).
    static TweenPtr Path(engine::Object& object, std::vector<engine::Vec3> points, float duration);
    /// Steps for sequences.
    static Tween::Step MoveStep(engine::Object& object, engine::Vec3 to, float duration);
    static Tween::Step ScaleStep(engine::Object& object, engine::Vec3 to, float duration);
    /// A step that walks the path, for sequences.
    static Tween::Step PathStep(engine::Object& object, std::vector<engine::Vec3> points, float duration);

    static int Kill(const engine::Referable& target, bool complete = false);
    static int Pause(const engine::Referable& target);
    static int Play(const engine::Referable& target);
    /// Live tweens of `target` (all of them with null).
    static std::size_t Count(const engine::Referable* target = nullptr);
    /// Advances every tween by `dt` seconds of game time (the engine's tweens step calls it).
    static void StepAll(float dt);
    static void KillAll();
    /// Kills the tweens whose target is being destroyed (the world calls it before it destroys).
    static void KillDying();

private:
    static TweenPtr Add(const engine::Referable& target);
};

}  // namespace VisualFlow

template <>
struct engine::EnumNames<VisualFlow::Ease> {
    static constexpr std::pair<const char*, VisualFlow::Ease> entries[] = {
        {"Unset", VisualFlow::Ease::Unset},           {"Linear", VisualFlow::Ease::Linear},
        {"InSine", VisualFlow::Ease::InSine},         {"OutSine", VisualFlow::Ease::OutSine},
        {"InOutSine", VisualFlow::Ease::InOutSine},   {"InQuad", VisualFlow::Ease::InQuad},
        {"OutQuad", VisualFlow::Ease::OutQuad},       {"InOutQuad", VisualFlow::Ease::InOutQuad},
        {"InCubic", VisualFlow::Ease::InCubic},       {"OutCubic", VisualFlow::Ease::OutCubic},
        {"InOutCubic", VisualFlow::Ease::InOutCubic}, {"InBack", VisualFlow::Ease::InBack},
        {"OutBack", VisualFlow::Ease::OutBack},       {"InExpo", VisualFlow::Ease::InExpo},
        {"OutExpo", VisualFlow::Ease::OutExpo}};
};

template <>
struct engine::EnumNames<VisualFlow::LoopType> {
    static constexpr std::pair<const char*, VisualFlow::LoopType> entries[] = {
        {"Restart", VisualFlow::LoopType::Restart}, {"Yoyo", VisualFlow::LoopType::Yoyo}};
};
