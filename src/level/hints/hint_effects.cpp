/*
 * Plays the visible part of the hints. The usual run places a graphic, starts a routine or an
 * endless tween to animate it, suspends in WaitUntil until an end condition holds, then hides the
 * graphic. For the sliding hands, SlideAndHide moves and hides the hand while AwaitLeg holds the
 * routine back until the hand may be reset. Waypoints and paths are sampled in OnInitializing,
 * which must have finished before a run reads them. The fading hints differ: they start endless
 * tweens and do not watch the hinted action.
 */
#include "level/hints/hint_effects.h"

#include "engine/async/scheduler.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {

// Slides the hand to `to`; it disappears on arrival.
engine::Tween SlideAndHide(engine::Object& hand, engine::Vec3 to, float duration, Ease ease = Ease::Unset) {
    // The callback holds a Ref because it runs a whole leg later, when the hand may already be
    // gone.
    engine::Ref<engine::Object> ref(hand);
    auto t = Tweens::Move(hand, to, duration);
    t.SetEase(ease).OnComplete([ref] {
        if (auto* h = ref.TryGet()) h->SetActive(false);
    });
    return t;
}

// The routine's wait for a leg: its length, and the leg's own end, so the hand it hides on arrival
// is hidden before the routine puts it back (routines step before tweens in a frame).
engine::Routine AwaitLeg(engine::Tween leg, float seconds) {
    co_yield engine::wait::Seconds(seconds);
    // With the timer alone, the caller could show the hand just before the late completion hides
    // it, and the next leg would run unseen.
    co_yield engine::wait::Until([leg] { return !leg.IsActive(); });
}

}  // namespace

// ---- ShowDragHint

std::vector<engine::Vec3> ShowDragHint::CreateVectorHintPath() const {
    // Without a pathParent the list stays empty, and the first waypoints.at(0) of a run throws
    // std::out_of_range.
    std::vector<engine::Vec3> out;
    if (auto* parent = pathParent.TryGet())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) out.push_back(parent->Child(i)->Position());
    return out;
}

engine::Task<> ShowDragHint::OnInitializing() {
    co_await BaseHint::OnInitializing();
    // Sampled once: children of pathParent that move later do not shift the path.
    waypoints = CreateVectorHintPath();
}

engine::Routine ShowDragHint::MoveObjectThroughWaypoints() {
    for (;;) {
        co_yield engine::wait::Run(AwaitLeg(SlideAndHide(*hand, waypoints.at(1), duration), duration));
        // The hand is still hidden here, so the jump back to the start is not seen; showing it
        // first would flash it at the far end.
        hand->SetPosition(waypoints.at(0));
        hand->SetActive(true);
    }
}

engine::Task<> ShowDragHint::OnExecuting(engine::CancellationToken token) {
    hand->SetPosition(waypoints.at(0));
    moveHand = StartRoutine(MoveObjectThroughWaypoints());
    // Completed resolves to BaseHint's version, so this polls the hinted action and not the flag
    // of this run.
    co_await engine::WaitUntil([this] { return Completed(); }, token);
    // The routine stops first, or it could show the hand again. The tween of the current leg is
    // not killed here; its completion merely hides the hand once more.
    StopRoutine(moveHand);
    hand->SetActive(false);
}

// ---- SpriteSwapHint

engine::Routine SpriteSwapHint::MoveObjectThroughWaypoints() {
    // One cycle shows the first sprite for 0.2 s, the swapped one for 0.2 s, then slides: about
    // 1.9 s with the default duration of 1.5.
    for (;;) {
        handSprite->SetSprite(originalSprite);
        hand->SetPosition(waypoints.at(0));
        // A finger held across the restart keeps the hand hidden; FingerUp then brings it back.
        hand->SetActive(!isFingerDown);
        co_yield engine::wait::Seconds(0.2);
        handSprite->SetSprite(swappedSprite);
        co_yield engine::wait::Seconds(0.2);
        co_yield engine::wait::Run(AwaitLeg(SlideAndHide(*hand, waypoints.at(1), duration), duration));
    }
}

void SpriteSwapHint::FingerDown(const engine::Finger&) {
    // Just the visibility changes: the routine and the tween go on, so the hand reappears wherever
    // the leg has taken it.
    if (auto* h = hand.TryGet()) h->SetActive(false);
    isFingerDown = true;
}

