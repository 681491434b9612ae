/*
 * Loading screens and transitions share one way out: GiveBack returns the object to the pool
 * service, or destroys it when none is registered.
 */
#include "framework/scene/loading_scene.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/pools/pool_service.h"
#include "framework/scene/scene_transition.h"
#include "framework/services/service_locator.h"

namespace Qorv::SceneManagement {
namespace {
void GiveBack(engine::Object& o) {
    if (!o.IsAlive()) return;
    if (auto* pool = Services::ServiceLocator::GetService<Pools::IPoolService>())
        pool->Despawn(&o);
    else
        o.GetWorld().Destroy(&o);
}
}  // namespace

void BaseLoadingScene::Awake() { GetObject().Root()->KeepAcrossLoads(); }
void BaseLoadingScene::Despawn() { GiveBack(GetObject()); }

void BaseSceneTransition::StartTransition() {
    _isDone = false;
    GetObject().Root()->KeepAcrossLoads();
}

void BaseSceneTransition::SetIsDone(bool done) {
    // EndTransition runs while IsDone still answers false, and a repeated SetIsDone(true) skips
    // it, so the ending is not started twice.
    if (done && !_isDone) EndTransition();
    _isDone = done;
}

void BaseSceneTransition::Despawn() { GiveBack(GetObject()); }

}  // namespace Qorv::SceneManagement
