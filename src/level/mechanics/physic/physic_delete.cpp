/*
 * Follows the finger strokes that cut a destructible sprite and lets the cut pieces fall. The
 * finger handlers only raise stroke events; the sprite reports back through Modified and SplitEnd,
 * and the release of a stroke that changed something frees the waiting run and gives pieces their
 * bodies. PhysicDeleteMechanic then judges the result and runs a reaction, while PhysicDelete
 * simply ends. Subscriptions begin at initialization, before the run.
 */
#include "level/mechanics/physic/physic_delete.h"

#include <algorithm>
#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "level/conditions/conditions.h"

namespace mechanics_detail {

engine::Task<> PhysicDeleteBase::OnInitializing() {
    co_await VisualAction::OnInitializing();
    Subscribe();
}

void PhysicDeleteBase::Subscribe() {
    if (destructible) {
        destructible->onSplitEnd.Add(this, &PhysicDeleteBase::SplitEnd);
        destructible->onModified.Add(this, &PhysicDeleteBase::Modified);
    }
    engine::Fingers::FingerDown().Add(this, &PhysicDeleteBase::FingerDownHandler);
    engine::Fingers::FingerUp().Add(this, &PhysicDeleteBase::FingerUpHandler);
    engine::Fingers::FingerUpdate().Add(this, &PhysicDeleteBase::FingerUpdateHandler);
}

void PhysicDeleteBase::UnsubscribeFingers() {
    engine::Fingers::FingerUpdate().Remove(this, &PhysicDeleteBase::FingerUpdateHandler);
    engine::Fingers::FingerDown().Remove(this, &PhysicDeleteBase::FingerDownHandler);
    engine::Fingers::FingerUp().Remove(this, &PhysicDeleteBase::FingerUpHandler);
}

void PhysicDeleteBase::UnsubscribeSprites() {
    for (auto& piece : splitObjects)
        if (piece) piece->onSplitEnd.Remove(this, &PhysicDeleteBase::SplitEnd);
    if (destructible) {
        destructible->onSplitEnd.Remove(this, &PhysicDeleteBase::SplitEnd);
        destructible->onModified.Remove(this, &PhysicDeleteBase::Modified);
    }
}

void PhysicDeleteBase::OnDestroy() {
    UnsubscribeFingers();
    UnsubscribeSprites();
    VisualAction::OnDestroy();
}

void PhysicDeleteBase::FingerDownHandler(const engine::Finger& finger) {
    // A press on the GUI begins no stroke, so its updates and release are ignored. A stroke that
    // merely passes over the GUI pauses there and can go on.
    if (finger.IsOverGui()) {
        isFingerDowned = false;
        return;
    }
    isFingerDowned = true;
    startPos = finger.GetWorldPosition();
    OnStartDelete.Invoke(startPos);
}

void PhysicDeleteBase::FingerUpdateHandler(const engine::Finger& finger) {
    if (!isFingerDowned || finger.IsOverGui()) return;
    OnDeleting.Invoke(finger.GetWorldPosition());
}

void PhysicDeleteBase::FingerUpHandler(const engine::Finger&) { FinishStroke().Forget(); }

engine::Task<> PhysicDeleteBase::FinishStroke() {
    if (!isFingerDowned) co_return;
    isFingerDowned = false;
    OnStopDelete.Invoke();
    if (!modified_) co_return;  // a stroke that removed nothing completes nothing
    modified_ = false;
    isDeleteCompleted = true;
    // Pieces that SplitEnd collects up to the end of this frame still get their bodies.
    co_await engine::EndOfFrame();
    CreatePhysicObjects();
    AfterPhysicObjects();
}

// Collects each piece once, in the order reported, which decides the piece that PhysicDelete
// leaves hanging. Subscribing to the piece brings its own later splits back here. It becomes a
// sibling of this object, no longer tied to the sprite it came from.
void PhysicDeleteBase::SplitEnd(const std::vector<engine::Ref<engine::DestructibleSprite>>& pieces) {
    engine::Object* parent = GetObject().Parent();
    for (const auto& piece : pieces) {
        if (!piece || std::find(splitObjects.begin(), splitObjects.end(), piece) != splitObjects.end()) continue;
        piece->onSplitEnd.Add(this, &PhysicDeleteBase::SplitEnd);
        piece->GetObject().SetParent(parent);
        splitObjects.push_back(piece);
    }
}

engine::Task<> PhysicDeleteBase::WaitForDelete(engine::CancellationToken token) {
    totalPixel = destructible->AlphaCount();
    co_await engine::WaitUntil([this] { return isDeleteCompleted; }, token);
}

namespace {

// A later stroke can bring the same pieces here again, so an existing body is kept.
void GiveBody(engine::Object& o) {
    if (!o.GetComponent<engine::Rigidbody2D>()) o.AddComponent<engine::Rigidbody2D>();
}

}  // namespace

}  // namespace mechanics_detail

// ---- PhysicDeleteMechanic

engine::Task<> PhysicDeleteMechanic::OnInitializing() {
    // With no condition set, every cut that passes `validateDelete` wins.
    if (!winCondition)
        winCondition = engine::Ref<VisualFlow::VisualCondition>(&GetObject().AddComponent<VisualFlow::AlwaysTrue>());
    // Must be filled before the base initializes, because Subscribe hooks only a sprite that is
    // already set.
    if (!destructible)
        destructible = engine::Ref<engine::DestructibleSprite>(GetComponent<engine::DestructibleSprite>());
    co_await PhysicDeleteBase::OnInitializing();
}