void SpriteSwapHint::FingerUp(const engine::Finger&) {
    isFingerDown = false;
    if (auto* h = hand.TryGet()) h->SetActive(true);
}

engine::Task<> SpriteSwapHint::OnExecuting(engine::CancellationToken token) {
    // An earlier run may have ended with a finger down; its handlers were gone before the lift,
    // which would leave the flag set.
    isFingerDown = false;
    hand->SetPosition(waypoints.at(0));
    moveHand = StartRoutine(MoveObjectThroughWaypoints());
    engine::Fingers::FingerDown().Add(this, &SpriteSwapHint::FingerDown);
    engine::Fingers::FingerUp().Add(this, &SpriteSwapHint::FingerUp);
    std::exception_ptr error;
    try {
        co_await engine::WaitUntil([this] { return Completed(); }, token);
    } catch (...) {
        error = std::current_exception();
    }
    // The handlers go however the wait ended; a cancelled hint leaves its hand as it was.
    engine::Fingers::FingerDown().Remove(this, &SpriteSwapHint::FingerDown);
    engine::Fingers::FingerUp().Remove(this, &SpriteSwapHint::FingerUp);
    if (error) std::rethrow_exception(error);
    StopRoutine(moveHand);
    hand->SetActive(false);
}

// ---- DeleteHintEffect

engine::Routine DeleteHintEffect::MoveObjectThroughWaypoints() {
    for (;;) {
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            // Each leg has the same duration, so distant points are reached at a higher speed;
            // linear easing keeps the speed even within a leg.
            Tweens::Move(*hand, waypoints[i], duration).SetEase(Ease::Linear);
            // The timer is enough here, because no completion callback hides the hand between
            // legs.
            co_yield engine::wait::Seconds(duration);
        }
    }
}

engine::Task<> DeleteHintEffect::OnExecuting(engine::CancellationToken token) {
    // The hand starts on the second point and its first leg leads to the first: with three points
    // it goes 1, 0, 1, 2, 0 and so on. The at(1) also stops a run with an empty list, on which the
    // routine would loop without ever yielding.
    hand->SetPosition(waypoints.at(1));
    moveHand = StartRoutine(MoveObjectThroughWaypoints());
    co_await engine::WaitUntil([this] { return Completed(); }, token);
    StopRoutine(moveHand);
    hand->SetActive(false);
}

// ---- MultiTargetDragHintEffect

engine::Object* MultiTargetDragHintEffect::GetTargetPos() {
    // Compacts both lists in step, moving the pairs still open to the front. With four pairs of
    // which the first and third have completed, out ends at 2, the second and fourth pair move to
    // slots 0 and 1, and slots 2 and 3 are erased. The lists stay shortened, so a dropped place
    // does not return in a later run.
    std::size_t out = 0;
    for (std::size_t i = 0; i < targetActions.size() && i < targets.size(); ++i) {
        if (targetActions[i]->Completed()) continue;
        targetActions[out] = targetActions[i];
        targets[out] = targets[i];
        ++out;
    }
    // Entries beyond the shorter list have no partner and are kept. With three targets and two
    // completed actions, both pairs go and the third target becomes the front, where no action can
    // drop it.
    const std::size_t pairs = std::min(targetActions.size(), targets.size());
    targetActions.erase(targetActions.begin() + static_cast<std::ptrdiff_t>(out),
                        targetActions.begin() + static_cast<std::ptrdiff_t>(pairs));
    targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(out),
                  targets.begin() + static_cast<std::ptrdiff_t>(pairs));
    return targets.empty() ? nullptr : targets.front().Get();
}

engine::Routine MultiTargetDragHintEffect::MoveHand() {
    for (;;) {
        // Chosen anew for each leg: a place completed during a slide is still reached, and dropped
        // before the next one.
        engine::Object* target = GetTargetPos();
        if (!target) {
            // Every place has had its reaction: nothing left to point at.
            hand->SetActive(false);
            // Ends the routine but not the hint, whose run keeps waiting for the hinted action.
            co_return;
        }
        co_yield engine::wait::Run(AwaitLeg(SlideAndHide(*hand, target->Position(), duration), duration));
        hand->SetPosition(startPos->Position());
        hand->SetActive(true);
    }
}

