/*
 * Applies changes to level objects, each action working on the references and values set in its
 * fields. The instant ones make their change and return, while `TweenScale`, `FadeGraphic` and
 * `DoMove` start a tween and wait for its end. Some need work at initialization: `ResetPosition`
 * records the positions its run restores, `KillTween` starts listening for level pauses, and
 * `TweenScale` may apply its start scale early.
 */
#include "level/actions/object_actions.h"

#include "engine/content/template.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "engine/render/draw.h"
#include "engine/scene/world.h"
#include "level/flow/messages.h"

namespace VisualFlow {

engine::Task<> CopyPosition::OnExecuting(engine::CancellationToken) {
    dest->SetPosition(source->Position());
    co_return;
}

engine::Task<> DestroyGameObject::OnExecuting(engine::CancellationToken) {
    engine::Object& o = *target;
    // The object is destroyed through the world it belongs to, so the action needs no world
    // reference of its own.
    o.GetWorld().Destroy(&o);
    co_return;
}

engine::Task<> SetActiveGameObject::OnExecuting(engine::CancellationToken) {
    go->SetActive(active);
    co_return;
}

engine::Task<> SetEnableComponent::OnExecuting(engine::CancellationToken) {
    component->SetEnabled(enable);
    co_return;
}

engine::Task<> SetLayerImage::OnExecuting(engine::CancellationToken) {
    const auto& layers = engine::SortingLayers::Names();
    // The index comes from level data, so both ends are checked before it is used. With three
    // layers, 0 to 2 pass, while -1 and 3 throw and leave the picture as it was. The size is cast
    // to int to keep the comparison signed.
    if (layer < 0 || layer >= static_cast<int>(layers.size()))
        throw std::out_of_range("no sorting layer " + std::to_string(layer));
    image->SetSortingLayer(layers[layer]);
    co_return;
}

engine::Task<> SetPosition::OnExecuting(engine::CancellationToken) {
    target->SetPosition(position);
    co_return;
}

engine::Task<> SetRotation::OnExecuting(engine::CancellationToken) {
    // The quaternion constructor takes w first, while the field stores it last: the default [0, 0,
    // 0, 1] becomes (1, 0, 0, 0), which is no rotation.
    target->SetRotation(engine::Quat(rotation.w, rotation.x, rotation.y, rotation.z));
    co_return;
}

engine::Task<> SpawnPrefab::OnExecuting(engine::CancellationToken) {
    engine::Templates::InstantiateNow(prefab.address);
    co_return;
}

engine::Task<> TweenScale::OnInitializing() {
    co_await VisualAction::OnInitializing();
    // With the flag set, the target already stands at its start scale before the run, so it does
    // not show at another size and then jump when the tween begins.
    if (setStartValueOnInit) target->SetLocalScale(startScale);
}

engine::Task<> TweenScale::OnExecuting(engine::CancellationToken token) {
    try {
        // Applied again at the run, whatever the flag says, so each run starts from `startScale`
        // even if the target was resized in between.
        target->SetLocalScale(startScale);
        auto tween = engine::Tweens::Scale(*target, endScale, duration);
        tween.SetEase(ease);
        // The token ends the wait, not the tween: the object still reaches its end scale.
        co_await tween.AwaitEnd(token);
    } catch (const engine::OperationCanceled&) {
        engine::Log::Error("Tween scale canceled");
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

engine::Task<> FadeGraphic::OnExecuting(engine::CancellationToken) {
    auto tween = engine::Tweens::Fade(*target, endAlpha, duration);
    tween.SetEase(ease);
    // The wait is given no token, so the run lasts as long as the tween does.
    co_await tween.AwaitEnd();
}

}  // namespace VisualFlow

namespace VisualFlow::Actions {

engine::Task<> SetActiveMultipleGameObjects::OnExecuting(engine::CancellationToken) {
    for (const auto& go : gos) go->SetActive(active);
    co_return;
}

}  // namespace VisualFlow::Actions

namespace Modules::VisualFlow::GameObject::Scripts {

engine::Task<> DoMove::OnExecuting(engine::CancellationToken) {
    // The destination is copied once, so the move does not follow a target that moves later.
    const engine::Vec3 to = target->Position();
    auto tween = engine::Tweens::Move(*objectToMove, to, duration);
    // With `speedBase` set, a duration of 5 over a distance of 10 units takes 2 seconds; without
    // it the same move takes 5.
    tween.SetEase(ease).SetSpeedBased(speedBase);
    co_await tween.AwaitEnd();
}

}  // namespace Modules::VisualFlow::GameObject::Scripts

engine::Task<> KillTween::OnInitializing() {
    co_await VisualFlow::VisualAction::OnInitializing();
    // The subscription lasts from initialization until `Dispose`, independent of whether the
    // action has run.
    engine::Broadcaster::AddListener(VisualFlow::Messages::kPauseLevel, this, &KillTween::PauseLevel);
}

void KillTween::Dispose() {
    VisualFlow::VisualAction::Dispose();
    engine::Broadcaster::RemoveListener(VisualFlow::Messages::kPauseLevel, this, &KillTween::PauseLevel);
}

void KillTween::PauseLevel(bool paused) {
    // The tweens that stand: once killed, the messages change nothing.
    auto* t = target.TryGet();
    if (!t) return;
    if (paused)
        engine::Tweens::Pause(*t);
    else
        engine::Tweens::Play(*t);
}

engine::Task<> KillTween::OnExecuting(engine::CancellationToken) {
    target->Kill();
    co_return;
}

engine::Task<> ResetPosition::OnInitializing() {
    // Positions are stored in the order of `sources`, before the base initialization is awaited,
    // so the time that may take cannot change what is recorded.
    for (const auto& s : sources) startPositions.push_back(s->Position());
    co_await VisualFlow::VisualAction::OnInitializing();
}

engine::Task<> ResetPosition::OnExecuting(engine::CancellationToken) {
    // Index i pairs a source with its own recorded position, so `sources` must keep its order
    // after initialization. If it has grown since, `at` throws instead of reading past the end.
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->SetPosition(startPositions.at(i));
    co_return;
}

engine::Task<> SetPositionMultiGameObjects::OnExecuting(engine::CancellationToken) {
    for (const auto& go : gos) go->SetPosition(destination);
    co_return;
}

void AutoDestroy::Start() {
    engine::Object& o = GetObject();
    engine::Tweens::Scale(o, 0.0f, 0.1f).SetDelay(delayTime);
    o.SetActive(false);
}
