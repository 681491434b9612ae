#include "engine/register_components.h"
#include "engine/skeleton/legacy_animation.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine_layer {
void RegisterSkeletonComponents() {
    engine::ComponentRegistry::Register<engine::SkeletonAnimation>();
    engine::ComponentRegistry::Register<engine::SkeletonGraphic>();
    engine::ComponentRegistry::Register<engine::LegacyAnimation>();
}
}  // namespace engine_layer