engine::Task<> MultiTargetDragHintEffect::OnExecuting(engine::CancellationToken token) {
    hand->SetPosition(startPos->Position());
    moveHand = StartRoutine(MoveHand());
    co_await engine::WaitUntil([this] { return Completed(); }, token);
    StopRoutine(moveHand);
    hand->SetActive(false);
}

// ---- SpineSwapHint

bool SpineSwapHint::CheckHintComplete() const {
    // Tests x and y alone; the depth of the object plays no part.
    engine::Vec3 p = startPos->Position();
    return area->ContainWorldPosition(p.x, p.y);
}

engine::Routine SpineSwapHint::MoveHand() {
    for (;;) {
        // Both positions are read from the objects on each leg, so the hand follows a moved start
        // or target from the next leg on.
        co_yield engine::wait::Run(AwaitLeg(SlideAndHide(*hand, targetPos->Position(), duration), duration));
        hand->SetPosition(startPos->Position());
        hand->SetActive(true);
    }
}

engine::Task<> SpineSwapHint::OnExecuting(engine::CancellationToken token) {
    hand->SetPosition(startPos->Position());
    moveHand = StartRoutine(MoveHand());
    // The area test decides the end here; completion of the hinted action does not stop this run.
    co_await engine::WaitUntil([this] { return CheckHintComplete(); }, token);
    StopRoutine(moveHand);
    hand->SetActive(false);
}

// ---- pulses

namespace {
void Pulse(engine::Object& graphic, float scale, float duration) {
    // The -1 loops without end, and Yoyo plays every second pass backwards: with a scaleDuration
    // of 0.5 a full pulse takes one second.
    Tweens::Scale(graphic, scale, duration).SetLoops(-1, LoopType::Yoyo);
}
}  // namespace

engine::Task<> TapHintEffect::OnExecuting(engine::CancellationToken token) {
    engine::Object& graphic = *hintGraphic;
    // Placed once, so the marker does not follow a target that moves during the hint.
    graphic.SetPosition(target->Position());
    graphic.SetActive(true);
    Pulse(graphic, targetScale, scaleDuration);
    co_await engine::WaitUntil([this] { return Completed(); }, token);
    hintGraphic->SetActive(false);
}

engine::Object* ScanHintEffect::GetTargetPosition() const {
    // List order is the priority: with the first target inactive and the next two active, the
    // second is returned. References whose object is gone are skipped.
    for (const auto& t : targets)
        if (auto* o = t.TryGet(); o && o->ActiveSelf()) return o;
    return nullptr;
}

engine::Task<> ScanHintEffect::OnExecuting(engine::CancellationToken token) {
    engine::Object* found = GetTargetPosition();
    if (!found) throw engine::MissingReference("the scan hint has no active target");
    engine::Ref<engine::Object> target(found);
    engine::Object& graphic = *hintGraphic;
    graphic.SetPosition(found->Position());
    graphic.SetActive(true);
    Pulse(graphic, targetScale, scaleDuration);
    // Bound to the target picked at the start: neither another target going inactive nor the
    // hinted action ends the wait.
    co_await engine::WaitUntil([target] { return !target->ActiveSelf(); }, token);
    hintGraphic->SetActive(false);
}

// ---- fades

engine::Tween HintFade::Start(VisualFlow::Graphic& graphic) const {
    // The tween is given an end value only, so the start alpha must be in place before it begins.
    // With the defaults, alpha rises from 0 to 1 in one second and falls back in the next.
    graphic.SetAlpha(startAlpha);
    auto t = Tweens::Fade(graphic, endAlpha, duration);
    t.SetEase(ease).SetLoops(-1, LoopType::Yoyo);
    return t;
}

engine::Task<> ShowEffectHint::OnExecuting(engine::CancellationToken) {
    // The run's token is not used, so the wait lasts until something kills the tween.
    auto t = HintFade{startAlpha, endAlpha, ease, duration}.Start(*uiEffect);
    co_await t.AwaitEnd();  // an endless tween ends only when it is killed
}

