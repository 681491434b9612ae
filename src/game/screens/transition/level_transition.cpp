/*
 * Plays the door corridor as coroutines that move the host, wait and change the doors' looks. The
 * presenter reads the speed scale as a sequence starts and hands it to the view, where SetUp first
 * brings the corridor to a known state. The enter and next-level sequences then walk to a door and
 * share the steps that open it, take the host in and shut the iris; the last-level one walks the
 * host out. The host's place and parent and the iris cutoff carry over from step to step, so the
 * order of the steps matters.
 */
#include "game/screens/transition/level_transition.h"

#include <algorithm>
#include <cmath>

#include "data/config/config_provider.h"
#include "engine/async/combinators.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "framework/pools/pool_service.h"
#include "framework/services/service_locator.h"
#include "game/config/remote_keys.h"
#include "game/context/game_context.h"
#include "game/screens/common/screen_kit.h"

namespace LevelDoorMap {
namespace {

// The host's own walking pace: 6 world units, 600 reference pixels, a second.
constexpr float kWalkSpeed = 600;

// Looked up at each use. Callers take null to mean that no effect is spawned, and carry on.
Qorv::Pools::IPoolService* Pool() { return Qorv::Services::ServiceLocator::GetService<Qorv::Pools::IPoolService>(); }

}  // namespace

// ---- a door

void LevelDoor::Describe(engine::Fields<LevelDoor>& f) {
    f.Optional("levelText", &LevelDoor::levelText);
    f.Optional("closeDoorImageGo", &LevelDoor::closeDoorImageGo);
    f.Optional("questionMarkGo", &LevelDoor::questionMarkGo);
    f.Optional("bloodFloorImage", &LevelDoor::bloodFloorImage);
    f.Optional("bloodCrossImage", &LevelDoor::bloodCrossImage);
    f.Optional("doorMaskTrans", &LevelDoor::doorMaskTrans);
    f.Optional("focusTrans", &LevelDoor::focusTrans);
    f.Optional("entranceTransform", &LevelDoor::entranceTransform);
    f.Optional("insideTransform", &LevelDoor::insideTransform);
    f.Optional("doorSlamFxPrefab", &LevelDoor::doorSlamFxPrefab);
    f.Optional("doorSlamFxTrans", &LevelDoor::doorSlamFxTrans);
    f.Optional("openSound", &LevelDoor::openSound);
}

void LevelDoor::SetLevelText(int order) {
    if (auto* label = levelText.TryGet()) label->SetText(std::to_string(order));
}

// The callers pass three combinations: Close is question mark and door picture, Finish is paint
// and mask, Open is question mark and mask. In all three, closed and mask are opposites: the mask
// object, which the host is parented to on its way in, is active just when the door picture is
// gone.
void LevelDoor::SetLook(bool question, bool blood, bool closed, bool mask) {
    if (auto* o = questionMarkGo.TryGet()) o->SetActive(question);
    if (auto* i = bloodFloorImage.TryGet()) i->GetObject().SetActive(blood);
    if (auto* i = bloodCrossImage.TryGet()) i->GetObject().SetActive(blood);
    if (auto* o = closeDoorImageGo.TryGet()) o->SetActive(closed);
    if (auto* o = doorMaskTrans.TryGet()) o->SetActive(mask);
}

void LevelDoor::Open() {
    engine::Object& self = GetObject();
    originalPosition = self.LocalPosition();
    engine::Tweens::Kill(self);
    // The callback can run after the door is gone, so it holds a Ref and its own copy of the
    // position instead of using this.
    engine::Ref<engine::Object> keep(&self);
    const engine::Vec3 back = originalPosition;
    // Shakes for 0.15 s by up to 20 units in x and y. Putting the position back in OnKill means
    // that a shake cut short leaves no offset behind.
    engine::Tweens::ShakePosition(self, 0.15f, engine::Vec3(20, 20, 0), 10, true).OnKill([keep, back] {
        if (auto* o = keep.TryGet()) o->SetLocalPosition(back);
    });
    if (doorSlamFxPrefab.IsSet())
        if (auto* pool = Pool())
            if (engine::Object* fx = pool->Spawn(doorSlamFxPrefab, engine::Vec3(0), engine::Quat(1, 0, 0, 0))) {
                // Without a place of its own the effect hangs on the door itself. The local
                // position and scale are set after the parent, so they count from it and replace
                // whatever the pooled object had.
                fx->SetParent(doorSlamFxTrans.TryGet() ? doorSlamFxTrans.TryGet() : &self, false);
                fx->SetLocalPosition(engine::Vec3(0));
                fx->SetLocalScale(engine::Vec3(1));
            }
    if (auto* context = Games::GameContext::Current(); context && !openSound.empty())
        Games::ScreenKit::PlaySound(*context, openSound.c_str());
    // The question mark stays, the door picture goes and the mask comes on, ready for the host to
    // be parented to it.
    SetLook(true, false, false, true);
}

// ---- the corridor

void LevelTransitionView::Describe(engine::Fields<LevelTransitionView>& f) {
    f.Inherit<Qorv::UI::BaseView>();
    f.Optional("prevDoor", &LevelTransitionView::prevDoor);
    f.Optional("currentDoor", &LevelTransitionView::currentDoor);
    f.Optional("nextDoor", &LevelTransitionView::nextDoor);
    f.Optional("deathSkeletonGraphic", &LevelTransitionView::deathSkeletonGraphic);
    f.Optional("hostFigure", &LevelTransitionView::hostFigure);
    f.Optional("idleAnim", &LevelTransitionView::idleAnim);
    f.Optional("walkAnim", &LevelTransitionView::walkAnim);
    f.Optional("openDoorAnim", &LevelTransitionView::openDoorAnim);
    f.Optional("doorMovementTrans", &LevelTransitionView::doorMovementTrans);
    f.Optional("focusCurrentDoorTrans", &LevelTransitionView::focusCurrentDoorTrans);
    f.Optional("focusNextDoorTrans", &LevelTransitionView::focusNextDoorTrans);
    f.Optional("deathTrans", &LevelTransitionView::deathTrans);
    f.Optional("deathStartingTrans", &LevelTransitionView::deathStartingTrans);
    f.Optional("singleFocusSoft", &LevelTransitionView::singleFocusSoft);
    f.Optional("laughSound", &LevelTransitionView::laughSound);
    f.Optional("whistleSound", &LevelTransitionView::whistleSound);
    f.Optional("hummingSound", &LevelTransitionView::hummingSound);
    f.Optional("laughEmoPrefab", &LevelTransitionView::laughEmoPrefab);
}

void LevelTransitionView::Initialize() {
    BaseView::Initialize();
    SetCutoff(0);
}

void LevelTransitionView::Show() {
    BaseView::Show();
    GetObject().SetActive(true);
    report_.Shown();
}

void LevelTransitionView::Hide() {
    BaseView::Hide();
    // The iris may have been left shut by a sequence, so it is switched off here. Its cutoff stays
    // as it is until SetUp or ResetFocusTransition sets it to 0.
    if (auto* iris = singleFocusSoft.TryGet()) iris->SetOn(false);
    GetObject().SetActive(false);
    report_.Hidden();
}

// Rounds up to whole milliseconds: 200 at scale 1.5 gives 300, and a scale of 0 or less gives 0.
// As the float 1.1 is slightly more than 1.1, 200 at that scale gives 221 and not 220.
int LevelTransitionView::CalculateTaskDelay(int baseMilliseconds, float scale) {
    return static_cast<int>(std::ceil(static_cast<double>(baseMilliseconds) * std::max(0.0f, scale)));
}

// An empty name means no sound is set for this moment, and does nothing.
void LevelTransitionView::Sound(const std::string& name, bool stop) {
    auto* context = Games::GameContext::Current();
    if (!context || name.empty()) return;
    if (stop)
        Games::ScreenKit::StopSound(*context, name.c_str());
    else
        Games::ScreenKit::PlaySound(*context, name.c_str());
}

void LevelTransitionView::SetCutoff(float cutoff) {
    if (auto* iris = singleFocusSoft.TryGet()) iris->SetCutoff(cutoff);
}

float LevelTransitionView::Cutoff() const {
    auto* iris = singleFocusSoft.TryGet();
    return iris ? iris->cutoff : 0.0f;
}

namespace {
// Puppet takes a plain int because the header doesn't know these values.
enum PuppetMove { kIdle, kWalk, kPush };
}

// Plays a move on the host's picture. The idle and walk tweens loop without end, so the Kill here
// is what stops them, and the reset keeps a half-done hop or squash out of the next move.
// hostFigure must not be the same object as deathTrans: the Kill and the reset would undo the
// host's walk through the corridor.
void LevelTransitionView::Puppet(int move) {
    engine::Object* figure = hostFigure.TryGet();
    if (!figure) return;
    engine::Tweens::Kill(*figure);
    figure->SetLocalPosition(engine::Vec3(0));
    figure->SetLocalEulerAngles(engine::Vec3(0));
    figure->SetLocalScale(engine::Vec3(1));
    switch (move) {
        case kIdle:  // a slow breath
            // One way takes 1.2 s and Yoyo plays it back, so a full breath lasts 2.4 s.
            engine::Tweens::Scale(*figure, engine::Vec3(1.02f, 0.97f, 1), 1.2f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case kWalk:  // little hops, squashing as it lands
            // Up in 0.15 s and down in 0.15 s, a hop every 0.3 s. The stretch below has the same
            // length, so it is tallest at the top of the hop.
            engine::Tweens::LocalMoveY(*figure, 24, 0.15f)
                .SetEase(engine::Ease::OutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
            engine::Tweens::Scale(*figure, engine::Vec3(0.96f, 1.04f, 1), 0.15f)
                .SetEase(engine::Ease::OutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case kPush: {  // leans into the door and back
            // Takes 0.75 s in all, whatever the speed scale. It ends at x 0, unless the idle move
            // cuts it off first.
            auto seq = engine::Tweens::NewSequence(*figure);
            seq.Append(engine::Tweens::LocalMoveX(*figure, 36, 0.35f).SetEase(engine::Ease::OutBack));
            seq.Append(engine::Tweens::LocalMoveX(*figure, 0, 0.4f).SetEase(engine::Ease::InOutSine));
            break;
        }
    }
}

// The rig and the picture are both driven, and whichever is missing is skipped. The rig's faster
// timeScale stays on until PlayIdleAnim or PlayOpenDoorSequence sets it back to 1.
void LevelTransitionView::PlayWalkAnim() {
    if (auto* host = deathSkeletonGraphic.TryGet()) {
        host->timeScale = 1.5f;
        host->SetAnimation(0, walkAnim, true);
    }
    Puppet(kWalk);
}

void LevelTransitionView::PlayIdleAnim() {
    if (auto* host = deathSkeletonGraphic.TryGet()) {
        host->timeScale = 1;
        host->SetAnimation(0, idleAnim, true);
    }
    Puppet(kIdle);
}

// SetSpeedBased makes kWalkSpeed a speed and not a duration: 1200 units take 2 s. The entrance's
// position is read once at the start, so the corridor must have stopped moving by then.
engine::Task<> LevelTransitionView::PlayGoToDoorSequence(LevelDoor& door) {
    engine::Object* host = deathTrans.TryGet();
    engine::Object* entrance = door.EntranceTrans();
    if (!host || !entrance) throw engine::MissingReference("the corridor has no host or no entrance");
    co_await engine::Tweens::Move(*host, entrance->Position(), kWalkSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .AwaitEnd();
}

engine::Task<> LevelTransitionView::PlayOpenDoorSequence(LevelDoor& door, float s) {
    // The length assumed when there is no rig, or when its animation gives no entry.
    float length = 1.0f;
    if (auto* host = deathSkeletonGraphic.TryGet()) {
        host->timeScale = 1;
        if (auto entry = host->SetAnimation(0, openDoorAnim, false)) length = entry->Duration();
    }
    Puppet(kPush);
    engine::Ref<LevelDoor> keep(&door);
    // The door opens 60% into the push and the host goes idle after another 25%; the last 15%
    // isn't waited for. A 1 s animation at scale 1 gives 600 and 250 ms. The scale stretches these
    // waits but not the animation, so at scale 2 the door opens at 1200 ms, when the push is
    // already over.
    co_await engine::DelayMs(CalculateTaskDelay(static_cast<int>(std::ceil(length * 0.6 * 1000)), s));
    // The door can be destroyed during a wait, so the Ref is checked before the door is used
    // again.
    if (!keep) co_return;
    door.Open();
    co_await engine::DelayMs(CalculateTaskDelay(static_cast<int>(std::ceil(length * 0.25 * 1000)), s));
    if (!keep) co_return;
    PlayIdleAnim();
    // The host joins the door's mask object before it walks in. It stays there until
    // PlayNextLevelSequence takes it back to the view.
    if (auto* host = deathTrans.TryGet(); host && door.DoorMaskTrans()) host->SetParent(door.DoorMaskTrans(), true);
}

engine::Task<> LevelTransitionView::PlayEnterDoorSequence(LevelDoor& door, float s) {
    engine::Ref<LevelDoor> keep(&door);
    co_await PlayOpenDoorSequence(door, s);
    co_await engine::DelayMs(CalculateTaskDelay(200, s));
    if (!keep) co_return;
    PlayWalkAnim();
    Sound(whistleSound);
    engine::Object* host = deathTrans.TryGet();
    engine::Object* inside = door.InsideTrans();
    engine::Object* focus = door.FocusTrans();
    if (!host || !inside || !focus) throw engine::MissingReference("the door has no inside or focus point");
    const float d = CalculateDuration(0.7f, s);
    // The walk is started but not yet awaited, so it runs together with the iris, both over 0.7 s
    // at scale 1. Awaiting it afterwards makes sure that the host has arrived even when there is
    // no iris and FocusTransition returns at once.
    auto walkIn = engine::Tweens::Move(*host, inside->Position(), d).SetEase(engine::Ease::Linear).AwaitEnd();
    co_await FocusTransition(*focus, d);
    co_await walkIn;
}

// Closes the iris from its present cutoff, which SetUp has put at 0, and leaves it shut. Without
// an iris the task ends at once.
engine::Task<> LevelTransitionView::FocusTransition(engine::Object& focus, float duration) {
    engine::SoftIris* iris = singleFocusSoft.TryGet();
    if (!iris) co_return;
    iris->SetFocus(engine::Ref<engine::Object>(&focus));
    iris->SetOn(true);
    engine::Ref<engine::SoftIris> keep(iris);
    // The tween reads and writes through a Ref, since the iris can go away while it runs.
    co_await engine::Tweens::To(
        *iris, [keep] { return keep ? keep->cutoff : 0.0f; },
        [keep](float v) {
            if (keep) keep->SetCutoff(v);
        },
        engine::SoftIris::kClosedCutoff, duration)
        .AwaitEnd();
}

engine::Task<> LevelTransitionView::PlayLaughSequence(engine::Object& spawnTransform) {
    Sound(laughSound);
    if (laughEmoPrefab.IsSet())
        if (auto* pool = Pool())
            if (engine::Object* emo = pool->Spawn(laughEmoPrefab, engine::Vec3(0), engine::Quat(1, 0, 0, 0))) {
                emo->SetParent(&spawnTransform, false);
                emo->SetLocalPosition(engine::Vec3(0));
                emo->SetLocalScale(engine::Vec3(1));
            }
    // A fixed time that the speed scale doesn't touch; it is waited out even if nothing was
    // spawned.
    co_await engine::DelayMs(900);
}

namespace {
// The corridor's elements are laid out once a frame, before drawing; a sequence reads their
// places at once (with no window nothing may have been drawn yet).
void LayOut() { engine::Canvas::ForceUpdateCanvases(); }

// Copies the world position once, without following or parenting. If either object is missing,
// nothing moves.
void Place(engine::Object* what, engine::Object* where) {
    if (what && where) what->SetPosition(where->Position());
}
}  // namespace

// The layout comes first because Place reads positions from it. All three doors must exist, even
// one that is about to be hidden. A negative next means there is no next level.
LevelTransitionView::Doors LevelTransitionView::SetUp(int prev, int current, int next, bool showPrev) {
    LayOut();
    LevelDoor* p = prevDoor.TryGet();
    LevelDoor* c = currentDoor.TryGet();
    LevelDoor* n = nextDoor.TryGet();
    if (!p || !c || !n) throw engine::MissingReference("the corridor lacks a door");
    // Opens the iris again, which an earlier sequence may have left shut.
    SetCutoff(0);
    p->SetVisibility(showPrev);
    n->SetVisibility(next >= 0);
    p->SetLevelText(prev);
    c->SetLevelText(current);
    if (next >= 0) n->SetLevelText(next);
    // Brings the corridor back to the current door; PlayNextLevelSequence leaves it at the next
    // one.
    Place(doorMovementTrans.TryGet(), focusCurrentDoorTrans.TryGet());
    return {*p, *c, *n};
}

// With scale 1 and a 1 s opening animation this takes 2150 ms plus the walk: pauses of 200, 200
// and 200, 850 for the door and 700 for stepping in.
engine::Task<> LevelTransitionView::PlayEnterSequence(int prev, int current, int next, bool isFirstLevel, float s) {
    Doors doors = SetUp(prev, current, next, !isFirstLevel);
    Place(deathTrans.TryGet(), deathStartingTrans.TryGet());
    doors.prev.Finish();
    doors.current.Close();
    doors.next.Close();
    LevelDoor* c = &doors.current;
    engine::Ref<LevelTransitionView> self(this);
    co_await engine::DelayMs(CalculateTaskDelay(200, s));
    Sound(hummingSound);
    PlayWalkAnim();
    co_await PlayGoToDoorSequence(*c);
    PlayIdleAnim();
    co_await engine::DelayMs(CalculateTaskDelay(200, s));
    Sound(hummingSound, true);
    // The door is fetched again after the waits; if it has gone, the sequence ends here without an
    // error.
    if (LevelDoor* door = currentDoor.TryGet()) co_await PlayEnterDoorSequence(*door, s);
}

// Slides from the finished current door to the closed next one and takes the host in there. next
// must be a level, since the host walks to that door even if SetUp has hidden it.
engine::Task<> LevelTransitionView::PlayNextLevelSequence(int prev, int current, int next, bool isFirstLevel, float s) {
    Doors doors = SetUp(prev, current, next, !isFirstLevel);
    doors.prev.Finish();
    doors.current.Finish();
    doors.next.Close();
    if (engine::Object* host = deathTrans.TryGet()) {
        Place(host, deathStartingTrans.TryGet());
        // The host may still hang under a door's mask from the sequence before. As a child of the
        // view it belongs to no door while the corridor slides.
        host->SetParent(&GetObject(), true);
    }
    Sound(hummingSound);
    // The slide has to end before the walk starts, because PlayGoToDoorSequence reads the
    // entrance's position just once.
    if (engine::Object* corridor = doorMovementTrans.TryGet(); corridor && focusNextDoorTrans)
        co_await engine::Tweens::Move(*corridor, focusNextDoorTrans->Position(), CalculateDuration(1.0f, s))
            .SetEase(engine::Ease::Linear)
            .AwaitEnd();
    PlayWalkAnim();
    if (LevelDoor* door = nextDoor.TryGet()) co_await PlayGoToDoorSequence(*door);
    PlayIdleAnim();
    co_await engine::DelayMs(CalculateTaskDelay(200, s));
    Sound(hummingSound, true);
    if (LevelDoor* door = nextDoor.TryGet()) co_await PlayEnterDoorSequence(*door, s);
}

// Runs the other way round: the host starts inside the current door and walks out to the starting
// place, with both doors finished and the iris open throughout. The -1 hides the next door.
engine::Task<> LevelTransitionView::PlayLastLevelSequence(int prev, int current, float s) {
    Doors doors = SetUp(prev, current, -1, true);
    LevelDoor* p = &doors.prev;
    LevelDoor* c = &doors.current;
    engine::Object* host = deathTrans.TryGet();
    if (!host) throw engine::MissingReference("the corridor has no host");
    // The host stays under the mask object until it has walked out, and is given back to the view
    // after that.
    if (c->DoorMaskTrans()) host->SetParent(c->DoorMaskTrans(), true);
    Place(host, c->InsideTrans());
    p->Finish();
    c->Finish();
    engine::Ref<engine::Object> keep(host);
    co_await engine::DelayMs(CalculateTaskDelay(200, s));
    if (!keep) co_return;
    // Mirrors the host so that it turns round while it already starts to walk: the turn isn't
    // awaited and keeps its 0.2 s at any speed scale. It runs on the host and not on hostFigure,
    // so the Kill in Puppet leaves it alone. The tween near the end turns the host back.
    engine::Tweens::ScaleX(*host, -1, 0.2f);
    Sound(hummingSound);
    PlayWalkAnim();
    if (deathStartingTrans)
        co_await engine::Tweens::Move(*host, deathStartingTrans->Position(), CalculateDuration(1.0f, s))
            .SetEase(engine::Ease::Linear)
            .AwaitEnd();
    if (!keep) co_return;
    host->SetParent(&GetObject(), true);
    PlayIdleAnim();
    engine::Tweens::ScaleX(*host, 1, 0.2f).SetEase(engine::Ease::Linear);
    Sound(hummingSound, true);
}

// ---- the presenter

LevelTransitionPresenter::LevelTransitionPresenter(Qorv::UI::BaseScenePresenter& scenePresenter,
                                                   engine::Object& transform, Games::GameContext& ctx)
    : BaseViewPresenter(scenePresenter, transform), context(ctx) {}

void LevelTransitionPresenter::AddViews() {
    levelTransitionView = AddView<LevelTransitionView>();
    // Hidden from the start, which makes the corridor's object inactive until the presenter is
    // shown.
    if (levelTransitionView) levelTransitionView->Hide();
}

// Read as a sequence starts, so a changed value counts from the next sequence on and not halfway
// through one. At 2, a 200 ms pause lasts 400 ms.
float LevelTransitionPresenter::SpeedScale() const {
    // A negative multiplier counts as 0: everything timed completes at once.
    return std::max(0.0f, context.Config()->GetValue(Games::ConfigKeys::kLevelTransitionSpeedMultiplier)->Float());
}

// Without a view the task completes at once, so a caller awaiting it simply goes on.
engine::Task<> LevelTransitionPresenter::PlayEnterSequence(int prev, int current, int next, bool isFirstLevel) {
    if (!levelTransitionView) co_return;
    co_await levelTransitionView->PlayEnterSequence(prev, current, next, isFirstLevel, SpeedScale());
}

engine::Task<> LevelTransitionPresenter::PlayNextLevelSequence(int prev, int current, int next, bool isFirstLevel) {
    if (!levelTransitionView) co_return;
    co_await levelTransitionView->PlayNextLevelSequence(prev, current, next, isFirstLevel, SpeedScale());
}

engine::Task<> LevelTransitionPresenter::PlayLastLevelSequence(int prev, int current) {
    if (!levelTransitionView) co_return;
    co_await levelTransitionView->PlayLastLevelSequence(prev, current, SpeedScale());
}

}  // namespace LevelDoorMap
