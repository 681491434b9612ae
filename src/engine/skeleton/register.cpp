#include "engine/content/preload.h"
#include "engine/register_components.h"
#include "engine/skeleton/legacy_animation.h"
#include "engine/skeleton/rig_loader.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine_layer {
void RegisterSkeletonComponents() {
    engine::ComponentRegistry::Register<engine::SkeletonAnimation>();
    engine::ComponentRegistry::Register<engine::SkeletonGraphic>();
    engine::ComponentRegistry::Register<engine::LegacyAnimation>();
    // A figure reads its rig at once as it wakes: a template's rigs are read ahead on workers.
    engine::Preloads::Register("SkeletonAnimation", "skeletonData", [](const std::string& address) {
        return engine::HeldAsset(engine::Assets::Load<engine::SkeletonData>(address));
    });
}
}  // namespace engine_layer