engine::Task<> HintFadeSpire::OnExecuting(engine::CancellationToken) {
    auto t = HintFade{startAlpha, endAlpha, ease, duration}.Start(*uiEffect);
    co_await t.AwaitEnd();
}

template <bool OnChild>
engine::Task<> MultiFadeHint<OnChild>::OnExecuting(engine::CancellationToken) {
    const HintFade fade{startAlpha, endAlpha, ease, duration};
    for (const auto& effect : uiEffects) {
        VisualFlow::Graphic* g = effect.Get();
        if constexpr (OnChild) {
            engine::Object& o = g->GetObject();
            // A missing child and a child without a picture both give null and end in the same
            // exception. Pictures earlier in the list are already fading by then.
            g = o.ChildCount() ? o.Child(0)->GetComponent<VisualFlow::Graphic>() : nullptr;
            if (!g) throw engine::MissingReference(o.Path() + " has no picture on its first child");
        }
        fade.Start(*g);
    }
    co_return;
}

// The template's body is in this source file, so both variants must be instantiated here for the
// classes that derive from them to link.
template class MultiFadeHint<true>;
template class MultiFadeHint<false>;

// ---- HintMovePath

engine::Task<> HintMovePath::OnInitializing() {
    co_await BaseHint::OnInitializing();
    path.clear();
    for (const auto& p : point) path.push_back(p->Position());
}

engine::Task<> HintMovePath::OnEnter(engine::CancellationToken token) {
    co_await BaseHint::OnEnter(token);
    // Added on entering and removed at the end of OnExecuting; Dispose removes them too.
    engine::Fingers::FingerDown().Add(this, &HintMovePath::FingerDown);
    engine::Fingers::FingerUp().Add(this, &HintMovePath::FingerUp);
}

void HintMovePath::FingerDown(const engine::Finger&) {
    if (auto* g = hintGraphic.TryGet()) g->SetActive(false);
}

void HintMovePath::FingerUp(const engine::Finger&) {
    // The finger that completed the action may lift before the wait polls again; the test keeps
    // the marker from reappearing then.
    if (auto* g = hintGraphic.TryGet()) g->SetActive(!Completed());
}

void HintMovePath::RemoveHandlers() {
    engine::Fingers::FingerDown().Remove(this, &HintMovePath::FingerDown);
    engine::Fingers::FingerUp().Remove(this, &HintMovePath::FingerUp);
}

engine::Task<> HintMovePath::OnExecuting(engine::CancellationToken token) {
    std::exception_ptr error;
    try {
        SpirteHintGraphic& graphic = *hintGraphic;
        // With no points at(0) throws; inside the try, that still leads to the removal of the
        // handlers added by OnEnter.
        graphic.GetObject().SetPosition(path.at(0));
        graphic.SetActive(true);
        // The sequence belongs to the hint's own object, the key by which Kill finds it below.
        // moveDuration covers the whole path, after which Restart jumps back to the first point.
        Tweens::NewSequence(GetObject())
            .Append(Tweens::Path(graphic.GetObject(), path, moveDuration, {engine::PathType::Linear, 10}))
            .SetLoops(-1, LoopType::Restart);
        co_await engine::WaitUntil([this] { return Completed(); }, token);
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        error = std::current_exception();
    }
    RemoveHandlers();
    if (auto* g = hintGraphic.TryGet()) g->SetActive(false);
    Tweens::Kill(GetObject());
    if (error) std::rethrow_exception(error);
}

void HintMovePath::Dispose() {
    BaseHint::Dispose();
    if (auto* g = hintGraphic.TryGet()) {
        g->SetActive(false);
        Tweens::Kill(*g);
    }
    RemoveHandlers();
}

// ---- skeleton and sub-tree

engine::Task<> ShowHintSpine::OnExecuting(engine::CancellationToken token) {
    hintObject->SetActive(true);
    // Without loop the animation may finish early; the object still stays visible until the hinted
    // action completes.
    skeletonAnimation->State().SetAnimation(track, animation, loop);
    co_await engine::WaitUntil([this] { return Completed(); }, token);
    hintObject->SetActive(false);
}

// Ends when the timeline's Play ends, whatever the state of the hinted action.
engine::Task<> HintPoint::OnExecuting(engine::CancellationToken) { co_await timeline->Play(); }