engine::Task<> PhysicDeleteMechanic::OnExecuting(engine::CancellationToken token) {
    try {
        co_await WaitForDelete(token);
        const Result result = co_await ProcessResultCondition();
        const auto& reaction = result == Result::Win ? winAction : result == Result::Lose ? loseAction : restartAction;
        if (reaction) co_await reaction->Execute(token);
    } catch (const engine::OperationCanceled&) {
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    // Reached after a cancellation or a fault too, since neither leaves this method. The sprite
    // subscriptions stay until Dispose or OnDestroy.
    UnsubscribeFingers();
}

// A refused cut restarts at once, without the settling time; the win condition is checked only
// after it.
engine::Task<PhysicDeleteMechanic::Result> PhysicDeleteMechanic::ProcessResultCondition() {
    if (!validateDelete->Check()) co_return Result::Restart;
    co_await engine::DelayMs(kSettleMs);  // let the pieces fall; not the run's to cancel
    co_return winCondition->Check() ? Result::Win : Result::Lose;
}

void PhysicDeleteMechanic::CreatePhysicObjects() {
    for (auto& piece : splitObjects)
        if (piece) mechanics_detail::GiveBody(piece->GetObject());
    if (destructible) mechanics_detail::GiveBody(destructible->GetObject());
}

// Runs after CreatePhysicObjects, so the joint's handler can find bodies given in the same pass.
void PhysicDeleteMechanic::AfterPhysicObjects() {
    if (fixedJoint) fixedJoint->AddFixedJointHandler();
}

void PhysicDeleteMechanic::Dispose() {
    VisualAction::Dispose();
    // Has to come before the list is cleared, as it walks `splitObjects` to unhook the pieces. The
    // pieces are siblings of this object, so they are destroyed one by one.
    UnsubscribeSprites();
    for (auto& piece : splitObjects)
        if (piece) piece->GetObject().GetWorld().Destroy(&piece->GetObject());
    splitObjects.clear();
    UnsubscribeFingers();
}

// ---- PhysicDelete

namespace Modules::VisualFlow::Mechanics::Physic::Scripts {

engine::Task<> PhysicDelete::OnExecuting(engine::CancellationToken token) {
    try {
        co_await WaitForDelete(token);
    } catch (const engine::OperationCanceled&) {
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    UnsubscribeFingers();
}

// With pieces A, B and C in the order SplitEnd collected them, B and C get bodies. The original
// sprite gets none here, unlike in PhysicDeleteMechanic.
void PhysicDelete::CreatePhysicObjects() {
    // The first piece stays where it hangs; the rest fall.
    for (std::size_t i = 1; i < splitObjects.size(); ++i)
        if (splitObjects[i]) mechanics_detail::GiveBody(splitObjects[i]->GetObject());
}

}  // namespace Modules::VisualFlow::Mechanics::Physic::Scripts

namespace Modules::VisualFlow::Shared::VisualConditions {

bool ValidatePercentDelete::Check() {
    const int total = deleteAction->GetTotalPixel();
    splitList = deleteAction->GetSplitPieces();
    int sum = 0;
    for (const auto& piece : splitList)
        if (piece) sum += piece->AlphaCount();
    // The casts keep the fraction: pieces of 300 and 150 out of 1000 give 0.45, where integer
    // division would give 0. The target is therefore a fraction too; 0.4 is met here.
    const float ratio = static_cast<float>(sum) / static_cast<float>(total);
    // A total of 0 gives NaN or infinity, which passes. Otherwise only a share above kNothingLoose
    // and below the target is refused.
    if (!std::isfinite(ratio)) return true;
    return ratio >= targetDeletePercentage || ratio <= kNothingLoose;
}

}  // namespace Modules::VisualFlow::Shared::VisualConditions

// ---- AddFixedJoint

void AddFixedJoint::Update() {
    if (!pos) return;
    const engine::Vec3 from = pos->Position();
    // A circle of radius 2 moved 2 to the right: from x = 0 it sweeps x from -2 to 4.
    const auto hit =
        engine::Physics2D::CircleCast({from.x, from.y}, 2, {1, 0}, 2, static_cast<std::uint32_t>(collisionLayer));
    // A miss keeps the targets of the last hit.
    if (!hit) return;
    engine::Object* parent = hit.object() ? hit.object()->Parent() : nullptr;
    targetJoint = engine::Ref<engine::Object>(parent);
    // The candidate is the parent of the object hit. `targetJoint` notes it whatever its tag,
    // while a parent without the tag, or none, clears an earlier `connectTarget`.
    connectTarget = parent && parent->CompareTag(kPhysicObjectTag) ? targetJoint : ObjectRef();
}

// Joins to the target Update found last; with no target, or one without a body, Connect is given
// null.
void AddFixedJoint::AddFixedJointHandler() {
    engine::FixedJoint2D& joint = *fixedJoint;
    if (auto* body = joint.GetObject().GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(1);
    engine::Rigidbody2D* target = connectTarget ? connectTarget->GetComponent<engine::Rigidbody2D>() : nullptr;
    joint.Connect(target);
}
