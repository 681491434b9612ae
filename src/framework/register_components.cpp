#include "framework/register_components.h"

#include "engine/scene/component.h"
#include "framework/pools/pool_helpers.h"
#include "framework/pools/pool_manager.h"
#include "framework/scene/loading_scene.h"
#include "framework/scene/scene_transition.h"
#include "framework/util/persistent.h"

namespace framework_layer {
void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TessivoGames::Utils::Persistent>();
    ComponentRegistry::Register<Qorv::Pooling::PoolManager>();
    ComponentRegistry::Register<Qorv::Pooling::AutoDestroyPool>();
    ComponentRegistry::Register<ParticleAutoDestruct>();
    ComponentRegistry::Register<Qorv::SceneManagement::NullLoadingScene>();
    ComponentRegistry::Register<Qorv::SceneManagement::NullSceneTransition>();
    ComponentRegistry::Register<SceneTransitions::AutoPlayTransition>();
}
}  // namespace framework_layer
