/*
 * Holds the wait that mechanics share, a follower that pulls its object to a target each frame,
 * and the header graphics that hide themselves on Awake.
 */
#include "level/mechanics/mechanic.h"

#include "engine/async/scheduler.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace VisualFlow {

engine::Task<std::exception_ptr> WaitForPlayer(std::function<bool()> done, engine::CancellationToken token) {
    try {
        co_await engine::WaitUntil(std::move(done), std::move(token));
    } catch (const engine::OperationCanceled&) {
    } catch (...) {
        // Handing the fault back as a value lets DragWatcher::OnExecuting log it and go on to its
        // clean-up.
        co_return std::current_exception();
    }
    co_return nullptr;
}

void Draggable::Awake() {
    DragTranslate::Awake();
    startingPos = GetObject().Position();
    mySpriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void Draggable::Update() {
    DragTranslate::Update();
    if (!mySpriteRenderer || !mySpriteRenderer->Component::Enabled()) return;
    engine::Object& o = GetObject();
    const engine::Vec3 goal{LockX ? startingPos.x : targetPos.x, LockY ? startingPos.y : targetPos.y, targetPos.z};
    const engine::Vec3 now = o.Position();
    const engine::Vec3 way = goal - now;
    const float distance = glm::length(way);
    const float step = engine::Time::DeltaTime() * kFollowSpeed;
    // With a frame of 0.02 s the step is 1 unit: from 4 units away the object covers a quarter of
    // the way, from 0.5 it lands on the goal. A distance of 0 also takes the first branch, so
    // nothing is divided by zero.
    o.SetPosition(distance <= step ? goal : now + way * (step / distance));
}

void BaseHeaderGraphic::Awake() {
    trans = customPivot ? customPivot : ObjectRef();
    SetActive(false);
}

engine::Vec3 BaseHeaderGraphic::Center() const { return trans->Position(); }

engine::Rect MeshHeader::GraphicBounds() const { return meshRenderer->WorldBounds(); }

void MeshHeader::SetActive(bool active) { GetObject().SetActive(active); }

engine::Rect SpriteHeader::GraphicBounds() const { return spriteRenderer->WorldBounds(); }

void SpriteHeader::SetActive(bool active) {
    // Awake calls this on every sprite header, including one with no sprite assigned.
    if (spriteRenderer) spriteRenderer->SetEnabled(active);
}

}  // namespace VisualFlow
